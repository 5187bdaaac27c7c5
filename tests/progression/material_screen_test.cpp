// The material screen on the real lobby frame: the picked material's detail
// and drop places, the jumps by unlock level (each with its own click after
// the menu's), the cells' counts and looks, and the now-material widget's
// live counts and fold.

#include <gtest/gtest.h>

#include "combat/GameScript_GSM.hpp"
#include "data/DataTableManager.hpp"
#include "data/PrefKeys.hpp"
#include "lobby/UI_Message_Buttons.hpp"
#include "lobby/UI_Page.hpp"
#include "platform/prefs.hpp"
#include "progression/GameScript_Material.hpp"
#include "progression/Lobby_Mathave.hpp"
#include "progression/Material_Frame.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSettings.hpp"
#include "screen_fixture.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {

// Fixture that builds the lobby with the material part alone. screen() reads
// GameScript_Material::instance at each call instead of keeping a pointer, so it still finds the
// right screen after a test calls open() a second time.
struct MaterialLobby : screen_test::Screens {
    MaterialLobby() : screen_test::Screens({progression::build_material_part}) {}
    GameScript_Material& screen() { return *GameScript_Material::instance; }
    // The page comes from the integer division n / kMaterialsPerPage, which indexes
    // kMaterialPages, and the cell is then looked up by its node name Mat_n. A missing node gives
    // nullptr, so callers check the result first. The page itself is not checked, so n must belong
    // to one of the listed pages.
    Lobby_Mathave* cell(int n) {
        eng::Node* page = ui().page(progression::kMaterialPages[n / progression::kMaterialsPerPage])->content();
        eng::Node* c = page->find_child("Material_List/Grid/Mat_" + std::to_string(n));
        return c != nullptr ? c->get<Lobby_Mathave>() : nullptr;
    }
    std::string text(const ui::WidgetRef<ui::Label>& l) { return l.get(*world)->text(); }
};

// Follows one pick from end to end: the cell's button carries the material number, the press
// stores it in STATE_MAT_SELECT, and the detail panel and the cell's own mark are refilled from
// that choice.
TEST(MaterialScreen, PagesAreClaimedAndTheCellButtonPicksTheMaterial) {
    MaterialLobby lobby;
    GameScript_UI& ui = lobby.open();
    for (const char* p : progression::kMaterialPages) EXPECT_TRUE(ui.page(p)->claimed()) << p;
    // The cell is reached the way a player reaches it: menu 9, its first tab, then the second bag
    // tab. The frames that follow let the newly shown cells start and give their buttons a number.
    ui.selectbot(9);
    ui.select_tab(Tab_Group::UI_10_IN, 0);
    ui.select_tab(Tab_Group::UI_INVEN_10_BAG, 1);
    lobby.frames(2);
    Lobby_Mathave* c = lobby.cell(53);
    ASSERT_NE(c, nullptr);
    auto* btn = c->BTN_MAT.get(*lobby.world)->get<BTN_MSG_INT>();
    ASSERT_NE(btn, nullptr);
    EXPECT_EQ(btn->num, 53) << "the cell tells its button its material";
    // A snapshot of the plays so far. plays_of counts from it, so sounds made while the menu and
    // tabs were opening do not count towards the press.
    const auto before = lobby.plays();
    btn->press();
    lobby.frames(1);
    EXPECT_EQ(ui.STATE_MAT_SELECT, 53);
    EXPECT_GE(lobby.plays_of("click_0", before), 1);
    GameScript_Material& m = lobby.screen();
    EXPECT_EQ(m.now_selected, 53);
    // Material names sit in the info texts at 1300 plus the material number, so material 53 reads
    // entry 1353.
    const std::string name = DataTableManager::Instance->GetInfortextData(1353);
    EXPECT_EQ(lobby.text(m.Label_Name), "(no.53) " + name);
    EXPECT_EQ(m.Sprite_Mat.get(*lobby.world)->sprite_name(), "m_53");
    EXPECT_EQ(m.Label_Name.get(*lobby.world)->color(), DataBaseScript::instance->Get_Color_Star(4));
    // Material 53 has two drop places, codes 8 and 7. The zeros mean no place, and their two
    // objects are switched off below. The codes are the ones go_there_ takes, and their captions
    // are language texts 103 and 24.
    EXPECT_EQ(m.int_drop_place, (std::array<int, 4>{8, 7, 0, 0}));
    EXPECT_TRUE(lobby.shown(m.OB_drop_place[0]));
    EXPECT_TRUE(lobby.shown(m.OB_drop_place[1]));
    EXPECT_FALSE(lobby.active_self(m.OB_drop_place[2]));
    EXPECT_FALSE(lobby.active_self(m.OB_drop_place[3]));
    EXPECT_EQ(lobby.text(m.Label_drop_text[0]), DataTableManager::Instance->GetLanguageData(103));
    EXPECT_EQ(lobby.text(m.Label_drop_text[1]), DataTableManager::Instance->GetLanguageData(24));
    EXPECT_TRUE(lobby.shown(c->OB_SELECTED)) << "the refill after the pick marks the cell";
}

