// Equipping a skin in the built lobby dresses the lobby's hero, or the
// hired mercenary it was equipped on, on the frame after the press: each of
// the six body parts shows the new skin's variant and no other.

#include <gtest/gtest.h>

#include <string>

#include "combat/GameScript_GSM.hpp"
#include "combat/Parts_Friends.hpp"
#include "combat/Player_Hero_Lobby.hpp"
#include "combat/SetSkin_HR.hpp"
#include "data/GameData.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "progression/BTN_Skin_.hpp"
#include "progression/GameScript_UI_Skin.hpp"
#include "tests/support/lobby_walk.hpp"
#include "ui/widget.hpp"

namespace {

using lobby_walk::LobbyWalk;

constexpr int kSkinMenu = 2;

// What the six parts of these looks show: the skin whose variant alone is
// shown in every part, or a text saying what is wrong.
std::string worn(eng::World& w, eng::Node* looks_node) {
    const SetSkin_HR* looks = looks_node != nullptr ? looks_node->get<SetSkin_HR>() : nullptr;
    if (looks == nullptr) return "no looks";
    int skin = -1;
    for (const NodeRef* r : {&looks->Ob_Head, &looks->Ob_Body, &looks->Ob_Arm_Right, &looks->Ob_Arm_Left,
                             &looks->Ob_Foot_Right, &looks->Ob_Foot_Left}) {
        const eng::Node* part = r->get(w);
        const SetSkin_num* p = part != nullptr ? part->get<SetSkin_num>() : nullptr;
        if (p == nullptr) return "a part is missing";
        int shown = -1;
        for (std::size_t i = 0; i < p->SkinOb.size(); ++i) {
            const eng::Node* v = p->SkinOb[i].get(w);
            if (v == nullptr || !v->active_in_hierarchy()) continue;
            if (shown >= 0) return part->name() + " shows two variants";
            shown = static_cast<int>(i);
        }
        if (shown < 0) return part->name() + " shows nothing";
        if (skin >= 0 && shown != skin) return "the parts show different skins";
        skin = shown;
    }
    return "skin " + std::to_string(skin);
}

eng::Node* hero_looks(eng::World& w) {
    eng::Node* hero = GameScript_GSM::instance->PlayerOb.get(w);
    const Player_Hero_Lobby* h = hero != nullptr ? hero->get<Player_Hero_Lobby>() : nullptr;
    return h != nullptr ? h->Player_Animator.get(w) : nullptr;
}

eng::Node* mercenary_looks(eng::World& w) {
    eng::Node* merc = GameScript_GSM::instance->Friend_1_Ob.get(w);
    const Parts_Friends* f = merc != nullptr ? merc->get<Parts_Friends>() : nullptr;
    return f != nullptr ? f->Player_HR.get(w) : nullptr;
}

// Picks skin s in the open skin screen's grid and presses Equip, as a player.
bool equip(LobbyWalk& lobby, int s) {
    GameScript_UI_Skin* screen = GameScript_UI_Skin::instance;
    if (screen == nullptr || s >= static_cast<int>(screen->UI_Invens_Skin.size())) return false;
    auto* cell = screen->UI_Invens_Skin[static_cast<std::size_t>(s)].get(lobby.world());
    if (cell == nullptr || !lobby.press(&cell->node(), "skin cell " + std::to_string(s))) return false;
    if (screen->State_Skin_Inven_Number != s) return false;
    return lobby.press(screen->BTN_EQUIP.get(lobby.world()), "equip skin " + std::to_string(s));
}

TEST(SkinEquip, TheHeroAndAHiredMercenaryWearTheEquippedSkinOnTheNextFrame) {
    LobbyWalk lobby([](GameData& r) {
        for (int s = 1; s <= 6; ++s) r.Skin_Bool[static_cast<std::size_t>(s)] = true;
        r.Skin_Equiped = 1;
        r.Friend_Equiped = {2, 5, 6};
        r.Friend_Unlock = {true, false, false};
        r.Friend_Active = {true, false, false};
    });
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    eng::World& w = lobby.world();
    ASSERT_EQ(worn(w, hero_looks(w)), "skin 1");
    ASSERT_EQ(worn(w, mercenary_looks(w)), "skin 2");
    ASSERT_TRUE(GameScript_GSM::instance->Friend_1_Ob.get(w)->active_in_hierarchy()) << "the hired mercenary shows";

    ASSERT_TRUE(lobby.open_menu(kSkinMenu)) << lobby.report();
    ASSERT_TRUE(equip(lobby, 3)) << lobby.report();
    EXPECT_EQ(lobby.record().Skin_Equiped, 3);
    EXPECT_EQ(worn(w, hero_looks(w)), "skin 3");
    EXPECT_EQ(worn(w, mercenary_looks(w)), "skin 2");

    // The mercenary's owner tab, then a skin for it.
    ASSERT_TRUE(lobby.press_tab(Tab_Group::UI_3_IN, 1)) << lobby.report();
    ASSERT_TRUE(equip(lobby, 4)) << lobby.report();
    EXPECT_EQ(lobby.record().Friend_Equiped[0], 4);
    EXPECT_EQ(worn(w, mercenary_looks(w)), "skin 4");
    EXPECT_EQ(worn(w, hero_looks(w)), "skin 3");
    EXPECT_TRUE(lobby.problems().empty()) << lobby.report();
}

}  // namespace
