#pragma once
// The battle field's actors without the battle scene's controllers: the
// lobby field fixture (shipped tables and rule book as instances, physics,
// the drop spawner), the shipped battle content and its templates, and the
// links slots filled with recorders: the battle state and mode are the
// fixture's fields, kills and shakes go to the log, the fence HP is kept
// here and lowered by the wall's hits; and the live-event keeper.

#include <gtest/gtest.h>

#include <string>

#include "modes/Battle_Content.hpp"
#include "modes/Battle_Field.hpp"
#include "modes/Battle_Links.hpp"
#include "modes/Battle_Templates.hpp"
#include "modes/Enemy_Hunting.hpp"
#include "modes/Event_Main.hpp"
#include "modes/Wall_Ob.hpp"
#include "tests/combat/field_fixture.hpp"

namespace actors_fixture {

inline const Battle_Content& shipped_content() {
    static const Battle_Content* content = [] {
        auto* c = new Battle_Content();
        c->load_folder(std::string(IDLE_SOURCE_DIR) + "/content");
        return c;
    }();
    return *content;
}

class Field_Actors : public field_fixture::Field {
protected:
    Battle_Links* links = nullptr;
    bool playing = true;
    int mode = 0;
    int fence_hp = 10;
    Event_Main* events = nullptr;
    eng::HookHandles battle_filled;

    void SetUp() override {
        Field::SetUp();
        battle_templates::register_all(world, shipped_content());
        links = world.create("Battle_Links")->add<Battle_Links>();
        battle_filled += links->playing.fill([this] { return playing; });
        battle_filled += links->mode.fill([this] { return mode; });
        battle_filled += links->Kill_Enemy.fill([this] { log.push_back("Kill_Enemy"); });
        battle_filled += links->Kill_Enemy_Boss.fill([this] { log.push_back("Kill_Enemy_Boss"); });
        battle_filled += links->Die_Monster.fill([this] { log.push_back("Die_Monster"); });
        battle_filled += links->Shake_Cam.fill([this](int i) { log.push_back("Shake_Cam " + std::to_string(i)); });
        battle_filled += links->Get_Damage.fill([this](int d) {
            fence_hp -= d;
            log.push_back("Get_Damage " + std::to_string(d));
        });
        battle_filled += links->Player_Hp.fill([this] { return fence_hp; });
        battle_filled += links->Max_Hp.fill([] { return 10; });
        events = world.create("_Event_Main")->add<Event_Main>();
    }
    void TearDown() override {
        battle_filled.reset();
        Field::TearDown();
    }

    // A walker of that kind (a boss of that boss kind) set up at level lv at x.
    Enemy_Hunting* walker(int kind, int lv, float x, bool boss = false) {
        eng::Node* n = world.instantiate(boss ? battle_templates::walker_boss(kind) : battle_templates::walker(kind),
                                         {x, battle_field::kEnemySpawn.y});
        world.send(n, "SET_NUMB", kind);
        world.send(n, "SET_LV", lv);
        return n->get<Enemy_Hunting>();
    }
    // Far from the wall, so it walks and never strikes during a test.
    Enemy_Hunting* far_walker(int kind = 1, int lv = 0, bool boss = false) { return walker(kind, lv, 50.0f, boss); }
};

}  // namespace actors_fixture
