// The product grant for every product 0..17 (VIP points, gems, contents,
// counters), the numbers past the table, the event material of products
// 8, 10 and 11; the level packs' and passes' rows at each step's level,
// their claims, and the guards in the claim handlers.

#include <gtest/gtest.h>

#include <functional>

#include "combat/EffectManager.hpp"
#include "shop/Btn_Lvpacks.hpp"
#include "shop_fixture.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {

using shop_test::Shop;

// One row of the product table. The vip and gems fields are increases over the state before the
// purchase, not totals. Contents beyond those two go into check, which stays null where the common
// checks are enough.
struct Product_Case {
    int product;
    int vip;
    int gems;
    // Gets the lobby after the grant and a copy of the record from before it, so a row can state
    // its contents as differences.
    std::function<void(Shop&, const GameData& before)> check;
};

// Reads the working count and not the record. Comparing it with a record copy only works if the
// two agreed when the copy was made, which is why the product test saves first.
int material(Shop& s, int m) { return s.gsm().Now_Material(m); }

// Every product goes through the same steps: save, copy the record, raise the overlay, grant,
// compare. The shared checks cover points, gems, counters and overlay, and the row's own check
// covers the rest.
TEST(ShopProducts, EveryProductGrantsItsContentsAndIsCountedOnce) {
    const Product_Case cases[] = {
        {0, 2, 220, nullptr},
        {1, 5, 600, nullptr},
        {2, 20, 2600, nullptr},
        {3, 50, 7500, nullptr},
        {4, 10, 0, [](Shop& s, const GameData& b) { EXPECT_EQ(s.record().Ability_Lv[6], b.Ability_Lv[6] + 1); }},
        {5, 5, 1000, nullptr},
        {6, 30, 6000, nullptr},
        {7, 100, 20000, nullptr},
        {8, 20, 2000,
         [](Shop& s, const GameData& b) {
             EXPECT_EQ(s.record().Skin_Ticket, b.Skin_Ticket + 220);
             // On a fresh profile the skin is new, so it must be both owned and entered in the
             // book. The case where it is already owned has its own test below.
             EXPECT_TRUE(s.record().Skin_Bool[21]);
             EXPECT_TRUE(s.record().Skin_Book[21]);
         }},
        {9, 20, 2000,
         [](Shop& s, const GameData& b) {
             // Pairs of material index and amount, so {25, 200} means that material 25 rises by
             // 200.
             const int mats[5][2] = {{25, 200}, {26, 100}, {27, 70}, {28, 50}, {29, 20}};
             for (const auto& m : mats) EXPECT_EQ(material(s, m[0]), b.Item_Material[m[0]] + m[1]) << m[0];
         }},
        {10, 20, 2000, [](Shop& s, const GameData& b) { EXPECT_EQ(s.gsm().Now_Gold(), b.Gold_New + 25000000.0); }},
        {11, 20, 2000, [](Shop& s, const GameData& b) { EXPECT_EQ(material(s, 35), b.Item_Material[35] + 5000); }},
        {12, 3, 300,
         [](Shop& s, const GameData& b) {
             EXPECT_EQ(s.record().Skin_Ticket, b.Skin_Ticket + 55);
             EXPECT_EQ(s.gsm().Now_Gold(), b.Gold_New + 250000.0);
             EXPECT_EQ(material(s, 25), b.Item_Material[25] + 55);
         }},
        {13, 20, 2000,
         [](Shop& s, const GameData&) {
             EXPECT_TRUE(s.record().Artipact_Unlock[12]);
             EXPECT_TRUE(s.record().Artipact_Unlock[13]);
             // The product unlocks both 12 and 13, but slot 0 must hold 12.
             EXPECT_EQ(s.record().Artipact_Lv[0], 12);
         }},
        {14, 10, 0, nullptr},
        {15, 10, 0, nullptr},
        {16, 0, 0, nullptr},
        {17, 0, 0, nullptr},
    };
    for (const Product_Case& c : cases) {
        SCOPED_TRACE(c.product);
        // A new lobby for each product keeps one grant's gems, points and counters out of the next
        // one's comparison.
        Shop lobby;
        lobby.open();
        // Brings the record level with the working wallet before it is copied. The checks below
        // compare working gold and materials with that copy, so an unsaved difference would look
        // like part of the grant.
        lobby.gsm().PlayerData_Save(false);
        const GameData before = lobby.record();
        const int gems = lobby.gsm().Now_Gem();
        // The overlay is raised first so that the state of 0 checked at the end shows BuySuccess
        // taking it down. Without this call the state could have been 0 all along.
        lobby.shop().to_Loading_Start();
        lobby.shop().BuySuccess(c.product);
        EXPECT_EQ(lobby.record().VIP_IAP, before.VIP_IAP + c.vip);
        EXPECT_EQ(lobby.gsm().Now_Gem(), gems + c.gems);
        EXPECT_EQ(lobby.record().gem, gems + c.gems);  // saved
        EXPECT_EQ(lobby.record().INAPP[static_cast<std::size_t>(c.product)],
                  before.INAPP[static_cast<std::size_t>(c.product)] + 1);
        EXPECT_EQ(lobby.record().INAPP_BUY, before.INAPP_BUY + 1);
        EXPECT_EQ(lobby.ui().UI_0_STATE, 0);  // the overlay is hidden
        if (c.check) c.check(lobby, before);
    }
}

