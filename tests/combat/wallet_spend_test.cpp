// Spending and granting: the HVIRUS rule, which grants save at once, and
// balances that are never checked.

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "wallet_fixture.hpp"

namespace {

using wallet_fixture::Lobby;
using WalletSpend = Lobby;

// The expected values hold only if 0.01 is a float and the product stays in double: 1000 gold
// gives about 9.9999998, cut to 9. If the product were rounded to float as well it would become
// exactly 10, and the cases 100, 200, 1000 and 100000 would fail.
TEST_F(WalletSpend, MinusGoldAddsTheWholePartOfOnePercentInSinglePrecision) {
    struct Case {
        double gold;
        double hvirus;
    };
    // 0.01 as a float is slightly below 0.01, so whole hundreds fall short.
    const Case cases[] = {{100, 0}, {101, 1}, {150, 1}, {200, 1}, {1000, 9}, {99, 0}, {100000, 999}};
    for (const Case& c : cases) {
        new_game();
        gd.Gold_New = 5000;
        GameScript_GSM& g = make_gsm();
        g.Minus_Gold(c.gold);
        EXPECT_EQ(g.Now_HVIRUS(), c.hvirus) << c.gold;
        EXPECT_EQ(g.USED_GOLD, c.gold);
        EXPECT_EQ(g.Now_Gold(), 5000 - c.gold);
        // The same share is credited again without a payment, and each call cuts its own fraction.
        // Two credits for 1000 gold give 9 + 9 = 18, where one credit for 2000 would give 19.
        g.Plus_HVIRUS_Gold(c.gold);
        EXPECT_EQ(g.Now_HVIRUS(), 2 * c.hvirus) << c.gold;
        // The controller of this case has to be gone before the next pass makes its own, so the
        // destroy is followed by a step of zero seconds.
        g.node().destroy();
        world.step(0.0f);
    }
    EXPECT_EQ(saves, 0);
}

TEST_F(WalletSpend, GemsCountOneToOneAndNothingIsRefusedOrSaved) {
    gd.gem = 10;
    GameScript_GSM& g = make_gsm();
    g.Minus_Gem(25);  // no balance check: the caller tests first
    EXPECT_EQ(g.Now_Gem(), -15);
    EXPECT_EQ(g.Now_HVIRUS(), 25);
    EXPECT_EQ(g.USED_GEM, 25);
    // The HVIRUS check stands before this line because 300 gold adds 2 of its own (2.9999999 cut
    // to 2).
    g.Minus_Gold(300);
    EXPECT_EQ(g.Now_Gold(), -300);
    EXPECT_EQ(saves, 0);
    // A negative balance is saved as it is.
    g.PlayerData_Save(false);
    EXPECT_EQ(gd.gem, -15);
    EXPECT_EQ(gd.Gold_New, -300);
}

// Numbers 14 and 15 sit on the two sides of the limit, so a comparison that is off by one fails
// here.
TEST_F(WalletSpend, MaterialsSaveAtOnceOnlyAboveFourteen) {
    GameScript_GSM& g = make_gsm();
    g.Get_Materials(14, 3);
    // The call without a count grants one piece, which makes 3 + 1 = 4.
    g.GetMaterial(14);
    EXPECT_EQ(g.Now_Material(14), 4);
    EXPECT_EQ(saves, 0);
    g.Get_Materials(15, 2);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(gd.Item_Material[15], 2);
    // 99 is the last valid number, and the grant of a single piece follows the same saving rule as
    // the grant of several.
    g.GetMaterial(99);
    EXPECT_EQ(saves, 2);
    // Plus and Minus never save; the save copies the counts element by element.
    g.Plus_Material(7, 7);
    g.Minus_Material(7, 2);
    EXPECT_EQ(saves, 2);
    // The wallet already holds 7 - 2 = 5 here. The record keeps its old count until a save copies
    // the wallet over.
    EXPECT_EQ(gd.Item_Material[7], 0);
    g.PlayerData_Save(false);
    EXPECT_EQ(gd.Item_Material[7], 5);
    EXPECT_EQ(gd.Item_Material[14], 4);
}

TEST_F(WalletSpend, MaterialNumbersOutsideTheArrayChangeNothing) {
    GameScript_GSM& g = make_gsm();
    const auto before = gd.Item_Material;
    // -1 and 100 are the first numbers beyond either end of the array; 1000 lies far outside.
    for (int bad : {-1, 100, 1000}) {
        g.Get_Materials(bad, 5);
        g.GetMaterial(bad);
        g.Plus_Material(bad, 5);
        g.Minus_Material(bad, 5);
        EXPECT_EQ(g.Now_Material(bad), 0);
    }
    // 100 and 1000 are above fourteen and still cause no save, so the range rule wins over the
    // rule that saves at once.
    EXPECT_EQ(saves, 0);
    // The whole array is compared, so a write that slipped into a neighbouring slot would show as
    // well.
    for (int i = 0; i < GameScript_GSM::kMaterials; ++i)
        EXPECT_EQ(g.Now_Material(i), before[static_cast<std::size_t>(i)]);
}

TEST_F(WalletSpend, OnlyTheGemGrantSavesAtOnce) {
    GameScript_GSM& g = make_gsm();
    g.GetGold(40);
    g.GetGold_Double(2.5);
    g.GetGem_no_Save(3);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(g.Now_Gold(), 42.5);
    // The gems are added before the save, which therefore sees 3 + 2 = 5. It stores the whole
    // wallet, so the 42.5 gold that had not been saved goes along with it.
    g.GetGem(2);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(at_save.gem, 5);
    EXPECT_EQ(at_save.Gold_New, 42.5);
}

TEST_F(WalletSpend, NegativeGrantsTakeNothingAway) {
    gd.Gold_New = 100;
    gd.gem = 10;
    gd.playerExp = 5;
    gd.playerLevel = 3;
    GameScript_GSM& g = make_gsm();
    g.GetGold(-50);
    // The amount is huge on purpose: added to 100 it would swallow the balance completely, so even
    // one missed guard is plain to see.
    g.GetGold_Double(-1e300);
    g.GetGem_no_Save(-4);
    // Only the balances are checked in this test. Whether a refused gem or material grant still
    // saves is left open.
    g.GetGem(-4);
    g.Get_Materials(20, -3);
    g.Plus_Material(7, -3);
    g.GetExp(-9);
    EXPECT_EQ(g.Now_Gold(), 100);
    EXPECT_EQ(g.Now_Gem(), 10);
    EXPECT_EQ(g.Now_Material(20), 0);
    EXPECT_EQ(g.Now_Material(7), 0);
    EXPECT_EQ(g.EXP, 5);
}

TEST_F(WalletSpend, TicketsBySkinTicketsAndLegacyGold) {
    GameScript_GSM& g = make_gsm();
    // Each mode gets a different count, so two swapped modes cannot pass. The 9s for modes 4 and
    // -1 must not turn up in any of the four counters.
    g.Plus_Ticket(0, 2);
    g.Plus_Ticket(1, 3);
    g.Plus_Ticket(2, 4);
    g.Plus_Ticket(3, 5);
    g.Plus_Ticket(4, 9);
    g.Plus_Ticket(-1, 9);
    EXPECT_EQ(g.OCCUPATION_TICKET, 2);
    EXPECT_EQ(g.RAIDTICKET, 3);
    EXPECT_EQ(g.DEFENSE_TICKET, 4);
    EXPECT_EQ(g.EVENT_TICKET, 5);
    const int skin_tickets = gd.Skin_Ticket;
    g.Get_Skin_Ticket(6);
    // Skin tickets are counted in the record itself, not in a working copy, so the grant shows
    // there although no save has run.
    EXPECT_EQ(gd.Skin_Ticket, skin_tickets + 6);

    g.withdraw_gold();  // nothing held in the old stores: nothing happens
    EXPECT_EQ(saves, 0);
    gd.gold = 100;
    gd.Added_Gold = 50;
    // Both old stores move over together, 100 + 50 = 150, and are emptied so that a second call
    // finds nothing to pay. The single save comes after the move, as the 150 it received shows.
    g.withdraw_gold();
    EXPECT_EQ(g.Now_Gold(), 150);
    EXPECT_EQ(gd.gold, 0);
    EXPECT_EQ(gd.Added_Gold, 0);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(at_save.Gold_New, 150);
}

TEST_F(WalletSpend, StatPointsResetToTheRuleBooksTotal) {
    GameScript_GSM& g = make_gsm();
    g.Plus_Sp();
    g.Plus_Sp();
    g.Minus_Sp(5);
    EXPECT_EQ(g.Now_Sp(), -3);
    // The reset replaces the count instead of adding to it, so the debt of 3 points is forgotten.
    g.Reset_Sp();
    EXPECT_EQ(g.Now_Sp(), db->Get_Total_Stat_Point());
}

}  // namespace

