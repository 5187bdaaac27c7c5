// The allies on the lobby's field follow the buy and upgrade handlers at
// once: a hire shows the mercenary, its switch turns it on and off, a robot's
// switch and upgrade re-read the towers, and the material-39 bonuses re-arm
// both.

#include <gtest/gtest.h>

#include "combat/Parts_Friends.hpp"
#include "combat/Parts_Tower.hpp"
#include "lobby/UIEF_Frame.hpp"
#include "lobby/Upgrade_Frame.hpp"
#include "progression/GameScript_UI_Weapon.hpp"
#include "progression/Weapon_Screen_Layout.hpp"
#include "tests/lobby/frame_fixture.hpp"

namespace {

// Fixture that builds the effects, upgrade and weapon parts together, since the handlers pressed
// here act on allies held by the weapon screen.
struct Allies : frame_test::Lobby {
    Allies()
        : frame_test::Lobby({lobby::build_interface_effects_part, upgrade_frame::build_upgrade_part,
                             progression::build_weapon_part}) {}
    // Sends a handler by name to the interface's node and runs one frame. The name is a plain
    // string, so a misspelt one still compiles.
    void press(const char* handler, int n) {
        world->send(&ui().node(), handler, n);
        frames(1);
    }
    GameScript_UI_Weapon& weapons() { return *GameScript_UI_Weapon::instance; }
    eng::Node* friend_ob(int m) { return weapons().Friend_Ob[static_cast<std::size_t>(m)].get(*world); }
    eng::Node* robot_ob(int r) { return weapons().Robot_Ob[static_cast<std::size_t>(r)].get(*world); }
};

TEST(UpgradeAllies, HireAndSwitchShowTheMercenaryOnTheField) {
    Allies s;
    // The level and gold are in the record before open(), so that the hire can go through.
    s.record().playerLevel = 20;
    s.record().Gold_New = 1500;
    s.open();
    s.frames(2);
    ASSERT_NE(s.friend_ob(0), nullptr);
    EXPECT_FALSE(s.friend_ob(0)->active_self());
    s.press("tohire", 0);
    ASSERT_TRUE(s.record().Friend_Unlock[0]);
    EXPECT_TRUE(s.friend_ob(0)->active_self());
    EXPECT_TRUE(s.friend_ob(0)->get<Parts_Friends>()->Active_Friends);
    // The first press hired and switched on, so this one switches off.
    s.press("tohire_on", 0);
    EXPECT_FALSE(s.friend_ob(0)->get<Parts_Friends>()->Active_Friends);
}

TEST(UpgradeAllies, RobotSwitchAndUpgradeReReadTheTowers) {
    Allies s;
    // The robot is owned but switched off, which leaves the switch as the one thing to change.
    s.record().Robot_Unlock[1] = true;
    s.record().Robot_Active[1] = false;
    s.record().Item_Material[26] = 1000;
    s.open();
    s.frames(2);
    ASSERT_NE(s.robot_ob(1), nullptr);
    EXPECT_FALSE(s.robot_ob(1)->get<Parts_Tower>()->Active_Robot);
    s.press("torobot_on", 1);
    EXPECT_TRUE(s.robot_ob(1)->get<Parts_Tower>()->Active_Robot);
    // The record still says on, so only a handler that reads it again can bring the flag back to
    // true.
    s.robot_ob(1)->get<Parts_Tower>()->Active_Robot = false;  // stale, as before a refresh
    s.press("torobot_upgrade", 1);
    ASSERT_EQ(s.record().Robot_Lv[1], 1);
    EXPECT_TRUE(s.robot_ob(1)->get<Parts_Tower>()->Active_Robot);
}

TEST(UpgradeAllies, MaterialThirtyNineBonusReArmsTheAllies) {
    Allies s;
    s.record().playerLevel = 20;
    s.record().Friend_Unlock[0] = true;
    s.record().Friend_Active[0] = true;
    s.record().Item_Material[39] = 1000;
    s.open();
    s.frames(2);
    // The record has this mercenary hired and active; hiding the node by hand makes them disagree.
    // The bonus has nothing to do with showing it, so its return proves that the handler refreshed
    // the allies.
    s.friend_ob(0)->set_active(false);  // stale
    s.press("toupgrade_ability_Pupple", 44);
    ASSERT_EQ(s.record().Ability_Lv[44], 1);
    EXPECT_TRUE(s.friend_ob(0)->active_self());
}

}  // namespace
