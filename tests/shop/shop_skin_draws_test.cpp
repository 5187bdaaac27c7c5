// The shop's skin draws: every draw's price, currency, count, cool-down and
// popup, with the exact price and one short of it; the odds of the normal
// and premium pools with a scripted random source and pool; copies of owned
// skins; the gold draws' own cool-down test; the free video draws; the
// fusion grants' popups.

#include <gtest/gtest.h>

#include <algorithm>

#include "data/PrefKeys.hpp"
#include "lobby/FullAD_Ingame.hpp"
#include "lobby/Game_Option.hpp"
#include "platform/prefs.hpp"
#include "progression/Draw_Templates.hpp"
#include "progression/Draw_Weapon.hpp"
#include "shop_fixture.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"

namespace {

using shop_test::Shop;

// Calls the shop's draw and fusion handlers on a lobby from the Shop fixture, then reads the
// results back from the player record, the wallets, the cool-down arrays and the popup roots. One
// table drives the paid draws through a refused and an accepted purchase. The pool and fusion
// tests queue random numbers before the call, so the order of the queued values decides which
// skins come out. Tests that draw repeatedly in one lobby must refill the wallet and clear or
// avoid a running cool-down first, or the handler refuses for the wrong reason.
enum class Pay { Gems, Gold, Tickets };
struct Draw_Case {
    const char* name;
    // Pointer to the handler, so one loop can call all the rows on whichever lobby it has just
    // opened.
    void (Shop_Script::*draw)();
    Pay pay;
    // Counted in the currency that pay names: gems, gold or tickets.
    int price;
    // Skins really handed out, which can differ from the number in the handler's name:
    // BUY_SKIN_GOLD_10X gives 11 and BUY_SKIN_GOLD_50X gives 55.
    int count;
    int slot;  // gold draws' cool-down, -1 none
    // Expected TimeBuff value right after the draw; it is read only for rows whose slot is 0 or
    // more.
    float seconds;
    const char* popup;
};

// Prices as the shop is set up (its scene values).
const Draw_Case kDraws[] = {
    {"BUY_SKIN", &Shop_Script::BUY_SKIN, Pay::Gems, 300, 1, -1, 0, draw_templates::kSkin},
    {"BUY_SKIN_11X", &Shop_Script::BUY_SKIN_11X, Pay::Gems, 3000, 11, -1, 0, draw_templates::kSkin11},
    {"BUY_SKIN_55X", &Shop_Script::BUY_SKIN_55X, Pay::Gems, 15000, 55, -1, 0, draw_templates::kSkin55},
    {"BUY_SKIN_GOLD", &Shop_Script::BUY_SKIN_GOLD, Pay::Gold, 50000, 1, 4, 300, draw_templates::kSkin},
    {"BUY_SKIN_GOLD_10X", &Shop_Script::BUY_SKIN_GOLD_10X, Pay::Gold, 500000, 11, 5, 900, draw_templates::kSkin11},
    {"BUY_SKIN_GOLD_50X", &Shop_Script::BUY_SKIN_GOLD_50X, Pay::Gold, 2500000, 55, 6, 2400, draw_templates::kSkin55},
    {"BUY_SKIN_GOLD_220X", &Shop_Script::BUY_SKIN_GOLD_220X, Pay::Gold, 10000000, 220, 7, 4800,
     draw_templates::kSkin220},
    {"BUY_SKIN_TICKET", &Shop_Script::BUY_SKIN_TICKET, Pay::Tickets, 1, 1, -1, 0, draw_templates::kSkin},
    {"BUY_SKIN_TICKET_11X", &Shop_Script::BUY_SKIN_TICKET_11X, Pay::Tickets, 11, 11, -1, 0, draw_templates::kSkin11},
    {"BUY_SKIN_TICKET_55X", &Shop_Script::BUY_SKIN_TICKET_55X, Pay::Tickets, 55, 55, -1, 0, draw_templates::kSkin55},
};

// A new lobby is opened for every row, so a cool-down or popup left by one draw cannot affect the
// next row's counts.
TEST(ShopSkinDraws, EachDrawTakesItsPriceAndHandsOutItsCountWithItsPopup) {
    for (const Draw_Case& c : kDraws) {
        SCOPED_TRACE(c.name);
        Shop lobby;
        lobby.open();
        lobby.frames(1);
        // The refused pass has to come first. A successful gold draw starts its cool-down and
        // leaves its popup, so in the other order the short call could be refused for the
        // cool-down and the popup count would not be 0. For BUY_SKIN the two passes hold 299 and
        // then 300 gems.
        for (int exact : {0, 1}) {
            // One short first (nothing happens), then exactly the price.
            const int have = c.price - 1 + exact;
            // The currencies the draw does not use are set to 0, which lets the refused pass
            // compare one sum of all three with have.
            lobby.wallet(c.pay == Pay::Gems ? have : 0, c.pay == Pay::Gold ? have : 0);
            lobby.record().Skin_Ticket = c.pay == Pay::Tickets ? have : 0;
            const int held = lobby.skins_held();
            // Quest_Daily_Value[4] and Fast_Quest_Now_Value[3] both advance by the number of
            // skins, not by the number of purchases: an 11-skin draw adds 11 to each.
            const int quest = lobby.record().Quest_Daily_Value[4];
            const int guide = lobby.record().Fast_Quest_Now_Value[3];
            (lobby.shop().*c.draw)();
            if (!exact) {
                EXPECT_EQ(lobby.skins_held(), held);
                EXPECT_EQ(lobby.record().Quest_Daily_Value[4], quest);
                EXPECT_EQ(lobby.roots_named(c.popup), 0);
                EXPECT_EQ(lobby.gsm().Now_Gem() + lobby.gsm().Now_Gold() + lobby.record().Skin_Ticket, have);
                continue;
            }
            EXPECT_EQ(lobby.skins_held(), held + c.count);
            EXPECT_EQ(lobby.gsm().Now_Gem(), 0);
            EXPECT_EQ(lobby.gsm().Now_Gold(), 0.0);
            EXPECT_EQ(lobby.record().Skin_Ticket, 0);
            // Saved: the wallet reached the record.
            EXPECT_EQ(lobby.record().gem, 0);
            EXPECT_EQ(lobby.record().Quest_Daily_Value[4], quest + c.count);
            EXPECT_EQ(lobby.record().Fast_Quest_Now_Value[3], guide + c.count);
            EXPECT_EQ(lobby.roots_named(c.popup), 1);
            // Rows without a cool-down carry -1, which would turn into a huge index in the casts
            // below.
            if (c.slot >= 0) {
                EXPECT_TRUE(lobby.stream().BuffBool[static_cast<std::size_t>(c.slot)]);
                // No frame runs between the draw and this check, so the timer still holds its full
                // starting value, such as 300 for BUY_SKIN_GOLD.
                EXPECT_FLOAT_EQ(lobby.stream().TimeBuff[static_cast<std::size_t>(c.slot)], c.seconds);
            }
        }
    }
}

// Every node of that name, shown or not.
std::vector<eng::Node*> nodes_named(const eng::World& w, const std::string& name) {
    // Walks the tree with an explicit stack taken from the back, so matches do not come out in
    // child order; callers should not rely on the first one being the topmost.
    std::vector<eng::Node*> out;
    std::vector<eng::Node*> todo(w.roots().begin(), w.roots().end());
    while (!todo.empty()) {
        eng::Node* n = todo.back();
        todo.pop_back();
        if (n->name() == name) out.push_back(n);
        // Children are queued even under a match, so a node nested in another of the same name is
        // found too.
        todo.insert(todo.end(), n->children().begin(), n->children().end());
    }
    return out;
}

// The three ticket draws read held against needed, and follow a draw made
// with their own button while the row shows.
TEST(ShopSkinDraws, TheTicketDrawsReadHeldAgainstNeededAndFollowADraw) {
    Shop lobby;
    lobby.record().Skin_Ticket = 60;
    lobby.open();
    lobby.show_menu(GameScript_UI::MENU_SHOP);
    lobby.frames(1);
    const auto price_of = [&](const std::string& button) -> std::string {
        for (eng::Node* b : nodes_named(*lobby.world, button)) {
            if (eng::Node* l = b->find_child("Label_Price")) return l->get<ui::Label>()->text();
        }
        return "<none>";
    };
    EXPECT_EQ(price_of("BTN_BUY_SKIN_TICKET"), "60 / 1");
    EXPECT_EQ(price_of("BTN_BUY_SKIN_TICKET_11X"), "60 / 11");
    EXPECT_EQ(price_of("BTN_BUY_SKIN_TICKET_55X"), "60 / 55");
    const std::vector<eng::Node*> fifty_five = nodes_named(*lobby.world, "BTN_BUY_SKIN_TICKET_55X");
    ASSERT_EQ(fifty_five.size(), 1u);
    auto* press = fifty_five[0]->get<ui::Button>();
    ASSERT_NE(press, nullptr);
    ASSERT_NE(press->target(), nullptr);
    // Uses the target and message stored in the button instead of calling the handler, so wrong
    // wiring fails here as well.
    EXPECT_TRUE(lobby.world->send(press->target(), press->message()));
    EXPECT_EQ(lobby.record().Skin_Ticket, 5);
    // 60 - 55 leaves 5. No frame is run after the press, so the labels must already be rewritten
    // when the send returns, also for the draws that 5 tickets no longer cover.
    EXPECT_EQ(price_of("BTN_BUY_SKIN_TICKET"), "5 / 1");
    EXPECT_EQ(price_of("BTN_BUY_SKIN_TICKET_11X"), "5 / 11");
    EXPECT_EQ(price_of("BTN_BUY_SKIN_TICKET_55X"), "5 / 55");
}

TEST(ShopSkinDraws, TheNormalPoolRollsItsStarThenASkinOfThatStar) {
    Shop lobby;
    lobby.open();
    // With no skin owned, a true flag after a draw proves that this draw granted it, and the first
    // copy is not counted as a spare.
    std::fill(lobby.record().Skin_Bool.begin(), lobby.record().Skin_Bool.end(), false);
    std::fill(lobby.record().Skin_Book.begin(), lobby.record().Skin_Book.end(), false);
    // Star roll in [0, 100]: up to 1 three stars, up to 11 two, else one.
    const struct {
        float roll;
        int pick;  // the skin the scripted pick lands on (its star matches)
    } rolls[] = {{1.0f, 14}, {11.0f, 9}, {11.5f, 3}, {100.0f, 7}};
    for (const auto& r : rolls) {
        SCOPED_TRACE(r.pick);
        lobby.wallet(0, 50000);
        // The previous round started slot 4's cool-down; left running, it would refuse the next
        // gold draw.
        lobby.stream().BuffBool[4] = false;
        lobby.stream().TimeBuff[4] = 0.0f;
        // The float settles the star and the int settles the skin within it. A roll of exactly 1.0
        // still gives three stars and 11.0 still gives two, while 11.5 falls through to one star.
        lobby.world->random().script_floats({r.roll});
        lobby.world->random().script_ints({r.pick});
        lobby.shop().BUY_SKIN_GOLD();
        EXPECT_TRUE(lobby.record().Skin_Bool[static_cast<std::size_t>(r.pick)]);
        EXPECT_TRUE(lobby.record().Skin_Book[static_cast<std::size_t>(r.pick)]);
        // The first copy sets the owned flag alone; Skin_Have counts copies beyond it.
        EXPECT_EQ(lobby.record().Skin_Have[static_cast<std::size_t>(r.pick)], 0);
        lobby.settle();
    }
    // The same skin again: one spare copy, the book unchanged.
    lobby.wallet(0, 50000);
    lobby.stream().BuffBool[4] = false;
    // 50 lies above 11, so this is a one-star roll, and skin 7 is already owned from the last
    // round of the loop.
    lobby.world->random().script_floats({50.0f});
    lobby.world->random().script_ints({7});
    lobby.shop().BUY_SKIN_GOLD();
    EXPECT_EQ(lobby.record().Skin_Have[7], 1);
    lobby.world->random().clear_script();
}

TEST(ShopSkinDraws, ThePremiumPoolTakesThePersistedPoolAndVipRaisesFourStars) {
    Shop lobby;
    lobby.open();
    GameData& gd = lobby.record();
    // Pool number: below 0.3 (+VIP) four stars, below 7.3 three, below 47.3 two, else one.
    const struct {
        float pool;
        // The two 0.4 rows differ in this value alone: with VIP 3 the four-star limit rises above
        // 0.4 and skin 20 comes out, with VIP 0 the same number gives three-star skin 15.
        int vip;
        int pick;
    } rolls[] = {{0.2f, 0, 19}, {0.4f, 3, 20}, {0.4f, 0, 15}, {47.0f, 0, 10}, {47.4f, 0, 2}};
    for (const auto& r : rolls) {
        SCOPED_TRACE(r.pick);
        gd.VIP_IAP = r.vip;
        // The other entries hold a one-star number, so a draw that read the wrong position would
        // not reach the higher stars expected here.
        gd.Random_Numb.fill(50.0f);
        gd.Random_Numb[0] = r.pool;
        gd.Random_Numb_Num = 0;
        const int have = gd.Skin_Have[static_cast<std::size_t>(r.pick)];
        // Ownership is not cleared in this test, so the expected spare count depends on whether
        // the skin was held before the draw.
        const bool owned = gd.Skin_Bool[static_cast<std::size_t>(r.pick)];
        lobby.wallet(300, 0);
        // No float is queued, because the star comes from the stored pool and not from a fresh
        // roll.
        lobby.world->random().script_ints({r.pick});
        lobby.shop().BUY_SKIN();
        // One draw uses up one stored number and moves the position on by one.
        EXPECT_EQ(gd.Random_Numb_Num, 1);
        EXPECT_TRUE(gd.Skin_Bool[static_cast<std::size_t>(r.pick)]);
        EXPECT_EQ(gd.Skin_Have[static_cast<std::size_t>(r.pick)], have + (owned ? 1 : 0));
        lobby.settle();
    }
    lobby.world->random().clear_script();
}

TEST(ShopSkinDraws, AGoldDrawRefusesWhileItsOwnCoolDownRuns) {
    Shop lobby;
    lobby.open();
    // Enough for two draws at 50000, so the second refusal cannot come from a lack of gold.
    lobby.wallet(0, 100000);
    lobby.shop().BUY_SKIN_GOLD();
    lobby.settle();
    ASSERT_TRUE(lobby.stream().BuffBool[4]);
    const int held = lobby.skins_held();
    const float left = lobby.stream().TimeBuff[4];
    // The button is hidden behind its waiting object; a call that reaches the handler anyway changes nothing.
    EXPECT_FALSE(lobby.active_self(Game_Option::instance->BTN_DRAW_ITEMS[0]));
    EXPECT_TRUE(lobby.active_self(Game_Option::instance->BTN_DRAW_ITEMS_WAIT[0]));
    lobby.shop().BUY_SKIN_GOLD();
    EXPECT_EQ(lobby.skins_held(), held);
    EXPECT_EQ(lobby.gsm().Now_Gold(), 50000.0);
    // The refused call must not restart the running timer either.
    EXPECT_FLOAT_EQ(lobby.stream().TimeBuff[4], left);
    // Another draw's cool-down is its own.
    lobby.wallet(0, 500000);
    // This draw keeps its time in slot 5, so slot 4 still running does not hold it back.
    lobby.shop().BUY_SKIN_GOLD_10X();
    EXPECT_EQ(lobby.skins_held(), held + 11);
}

TEST(ShopSkinDraws, NoDrawActsWhileTheGateIsClosedButTheFreeElevenDraw) {
    Shop lobby;
    lobby.open();
    // Exactly the price of BUY_SKIN, which leaves the closed gate as the reason for the refusal.
    lobby.wallet(300, 0);
    lobby.gate(false);
    const int held = lobby.skins_held();
    lobby.shop().BUY_SKIN();
    lobby.shop().BUY_SKIN_FREE();
    EXPECT_EQ(lobby.skins_held(), held);
    EXPECT_EQ(lobby.gsm().Now_Gem(), 300);
    lobby.shop().BUY_SKIN_11X_FREE();
    EXPECT_EQ(lobby.skins_held(), held + 11);
}

TEST(ShopSkinDraws, TheVideoDispatchGrantsTheFreeDrawsAndStartsTheirCoolDowns) {
    Shop lobby;
    lobby.open();
    lobby.frames(1);
    FullAD_Ingame* ads = FullAD_Ingame::instance;
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->empty_reward_hooks().find("BUY_SKIN_FREE"), std::string::npos);
    EXPECT_EQ(ads->empty_reward_hooks().find("BUY_SKIN_11X_FREE"), std::string::npos);
    const int held = lobby.skins_held();
    // The same number selects the reward and its cool-down slot: 14 for the single draw, 16 for
    // the eleven draw.
    ads->Show_Video_Ads_Reward(14, 0);
    EXPECT_EQ(lobby.skins_held(), held + 1);
    EXPECT_TRUE(lobby.stream().BuffBool[14]);
    EXPECT_EQ(lobby.roots_named(draw_templates::kSkin), 1);
    lobby.settle();
    ads->Show_Video_Ads_Reward(16, 0);
    // 1 from the first video and 11 from this one.
    EXPECT_EQ(lobby.skins_held(), held + 12);
    EXPECT_FLOAT_EQ(lobby.stream().TimeBuff[16], 3600.0f);
    EXPECT_EQ(lobby.roots_named(draw_templates::kSkin11), 1);
}

