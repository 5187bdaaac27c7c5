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
#include "tests/support/rule_book.hpp"

namespace wallet_fixture {

using rule_book::RuleBook;
using rule_book::shipped_tables;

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
        // The lobby goes while the rule book and the store are still here (as
        // in the game, where they outlive the scene).
        for (eng::Node* root : world.roots()) root->destroy();
        world.step(0.0f);
        world.services().remove<plat::PrefStore>();
        prefs.reset();
        std::filesystem::remove_all(dir);
    }

    GSM_Env make_env() {
        GSM_Env e;
        e.record = [this] { return &gd; };
        e.save_data = [this] {
            ++saves;
            stream->Save_Time_Data_no_Save();  // as the keeper's write does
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

    // Fills the controller's slots with the fixture's recorders; handles kept
    // in `filled`. `own_gate` false leaves the gate to the shared slots,
    // `with_hero` false leaves the hero's slots empty, `own_red_dots` false
    // leaves the red-dots step of the save road to the dots.
    bool own_gate = true;
    bool with_hero = true;
    bool own_red_dots = true;
    eng::HookHandles filled;
    void fill_hooks(GameScript_GSM& g) {
        GSM_Hooks& h = g.hooks();
        auto rec = [this](std::string name) { return [this, name] { log.push_back(name); }; };
        if (own_gate) filled += h.input_gate_open.fill([this] { return gate_open; });
        filled += h.menu_layer_open.fill([this] { return menu_open; });
        if (with_hero) {
            filled += h.hero_skill_charges.fill([this] { return charges; });
            filled += h.hero_unlimited_ammo.fill([this] { return unlimited_ammo; });
        }
        filled +=
            h.power_change_popup.fill([this](double, int up) { log.push_back("power_popup " + std::to_string(up)); });
        filled += h.popup_eq_draw_1x.fill([this](int k, int i, int n) {
            log.push_back("popup_1x " + std::to_string(k) + " " + std::to_string(i) + " " + std::to_string(n));
        });
        filled += h.popup_full_inventory.fill(rec("full_inventory"));
        filled += h.system_message_lvup.fill([this](int old) { log.push_back("lvup " + std::to_string(old)); });
        filled += h.blueprint_message.fill([this](int w) { log.push_back("blueprint " + std::to_string(w)); });
        // A credited reward's drone carries only its picture.
        filled += h.make_weapon_lobby.fill([this](int w, bool credited) {
            log.push_back("drone weapon " + std::to_string(w) + (credited ? " picture" : ""));
        });
        filled += h.make_material_lobby.fill([this](int m, int n, bool credited) {
            log.push_back("drone material " + std::to_string(m) + " x " + std::to_string(n) +
                          (credited ? " picture" : ""));
        });
        filled += h.ui_toclose.fill(rec("toclose"));
        filled += h.ui_setui_lv.fill(rec("SetUI_Lv"));
        eng::ListenerList<>& refresh = g.save_refreshers();
        if (own_red_dots) filled += refresh.add(kSaveRedDots, rec("red_dots"));
        filled += refresh.add(kSaveGuideQuest, rec("fast_quest"));
        filled += refresh.add(kSaveShopPrices, rec("shop_draw_ui"));
        filled += refresh.add(kSaveQuestRows, rec("quest_rows"));
        filled += refresh.add(kSaveOptionSavedTime, rec("option_saved_time"));
        filled += refresh.add(kSaveOptionLogin, rec("option_login"));
        filled += refresh.add(kSaveAccessories, rec("accessories_ui"));
        filled += refresh.add(kSaveBattleModes, rec("dungeon_ui"));
        filled += h.fast_quest_enemy_kill.fill(rec("fast_quest_kill"));
    }

    // The controller on n, its slots filled before its creation step (which,
    // outside a build, runs as the node becomes active).
    GameScript_GSM* add_gsm(eng::Node* n, GSM_Env env) {
        const bool active = n->active_self();
        n->set_active(false);
        GameScript_GSM* g = n->add<GameScript_GSM>(std::move(env));
        fill_hooks(*g);
        n->set_active(active);
        return g;
    }

    // The controller on its own node; creation (and the wallet load) runs here.
    GameScript_GSM& make_gsm() {
        gsm = add_gsm(world.create("GameScript_GSM"), make_env());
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
