// One frame of the battle field, headless: 30 walking enemies of mixed kinds
// on hunting's lane, each bleeding, burning and slowed (the statuses
// re-applied as they run out), walking in from the right and striking the
// wall, with a dozen coins and a dozen material pickups of their drops kept
// alive on the field.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "combat/CombatTemplates.hpp"
#include "combat/IEnemy.hpp"
#include "combat/ItemManager.hpp"
#include "data/DataBoot.hpp"
#include "engine/physics_world.hpp"
#include "engine/world.hpp"
#include "lobby/StartupScenes.hpp"
#include "modes/Battle_Content.hpp"
#include "modes/Battle_Field.hpp"
#include "modes/Battle_Links.hpp"
#include "modes/Battle_Templates.hpp"
#include "modes/Enemy_Hunting.hpp"
#include "platform/prefs.hpp"
#include "rules/RuleBoot.hpp"
#include "ui/ui_system.hpp"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kWalkers = 30;
// One count for both the template registration and the item manager's fill, so the two cover the
// same materials.
constexpr int kMaterials = 100;

// A whole battle without a window: the constructor makes a profile, the managers and the scene,
// and step() then plays one frame at a time. The profile folder is named for the process and
// removed at the end.
struct Battle {
    std::filesystem::path dir;
    std::unique_ptr<plat::PrefStore> prefs;
    eng::World world;
    Battle_Content content;
    eng::HookHandles links;
    std::vector<Enemy_Hunting*> walkers;
    // The wall's hit points, read and lowered through the hooks filled in build(). The large start
    // value keeps the wall standing while the enemies strike it, and still fits an int.
    int fence = 1000000000;

    Battle() {
        dir = std::filesystem::temp_directory_path() / ("idle_bench_battle_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::string error;
        prefs = plat::PrefStore::open(dir / "prefs.sqlite", error);
        // A fixed seed, so that runs start from the same random sequence and their times can be
        // compared.
        world.random().seed(1);
        world.services().set<plat::PrefStore>(prefs.get());
        ui::UiSystem::install(world);
        eng::install_physics(world);
        world.launch().content_dir = std::filesystem::path(IDLE_SOURCE_DIR) / "content";
        world.launch().profile_dir = dir;
        content.load_folder(world.launch().content_dir);
        lobby::register_startup_scenes(world);
        // The same relative order as the game's own start: the data managers, the rule book, then
        // the startup managers. The item manager is made by the bench scene itself.
        world.build([](eng::World& w) {
            data_boot::create_data_managers(w);
            rules_boot::create_rule_book(w);
            lobby::create_startup_managers(w);
        });
        world.load_scene_now("0_Logo");  // a new profile's game is made here
        world.step(kDt);
        world.register_scene("Bench_Battle", [this](eng::World& w) { build(w); });
        world.load_scene_now("Bench_Battle");
        // One simulated second before any timing, so the first statuses and the two dozen pickups
        // are made outside the measured frames.
        for (int i = 0; i < 60; ++i) step();
    }
    ~Battle() {
        prefs.reset();
        std::filesystem::remove_all(dir);
    }

    void build(eng::World& w) {
        // Templates are registered before anything is instantiated from them below.
        combat_templates::register_all(w, kMaterials, 45);
        battle_templates::register_all(w, content);
        auto* items = w.create("ItemManager")->add<ItemManager>();
        combat_templates::fill_item_manager(*items, kMaterials);
        battle_templates::build_wall(w);
        auto* l = w.create("Battle_Links")->add<Battle_Links>();
        // These hooks answer for the rest of a battle: it is always being played, in mode 0, and
        // damage goes to the fence counter.
        links += l->playing.fill([] { return true; });
        links += l->mode.fill([] { return 0; });
        links += l->Get_Damage.fill([this](int d) { fence -= d; });
        links += l->Player_Hp.fill([this] { return fence; });
        // The pointers belong to nodes of the scene, so a rebuild must not keep those of the
        // previous one.
        walkers.clear();
        for (int i = 0; i < kWalkers; ++i) {
            // Steps of 7 through 34 kinds share no factor, so the 30 walkers get 30 different
            // kinds: i = 0 gives 1, i = 1 gives 8, i = 5 gives 35 % 34 + 1 = 2.
            const int kind = 1 + (i * 7) % 34;
            // The walkers start spread from 1.0 to 8.25 units right of the wall front, so they
            // reach it one after another.
            const float x = battle_field::kWallFrontX + 1.0f + 0.25f * static_cast<float>(i);
            eng::Node* n = w.instantiate(battle_templates::walker(kind),
                                         {x, battle_field::kEnemySpawn.y + 0.039f * static_cast<float>(i)});
            w.send(n, "SET_NUMB", kind);
            w.send(n, "SET_LV", 50);
            walkers.push_back(n->get<Enemy_Hunting>());
        }
    }

    // Counts live root nodes whose name starts with the prefix. Destroyed nodes can still be in
    // the list and are skipped.
    int count(const std::string& prefix) const {
        int n = 0;
        for (eng::Node* r : world.roots()) {
            if (!r->is_destroyed() && r->name().rfind(prefix, 0) == 0) ++n;
        }
        return n;
    }
    // Statuses kept on (each is refused while it runs), a dozen pickups of
    // each kind on the field.
    void top_up() {
        for (Enemy_Hunting* e : walkers) {
            e->Condition_Hit(SP_BLOODY);
            e->Condition_Hit(SP_FIRE);
            e->Condition_Hit(SP_SLOW);
            e->HP = e->MAX_HP;  // never dies: the frame keeps its 30
            // Mostly walking: one near the wall starts again further right.
            eng::Vec2 p = e->node().position();
            // Only a walker in state 1 is moved, so one already striking stays at the wall. A
            // walker 0.9 past the wall front goes to 7.9.
            if (p.x < battle_field::kWallFrontX + 1.0f && e->M_State == 1) {
                p.x += 7.0f;
                e->node().set_position(p);
            }
        }
        ItemManager* items = ItemManager::instance;
        if (items == nullptr) return;
        // The field is counted once, then only the shortfall is made: with 9 coins alive, n runs
        // from 9 to 11 and three are dropped.
        for (int n = count("Coin_Hunting"); n < 12; ++n)
            items->Make_Gold_Drop(100, {0.0f, battle_field::kEnemySpawn.y}, false);
        for (int n = count("Material_Hunting_"); n < 12; ++n)
            items->Make_Drop_Item_Material(25, 1, {1.0f, battle_field::kEnemySpawn.y}, false);
    }
    // The top-up runs inside the timed frame, so its scans and drops are part of the reported
    // cost.
    void step() {
        top_up();
        world.step(kDt);
    }
};

void BM_BattleFrame(benchmark::State& state) {
    Battle battle;
    for (auto _ : state) battle.step();
    int walking = 0;
    // A snapshot after the last frame, not an average: it shows how many were walking rather than
    // striking when timing ended.
    for (Enemy_Hunting* e : battle.walkers) walking += e->M_State == 1 ? 1 : 0;
    state.counters["walkers"] = static_cast<double>(battle.walkers.size());
    state.counters["walking"] = walking;
    state.counters["nodes"] = static_cast<double>(battle.world.node_count());
    state.counters["routines"] = static_cast<double>(battle.world.routine_count());
    state.counters["pickups"] = battle.count("Coin_Hunting") + battle.count("Material_Hunting_");
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