TEST(ShopProducts, ProductFourRaisesAbilitySixOnEveryGrantAndThirteenStaysEquipped) {
    Shop lobby;
    lobby.open();
    const int lv = lobby.record().Ability_Lv[6];
    for (int i = 0; i < 3; ++i) lobby.shop().BuySuccess(4);
    EXPECT_EQ(lobby.record().Ability_Lv[6], lv + 3);
    lobby.shop().BuySuccess(13);
    // Puts something else in slot 0 between the two grants. The second one must set it back to 12
    // although both unlocks are already there, so the grant may not stop early on an owned
    // product.
    lobby.record().Artipact_Lv[0] = 3;
    lobby.shop().BuySuccess(13);
    EXPECT_EQ(lobby.record().Artipact_Lv[0], 12);
    EXPECT_TRUE(lobby.record().Artipact_Unlock[12] && lobby.record().Artipact_Unlock[13]);
    EXPECT_EQ(lobby.record().INAPP[13], 2);
}

TEST(ShopProducts, ProductEightWithSkin21OwnedAddsACopy) {
    Shop lobby;
    lobby.record().Skin_Bool[21] = true;
    lobby.record().Skin_Book[21] = true;
    // Starts from two spare copies, so the grant must leave three. The fields are set before
    // open(), as the fixture asks for the record.
    lobby.record().Skin_Have[21] = 2;
    lobby.open();
    lobby.shop().BuySuccess(8);
    EXPECT_EQ(lobby.record().Skin_Have[21], 3);
}

TEST(ShopProducts, TheEventMaterialComesWithEightTenAndElevenOnlyDuringItsDrop) {
    for (bool on : {false, true}) {
        // 9 and 12 are the counter-examples: they grant materials of their own but must not bring
        // the event material even while the drop runs.
        for (int product : {8, 9, 10, 11, 12}) {
            SCOPED_TRACE(std::to_string(product) + (on ? " on" : " off"));
            Shop lobby;
            lobby.open();
            Event_Main::instance->ON_Event_Drop_Event_Material = on;
            // Material 56 is not among the contents checked in the product table (25 to 29 and
            // 35), so a rise in it can only be the event's share.
            Event_Main::instance->Drop_Event_Material_Index = 56;
            const int before = material(lobby, 56);
            lobby.shop().BuySuccess(product);
            // With the drop on, product 10 must add 2000 and product 9 nothing. With it off, all
            // five must add nothing.
            const bool gets = on && (product == 8 || product == 10 || product == 11);
            EXPECT_EQ(material(lobby, 56), before + (gets ? 2000 : 0));
        }
    }
}

TEST(ShopProducts, NumbersPastTheTableGrantNothingAndOnlyEighteenAndNineteenAreCounted) {
    Shop lobby;
    lobby.open();
    const GameData before = lobby.record();
    const int gems = lobby.gsm().Now_Gem();
    // Five calls, but INAPP_BUY may rise by only two, for 18 and 19. The numbers 20, 49 and -1
    // must leave gems, points and that counter alone.
    for (int p : {18, 19, 20, 49, -1}) lobby.shop().BuySuccess(p);
    EXPECT_EQ(lobby.gsm().Now_Gem(), gems);
    EXPECT_EQ(lobby.record().VIP_IAP, before.VIP_IAP);
    EXPECT_EQ(lobby.record().INAPP[18], before.INAPP[18] + 1);
    EXPECT_EQ(lobby.record().INAPP[19], before.INAPP[19] + 1);
    EXPECT_EQ(lobby.record().INAPP_BUY, before.INAPP_BUY + 2);
}

// ---------------------------------------------------------------- level packs

const int kPack1[10][4] = {{100, 50000, 25, 20},  {200, 100000, 26, 20}, {300, 150000, 27, 20}, {400, 200000, 27, 30},
                           {500, 250000, 28, 10}, {600, 300000, 28, 20}, {700, 350000, 28, 30}, {800, 400000, 29, 10},
                           {900, 450000, 29, 10}, {1000, 500000, 29, 30}};
