#pragma once
// The lobby controller over a new-game record, the shipped tables and rule
// book, a temporary preference store and the timer manager, with every hook
// recording its call in one log so a test sees what ran and in which order.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "combat/GameScript_GSM.hpp"
#include "data/DataStreamManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "engine/random.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "rules/DataBaseScript_Etc.hpp"

namespace wallet_fixture {

inline DataTableManager& shipped_tables() {
    static DataTableManager* tables = [] {
        auto* t = new DataTableManager();
        t->load_folder(std::string(IDLE_SOURCE_DIR) + "/content");
        return t;
    }();
    return *tables;
}

class Lobby : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::unique_ptr<plat::PrefStore> prefs;
    std::unique_ptr<DataStreamManager> stream;
    eng::World world;
    GameData gd;
    eng::Random random{7};
    RuleSettings settings = shipped_rule_settings();
    std::unique_ptr<DataBaseScript> db;
    std::unique_ptr<DataBaseScript_Eq> eq;
    std::unique_ptr<DataBaseScript_Etc> etc;

    std::vector<std::string> log;  // every hook call and save, in order
    int saves = 0;
    bool gate_open = true;
    bool menu_open = false;
    bool unlimited_ammo = false;
    std::array<float, 4> charges{1.5f, 2.0f, 0.0f, 7.25f};
    GameData at_save;  // the record as it was when the save entry was written

    GameScript_GSM* gsm = nullptr;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("idle_combat_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::string error;
        prefs = plat::PrefStore::open(dir / "prefs.db", error);
        ASSERT_TRUE(prefs) << error;
        new_game();
        stream = std::make_unique<DataStreamManager>(gd, *prefs);
        RuleEnv env;
        env.use_record(gd);
        env.tables = &shipped_tables();
        env.random = &random;
        env.unlock = &settings.unlock;
        db = std::make_unique<DataBaseScript>(env, settings.limits);
        eq = std::make_unique<DataBaseScript_Eq>(*db);
        etc = std::make_unique<DataBaseScript_Etc>(*db);
        world.services().set<plat::PrefStore>(prefs.get());
    }
    void TearDown() override {
        world.services().remove<plat::PrefStore>();
        prefs.reset();
        std::filesystem::remove_all(dir);
    }

    GSM_Env make_env() {
        GSM_Env e;
        e.record = [this] { return &gd; };
        e.save_data = [this] {
            ++saves;
            at_save = gd;
            log.push_back("SaveData");
        };
        e.stream = stream.get();
        e.book = db.get();
        e.eq = eq.get();
        e.etc = etc.get();
        e.tables = &shipped_tables();
        e.prefs = prefs.get();
        return e;
    }

    GSM_Hooks make_hooks() {
        GSM_Hooks h;
        auto rec = [this](std::string name) { return [this, name] { log.push_back(name); }; };
        h.input_gate_open = [this] { return gate_open; };
        h.menu_layer_open = [this] { return menu_open; };
        h.hero_skill_charges = [this] { return charges; };
        h.hero_unlimited_ammo = [this] { return unlimited_ammo; };
        h.power_change_popup = [this](double, int up) { log.push_back("power_popup " + std::to_string(up)); };
        h.popup_eq_draw_1x = [this](int k, int i, int n) {
            log.push_back("popup_1x " + std::to_string(k) + " " + std::to_string(i) + " " + std::to_string(n));
        };
        h.popup_full_inventory = rec("full_inventory");
        h.system_message_lvup = [this](int old) { log.push_back("lvup " + std::to_string(old)); };
        h.blueprint_message = [this](int w) { log.push_back("blueprint " + std::to_string(w)); };
        // A credited reward's drone carries only its picture.
        h.make_weapon_lobby = [this](int w, bool credited) {
            log.push_back("drone weapon " + std::to_string(w) + (credited ? " picture" : ""));
        };
        h.make_material_lobby = [this](int m, int n, bool credited) {
            log.push_back("drone material " + std::to_string(m) + " x " + std::to_string(n) + (credited ? " picture" : ""));
        };
        h.ui_toclose = rec("toclose");
        h.ui_setui_lv = rec("SetUI_Lv");
        h.red_dots = rec("red_dots");
        h.fast_quest_clear = rec("fast_quest");
        h.shop_draw_ui = rec("shop_draw_ui");
        h.quest_rows = rec("quest_rows");
        h.option_saved_time = rec("option_saved_time");
        h.option_login = rec("option_login");
        h.accessories_ui = rec("accessories_ui");
        h.dungeon_ui = rec("dungeon_ui");
        h.fast_quest_enemy_kill = rec("fast_quest_kill");
        return h;
    }

    // The controller on its own node; creation (and the wallet load) runs here.
    GameScript_GSM& make_gsm() {
        eng::Node* n = world.create("GameScript_GSM");
        gsm = n->add<GameScript_GSM>(make_env(), make_hooks());
        return *gsm;
    }

    void new_game() {
        gd = GameData{};
        gd.apply_new_game_values();
    }

    int count(const std::string& entry) const {
        int c = 0;
        for (const auto& e : log) c += e == entry ? 1 : 0;
        return c;
    }
    void step_seconds(float seconds, float dt = 1.0f / 60.0f) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) world.step(dt);
    }
};

}  // namespace wallet_fixture
