// Weapon development on the real lobby: what one and ten developments take
// and give, the order of their refusals (the price, then the sign-in from
// star 3, then the room), the tenfold room at slot 90, the book's new mark
// decided once, and the robot build that refuses a built robot.

#include <gtest/gtest.h>

#include <string>

#include "combat/EffectManager.hpp"
#include "data/DataTableManager.hpp"
#include "lobby/Services_Frame.hpp"
#include "lobby/SocialManager.hpp"
#include "platform/game_services.hpp"
#include "progression/Dev_Popups.hpp"
#include "weapon_fixture.hpp"

namespace {

// Sets up a wallet, an inventory and a sign-in state, presses develop on the lobby's weapon
// screen, then reads back the record, the wallet, the popup, the message and the sounds. The
// helpers share the live game objects, so what one step spends or leaves open is still there for
// the next. That is why the tests refill the recipe before a further try and close a popup before
// they look for a new one. Robots go through the same screen, with their own selected number and a
// wallet helper local to that test.
struct Development : ::testing::Test, weapon_test::Screen {
    // The services part is added to the scene here because the star 3 cases need something to sign
    // in to. A test that depends on being signed in or out sets that state itself.
    Development() : weapon_test::Screen({lobby::build_services_part}) {
        prefs->set_int("Tutorial", 1);
        open();
        frames(3);  // the lobby's automatic sign-in
    }
    plat::GameServices& services() { return *world->services().get<plat::GameServices>(); }
    const RefWeapons& row(int w) { return DataTableManager::Instance->refWeapons.at(w); }

