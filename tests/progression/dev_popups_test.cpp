// The development result popups: what each shows, how long it waits, the
// gate while it is open, its close by tap, wait or back key, and the screen
// its close opens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/CombatTemplates.hpp"
#include "combat/EffectManager.hpp"
#include "data/DataTableManager.hpp"
#include "lobby/State_Manager.hpp"
#include "progression/Dev_Popups.hpp"
#include "rules/DataBaseScript.hpp"
#include "weapon_fixture.hpp"

namespace {

using weapon_test::Screen;

// Opens each development popup on the lobby, lets frames pass or sends it a close, and then checks
// whether its node is gone, what the gate says and which screen is showing. Popups come from the
// feedback hub or straight from a template, and are looked up again by node name, so a null result
// means the popup has closed. The gate is static state shared by all popups, which is why the
// tests check it before and after a close and the last one sets it back.
struct Popups : ::testing::Test, Screen {
    Popups() { open(); }
    eng::Node* live(const std::string& name) { return world->find(name); }
    // Turns seconds into frames at 60 a second. Adding a half rounds to the nearest frame, so 5.8
    // seconds gives 348 even if the float product falls slightly short.
    void wait(float seconds) { frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

TEST_F(Popups, EachWaitsItsTimeWithTheGateClosedAndClosesWithThePlainSound) {
    // Pairs a popup's node name with its waiting time and the call that spawns it, so one loop can
    // time them all.
    struct Case {
        std::string name;
        float wait;
        std::function<void()> make;
    };
    EffectManager& fx = *EffectManager::instance;
    const std::vector<Case> cases = {
        {progression::kPopupDevelop, 6.0f, [&] { fx.Popup_Get_Craft_Wp(15, 1, false); }},
        {progression::kPopupUpgrade[1], 10.0f,
         [&] {
             // This popup is made from its hub template and filled by message: weapon 41, current
             // level 9, next level 10.
             if (eng::Node* n = fx.make(fx.SystemMessageOb_Weapon_Upgrade[1]))
                 world->send(n, "GetNum_", std::vector<int>{41, 9, 10});
         }},
        {progression::kPopupDevZombie, 20.0f, [&] { fx.Popup_Develope_Zombie(3); }},
    };
    for (const Case& c : cases) {
        c.make();
        // The popup needs a frame to start before its effect on the gate can be checked.
        frames(1);
        ASSERT_NE(live(c.name), nullptr) << c.name;
        EXPECT_FALSE(State_Manager::gate_open()) << c.name;
        const int closes = plays("close_0");
        // The close is bracketed by 0.2 seconds on each side: a 6-second popup must be alive after
        // 5.8 and gone after 6.2.
        wait(c.wait - 0.2f);
        EXPECT_NE(live(c.name), nullptr) << c.name << " closed early";
        wait(0.4f);
        EXPECT_EQ(live(c.name), nullptr) << c.name;
        EXPECT_TRUE(State_Manager::gate_open()) << c.name;
        EXPECT_EQ(plays("close_0"), closes + 1) << c.name;
        // Closes a screen that the popup's close may have opened, so the next case starts from the
        // plain lobby.
        ui().toclose();
        frames(1);
    }
}

// The hub's last argument decides the screen behind the popup: true leads to 1 and false to 9. The
// count argument appears as "x3".
TEST_F(Popups, ADevelopedWeaponNewToTheBookOpensTheWeaponScreenElseTheCraftScreen) {
    EffectManager& fx = *EffectManager::instance;
    for (const bool is_new : {true, false}) {
        fx.Popup_Get_Craft_Wp(15, 3, is_new);
        frames(1);
        eng::Node* n = live(progression::kPopupDevelop);
        ASSERT_NE(n, nullptr);
        auto* p = n->get<UI_WP_Develop>();
        EXPECT_EQ(p->Numb, 15);
        EXPECT_EQ(label(p->Label_Name).text(), DataBaseScript::instance->GetName_Weapons(15));
        EXPECT_EQ(label(p->Label_Get_Numb).text(), "x3");
        EXPECT_EQ(sprite(p->Sprite_Zombie).sprite_name(), "g15");
        EXPECT_FLOAT_EQ(sprite(p->Sprite_Glow).alpha(), 0.25f);
        back_key();  // closes at once, with the same screen change
        frames(1);
        EXPECT_EQ(live(progression::kPopupDevelop), nullptr);
        EXPECT_TRUE(ui().UI_1_STATE_BOOL);
        EXPECT_EQ(ui().UI_1_STATE, is_new ? 1 : 9) << is_new;
        // Clears the opened screen; otherwise the second pass could find UI_1_STATE_BOOL still
        // true from the first.
        ui().toclose();
        frames(1);
    }
}

TEST_F(Popups, TheLevelCapPopupShowsBothLevelsAndItsStoneAndOpensTheWeaponScreen) {
    EffectManager& fx = *EffectManager::instance;
    eng::Node* n = fx.make(fx.SystemMessageOb_Weapon_Upgrade[2]);
    ASSERT_NE(n, nullptr);
    world->send(n, "GetNum_", std::vector<int>{41, 9, 11});
    auto* p = n->get<UI_WP_Upgrade>();
    EXPECT_EQ(label(p->Label_Numb_now).text(), "+9");
    EXPECT_EQ(label(p->Label_Numb_next).text(), "+11");
    EXPECT_EQ(sprite(p->Sprite_Wp).sprite_name(), "g41");
    EXPECT_EQ(sprite(p->Sprite_Stone).sprite_name(), "m_29");
    world->send(n, "GetNum_", std::vector<int>{41, 9});  // refused: not three numbers
    // The next level is still 11 from the first message, so the short list did not overwrite it.
    EXPECT_EQ(p->Numb_next, 11);
    frames(1);
    world->send(n, "DesThis");  // the tap
    frames(1);
    EXPECT_TRUE(ui().UI_1_STATE_BOOL);
    EXPECT_EQ(ui().UI_1_STATE, 1);
}

// The full wait is timed in the table test above; this one covers the back key and the tap.
TEST_F(Popups, TheLurePopupNamesTheZombieAndStaysTwentySecondsUnlessTapped) {
    EffectManager::instance->Popup_Develope_Zombie(3);
    frames(1);
    eng::Node* n = live(progression::kPopupDevZombie);
    ASSERT_NE(n, nullptr);
    auto* p = n->get<UI_ZB_Develop>();
    EXPECT_EQ(label(p->Label_Name).text(), DataBaseScript::instance->GetName_Zombie(3));
    EXPECT_EQ(sprite(p->Sprite_Zombie).sprite_name(), "z3");
    back_key();  // not its close
    EXPECT_NE(live(progression::kPopupDevZombie), nullptr);
    world->send(n, "DesThis");
    frames(1);
    EXPECT_EQ(live(progression::kPopupDevZombie), nullptr);
    EXPECT_TRUE(State_Manager::gate_open());
}

}  // namespace

namespace {

TEST_F(Popups, TheBattleScenesBlueprintPopupLeavesTheGateAsItWas) {
    // Both gate values are tried, because a popup that forced the gate either way would still pass
    // with one of them.
    for (const bool gate : {true, false}) {
        State_Manager::set_gate(gate);
        eng::Node* n = world->instantiate(combat_templates::kPopupBlueprintHunting, {});
        ASSERT_NE(n, nullptr);
        // The blueprint popup takes a single weapon number here, not the three-number list of the
        // upgrade popups.
        world->send(n, "GetNum_", 15);
        frames(1);
        EXPECT_EQ(State_Manager::gate_open(), gate) << "opened";
        EXPECT_EQ(sprite(n->get<UI_WP_Blueprint>()->Sprite_Zombie).sprite_name(), "g15");
        wait(6.2f);
        EXPECT_EQ(live(combat_templates::kPopupBlueprintHunting), nullptr);
        EXPECT_EQ(State_Manager::gate_open(), gate) << "closed";
    }
    // The last pass leaves the shared gate closed, so it is opened again for whatever runs next.
    State_Manager::set_gate(true);
}

}  // namespace