// Tries every jump code on both sides of its unlock level. One level below, the menu stays shut
// and only the jump's own click sounds; at exactly the level the menu opens, so the limit is
// inclusive.
TEST(MaterialScreen, JumpsOpenTheirMenuFromTheUnlockLevelWithTwoClicks) {
    MaterialLobby lobby;
    GameScript_UI& ui = lobby.open();
    const UnlockLevels& u = GameScript_UI::unlock_levels();
    struct Case {
        int code;
        int level;
        int menu;
        // A pointer to the state member that holds the open tab of the target menu, so one loop
        // can check different menus. Code 6 has nullptr because its jump is checked for the menu
        // alone.
        int GameScript_UI::*tab;
        int tab_value;
    };
    const Case cases[] = {
        {1, u.LV_ZOMBIEATTRACT_TAP, 3, &GameScript_UI::UI_4_IN_STATE, 2},
        {2, u.LV_HUNTING_BTN, 5, &GameScript_UI::UI_6_IN_STATE, 0},
        {3, u.LV_HUNTING_3_TAP_BASEDEFENSE, 5, &GameScript_UI::UI_6_IN_STATE, 2},
        {4, u.LV_HUNTING_2_TAP_BOSS, 5, &GameScript_UI::UI_6_IN_STATE, 1},
        {5, u.LV_HUNTING_4_TAP_EVENT, 5, &GameScript_UI::UI_6_IN_STATE, 3},
        {6, u.LV_WEAPON_BTN, 1, nullptr, 0},
        {7, u.LV_SHOP_BTN, 4, &GameScript_UI::UI_5_IN_STATE, 3},
        {8, u.LV_CRAFT_BTN, 12, &GameScript_UI::UI_STATE_12, 2},
    };
    GameScript_GSM& gsm = *GameScript_GSM::instance;
    for (const Case& c : cases) {
        // Closes the menu left open by the previous case. Without this, the check that a locked
        // jump opens nothing would see the old menu and fail.
        ui.UI_1_STATE_BOOL = false;
        ui.SetUI_1();
        // A jump that unlocks at level 0 has no level below it to refuse, so only the opening half
        // runs.
        if (c.level > 0) {
            gsm.LV = c.level - 1;
            const auto before = lobby.plays();
            lobby.screen().go_there_(c.code);
            EXPECT_FALSE(ui.UI_1_STATE_BOOL) << "code " << c.code << " below its level";
            EXPECT_EQ(lobby.plays_of("click_0", before), 1) << "code " << c.code;
        }
        gsm.LV = c.level;
        const auto before = lobby.plays();
        lobby.screen().go_there_(c.code);
        EXPECT_TRUE(ui.UI_1_STATE_BOOL) << "code " << c.code;
        EXPECT_EQ(ui.UI_1_STATE, c.menu) << "code " << c.code;
        if (c.tab != nullptr) {
            EXPECT_EQ(ui.*c.tab, c.tab_value) << "code " << c.code;
        }
        EXPECT_EQ(lobby.plays_of("click_0", before), 2) << "the menu's click and the jump's own, code " << c.code;
    }
    // Codes on either side of the valid 1 to 8, and a negative one, open no menu but still make
    // the jump's click.
    for (int code : {0, 9, -1}) {
        ui.UI_1_STATE_BOOL = false;
        const auto before = lobby.plays();
        lobby.screen().go_there_(code);
        EXPECT_FALSE(ui.UI_1_STATE_BOOL) << code;
        EXPECT_EQ(lobby.plays_of("click_0", before), 1) << code;
    }
    // The drop-place buttons jump to their entry; a button outside 0..3 does nothing.
    ui.STATE_MAT_SELECT = 60;  // drops 8 and 7
    // The selection was written directly, without a cell press, so the panel has to be refilled by
    // hand before int_drop_place describes material 60.
    lobby.screen().SetUI_Material_Select();
    const int first = lobby.screen().int_drop_place[0];
    ASSERT_NE(first, 0);
    // A level high enough that the unlock check cannot be what stops the jump, whichever place
    // comes first.
    gsm.LV = 999;
    ui.UI_1_STATE_BOOL = false;
    lobby.screen().go_mat_place(0);
    EXPECT_TRUE(ui.UI_1_STATE_BOOL);
    ui.UI_1_STATE_BOOL = false;
    const auto before = lobby.plays();
    // Index 4 is one past the last button. Unlike an unknown jump code, it makes no sound at all,
    // which is why the whole play record is compared.
    lobby.screen().go_mat_place(4);
    EXPECT_FALSE(ui.UI_1_STATE_BOOL);
    EXPECT_EQ(lobby.plays(), before);
}

