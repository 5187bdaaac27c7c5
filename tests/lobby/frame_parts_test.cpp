// The lobby parts of the red dots and the interface effects: the dots on the
// frame's buttons and tabs, lit after a save, with the frame's level locks
// refreshed by each recheck; the effects service with its anchors.

#include <gtest/gtest.h>

#include "frame_fixture.hpp"
#include "lobby/Lobby_Links.hpp"
#include "lobby/Lobby_Widgets_Frame.hpp"
#include "lobby/Redon_Frame.hpp"
#include "lobby/Redon_Lobby.hpp"
#include "lobby/UIEF_Frame.hpp"
#include "lobby/UIEF_W_Script.hpp"

namespace {

TEST(RedonFrame, DotsSitOnTheFramesButtonsAndTabsAndLightAfterASave) {
    frame_test::Lobby l({lobby::build_red_dots_part});
    l.record().playerLevel = 0;
    GameScript_UI& ui = l.open();
    Redon_Lobby* dots = Redon_Lobby::instance;
    ASSERT_NE(dots, nullptr);

    // Every bottom button and shortcut has its dot; 10 has no button.
    ASSERT_EQ(dots->REDON_BTN.size(), 14u);
    for (int n = 0; n < 14; ++n) {
        eng::Node* d = dots->REDON_BTN[static_cast<std::size_t>(n)].get(*l.world);
        if (n == 10) {
            EXPECT_EQ(d, nullptr);
            continue;
        }
        ASSERT_NE(d, nullptr) << n;
        EXPECT_EQ(d->name(), "Red_Dot");
        EXPECT_NE(d->get<ui::Sprite>(), nullptr);
    }
    // Every tab of the dotted groups has one. The lures have no sub-tabs:
    // their dot is the one on the base menu's lure tab.
    for (int a = RED_0; a < kRedonArrayCount; ++a) {
        const std::vector<NodeRef>* icons = dots->icons(a);
        if (a == RED_3_2_ZOMBIE) {
            EXPECT_TRUE(icons->empty());
            continue;
        }
        ASSERT_FALSE(icons->empty()) << redon_array_name(a);
        for (const NodeRef& r : *icons) EXPECT_NE(r.get(*l.world), nullptr) << redon_array_name(a);
    }

    // A level-up saves: the hero menu opens and the stat point shows on it.
    EXPECT_TRUE(l.active_self(ui.BTN_BOT_LOCKIMG[0]));
    GameScript_GSM::instance->LV = 1;
    GameScript_GSM::instance->Plus_Sp();
    GameScript_GSM::instance->PlayerData_Save(false);
    EXPECT_FALSE(l.active_self(ui.BTN_BOT_LOCKIMG[0])) << "the recheck refreshed the frame's locks";
    EXPECT_TRUE(dots->REDON_BTN[0].get(*l.world)->active_self());
    EXPECT_TRUE(dots->REDICON_TAP_0[0].get(*l.world)->active_self());
    EXPECT_TRUE(dots->REDICON_MID_0_0[0].get(*l.world)->active_self());
    EXPECT_FALSE(dots->REDON_BTN[5].get(*l.world)->active_self());
}

}  // namespace

namespace {

TEST(UiefFrame, TheEffectsServiceIsInTheLobbyWithItsAnchors) {
    frame_test::Lobby l({lobby::build_interface_effects_part});
    l.open();
    UIEF_W_Script* ef = UIEF_W_Script::instance;
    ASSERT_NE(ef, nullptr);
    l.world->register_template("UiEf_Touch", [](eng::World& w) { return w.create("UiEf_Touch"); });
    ef->UI_EFFECT = {"UiEf_Touch"};
    ef->Make_UI_Effect(0);
    eng::Node* top = ef->POS_UP.get(*l.world);
    ASSERT_NE(top, nullptr);
    ASSERT_EQ(top->children().size(), 1u);
    EXPECT_EQ(top->children()[0]->name(), "UiEf_Touch");
}

TEST(UiefFrame, TheLevelUpPopupsUnlockEffectFlashesOverTheButtonItUnlocksThenGoes) {
    frame_test::Lobby l({lobby::lobby_widgets_part(), lobby::build_interface_effects_part});
    GameScript_UI& ui = l.open();
    Lobby_Links_Hooks* links = lobby::links();
    ASSERT_NE(links, nullptr);
    ASSERT_TRUE(links->unlock_effect);
    UIEF_W_Script* ef = UIEF_W_Script::instance;
    ASSERT_NE(ef, nullptr);
    ASSERT_EQ(ef->UNLOCK_UI_EF.size(), 7u);
    // The popup's order is hero, weapon, skin, craft, base, battle, shop.
    const int buttons[] = {0, 1, 2, 9, 3, 5, 4};
    for (int n = 0; n < 7; ++n) {
        eng::Node* flash = ef->UNLOCK_UI_EF[static_cast<std::size_t>(n)].get(*l.world);
        ASSERT_NE(flash, nullptr) << n;
        EXPECT_FALSE(flash->active_self()) << n;
        EXPECT_EQ(flash->parent(), &ui.BTN_BOT_COLLIDER[static_cast<std::size_t>(buttons[n])].get(*l.world)->node())
            << n;
    }
    links->unlock_effect(3);
    eng::Node* craft = ef->UNLOCK_UI_EF[3].get(*l.world);
    EXPECT_TRUE(craft->active_self());
    l.frames(120);  // four frames at 8 a second, then it switches itself off
    EXPECT_FALSE(craft->active_self());
    links->unlock_effect(7);  // no such effect: logged, nothing shown
}

}  // namespace
