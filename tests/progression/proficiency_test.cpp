// Proficiency on the real lobby frame and the shipped tables: a weapon
// levelled from 0 to the cap at experience E x (1 + L^3) and material
// B x (L + 1), experience reset by each level and surplus lost, the cap and
// the lock that the handler refuses, the rows' states, and the bonus
// L x value that only a level above 0 gives.

#include <gtest/gtest.h>

#include <string>

#include "combat/GameScript_GSM.hpp"
#include "data/DataTableManager.hpp"
#include "lobby/UI_Page.hpp"
#include "progression/BTN_WpPro.hpp"
#include "progression/Collection_Frame.hpp"
#include "progression/Lobby_Collection.hpp"
#include "rules/DataBaseScript.hpp"
#include "screen_fixture.hpp"
#include "ui/label.hpp"
#include "ui/progress_bar.hpp"
#include "ui/sprite.hpp"

namespace {

// Fixture with the collection part alone. The accessors read the singletons at each call, so each
// test works on the lobby it has just opened.
struct ProLobby : screen_test::Screens {
    ProLobby() : screen_test::Screens({progression::build_collection_part}) {}
    Lobby_Collection& lc() { return *Lobby_Collection::instance; }
    GameScript_GSM& gsm() { return *GameScript_GSM::instance; }
    DataBaseScript& book() { return *DataBaseScript::instance; }
    // Rows are indexed by item number, so row n belongs to item n. An index past the list throws
    // from at(), while a node that does not resolve gives nullptr for the caller to check.
    BTN_WpPro* row(const std::vector<NodeRef>& rows, int n) {
        eng::Node* node = rows.at(static_cast<std::size_t>(n)).get(*world);
        return node != nullptr ? node->get<BTN_WpPro>() : nullptr;
    }
    std::string text(const ui::WidgetRef<ui::Label>& l) { return l.get(*world)->text(); }
    // Brings the wallet to exactly n by adding or removing the difference, whatever was held
    // before. The exact count lets a test prove how much a level-up took. It does not touch the
    // saved record.
    void hold_material(int m, int n) {
        const int have = gsm().Now_Material(m);
        if (have < n) gsm().Plus_Material(m, n - have);
        if (have > n) gsm().Minus_Material(m, have - n);
    }
};

// Each pass tries three upgrades: experience one short, material one short, then both met. The
// levels build on each other, so ASSERT stops the test at the first wrong one instead of reporting
// every later level as wrong too.
TEST(Proficiency, WeaponLevelsToTheCapAtItsExperienceAndMaterialNeeds) {
    ProLobby lobby;
    lobby.open();
    GameData& gd = lobby.record();
    const RefEqPro& row = DataTableManager::Instance->refWpPro.at(1);
    ASSERT_TRUE(gd.Weapon_Book[1]) << "the starter weapon is unlocked";
    const int E = row.S_SCO_MON_NUM;
    const int B = row.S_SCO_MAT_NUM;
    const int stat = row.S_SCO_SP_INDEX;
    // The stat's total before any level. Later checks subtract it, so bonuses to the same stat
    // from elsewhere do not disturb the result.
    const int base = lobby.book().GetData_Sp_Pro_Data_All(stat);
    for (int L = 0; L < 10; ++L) {
        SCOPED_TRACE("from level " + std::to_string(L));
        // Level 0 needs E and B, level 2 needs E x 9 and B x 3, and level 9, the last step, needs
        // E x 730 and B x 10. Experience is stored as a float, which holds whole numbers exactly
        // up to 16,777,216, so the one-short case relies on X staying below that.
        const int X = E * (1 + L * L * L);
        const int M = B * (L + 1);
        // One experience short, then one material short: nothing.
        gd.Pro_Exp_Wp[1] = static_cast<float>(X - 1);
        // The material is met in full, so only the missing experience can cause the refusal. The
        // next attempt swaps the roles.
        lobby.hold_material(row.S_SCO_MAT_INDEX, M);
        lobby.lc().toupgrade_eq_pro(1, 1);
        ASSERT_EQ(gd.Pro_Level_Wp[1], L);
        gd.Pro_Exp_Wp[1] = static_cast<float>(X + 20);  // a surplus, lost at the level-up
        lobby.hold_material(row.S_SCO_MAT_INDEX, M - 1);
        lobby.lc().toupgrade_eq_pro(1, 1);
        ASSERT_EQ(gd.Pro_Level_Wp[1], L);
        lobby.hold_material(row.S_SCO_MAT_INDEX, M);
        lobby.lc().toupgrade_eq_pro(1, 1);
        ASSERT_EQ(gd.Pro_Level_Wp[1], L + 1);
        EXPECT_EQ(gd.Pro_Exp_Wp[1], 0.0f);
        // Exactly M was held, so an empty wallet shows that the level took the whole need and that
        // the two refused attempts took nothing.
        EXPECT_EQ(lobby.gsm().Now_Material(row.S_SCO_MAT_INDEX), 0);
        // The bonus is the level times the value, not a sum of growing steps: after the third pass
        // it is 3 x S_SCO_SP_VALUE above the base.
        EXPECT_EQ(lobby.book().GetData_Sp_Pro_Data_All(stat) - base, (L + 1) * row.S_SCO_SP_VALUE);
    }
    // At the cap the handler takes nothing, with experience to spare.
    gd.Pro_Exp_Wp[1] = 1e9f;
    lobby.hold_material(row.S_SCO_MAT_INDEX, 5000);
    lobby.lc().toupgrade_eq_pro(1, 1);
    EXPECT_EQ(gd.Pro_Level_Wp[1], 10);
    EXPECT_EQ(lobby.gsm().Now_Material(row.S_SCO_MAT_INDEX), 5000);
    EXPECT_EQ(gd.Pro_Exp_Wp[1], 1e9f) << "experience keeps accumulating at the cap";
    BTN_WpPro* r = lobby.row(lobby.lc().UIOB_1_WP_PRO, 1);
    ASSERT_NE(r, nullptr);
    r->SETUI();
    EXPECT_EQ(lobby.text(r->Label_Kill_Numb), "MAX LEVEL");
    EXPECT_TRUE(lobby.active_self(r->BTN_MAX));
    EXPECT_FALSE(lobby.active_self(r->BTN_UPGRADE));
    EXPECT_FLOAT_EQ(r->BAR_MONCL.get(*lobby.world)->value(), 1.0f);
    EXPECT_FALSE(lobby.book().eq().Check_Red_On_Eq_Pro(1, lobby.book().eq().Get_Rare_Weapon(1)))
        << "the red dot ignores entries at the cap";
}

// The row keeps its own answer in Bool_Can_Upgrade, worked out by SETUI, and its button obeys that
// answer. Meeting the need is therefore not enough until the row has been refilled.
TEST(Proficiency, TheRowButtonLevelsOnlyWhatItsLastRefillFoundAffordable) {
    ProLobby lobby;
    GameScript_UI& ui = lobby.open();
    GameData& gd = lobby.record();
    const RefEqPro& row = DataTableManager::Instance->refWpPro.at(1);
    // Menu 13 and its two nested tab groups bring up the page of weapon proficiency, so the row's
    // button is really shown and not just active.
    ui.selectbot(13);
    ui.select_tab(Tab_Group::UI_INVEN_13, 0);
    ui.select_tab(Tab_Group::UI_INVEN_13_1, 0);
    lobby.frames(2);
    EXPECT_TRUE(ui.page(progression::proficiency_page(1, 1))->claimed());
    BTN_WpPro* r = lobby.row(lobby.lc().UIOB_1_WP_PRO, 1);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(lobby.shown(r->BTN_UPGRADE));
    EXPECT_FALSE(r->Bool_Can_Upgrade);
    EXPECT_EQ(lobby.text(r->Label_Name), "no.1 " + DataTableManager::Instance->GetLanguageData(1285));
    EXPECT_EQ(r->Sprite_Mon.get(*lobby.world)->sprite_name(), "g1");
    EXPECT_EQ(lobby.text(r->Label_Kill_Numb), "0%");
    // Level 0: the one-level line in gray.
    EXPECT_EQ(lobby.text(r->Label_SP_INDEX_VALUE),
              lobby.book().eq().Get_String_Collection_Data_One(row.S_SCO_SP_INDEX, row.S_SCO_SP_VALUE, 0));
    // Enough, but the row has not refilled: its button refuses.
    gd.Pro_Exp_Wp[1] = static_cast<float>(row.S_SCO_MON_NUM) / 2.0f;
    // At level 0 the need is S_SCO_MON_NUM x 1, so half of that number reads as 50%.
    r->SETUI();
    EXPECT_EQ(lobby.text(r->Label_Kill_Numb), "50%");
    gd.Pro_Exp_Wp[1] = static_cast<float>(row.S_SCO_MON_NUM);
    gd.Item_Material[static_cast<std::size_t>(row.S_SCO_MAT_INDEX)] = row.S_SCO_MAT_NUM;
    // The saved record and the wallet are separate stores until a save, so both are given the
    // material and neither can be the reason for a refusal.
    lobby.hold_material(row.S_SCO_MAT_INDEX, row.S_SCO_MAT_NUM);
    // Everything needed is held, yet the level stays 0 because Bool_Can_Upgrade still dates from
    // the refill at half experience.
    r->toupgrade_eq();
    EXPECT_EQ(gd.Pro_Level_Wp[1], 0);
    r->SETUI();
    EXPECT_TRUE(r->Bool_Can_Upgrade);
    EXPECT_EQ(lobby.text(r->Label_Kill_Numb), "100%");
    const auto before = lobby.plays();
    r->toupgrade_eq();
    EXPECT_EQ(gd.Pro_Level_Wp[1], 1);
    EXPECT_GE(lobby.plays_of("upgrade_0", before), 1);
    // The test calls no SETUI after the press, so the new level and bonus line show that levelling
    // up refills the row by itself.
    EXPECT_EQ(lobby.text(r->Label_Lv), "Lv.1");
    EXPECT_EQ(lobby.text(r->Label_SP_INDEX_VALUE),
              lobby.book().eq().Get_String_Collection_Data_One(row.S_SCO_SP_INDEX, row.S_SCO_SP_VALUE, 1));
}

// Weapon 7 has more than enough experience and material, which leaves the unset Weapon_Book flag
// as the only reason for the refusal.
TEST(Proficiency, LockedItemsShowTheLockAndCannotLevel) {
    ProLobby lobby;
    lobby.open();
    GameData& gd = lobby.record();
    const int w = 7;
    ASSERT_FALSE(gd.Weapon_Book[w]);
    const RefEqPro& row = DataTableManager::Instance->refWpPro.at(w);
    gd.Pro_Exp_Wp[w] = 1e6f;  // experience recorded for a weapon never obtained
    lobby.hold_material(row.S_SCO_MAT_INDEX, 5000);
    gd.Item_Material[static_cast<std::size_t>(row.S_SCO_MAT_INDEX)] = 5000;
    BTN_WpPro* r = lobby.row(lobby.lc().UIOB_1_WP_PRO, w);
    ASSERT_NE(r, nullptr);
    r->SETUI();
    EXPECT_EQ(r->Sprite_Mon.get(*lobby.world)->color(), ui::Color::black());
    EXPECT_TRUE(lobby.active_self(r->BTN_LOCKED));
    EXPECT_FALSE(lobby.active_self(r->BTN_UPGRADE));
    EXPECT_FALSE(lobby.active_self(r->BTN_MAX));
    // A locked row keeps its bar at the 0.01 minimum, whatever experience has been recorded.
    EXPECT_FLOAT_EQ(r->BAR_MONCL.get(*lobby.world)->value(), 0.01f);
    // Calls the handler directly, past the row's hidden button, to show that the handler checks
    // the lock itself and takes no material.
    lobby.lc().toupgrade_eq_pro(1, w);
    EXPECT_EQ(gd.Pro_Level_Wp[w], 0);
    EXPECT_EQ(lobby.gsm().Now_Material(row.S_SCO_MAT_INDEX), 5000);
    // Once obtained it levels.
    gd.Weapon_Book[w] = true;
    // One call gives one level, although 1e6 experience was stored. The row's lock also disappears
    // without a SETUI call here, so the handler refreshes the rows.
    lobby.lc().toupgrade_eq_pro(1, w);
    EXPECT_EQ(gd.Pro_Level_Wp[w], 1);
    EXPECT_FALSE(lobby.active_self(r->BTN_LOCKED));
}

// Kind 2 is skins and kind 3 is zombies, both handled by the same upgrade call as weapons, which
// are kind 1.
TEST(Proficiency, SkinAndZombieKindsLevelAndGiveLevelTimesValue) {
    ProLobby lobby;
    lobby.open();
    GameData& gd = lobby.record();
    struct Case {
        int kind;
        int item;
        // References, so writing experience through a case changes the lobby's record, and the
        // level read back is the one the handler stored.
        const Table<RefEqPro>& table;
        std::array<int32_t, 200>& level;
        std::array<float, 200>& exp;
    };
    const DataTableManager& tb = *DataTableManager::Instance;
    const Case cases[] = {{2, 1, tb.refSkinPro, gd.Pro_Level_Skin, gd.Pro_Exp_Skin},
                          {3, 1, tb.refZombiePro, gd.Pro_Level_Zombie, gd.Pro_Exp_Zombie}};
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        const RefEqPro& row = c.table.at(c.item);
        EXPECT_EQ(row.S_SCO_MON_INDEX, c.item) << "entry n describes item n";
        // Taken anew for each kind, so a bonus earned by the skin cannot be counted for the zombie
        // if both raise the same stat.
        const int base = lobby.book().GetData_Sp_Pro_Data_All(row.S_SCO_SP_INDEX);
        for (int L = 0; L < 2; ++L) {
            // The needs for the two passes are 1 x and 2 x the base experience, with 1 x and 2 x
            // the base material. Two levels then give 2 x the value.
            c.exp[static_cast<std::size_t>(c.item)] = static_cast<float>(row.S_SCO_MON_NUM * (1 + L * L * L));
            lobby.hold_material(row.S_SCO_MAT_INDEX, row.S_SCO_MAT_NUM * (L + 1));
            lobby.lc().toupgrade_eq_pro(c.kind, c.item);
            ASSERT_EQ(c.level[static_cast<std::size_t>(c.item)], L + 1);
        }
        EXPECT_EQ(lobby.book().GetData_Sp_Pro_Data_All(row.S_SCO_SP_INDEX) - base, 2 * row.S_SCO_SP_VALUE);
    }
    // Kinds and entries outside the tables do nothing.
    lobby.lc().toupgrade_eq_pro(4, 1);
    lobby.lc().toupgrade_eq_pro(1, 0);
    lobby.lc().toupgrade_eq_pro(1, 200);
    // Entry 150 would fit in the 200-slot skin arrays but has no row in the skin table, so the
    // limit has to come from the table and not from the array size.
    lobby.lc().toupgrade_eq_pro(2, 150);
    EXPECT_EQ(gd.Pro_Level_Wp[1], 0);
}

}  // namespace