// The counts are written to the record before the lobby opens. Material 4 shows the look of a held
// material with its thousands separators, and material 5 the grey, faded look of a count of zero.
TEST(MaterialScreen, CellsShowSavedCountsGreyWhenNoneAndAQuestionMarkWhenHidden) {
    MaterialLobby lobby;
    lobby.record().Item_Material[4] = 1234567;
    lobby.record().Item_Material[5] = 0;
    GameScript_UI& ui = lobby.open();
    ui.selectbot(9);
    ui.select_tab(Tab_Group::UI_10_IN, 0);
    lobby.frames(2);  // the cells start when their page first shows
    Lobby_Mathave* held = lobby.cell(4);
    Lobby_Mathave* none = lobby.cell(5);
    ASSERT_NE(held, nullptr);
    ASSERT_NE(none, nullptr);
    eng::World& w = *lobby.world;
    EXPECT_EQ(lobby.text(held->Label_Z_Numb), "1,234,567");
    EXPECT_EQ(lobby.text(held->Label_No_Numb), "No.4");
    EXPECT_EQ(held->Sprite_Zombie.get(w)->sprite_name(), "m_4");
    EXPECT_EQ(held->Sprite_Zombie.get(w)->color(), ui::Color::white());
    EXPECT_FLOAT_EQ(held->Sprite_Flame[0].get(w)->alpha(), 1.0f);
    EXPECT_EQ(lobby.text(none->Label_Z_Numb), "0");
    EXPECT_EQ(none->Sprite_Zombie.get(w)->color(), screen_kit::kGrey);
    EXPECT_FLOAT_EQ(none->Sprite_Flame[1].get(w)->alpha(), 0.65f);
    EXPECT_EQ(none->Label_Z_Numb.get(w)->color(), screen_kit::kGrey);
    // A count spent in the wallet shows in the cells only after the next save and refill.
    GameScript_GSM::instance->Minus_Material(4, 7);
    // Refilling alone must not reveal the spent 7, because the cells read the saved record and not
    // the wallet. After PlayerData_Save the same refill shows 1,234,567 - 7 = 1,234,560.
    none->SetUI_Img();
    held->SetUI_Img();
    EXPECT_EQ(lobby.text(held->Label_Z_Numb), "1,234,567");
    GameScript_GSM::instance->PlayerData_Save(false);
    held->SetUI_Img();
    EXPECT_EQ(lobby.text(held->Label_Z_Numb), "1,234,560");

    // Active decides whether a cell reveals its material. The refill then swaps in the question
    // mark, empties the count and turns the button off, so a hidden material cannot be picked.
    none->Active = false;
    none->SetUI_Img();
    EXPECT_EQ(none->Sprite_Zombie.get(w)->sprite_name(), "m_question");
    EXPECT_EQ(lobby.text(none->Label_Z_Numb), "");
    EXPECT_FALSE(lobby.active_self(none->BTN_MAT));
    EXPECT_FALSE(lobby.active_self(none->OB_SELECTED));
}

