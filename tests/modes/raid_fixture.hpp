#pragma once
// The raid boss and the event targets on the battle field without the
// battle scene's controllers: the field actors' fixture with the speed
// factor, the raid's drop data and the event's counting wired to fields and
// the log, and small hand-built bodies so each test sets the numbers it needs.

#include <string>

#include "engine/node.hpp"
#include "engine/physics_collider.hpp"
#include "modes/Bim_Trigger_BR.hpp"
#include "modes/Enemy_BossRaid.hpp"
#include "modes/Event_Target.hpp"
#include "tests/modes/actors_fixture.hpp"

namespace raid_fixture {

class Raid_Field : public actors_fixture::Field_Actors {
protected:
    float x_speed = 1.0f;
    Battle_Links::Raid_Drops drops{7, 5000, 12, 5000, 4};

    void SetUp() override {
        Field_Actors::SetUp();
        mode = 1;
        battle_filled += links->Player_X_Speed.fill([this] { return x_speed; });
        battle_filled += links->Raid_Drop_Data.fill([this] { return drops; });
        battle_filled += links->Death_Egg.fill([this](int k) { log.push_back("Death_Egg " + std::to_string(k)); });
        battle_filled += links->Build_Egg_Next.fill([this](int n) { log.push_back("Egg " + std::to_string(n)); });
        battle_filled += links->Build_Orbs_Next.fill([this](int n) { log.push_back("Orb " + std::to_string(n)); });
        world.register_template("Test_Shot", [](eng::World& w) {
            eng::Node* n = w.create("Test_Shot");
            auto* s = n->add<Bim_Trigger_BR>();
            s->get_persent = 2;
            s->This_Collider = n->add<eng::CircleCollider>(0.2f, true);
            return n;
        });
    }

    // A raid boss at x with the template's HP, shield and clocks, sent "SET_LV".
    Enemy_BossRaid* boss(float hp, float shield, int lv, float x = 30.0f) {
        eng::Node* n = world.create("Raid_Boss");
        n->set_position({x, 0.0f});
        auto* b = n->add<Enemy_BossRaid>();
        b->HP = hp;
        b->SHIELD = shield;
        b->PHASE_WAIT_TIME = {8.0f, 5.0f, 2.5f};
        b->AS_AT = {2.0f, 1.0f, 0.5f};
        b->MoveSpeed = 1.0f;
        b->attack_range = x - 1.0f;
        b->Ob_Attack = {"Test_Shot", "Test_Shot", ""};
        eng::Node* body = world.create("Body", n);
        b->Boss_Collider = body->add<eng::BoxCollider>(eng::Vec2{2.0f, 3.0f}, true);
        eng::Node* shield_node = world.create("Shield", n);
        b->Shield_Collider = shield_node->add<eng::BoxCollider>(eng::Vec2{3.0f, 4.0f}, true);
        for (NodeRef* r : {&b->HPBAR_ACTIVE, &b->SDBAR_ACTIVE, &b->Hp_Bar, &b->Sd_Bar, &b->OB_ACTIVE, &b->OB_DEATH}) {
            *r = world.create("Part", n);
        }
        b->OB_DEATH.get(world)->set_active(false);
        b->FX_DIE_SD = "FX_Walker_Die";
        world.send(n, "SET_LV", lv);
        world.step(0.0f);
        return b;
    }
};

}  // namespace raid_fixture