namespace {

using WalletPurchase = wallet_fixture::Lobby;

// The purchase step: pay, apply, save, refresh in that order; a price the
// wallet cannot pay (or a negative one from a table) changes nothing.
TEST_F(WalletPurchase, PaysAppliesSavesAndRefreshesInOrderOrDoesNothing) {
    gd.Gold_New = 100;
    gd.Skin_Ticket = 2;
    GameScript_GSM& g = make_gsm();
    std::vector<std::string> steps;
    // The text records the gold seen at the time of the call, which proves that the payment came
    // first. The unlock it sets must then appear in what the save received.
    const auto apply = [&] {
        steps.push_back("apply gold " + std::to_string(static_cast<int>(g.Now_Gold())));
        gd.Skill_Unlock[1] = true;
    };
    const auto refresh = [&] { steps.push_back("refresh after " + std::to_string(saves) + " saves"); };

    struct Refused {
        GSM_Price price;
        const char* why;
    };
    // Each row breaks one rule. Material 100 costs nothing and is refused all the same, because
    // the number is tested even when the amount is 0.
    for (const Refused& r : {Refused{{.in = GSM_Price::In::Gold, .amount = 101}, "short of gold"},
                             Refused{{.in = GSM_Price::In::Gold, .amount = -50}, "a negative price"},
                             Refused{{.in = GSM_Price::In::Material, .amount = 0, .material = 100}, "no material 100"},
                             Refused{{.in = GSM_Price::In::Skin_Ticket, .amount = 3}, "short of tickets"}}) {
        EXPECT_FALSE(g.purchase(r.price, apply, GSM_Save::Plain, refresh)) << r.why;
    }
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(g.Now_Gold(), 100);

    ASSERT_TRUE(g.purchase({.in = GSM_Price::In::Gold, .amount = 60}, apply, GSM_Save::Plain, refresh));
    EXPECT_EQ(steps, (std::vector<std::string>{"apply gold 40", "refresh after 1 saves"}));
    EXPECT_TRUE(at_save.Skill_Unlock[1]);
    EXPECT_EQ(at_save.Gold_New, 40);
    EXPECT_EQ(g.USED_GOLD, 60);
    // An empty apply and a missing refresh are both allowed, and a price equal to the balance can
    // be paid: 2 tickets of 2 leave 0.
    ASSERT_TRUE(g.purchase({.in = GSM_Price::In::Skin_Ticket, .amount = 2}, {}, GSM_Save::Plain));
    EXPECT_EQ(gd.Skin_Ticket, 0);
}

// A price of several parts: every part is tested (the parts that take from
// one place together) before any is paid; a part too large for its currency
// or not finite is refused like a negative one; the roll runs after the test
// and may refuse; an apply that saves is the purchase's save.
TEST_F(WalletPurchase, SeveralPartsArePaidWholeOrNotAtAll) {
    gd.Gold_New = 100;
    gd.Item_Material[7] = 5;
    gd.KILL_MONSTER[3] = 10;
    gd.Skin_Have[4] = 2;
    GameScript_GSM& g = make_gsm();
    const auto gold = [](double a) { return GSM_Price{.in = GSM_Price::In::Gold, .amount = a}; };
    const auto mat = [](double a) { return GSM_Price{.in = GSM_Price::In::Material, .amount = a, .material = 7}; };
    // A price of this kind points at the counter it takes from. The counter lies in the record,
    // outside the wallet, and must outlive the price.
    const GSM_Price kills{.in = GSM_Price::In::Count, .amount = 10, .held = &gd.KILL_MONSTER[3]};
    const GSM_Price copies{.in = GSM_Price::In::Count, .amount = 3, .held = &gd.Skin_Have[4]};
    int applied = 0;
    const GSM_Step step{.apply = [&] { ++applied; }};
    struct Refused {
        std::vector<GSM_Price> parts;
        const char* why;
    };
    // Several rows begin with a part that could be paid. If parts were paid while they are being
    // tested, the gold or material taken by the first one would be missing afterwards.
    const Refused refused[] = {
        {{gold(50), mat(3), mat(3)}, "material 7 twice: 6 of 5"},
        {{gold(50), mat(2), copies}, "3 copies of 2"},
        {{gold(50), mat(-100000)}, "a negative part"},
        {{mat(1), gold(std::numeric_limits<double>::infinity())}, "gold not finite"},
        {{gold(1), mat(3e9)}, "more than a material count can hold"},
        {{gold(std::nan(""))}, "gold not a number"},
        {{GSM_Price{.in = GSM_Price::In::Count, .amount = 1}}, "a count with nothing held"},
    };
    // The copy covers the wallet as a whole. The counters behind the pointers are not part of it
    // and get checks of their own below.
    const GSM_Wallet before = g.wallet();
    for (const Refused& r : refused) EXPECT_FALSE(g.purchase(r.parts, step)) << r.why;
    // The price itself is affordable here, so the refusal comes from the roll alone, and neither
    // payment nor apply may follow.
    EXPECT_FALSE(g.purchase(gold(10), {.roll = [] { return false; }, .apply = [&] { ++applied; }})) << "the roll";
    EXPECT_EQ(applied, 0);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(g.wallet(), before);
    EXPECT_EQ(gd.KILL_MONSTER[3], 10);
    EXPECT_EQ(gd.Skin_Have[4], 2);

    std::vector<std::string> steps;
    // Apart from the gold, each part uses up exactly what is held: 2 + 3 = 5 of material 7 and 10
    // of 10 kills.
    const std::array paid{gold(40), mat(2), mat(3), kills};
    // The roll still sees 100 gold, so it runs after the test but before the payment.
    ASSERT_TRUE(g.purchase(
        paid,
        {.roll = [&] { return steps.emplace_back("roll " + std::to_string(static_cast<int>(g.Now_Gold()))), true; },
         .apply = [&] { steps.push_back("apply"); },
         .save = GSM_Save::By_Apply}));
    EXPECT_EQ(steps, (std::vector<std::string>{"roll 100", "apply"}));
    EXPECT_EQ(g.Now_Gold(), 60);
    EXPECT_EQ(g.Now_Material(7), 0);
    EXPECT_EQ(gd.KILL_MONSTER[3], 0);
    EXPECT_EQ(saves, 1) << "an apply that does not save: the purchase saves";
    // The count rises from 1 to 2 and not to 3, so the purchase notices the save made inside the
    // apply. That save already holds the payment, 60 - 10 = 50.
    ASSERT_TRUE(g.purchase(gold(10), {.apply = [&] { g.PlayerData_Save(false); }, .save = GSM_Save::By_Apply}));
    EXPECT_EQ(saves, 2) << "the apply's save is the purchase's";
    EXPECT_EQ(at_save.Gold_New, 50);
}

// A mode's tickets as a part: short, or a mode outside 0..3, refuses; the
// exact count pays that mode's working copy and no other.
TEST_F(WalletPurchase, AModesTicketsArePaidLikeAnyPart) {
    gd.OccupationTicket = 0;
    gd.RaidTicket = 2;
    GameScript_GSM& g = make_gsm();
    const auto ticket = [](int mode, double n) {
        return GSM_Price{.in = GSM_Price::In::Ticket, .amount = n, .mode = mode};
    };
    const GSM_Wallet before = g.wallet();
    EXPECT_FALSE(g.purchase(ticket(0, 1), {})) << "no hunting ticket";
    EXPECT_FALSE(g.purchase(ticket(1, 3), {})) << "3 raid tickets of 2";
    // Modes 4 and -1 ask for 0 tickets, so only the mode number can be the reason for the refusal.
    EXPECT_FALSE(g.purchase(ticket(4, 0), {})) << "no mode 4";
    EXPECT_FALSE(g.purchase(ticket(-1, 0), {})) << "no mode -1";
    EXPECT_EQ(g.wallet(), before);
    EXPECT_EQ(saves, 0);
    // An empty step is a complete purchase: it pays and then saves once by itself.
    ASSERT_TRUE(g.purchase(ticket(1, 2), {}));
    EXPECT_EQ(g.RAIDTICKET, 0);
    EXPECT_EQ(g.OCCUPATION_TICKET, 0);
    EXPECT_EQ(saves, 1);
}

}  // namespace
