/*
 * Fits the battle scene with its enemies, bosses, maps, obstacles, wall and actor links.
 * battle_actors_part returns a function that takes the cached content, registers the templates,
 * fills the spawner's lists and builds the field's nodes. It ends by creating a Battle_Links
 * component, whose slots forward the actors' calls to the controllers present at that moment.
 * Content that did not load, or a scene without a spawner, leaves the scene untouched.
 */
#include "modes/Battle_Actors_Part.hpp"

#include <map>
#include <memory>
#include <string>

#include "data/DataTableManager.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "modes/Battle_Content.hpp"
#include "modes/Battle_Links.hpp"
#include "modes/Battle_Templates.hpp"
#include "modes/GameScript_Hunting.hpp"
#include "modes/GameScript_UI_Hunting.hpp"
#include "modes/Mission_Manager.hpp"
#include "modes/Raid_Templates.hpp"

namespace modes {

// The returned pointer stays valid until the process ends, because entries are never erased or
// replaced. Callers borrow it and must not delete it.
const Battle_Content* shipped_battle_content(eng::World& world) {
    // One load per content folder for the life of the process; a folder
    // that failed is not read again.
    static std::map<std::string, std::unique_ptr<Battle_Content>> loaded;
    // The folder path is the key, so a world started with another content folder gets its own
    // load.
    const std::string dir = world.launch().content_dir.string();
    auto it = loaded.find(dir);
    if (it == loaded.end()) {
        auto content = std::make_unique<Battle_Content>();
        try {
            content->load_folder(world.launch().content_dir);
        } catch (const TableLoadError& e) {
            eng::log_error(std::string("the battle content does not load: ") + e.what());
            // The empty pointer is still stored below. That entry is what marks the folder as
            // failed, so later calls return nullptr without reading or logging again.
            content.reset();
        }
        it = loaded.emplace(dir, std::move(content)).first;
    }
    return it->second.get();
}

namespace {

// Fills each slot with a function that captures nothing, so no slot holds a pointer to a
// controller that may be gone. The handles are gathered in links.wiring. Calls without a result do
// nothing when their controller is missing; the others return a fixed fallback.
void fill_links(Battle_Links& links) {
    // The controllers are read at each call: their instances come and go
    // with the scene, and a slot answers "off" while one is missing.
    links.wiring += links.playing.fill([] { return GameScript_UI_Hunting::Playing(); });
    links.wiring += links.Shake_Cam.fill([](int i) {
        if (GameScript_UI_Hunting* ui = GameScript_UI_Hunting::instance) ui->Shake_Cam(i);
    });
    links.wiring += links.mode.fill([] {
        const Mission_Manager* m = Mission_Manager::instance;
        // -1 stands for no manager, so it must not be used as a mode number.
        return m != nullptr ? m->MODE : -1;
    });
    links.wiring += links.Kill_Enemy.fill([] {
        if (Mission_Manager* m = Mission_Manager::instance) m->Kill_Enemy();
    });
    links.wiring += links.Kill_Enemy_Boss.fill([] {
        if (Mission_Manager* m = Mission_Manager::instance) m->Kill_Enemy_Boss();
    });
    links.wiring += links.Die_Monster.fill([] {
        if (Mission_Manager* m = Mission_Manager::instance) m->Die_Monster();
    });
    links.wiring += links.Player_X_Speed.fill([] {
        const Mission_Manager* m = Mission_Manager::instance;
        // The fallback is 1 rather than 0, unlike the hit points below, so a missing manager does
        // not read as a speed of zero.
        return m != nullptr ? m->Player_X_Speed : 1.0f;
    });
    links.wiring += links.Raid_Drop_Data.fill([] {
        const Mission_Manager* m = Mission_Manager::instance;
        if (m == nullptr) return Battle_Links::Raid_Drops{};
        // The values are matched by position, so their order must follow the members of
        // Raid_Drops.
        return Battle_Links::Raid_Drops{m->Mat_Index, m->Mat_Persent, m->WP_Index, m->WP_Persent, m->Get_Alien};
    });
    links.wiring += links.Death_Egg.fill([](int kind) {
        if (Mission_Manager* m = Mission_Manager::instance) m->Death_Egg(kind);
    });
    links.wiring += links.Build_Egg_Next.fill([](int n) {
        if (Mission_Manager* m = Mission_Manager::instance) m->Build_Egg_Next(n);
    });
    links.wiring += links.Build_Orbs_Next.fill([](int n) {
        if (Mission_Manager* m = Mission_Manager::instance) m->Build_Orbs_Next(n);
    });
    links.wiring += links.Get_Damage.fill([](int d) {
        if (GameScript_Hunting* r = GameScript_Hunting::instance) r->Get_Damage(d);
    });
    links.wiring += links.Player_Hp.fill([] {
        const GameScript_Hunting* r = GameScript_Hunting::instance;
        return r != nullptr ? r->Player_Hp : 0;
    });
    links.wiring += links.Max_Hp.fill([] {
        const GameScript_Hunting* r = GameScript_Hunting::instance;
        // Both hit point slots give 0 without a hunting script, so code that divides by the
        // maximum has to allow for 0.
        return r != nullptr ? r->Max_Hp : 0;
    });
}

}  // namespace

Battle_Part battle_actors_part() {
    return [](eng::World& w, Battle_Scene& s) {
        const Battle_Content* content = shipped_battle_content(w);
        // Tested before anything is registered or built, so the scene is never left half fitted by
        // a missing content or spawner.
        if (content == nullptr || s.spawner == nullptr) return;
        battle_templates::register_all(w, *content);
        s.spawner->OB_ENEMY = battle_templates::walker_list(*content);
        // The walker and boss lists come from battle_templates, while the raid, adventure and
        // event lists come from raid_templates; each family is registered before its lists are
        // taken.
        s.spawner->OB_BOSS = battle_templates::boss_list(*content);
        raid_templates::register_all(w, *content);
        s.spawner->OB_BOSS_RAID = raid_templates::raid_list(*content);
        s.spawner->OB_BOSS_M4 = raid_templates::adventure_list(*content);
        s.spawner->OB_BOSS_EVNET = raid_templates::first_list(*content);
        s.spawner->OB_BOSS_EVENT_EGG = raid_templates::egg_list(*content);
        s.spawner->OB_BOSS_EVENT_ORBS = raid_templates::orb_list(*content);
        // The nodes are appended one by one, so the list is emptied first; entries left in front
        // would shift the position of every map. The obstacle list below is handled the same way.
        s.spawner->OB_MAP.clear();
        for (eng::Node* n : battle_templates::build_maps(w, *content, s.field)) s.spawner->OB_MAP.push_back(n);
        s.spawner->OB_OBSTACLE.clear();
        for (eng::Node* n : battle_templates::build_obstacles(w, *content, s.field)) {
            s.spawner->OB_OBSTACLE.push_back(n);
        }
        // The maps are the backdrop now.
        if (s.field != nullptr) {
            // The old background is switched off, not removed, and a field without a "BG" child is
            // accepted.
            if (eng::Node* bg = s.field->find_child("BG")) bg->set_active(false);
        }
        battle_templates::build_wall(w, s.wall_pos);
        // The links component sits on its own node under the field, and its slots are filled as
        // soon as it is added.
        fill_links(*w.create("Battle_Links", s.field)->add<Battle_Links>());
    };
}

}  // namespace modes