// The widget differs from the cells in two ways: its counts come from the wallet and need no save,
// and its fold lasts only until the lobby opens again.
TEST(MaterialScreen, WidgetFollowsTheWalletEveryFrameAndFoldsUntilTheLobbyReloads) {
    MaterialLobby lobby;
    lobby.open();
    lobby.frames(2);
    GameScript_Material& m = lobby.screen();
    // Choosing a zombie sets the two material indexes the widget follows, taken from that zombie's
    // drop columns in the table.
    m.SetUI_NowMat_Zombie(1);
    const RefZombie& z = DataTableManager::Instance->refZombie.at(1);
    EXPECT_EQ(m.Now_Have_M1_Index, z.ITEM_DROP_ITEM_1);
    EXPECT_EQ(m.Now_Have_M2_Index, z.ITEM_DROP_ITEM_2);
    eng::World& w = *lobby.world;
    EXPECT_EQ(m.Sprite_Now_Zombie.get(w)->sprite_name(), "z1");
    EXPECT_EQ(m.NOWMAT_M1_ICON.get(w)->sprite_name(), "m_" + std::to_string(z.ITEM_DROP_ITEM_1));
    EXPECT_EQ(m.NOWMAT_M2_FLAME[0].get(w)->color(), DataBaseScript::instance->Get_Color_Material(z.ITEM_DROP_ITEM_2));
    GameScript_GSM& gsm = *GameScript_GSM::instance;
    gsm.Plus_Material(z.ITEM_DROP_ITEM_1, 12);
    // Read back from the wallet instead of assuming 12, since the player may already hold some.
    // The widget prints the plain number, without the separators the cells use.
    const int expected = gsm.Now_Material(z.ITEM_DROP_ITEM_1);
    lobby.frames(1);
    EXPECT_EQ(lobby.text(m.NOWMAT_M1_Number), std::to_string(expected)) << "the wallet, before any save";

    plat::PrefStore& prefs = *lobby.prefs;
    // The default of -1 tells a missing key from a stored 0, so this also proves that opening the
    // lobby wrote the preference.
    EXPECT_EQ(prefs.get_int(pref_keys::kNowMatState, -1), 0);
    EXPECT_TRUE(lobby.active_self(m.UI_NOWMAT_OPEN));
    m.Btn_NowMat_Open_Close();
    EXPECT_EQ(prefs.get_int(pref_keys::kNowMatState, -1), 1);
    EXPECT_FALSE(lobby.active_self(m.UI_NOWMAT_OPEN));
    EXPECT_TRUE(lobby.active_self(m.UI_NOWMAT_CLOSE));
    lobby.open();  // the lobby again
    lobby.frames(1);
    EXPECT_EQ(prefs.get_int(pref_keys::kNowMatState, -1), 0);
    // The instance is read again here because m was bound before the lobby was reopened.
    EXPECT_TRUE(lobby.active_self(GameScript_Material::instance->UI_NOWMAT_OPEN));
    EXPECT_FALSE(lobby.active_self(GameScript_Material::instance->UI_NOWMAT_CLOSE));
}

}  // namespace