// Columns are gems, gold and skin tickets, so step 0 pays 200 gems, 100,000 gold and 11 tickets.
// The first pack's table has four columns instead: gems, gold, a material index and its amount.
const int kPack2[10][3] = {{200, 100000, 11},  {300, 200000, 22},   {400, 300000, 33}, {500, 400000, 44},
                           {600, 500000, 55},  {700, 600000, 66},   {800, 700000, 77}, {900, 800000, 88},
                           {1000, 900000, 99}, {2000, 1000000, 110}};

// The ten steps of a pack share one lobby, so rewards pile up from step to step. Each step
// therefore reads its own starting amounts before the claim and checks only the increase.
TEST(ShopLevelPacks, EachStepShowsLockedBelowItsLevelAndPaysOnceAtIt) {
    for (int pack : {1, 2}) {
        Shop lobby;
        lobby.open();
        Shop_Script& s = lobby.shop();
        auto& rows = pack == 1 ? s.Invens_Goalpack_1 : s.Invens_Goalpack_2;
        ASSERT_EQ(rows.size(), 10u);
        for (int step = 0; step < 10; ++step) {
            SCOPED_TRACE(std::to_string(pack) + "/" + std::to_string(step));
            Btn_Lvpacks& row = *rows[static_cast<std::size_t>(step)].get(*lobby.world);
            // The threshold comes from the shop's own rule, and the step is tried at need - 1 and
            // at need, the two levels on either side of the change.
            const int need = Shop_Script::Need_Lv(pack, step);
            lobby.level(need - 1);
            // The fixture's level() only writes the numbers, so the rows have to be redrawn by
            // this call before their buttons are read.
            s.CheckInAppBtn();
            EXPECT_TRUE(lobby.active_self(row.Btn_Locked));
            EXPECT_FALSE(lobby.active_self(row.Btn_Get));
            // rfind with position 0 returns 0 only when the text begins with the prefix, so the
            // rest of the name is left unchecked.
            EXPECT_EQ(row.Label_Name.get(*lobby.world)->text().rfind("[Lv." + std::to_string(need) + "] ", 0), 0u);
            EXPECT_EQ(row.Label_Num.get(*lobby.world)->text(), std::to_string(step + 1) + " / 10");
            // Below the level the claim handler refuses too.
            const int gems = lobby.gsm().Now_Gem();
            row.get_reward_goalpack();
            EXPECT_EQ(lobby.gsm().Now_Gem(), gems);
            lobby.level(need);
            s.CheckInAppBtn();
            EXPECT_FALSE(lobby.active_self(row.Btn_Locked));
            EXPECT_TRUE(lobby.active_self(row.Btn_Get));
            const double gold = lobby.gsm().Now_Gold();
            const int tickets = lobby.record().Skin_Ticket;
            // Must be read anew for each step because neighbours can share a material. Steps 2 and
            // 3 both pay number 27, so step 3 starts with the 20 from step 2 already counted and
            // adds 30.
            const int mat = pack == 1 ? material(lobby, kPack1[step][2]) : 0;
            row.get_reward_goalpack();
            const int want_gems = pack == 1 ? kPack1[step][0] : kPack2[step][0];
            const int want_gold = pack == 1 ? kPack1[step][1] : kPack2[step][1];
            EXPECT_EQ(lobby.gsm().Now_Gem(), gems + want_gems);
            EXPECT_EQ(lobby.gsm().Now_Gold(), gold + want_gold);
            if (pack == 1) {
                EXPECT_EQ(material(lobby, kPack1[step][2]), mat + kPack1[step][3]);
            } else {
                EXPECT_EQ(lobby.record().Skin_Ticket, tickets + kPack2[step][2]);
            }
            EXPECT_TRUE((pack == 1 ? lobby.record().GOALPACK_1_END : lobby.record().GOALPACK_2_END)[step]);
            EXPECT_TRUE(lobby.active_self(row.Btn_Getted));
            EXPECT_FALSE(lobby.active_self(row.Btn_Get));
            // A second claim (a button shown in error, a repeated message) pays nothing.
            if (pack == 1) {
                // The first claim went through the row. This one calls the shop's handler
                // directly, so the step's end flag has to be respected there and not just by
                // hiding the button.
                s.get_reward_goalpack(step);
            } else {
                s.get_reward_goalpack_2(step);
            }
            EXPECT_EQ(lobby.gsm().Now_Gem(), gems + want_gems);
        }
    }
}

// ---------------------------------------------------------------- passes

