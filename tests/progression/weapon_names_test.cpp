// What the rest of the game calls on the weapon screen, with the argument
// and result types its callers use (checked when this file compiles), and
// the screen plugged into the lobby frame: its pages claimed, its hooks
// filled.

#include <gtest/gtest.h>

#include <type_traits>

#include "combat/ItemManager.hpp"
#include "lobby/UI_Page.hpp"
#include "weapon_fixture.hpp"

namespace {

// Pins down the weapon screen's outside contract in two ways. The static assertions fix member and
// result types while compiling, so a changed signature stops the build before a test runs. The
// tests then open the lobby and check that the screen has claimed its pages, has filled the hooks
// through which other code reaches it, and puts a free weapon in the right slot.
template <class T>
T& obj();

// The call sits inside decltype, so it is only type-checked and obj() needs no body. is_same_v
// wants the exact result type; one that merely converts fails.
#define WEAPON_SIG(call, Result) \
    static_assert(std::is_same_v<decltype(obj<GameScript_UI_Weapon>().call), Result>, "GameScript_UI_Weapon::" #call)

static_assert(std::is_same_v<decltype(GameScript_UI_Weapon::instance), eng::Instance<GameScript_UI_Weapon>>);
static_assert(std::is_same_v<decltype(obj<GameScript_UI_Weapon>().State_Weapon_Top), int>);
static_assert(std::is_same_v<decltype(obj<GameScript_UI_Weapon>().State_Weapon_Inven_Number), int>);
WEAPON_SIG(SetUI_Weapon(), void);
WEAPON_SIG(SetUI_Weapon_Break(), void);
WEAPON_SIG(SetUI_Weapon_Upgrade(), void);
WEAPON_SIG(SetUI_Weapon_ChangeSp(), void);
WEAPON_SIG(toupgrade_end(), void);
WEAPON_SIG(toupgrade_end_x10(), void);
WEAPON_SIG(tobreak(), void);
WEAPON_SIG(tobreak_end(1), void);
WEAPON_SIG(touchange_end(), void);
WEAPON_SIG(tocraft_free(1), void);
WEAPON_SIG(SetFriend_Ob(), void);
WEAPON_SIG(SetRobot_Ob(), void);
WEAPON_SIG(toequip(), void);

// No extra lobby parts are passed, so these tests run without the sign-in services.
struct WeaponNames : ::testing::Test, weapon_test::Screen {};

TEST_F(WeaponNames, TheScreenClaimsItsPagesAndFillsTheFramesHooks) {
    open_screen();
    for (const char* page : {"UI_1_1_Body", "UI_2_BREAK_1", "UI_2_BREAK_2", "UI_2_BREAK_3"}) {
        UI_Page* p = ui().page(page);
        ASSERT_NE(p, nullptr) << page;
        EXPECT_TRUE(p->claimed()) << page;
        EXPECT_FALSE(p->Not_Built.get(*world)->active_self()) << page;
    }
    GameScript_UI_Screens& s = ui().screens();
    // The hooks are only tested for being set; none is called here.
    EXPECT_TRUE(s.SetUI_Weapon && s.SetUI_Weapon_Break && s.SetUI_Weapon_Upgrade && s.SetUI_Weapon_ChangeSp &&
                s.set_weapon_state);
    EXPECT_TRUE(ItemManager::instance->hooks().tocraft_free);
}

TEST_F(WeaponNames, TheFreeCraftTakesTheFirstEmptySlotAndRefusesAFullInventory) {
    give(1, 11);
    open_screen();
    screen().tocraft_free(15);
    EXPECT_EQ(record().Weapon_Inven[2], 15);
    EXPECT_TRUE(record().Weapon_Book[15]);
    EXPECT_FALSE(ui().UI_1_STATE_BOOL) << "the menu closes for the popup";
    // This overwrites slots 1 to 99, the weapon from the first craft included, so no slot is left
    // for 16.
    for (int i = 1; i <= 99; ++i) give(i, 11);
    screen().tocraft_free(16);
    EXPECT_EQ(weapon_inventory::count(record()), 99);
    EXPECT_EQ(record().Weapon_Inven[100], 0);
    // A refused weapon must not be marked in the book, or its kind would no longer count as new
    // when it is really gained.
    EXPECT_FALSE(record().Weapon_Book[16]);
    screen().tocraft_free(999);  // not a weapon
    EXPECT_EQ(record().Weapon_Inven[100], 0);
}

}  // namespace
