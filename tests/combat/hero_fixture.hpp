#pragma once
// The hero over a new-game record, a copy of the shipped tables and the rule
// book, a temporary preference store, and shot templates that record what
// the hero spawns and arms.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "combat/ObManager.hpp"
#include "combat/Player_Hero_Lobby.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "rules/RuleSettings.hpp"
#include "tests/combat/shot_fixture.hpp"
#include "tests/support/rule_book.hpp"

namespace hero_fixture {

using shot_fixture::Log;

inline const DataTableManager& shipped() { return rule_book::shipped_tables(); }

class Hero : public ::testing::Test {
protected:
    std::filesystem::path dir;
    std::unique_ptr<plat::PrefStore> prefs;
    eng::World world;
    DataTableManager tables = shipped();
    GameData gd;
    RuleSettings settings = shipped_rule_settings();
    std::unique_ptr<DataBaseScript> db;
    std::unique_ptr<DataBaseScript_Eq> eq;
    Log log;
    bool buff = false;
    Player_Hero_Lobby* hero = nullptr;

    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("idle_hero_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::string error;
        prefs = plat::PrefStore::open(dir / "prefs.db", error);
        ASSERT_TRUE(prefs) << error;
        world.services().set<plat::PrefStore>(prefs.get());
        gd = GameData{};
        gd.apply_new_game_values();
        RuleEnv env;
        env.use_record(gd);
        env.tables = &tables;
        env.random = &world.random();
        env.unlock = &settings.unlock;
        db = std::make_unique<DataBaseScript>(env, settings.limits);
        eq = std::make_unique<DataBaseScript_Eq>(*db);

        eng::Node* obs = world.create("ObManager");
        ObManager* ob = obs->add<ObManager>();
        ob->OB_Bullet = {"bullet"};
        ob->OB_Gunfire = {"flash"};
        ob->OB_Bullet_Empty = {"casing"};
        ob->OB_Bullet_Sp = {"", "sp1", "sp2"};
        for (const char* name : {"flash", "casing", "sp1", "sp2", "head_shot", "ping", "bomb_fx"}) {
            world.register_template(name, [this, name](eng::World& w) {
                log.push_back(std::string("spawn ") + name);
                return w.create(name);
            });
        }
        // Bullets and bombs record their packets, with the bullet's scale.
        for (const char* name : {"bullet", "bomb"}) {
            world.register_template(name, [this, name](eng::World& w) {
                log.push_back(std::string("spawn ") + name);
                eng::Node* n = w.create(name);
                n->add<shot_fixture::Recording_Attack>(&log);
                return n;
            });
        }
    }
    void TearDown() override {
        world.services().remove<plat::PrefStore>();
        prefs.reset();
        std::filesystem::remove_all(dir);
    }

    Hero_Env make_env() {
        Hero_Env e;
        e.record = [this] { return &gd; };
        e.book = db.get();
        e.eq = eq.get();
        e.tables = &tables;
        e.prefs = prefs.get();
        e.auto_skill_buff = [this] { return buff; };
        return e;
    }

    // The hero on its node, started (its first frame has run); before_start
    // sets the scene up around it first.
    Player_Hero_Lobby& make_hero(const std::function<void()>& before_start = {}) {
        eng::Node* n = world.create("Player");
        hero = n->add<Player_Hero_Lobby>(make_env());
        hero->EF_Slash_Head_Shot = "head_shot";
        hero->EF_Ping = "ping";
        hero->Bomb_Ob = {"bomb"};
        if (before_start) before_start();
        world.step(0.0f);
        log.clear();
        return *hero;
    }

    // A hero with fixed gun numbers so a test reads its figures directly.
    Player_Hero_Lobby& make_plain_hero() {
        Player_Hero_Lobby& h = make_hero();
        h.DAMAGE = 1000;
        h.CRI_PERSENT = -1;  // no critical from the roll
        h.CRI_DAMAGE = 50;
        h.PASS_NUM = 7;
        h.DOUBLESHOT_PERSENT = -1;
        h.DIVIVE_DAM = 0;
        h.BULLET_MAX = 1000;
        h.BULLET_NOW = 1000;
        h.ATTACK_SPEED = 1000.0f;
        h.SP_INDEX = 0;
        return h;
    }

    // Casts skill i as the player would (charged first).
    void activate(int i) {
        const auto k = static_cast<std::size_t>(i);
        hero->ULT_MAX[k] = 1.0f;
        hero->ULT_Stream[k] = 1.0f;
        hero->toskill_ult(i);
        log.clear();
    }
    // Lets the shots already triggered land, firing nothing new.
    void settle() {
        hero->Active_Player = false;
        world.step(0.02f);
        hero->Active_Player = true;
    }

    int count(const std::string& entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }
    // Runs frames of dt; the shot work lands 0.01 s after its trigger.
    void frames(int n, float dt = 0.02f) {
        for (int i = 0; i < n; ++i) world.step(dt);
    }
    // One tap and the frame that carries its shot out.
    void tap() {
        hero->toclick_attack();
        world.step(0.02f);
    }
};

}  // namespace hero_fixture
