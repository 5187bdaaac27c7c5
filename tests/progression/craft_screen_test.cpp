// The weapon side of the craft menu on the real lobby: the grid cells in
// craft and book mode (locks, the red dot of a craftable kind not yet in the
// book, the pick that opens the craft panel), the soul-bag cells, and the
// craft panel's held-against-needed texts, price colour, dimmed buttons and
// the develop press it hands to the weapon screen.

#include <gtest/gtest.h>

#include <string>

#include "data/DataTableManager.hpp"
#include "lobby/UI_Message_Buttons.hpp"
#include "lobby/UI_Page.hpp"
#include "lobby/Upgrade_Actions.hpp"
#include "progression/Craft_Cells.hpp"
#include "progression/Craft_Enable.hpp"
#include "progression/Screen_Kit.hpp"
#include "progression/Weapon_Craft_Frame.hpp"
#include "rules/DataBaseScript.hpp"
#include "weapon_fixture.hpp"

namespace {

// Drives the craft pages by changing the player's record and wallet, asking a cell or the panel to
// redraw, and reading back node states, texts, colours and alphas. The fixture builds the craft
// part, opens the lobby and runs a frame, so each test starts with live pages. Tests change data
// first and call SetUI_Img or SetUI_Data afterwards, because the direct checks read what the last
// redraw left. Two tests go further and send a press through the lobby, then look at the selected
// weapon, the tab or the inventory it changed.
struct Craft : ::testing::Test, weapon_test::Screen {
    Craft() : weapon_test::Screen({progression::build_craft_part}) {
        // Stored before open(), so the lobby finds the value already there when it starts.
        prefs->set_int("Tutorial", 1);
        open();
        ui().node().add<Upgrade_Actions>();
        frames(1);
    }
    const RefWeapons& row(int w) { return DataTableManager::Instance->refWeapons.at(w); }
    eng::Node* page(const char* name) { return ui().page(name)->content(); }
    // Finds a cell by page and node name and returns its component by reference. Callers give the
    // component type, since the craft grid and the soul bag share the same Grid_List and Grid
    // nesting.
    template <class Cell>
    Cell& cell(const char* page_name, const std::string& name) {
        // The pages are hidden until their tab opens: walk the children.
        eng::Node* n = page(page_name)->find_child("Grid_List");
        // Each step passes on a null from the one before, so a missing level is reported by the
        // check below under the cell's name.
        n = n != nullptr ? n->find_child("Grid") : nullptr;
        n = n != nullptr ? n->find_child(name) : nullptr;
        EXPECT_NE(n, nullptr) << name;
        return *n->get<Cell>();
    }
    Lobby_GunCraft& craft_cell(int n) {
        return cell<Lobby_GunCraft>(progression::kCraftGridPage, "Craft_Weapon_" + std::to_string(n));
    }
    Craft_Enable& panel() {
        return *page(progression::kCraftPanelPage)->find_child("Craft_Enable")->get<Craft_Enable>();
    }
    // Subtracts whatever is held, so gold and every material index below kMaterials end at zero
    // whatever the starting wallet. It does not save; a test that reads the grid must do that
    // itself.
    void empty_wallet() {
        gsm().Minus_Gold(gsm().Now_Gold());
        for (int m = 0; m < GameScript_GSM::kMaterials; ++m) gsm().Minus_Material(m, gsm().Now_Material(m));
    }
    // Adds the three material costs of weapon w, multiplied by times, on top of what is already
    // held. After empty_wallet() with times at 1 this is exactly enough for one craft.
    void hold_materials(int w, int times) {
        const RefWeapons& r = row(w);
        gsm().Plus_Material(r.W_M1_INDEX, r.W_M1_NUMB * times);
        gsm().Plus_Material(r.W_M2_INDEX, r.W_M2_NUMB * times);
        gsm().Plus_Material(r.W_M3_INDEX, r.W_M3_NUMB * times);
        gsm().PlayerData_Save(false);  // the grid reads the saved counts
    }
};

TEST_F(Craft, TheMenuClaimsItsPages) {
    for (const char* p : {progression::kCraftGridPage, progression::kCraftPanelPage, progression::kSoulBagPage}) {
        EXPECT_TRUE(ui().page(p)->claimed()) << p;
    }
}

// Takes one cell through its four states in order: locked, unlocked without materials, craftable,
// and craftable but already in the book. Each record change needs its own SetUI_Img before the
// checks.
TEST_F(Craft, ACraftCellOffersAnUnlockedKindWithARedDotUntilTheKindIsOwned) {
    const int w = 12;
    empty_wallet();
    // Saves the zeros as well; otherwise the cell could still count materials from the earlier
    // save.
    gsm().PlayerData_Save(false);
    record().Unlock_Weapon[w] = false;
    record().Weapon_Book[w] = false;
    Lobby_GunCraft& c = craft_cell(w);
    c.SetUI_Img();
    EXPECT_FALSE(c.Active);
    EXPECT_FALSE(active_self(c.OB_ACTIVE));
    EXPECT_TRUE(active_self(c.OB_LOCKED));

    record().Unlock_Weapon[w] = true;
    c.SetUI_Img();
    EXPECT_TRUE(c.Active);
    EXPECT_FALSE(c.Can_Craft);
    EXPECT_TRUE(active_self(c.OB_ACTIVE));
    EXPECT_FALSE(active_self(c.OB_RED));
    // An unlocked cell without materials is half dimmed, so the alpha follows Can_Craft and not
    // the lock.
    EXPECT_FLOAT_EQ(sprite(c.Sprite_Flame).alpha(), 0.5f);
    EXPECT_EQ(c.OB_ACTIVE.get(*world)->get<BTN_MSG_INT>()->num, w);

    hold_materials(w, 1);  // gold plays no part
    c.SetUI_Img();
    EXPECT_TRUE(c.Can_Craft);
    EXPECT_TRUE(active_self(c.OB_RED));
    EXPECT_FLOAT_EQ(sprite(c.Sprite_Flame).alpha(), 1.0f);
    record().Weapon_Book[w] = true;
    c.SetUI_Img();
    EXPECT_FALSE(active_self(c.OB_RED)) << "the kind is owned";

    // The cell's button picks the weapon and opens the craft panel's tab.
    ui().selectbot(9);
    frames(1);
    c.OB_ACTIVE.get(*world)->get<BTN_MSG_INT>()->press();
    frames(1);
    EXPECT_EQ(ui().Craft_Selected_Weapon_Number, w);
    // Inner tab 2 is the one the develop test below opens by hand with select_tab.
    EXPECT_EQ(ui().UI_10_IN_STATE, 2);
    EXPECT_EQ(panel().weapon_index, w) << "the panel redrew for the pick";
}

TEST_F(Craft, ABookModeCellIsAnInertPictureOfAnOwnedKind) {
    Lobby_GunCraft& c = craft_cell(5);
    // The same component serves both modes. With Book set, the active and locked nodes follow
    // Weapon_Book.
    c.Book = true;
    record().Weapon_Book[5] = false;
    c.SetUI_Img();
    EXPECT_FALSE(active_self(c.OB_ACTIVE));
    EXPECT_TRUE(active_self(c.OB_LOCKED));
    EXPECT_EQ(sprite(c.Sprite_Weapon).color(), screen_kit::kGrey);
    EXPECT_FLOAT_EQ(sprite(c.Sprite_Flame).alpha(), 0.5f);
    record().Weapon_Book[5] = true;
    c.SetUI_Img();
    EXPECT_TRUE(active_self(c.OB_ACTIVE));
    auto* btn = c.OB_ACTIVE.get(*world)->get<BTN_MSG_INT>();
    EXPECT_EQ(btn->num, 5);
    EXPECT_TRUE(btn->lock_bool);
    // The button still carries the weapon number, but the lock keeps it from sending, so a book
    // cell cannot start a craft.
    EXPECT_FALSE(btn->can_send());
    EXPECT_FLOAT_EQ(sprite(c.Sprite_Flame).alpha(), 1.0f);
}

TEST_F(Craft, ASoulCellShowsItsCountWithSeparatorsAndDimsBelowOne) {
    // One count needs a separator and the other sits just below the limit of one, so both rules
    // show in a single redraw.
    record().Wp_Break_Soul[7] = 1234;
    record().Wp_Break_Soul[8] = 0;
    auto& seven = cell<Bag_Gun_Piece>(progression::kSoulBagPage, "Soul_7");
    auto& eight = cell<Bag_Gun_Piece>(progression::kSoulBagPage, "Soul_8");
    seven.SetUI_Img();
    eight.SetUI_Img();
    EXPECT_EQ(text(seven.Label_Numb), "1,234");
    EXPECT_FLOAT_EQ(sprite(seven.Sprite_Frame[0]).alpha(), 1.0f);
    EXPECT_EQ(text(eight.Label_Numb), "0");
    EXPECT_FLOAT_EQ(sprite(eight.Sprite_Frame[0]).alpha(), 0.5f);
    EXPECT_EQ(text(eight.Label_No), "No.8");
    EXPECT_EQ(sprite(eight.Sprite_Icon).sprite_name(), "g8");
}

TEST_F(Craft, ThePanelDimsWhatTheWalletCannotPayAndItsButtonDevelops) {
    const int w = 12;
    const RefWeapons& r = row(w);
    ui().Craft_Selected_Weapon_Number = w;
    empty_wallet();
    Craft_Enable& p = panel();
    p.SetUI_Data();
    // The held count is wrapped in red markup because it is short; the needed amount after the
    // slash stays plain.
    EXPECT_EQ(text(p.Label_Need_M[0]),
              "[FF0000]0[-] / " + DataBaseScript::instance->Get_String_Number_Gold(r.W_M1_NUMB));
    EXPECT_FLOAT_EQ(sprite(p.Sprite_M_Flame[0]).alpha(), 0.75f);

    // All materials, ten gold short of the price.
    hold_materials(w, 1);
    // GetGold_Double adds to the balance. From an empty wallet this leaves ten less than the
    // price, so gold alone keeps the buttons dimmed.
    gsm().GetGold_Double(r.W_CRAFT_PRICE - 10.0);
    p.SetUI_Data();
    EXPECT_FLOAT_EQ(sprite(p.Sprite_M_Flame[0]).alpha(), 1.0f);
    EXPECT_EQ(label(p.Label_Price_Craft).color(), ui::Color::from_bytes(255, 0, 0));
    EXPECT_FLOAT_EQ(sprite(p.Sprite_CRAFT_BTN_Flame).alpha(), 0.5f);
    EXPECT_FLOAT_EQ(sprite(p.Sprite_CRAFT_10x_BTN_Flame).alpha(), 0.5f);
    // The balance now equals the price exactly, which is enough for one craft but not for ten, so
    // only the single button lights up.
    gsm().GetGold_Double(10.0);
    p.SetUI_Data();
    EXPECT_FLOAT_EQ(sprite(p.Sprite_CRAFT_BTN_Flame).alpha(), 1.0f);
    EXPECT_FLOAT_EQ(sprite(p.Sprite_CRAFT_10x_BTN_Flame).alpha(), 0.5f);

    // The develop button hands the press to the weapon screen.
    for (int s = 1; s <= 99; ++s) give(s, s <= 5 ? 1 : 0);
    ui().selectbot(9);
    ui().select_tab(Tab_Group::UI_10_IN, 2);
    frames(1);
    world->send(&p.node(), "tocraft");
    EXPECT_EQ(record().Weapon_Inven[6], w);
    // The wallet held exactly one price, so zero shows that the craft was paid once and in full.
    EXPECT_EQ(gsm().Now_Gold(), 0.0);
}

}  // namespace