TEST(ShopSkinDraws, GetSkin11xSavesWhatItDraws) {
    Shop lobby;
    lobby.open();
    // Gems in the working wallet only: they reach the record only through a save.
    lobby.wallet(0, 0);
    lobby.gsm().GetGem_no_Save(7);
    const int held = lobby.skins_held();
    lobby.shop().Get_Skin_11x(0);
    EXPECT_EQ(lobby.skins_held(), held + 11);
    // A 0 here would mean the draw ended without saving, although the skins were already in hand.
    EXPECT_EQ(lobby.record().gem, 7);
    EXPECT_EQ(lobby.roots_named(draw_templates::kSkin11), 1);
}

TEST(ShopSkinDraws, GetSkinGrantsOneAndRefusesANumberPastTheArrays) {
    Shop lobby;
    lobby.open();
    const int held = lobby.skins_held();
    // 0 is refused along with the negative number, so skin numbers start at 1; 200 and 1000 test
    // the upper end.
    for (int bad : {0, -3, 200, 1000}) lobby.shop().Get_Skin(bad);
    EXPECT_EQ(lobby.skins_held(), held);
    lobby.shop().Get_Skin(5);
    EXPECT_EQ(lobby.skins_held(), held + 1);
}

TEST(ShopSkinFusions, TheFiftyFiveFusionShowsTheShortResultOnlyWithTheOptionAndSendsNoMarks) {
    for (int option : {0, 1}) {
        Shop lobby;
        lobby.prefs->set_int(pref_keys::kDrawOption, option);
        lobby.open();
        const int held = lobby.skins_held();
        const int merges = lobby.record().MERGE_NUM;
        EXPECT_TRUE(lobby.shop().BUY_SKIN_MIX_55X(1));
        EXPECT_EQ(lobby.skins_held(), held + 55);
        EXPECT_EQ(lobby.record().MERGE_NUM, merges + 55);
        // The option value doubles as the expected popup count: 1 shows the fast result and not
        // the full one, 0 the reverse.
        EXPECT_EQ(lobby.roots_named(draw_templates::kMix55Fast), option);
        EXPECT_EQ(lobby.roots_named(draw_templates::kMix55), 1 - option);
    }
}