    // Exactly n times weapon w's recipe in the wallet, plus `extra` gold.
    void hold_recipe(int w, int n, double extra = 0) {
        const RefWeapons& r = row(w);
        // Gold and materials are emptied first, so leftovers from an earlier try can't pay for
        // this one. The price is multiplied as a double, and a negative `extra` leaves the wallet
        // short: -1 with n = 10 gives ten prices less one gold.
        gsm().Minus_Gold(gsm().Now_Gold());
        gsm().GetGold_Double(static_cast<double>(r.W_CRAFT_PRICE) * n + extra);
        for (int m = 0; m < GameScript_GSM::kMaterials; ++m) gsm().Minus_Material(m, gsm().Now_Material(m));
        gsm().Plus_Material(r.W_M1_INDEX, r.W_M1_NUMB * n);
        gsm().Plus_Material(r.W_M2_INDEX, r.W_M2_NUMB * n);
        gsm().Plus_Material(r.W_M3_INDEX, r.W_M3_NUMB * n);
    }
    void fill_slots(int to) {
        // Every slot is rewritten, the ones past `to` with weapon 0, so old contents never
        // survive. give() also resets level, option and lock. After fill_slots(4) the next weapon
        // lands in slot 5.
        for (int s = 1; s <= weapon_inventory::kCapacity; ++s) give(s, s <= to ? 1 : 0);
    }
    UI_WP_Develop* popup() {
        eng::Node* n = world->find(progression::kPopupDevelop);
        // Null stands for "no popup is open", which the refusal cases check for.
        return n != nullptr ? n->get<UI_WP_Develop>() : nullptr;
    }
    void close_popup() {
        // The popup goes first and gets a frame to do so, then the menu is closed. Without this a
        // later popup() could find the old popup and read its bool_new.
        if (eng::Node* n = world->find(progression::kPopupDevelop)) world->send(n, "DesThis");
        frames(1);
        ui().toclose();
        frames(1);
    }
    std::string message() {
        eng::Node* n = world->find_path("SysMsg_10/Label_This");
        // With no message on screen this is an empty string, which is what a silent refusal is
        // compared with.
        return n != nullptr ? n->get<ui::Label>()->text() : std::string();
    }
    void develop(int w, bool ten) {
        // tocraft() and tocraft_10x() take no argument; they read the number selected here, so it
        // must be set before the press.
        ui().Craft_Selected_Weapon_Number = w;
        ten ? screen().tocraft_10x() : screen().tocraft();
        frames(1);
    }
};

TEST_F(Development, ExactlyEnoughDevelopsOneAtLevelZeroLeavesNothingAndMarksTheBookOnce) {
    const int w = 3;  // star 1: no sign-in needed
    fill_slots(4);
    // The mark is cleared so that this development counts as the first of its kind, whatever a new
    // game starts with.
    record().Weapon_Book[w] = false;
    hold_recipe(w, 1);
    const RefWeapons& r = row(w);
    // The counters are compared with their earlier values, so the test doesn't depend on where a
    // new game starts them.
    const int dev = record().Infor_Dev_Weapon, craft = record().Infor_Craft;
    develop(w, false);
    EXPECT_EQ(weapon_inventory::slot_weapon(record(), 5), (weapon_inventory::Weapon{w, 0, 0, false}));
    EXPECT_EQ(gsm().Now_Gold(), 0.0);
    for (int m : {r.W_M1_INDEX, r.W_M2_INDEX, r.W_M3_INDEX}) EXPECT_EQ(gsm().Now_Material(m), 0) << m;
    EXPECT_TRUE(record().Weapon_Book[w]);
    EXPECT_EQ(record().Infor_Dev_Weapon, dev + 1);
    EXPECT_EQ(record().Infor_Craft, craft + 1);
    // The record's gold is checked besides the wallet's, so a price taken from the wallet alone
    // would fail here.
    EXPECT_EQ(record().Gold_New, 0.0) << "saved at once";
    EXPECT_FALSE(ui().UI_1_STATE_BOOL) << "the menu closes for the popup";
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(popup()->bool_new);
    EXPECT_EQ(plays("success_0"), 1);
    close_popup();
    // The same kind again is not new.
    hold_recipe(w, 1);
    develop(w, false);
    EXPECT_EQ(record().Weapon_Inven[6], w);
    ASSERT_NE(popup(), nullptr);
    EXPECT_FALSE(popup()->bool_new);
}

TEST_F(Development, RefusalsComeInOrderPriceThenSignInThenRoomAndNoneSpends) {
    const int rare = 21;  // star 3
    // The sign-in cases only mean something for a star 3 weapon. If the table changes, the test
    // stops here instead of failing further down for an unclear reason.
    ASSERT_EQ(row(rare).W_STAR, 3);
    const int common = 3;
    struct Case {
        const char* what;
        int weapon;
        bool enough, signed_in, room;
        int message_id;  // 0: no message
        bool starts_sign_in;
    };
    // The first three rows use the same rare weapon and lift one obstacle at a time, so the
    // message shows which check came first. Row two is both signed out and full, yet shows 923 and
    // not 214.
    const Case cases[] = {
        {"short, signed out, full: nothing at all", rare, false, false, false, 0, false},
        {"enough, signed out, full: the sign-in first", rare, true, false, false, 923, true},
        {"enough, signed in, full: the room", rare, true, true, false, 214, false},
        {"star 1 signed out, full: no sign-in asked", common, true, false, false, 214, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fill_slots(c.room ? 10 : 99);
        // Only the gold is short, by one; the materials are complete in each case.
        hold_recipe(c.weapon, 1, c.enough ? 0.0 : -1.0);
        c.signed_in ? services().sign_in() : services().sign_out();
        frames(1);
        const double gold = gsm().Now_Gold();
        const int errors = plays("error_0");
        develop(c.weapon, false);
        EXPECT_EQ(gsm().Now_Gold(), gold);
        EXPECT_EQ(weapon_inventory::count(record()), c.room ? 10 : 99);
        EXPECT_EQ(popup(), nullptr);
        EXPECT_EQ(message(),
                  c.message_id != 0 ? DataTableManager::Instance->GetLanguageData(c.message_id) : std::string());
        EXPECT_EQ(plays("error_0"), errors + (c.message_id != 0 ? 1 : 0));
        frames(1);
        // One more frame has passed since the press, so a sign-in that the refusal started must be
        // complete by now.
        EXPECT_EQ(services().is_signed_in(), c.signed_in || c.starts_sign_in);
        // Cases three and four both expect message 214. Without the wait, the old one could still
        // be on show and pass for the new.
        frames(400);  // the message goes
    }
    // Signed in, with room and the price: the rare weapon is developed.
    fill_slots(10);
    hold_recipe(rare, 1);
    // The last case left the service signed out, so the rare weapon needs a new sign-in.
    services().sign_in();
    frames(1);
    develop(rare, false);
    EXPECT_EQ(record().Weapon_Inven[11], rare);
    EXPECT_EQ(gsm().Now_Gold(), 0.0);
}

TEST_F(Development, TenAtOnceNeedSlotNinetyAndTenTimesEveryCost) {
    const int w = 12;
    record().Weapon_Book[w] = false;
    // Ten more would need slots 91 to 100, one past the last slot, 99. The wallet holds the full
    // price, so only the room can refuse.
    fill_slots(90);
    hold_recipe(w, 10);
    develop(w, true);
    EXPECT_EQ(weapon_inventory::count(record()), 90) << "slot 90 is taken";
    EXPECT_EQ(message(), DataTableManager::Instance->GetLanguageData(214));
    develop(w, false);  // one still fits
    EXPECT_EQ(record().Weapon_Inven[91], w);
    close_popup();

    fill_slots(89);
    // The single development above marked the book, so the mark is cleared again for the batch to
    // be new.
    record().Weapon_Book[w] = false;
    // The gold would still pay for nine, but the batch is all or nothing and the count stays at
    // 89.
    hold_recipe(w, 10, -1.0);
    develop(w, true);
    EXPECT_EQ(weapon_inventory::count(record()), 89) << "one gold short of ten prices";
    hold_recipe(w, 10);
    const int dev = record().Infor_Dev_Weapon;
    develop(w, true);
    // With 89 slots taken, ten weapons fill 90 to 99 exactly.
    for (int s = 90; s <= 99; ++s) EXPECT_EQ(weapon_inventory::slot_weapon(record(), s).weapon, w) << s;
    EXPECT_EQ(gsm().Now_Gold(), 0.0);
    EXPECT_EQ(gsm().Now_Material(row(w).W_M1_INDEX), 0);
    EXPECT_EQ(record().Infor_Dev_Weapon, dev + 10);
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(popup()->bool_new) << "the batch is new once";
    EXPECT_EQ(label(popup()->Label_Get_Numb).text(), "x10");
}

TEST_F(Development, AWeaponPickupOfAKindInTheBookIsNotNew) {
    fill_slots(3);
    record().Weapon_Book[15] = true;
    // No recipe is put in the wallet: a pickup costs nothing and takes the next slot, here 4.
    screen().tocraft_free(15);
    frames(1);
    EXPECT_EQ(record().Weapon_Inven[4], 15);
    ASSERT_NE(popup(), nullptr);
    EXPECT_FALSE(popup()->bool_new);
    EXPECT_EQ(label(popup()->Label_Get_Numb).text(), "x1");
}

TEST_F(Development, ARobotIsBuiltOnceAndOnlyARobotOfTheTable) {
    const RefRobot& r = DataTableManager::Instance->refRobot.at(1);
    // Gold is set to an exact amount, but materials are added to what is already held. They pile
    // up over the calls, so the test compares material 3 with a count read just before the build.
    auto hold = [&](double gold) {
        gsm().Minus_Gold(gsm().Now_Gold());
        gsm().GetGold_Double(gold);
        gsm().Plus_Material(r.W_M1_INDEX, r.W_M1_NUMB);
        gsm().Plus_Material(r.W_M2_INDEX, r.W_M2_NUMB);
        gsm().Plus_Material(r.W_M3_INDEX, r.W_M3_NUMB);
    };
    record().Robot_Unlock[1] = false;
    record().Robot_Active[1] = false;
    ui().Craft_Selected_Robot_Number = 1;
    hold(r.W_CRAFT_PRICE - 1.0);
    screen().tocraft_robot();
    EXPECT_FALSE(record().Robot_Unlock[1]) << "short of gold";
    hold(r.W_CRAFT_PRICE);
    const int m3 = gsm().Now_Material(r.W_M3_INDEX);
    screen().tocraft_robot();
    EXPECT_TRUE(record().Robot_Unlock[1]);
    EXPECT_TRUE(record().Robot_Active[1]);
    EXPECT_EQ(gsm().Now_Gold(), 0.0);
    EXPECT_EQ(gsm().Now_Material(r.W_M3_INDEX), m3 - r.W_M3_NUMB);
    // Built: a second press with the price held takes nothing.
    hold(r.W_CRAFT_PRICE);
    screen().tocraft_robot();
    EXPECT_EQ(gsm().Now_Gold(), static_cast<double>(r.W_CRAFT_PRICE));
    // Robot 1's price is still in the wallet, so gold taken for a number outside the table would
    // show.
    for (int bad : {-1, 4, 9}) {
        ui().Craft_Selected_Robot_Number = bad;
        screen().tocraft_robot();
        EXPECT_EQ(gsm().Now_Gold(), static_cast<double>(r.W_CRAFT_PRICE)) << bad;
    }
}

}  // namespace