TEST(ShopPasses, BothTracksOfEveryStepAreClaimableAtItsLevelAndEachOnlyOnce) {
    // Passes 3 and 4 have the same shape, so one body serves both, and the pass number picks the
    // rows, the handlers and the flag arrays.
    for (int pass : {3, 4}) {
        Shop lobby;
        lobby.open();
        Shop_Script& s = lobby.shop();
        auto& rows = pass == 3 ? s.Invens_Goalpack_3 : s.Invens_Goalpack_4;
        ASSERT_EQ(rows.size(), 10u);
        for (int step = 0; step < 10; ++step) {
            SCOPED_TRACE(std::to_string(pass) + "/" + std::to_string(step));
            Btn_Lvpacks_Pass& row = *rows[static_cast<std::size_t>(step)].get(*lobby.world);
            const int need = Shop_Script::Need_Lv(pass, step);
            lobby.level(need - 1);
            s.CheckInAppBtn();
            EXPECT_FALSE(row.Bool_Can_Get);
            EXPECT_FLOAT_EQ(row.Sprite_Btn_Get[0].get(*lobby.world)->alpha(), 0.3f);
            // Taken before either track is claimed, so the skin check at the end of the step
            // measures what both tracks gave together.
            const int held = lobby.skins_held();
            const int gems = lobby.gsm().Now_Gem();
            // Below the level neither the row nor the shop's handler pays.
            row.get_reward_goalpack_free();
            (s.*(pass == 3 ? &Shop_Script::get_reward_goalpack_3 : &Shop_Script::get_reward_goalpack_4))(step, true);
            EXPECT_EQ(lobby.gsm().Now_Gem(), gems);
            lobby.level(need);
            s.CheckInAppBtn();
            EXPECT_TRUE(row.Bool_Can_Get);
            EXPECT_FLOAT_EQ(row.Sprite_Btn_Get[1].get(*lobby.world)->alpha(), 1.0f);
            // Free track, then the second track: each marks only its own flag.
            row.get_reward_goalpack_free();
            // Removes the popups a claim may have left and opens the gate again, so the second
            // track is claimed from a settled lobby.
            lobby.settle();
            auto& free_end = pass == 3 ? lobby.record().GOALPACK_3_FREE_END : lobby.record().GOALPACK_4_FREE_END;
            auto& paid_end = pass == 3 ? lobby.record().GOALPACK_3_END : lobby.record().GOALPACK_4_END;
            EXPECT_TRUE(free_end[step]);
            // The second track must still be open after the free one is taken, both in its flag
            // and in its button. A shared flag would cost the player one of the two rewards.
            EXPECT_FALSE(paid_end[step]);
            EXPECT_TRUE(lobby.active_self(row.Btn_Getted_Free));
            EXPECT_TRUE(lobby.active_self(row.Btn_Get));
            row.get_reward_goalpack();
            lobby.settle();
            EXPECT_TRUE(paid_end[step]);
            EXPECT_TRUE(lobby.active_self(row.Btn_Getted));
            // The baseline for the repeat claims is read after both tracks have paid, so any
            // further rise in gems or skins would be a double payment.
            const int gems_after = lobby.gsm().Now_Gem();
            const int held_after = lobby.skins_held();
            // Neither pays twice.
            row.get_reward_goalpack_free();
            row.get_reward_goalpack();
            EXPECT_EQ(lobby.gsm().Now_Gem(), gems_after);
            EXPECT_EQ(lobby.skins_held(), held_after);
            // Steps 3 and 9 hand out a skin on the second track.
            if (step == 3 || step == 9) {
                // Steps count from 0, so these are the fourth and the tenth. skins_held() adds new
                // skins and spare copies, so the total rises by one even if the skin handed out is
                // already owned.
                EXPECT_EQ(held_after, held + 1);
            }
        }
    }
}

TEST(ShopPasses, AWeaponStepWaitsForRoomWhileItsFreeRewardCanBeClaimed) {
    Shop lobby;
    lobby.open();
    Shop_Script& s = lobby.shop();
    // High enough that level is no obstacle, as the successful claim at the end shows. That leaves
    // the full inventory as the reason for the first refusal.
    lobby.level(100);
    // A full inventory.
    for (std::size_t i = 1; i < 200; ++i) lobby.record().Weapon_Inven[i] = 1;
    s.get_reward_goalpack_3(0, false);  // step 0's second reward is weapon 20
    // The flag must stay unset when the weapon finds no room, or the step would count as paid and
    // the weapon would be lost.
    EXPECT_FALSE(lobby.record().GOALPACK_3_END[0]);
    s.get_reward_goalpack_3(0, true);
    EXPECT_TRUE(lobby.record().GOALPACK_3_FREE_END[0]);
    lobby.settle();
    lobby.record().Weapon_Inven.fill(0);
    // The same call as the refused one now succeeds once the inventory is emptied, so a refusal
    // only postpones the reward.
    s.get_reward_goalpack_3(0, false);
    EXPECT_TRUE(lobby.record().GOALPACK_3_END[0]);
}

}  // namespace