TEST(ShopSkinFusions, EachFusionRollsItsSuccessAndGrantsASkinOfTheResultStar) {
    Shop lobby;
    lobby.open();
    std::fill(lobby.record().Skin_Bool.begin(), lobby.record().Skin_Bool.end(), false);
    // Five two-star fusions: rolls 30 (success, at the limit) and 30.5 (failure), alternating.
    lobby.world->random().script_floats({30.0f, 30.5f, 30.0f, 30.5f, 30.0f});
    // Skin picks: three-star 14, 15, 16 for the successes, two-star 8, 9 for the failures.
    lobby.world->random().script_ints({14, 8, 15, 9, 16});
    ASSERT_TRUE(lobby.shop().BUY_SKIN_MIX_5X(2));
    // The five picks are all different and nothing was owned before, so every flag stands for one
    // fusion's grant.
    for (int s : {14, 8, 15, 9, 16}) EXPECT_TRUE(lobby.record().Skin_Bool[static_cast<std::size_t>(s)]) << s;
    eng::Node* popup = lobby.root(draw_templates::kMix5);
    ASSERT_NE(popup, nullptr);
    auto* row = popup->get<Draw_Weapon_5X_MIX>();
    ASSERT_NE(row, nullptr);
    // The success marks follow the rolls.
    const bool marks[5] = {true, false, true, false, true};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(lobby.active_self(row->GREAT_ELECT[i]), marks[i]) << i;
    lobby.world->random().clear_script();
}

}  // namespace
