// The accessory draws on the real lobby: each family's prices and labels,
// the price test, the picks below the maximum, the refusal of a draw that
// would pass a maximum, and the locked look of a complete family.

#include <gtest/gtest.h>

#include "combat/EffectManager.hpp"
#include "progression/Draw_Eq_10X.hpp"
#include "rules/DataBaseScript.hpp"
#include "shop/GameScript_Accessories.hpp"
#include "tests/shop/shop2_fixture.hpp"

namespace {

using shop2_test::Shop;

// One accessory family reduced to what a draw test needs. The two draw calls are held as member
// pointers, so the same steps can run over all three families, and `price` is that of one draw:
// the eleven draw costs ten times as much.
struct Family {
    int code;
    // The family's members are numbered first to first + count - 1 in Accessories_Lv, and the
    // loops below rely on that range.
    int first, count;
    void (GameScript_Accessories::*one)();
    void (GameScript_Accessories::*eleven)();
    bool gems;
    double price;
};

// Reads the family sizes through DataBaseScript::instance, so the tests open their lobby before
// calling it.
std::vector<Family> families() {
    const DataBaseScript& b = *DataBaseScript::instance;
    return {{0, 1, b.MAX_ACCESSORIES_NUMB, &GameScript_Accessories::buy_access, &GameScript_Accessories::buy_access_11x,
             true, 200.0},
            {1, 50, b.MAX_ACCESSORIES_NUMB_JEWEL, &GameScript_Accessories::buy_access_manual,
             &GameScript_Accessories::buy_access_manual_11x, false, 20'000'000.0},
            {2, 70, b.MAX_ACCESSORIES_NUMB_SOULSTONE, &GameScript_Accessories::buy_access_soulstone,
             &GameScript_Accessories::buy_access_soulstone_11x, false, 1'000'000'000.0}};
}

// Adds up the saved levels of the family. A draw raises one member by one level, so the difference
// between two calls is the number of draws that landed.
int levels(Shop& s, const Family& f) {
    int n = 0;
    for (int a = f.first; a < f.first + f.count; ++a) n += s.record().Accessories_Lv[a];
    return n;
}

// Sets both currencies at once and leaves the other at zero, so a draw that looked at the wrong
// one could not pay.
void fund(Shop& s, const Family& f, double amount) {
    if (f.gems) {
        s.set_wallet(static_cast<int>(amount), 0.0);
    } else {
        s.set_wallet(0, amount);
    }
}

// Must pick the same currency as fund, or the checks on what was paid would read the side that was
// set to zero.
double held(Shop& s, const Family& f) { return f.gems ? s.gsm().Now_Gem() : s.gsm().Now_Gold(); }

TEST(AccessoryDraws, EachFamilysPricesAndTheirLabels) {
    Shop s;
    s.open_with(0, 0.0);
    s.show_menu(GameScript_UI::MENU_SHOP);
    GameScript_Accessories& a = *GameScript_Accessories::instance;
    EXPECT_EQ(a.Price_Draw_Accessorie[0], 200);
    EXPECT_EQ(a.Price_Draw_Accessorie[1], 2000);
    EXPECT_EQ(a.Price_Draw_Manual[0], 20'000'000);
    EXPECT_EQ(a.Price_Draw_Manual[1], 200'000'000);
    EXPECT_DOUBLE_EQ(a.Price_Draw_Soulstone[0], 1e9);
    EXPECT_DOUBLE_EQ(a.Price_Draw_Soulstone[1], 1e10);
    const eng::World& w = *s.world;
    // Commas group the digits up to 20,000,000, while 200,000,000 is written in millions as 200M.
    // From there the millions get the commas: 1e10 reads 10,000M.
    EXPECT_EQ(Shop::text(a.Label_Price_Accessories[0].get(w)), "200");
    EXPECT_EQ(Shop::text(a.Label_Price_Accessories[1].get(w)), "2,000");
    EXPECT_EQ(Shop::text(a.Label_Price_Manual[0].get(w)), "20,000,000");
    EXPECT_EQ(Shop::text(a.Label_Price_Manual[1].get(w)), "200M");
    EXPECT_EQ(Shop::text(a.Label_Price_Soulstone[0].get(w)), "1,000M");
    EXPECT_EQ(Shop::text(a.Label_Price_Soulstone[1].get(w)), "10,000M");
    // Short of a price: that button at half alpha; it still presses.
    // The panel compares the saved gems: the save refreshes it.
    s.set_wallet(200, 0.0);
    s.gsm().PlayerData_Save(false);
    // 200 gems are exactly the single price, so that button stays lit. The eleven draw needs
    // 2,000, and the manual draw needs gold, of which there is none.
    EXPECT_FLOAT_EQ(Shop::alpha(a.Sprite_Btn_Accessories[0].get(w)), 1.0f);
    EXPECT_FLOAT_EQ(Shop::alpha(a.Sprite_Btn_Accessories[1].get(w)), 0.5f);
    EXPECT_FLOAT_EQ(Shop::alpha(a.Sprite_Btn_Manual[0].get(w)), 0.5f);
}

TEST(AccessoryDraws, ExactlyThePriceDrawsOneShortDoesNothing) {
    Shop s;
    s.open_with(0, 0.0);
    GameScript_Accessories& a = *GameScript_Accessories::instance;
    for (const Family& f : families()) {
        for (int count : {1, 11}) {
            // Eleven draws for the price of ten: for the gem family 200 x 10 = 2,000 gems must add
            // 11 levels.
            const double price = count == 1 ? f.price : f.price * 10.0;
            // Taken anew each round, since the levels won by the single draw are still there when
            // the eleven draw is tried.
            const int before = levels(s, f);
            fund(s, f, price - 1.0);
            (a.*(count == 1 ? f.one : f.eleven))();
            EXPECT_EQ(levels(s, f), before) << "family " << f.code;
            EXPECT_DOUBLE_EQ(held(s, f), price - 1.0);
            fund(s, f, price);
            (a.*(count == 1 ? f.one : f.eleven))();
            EXPECT_EQ(levels(s, f), before + count) << "family " << f.code;
            EXPECT_DOUBLE_EQ(held(s, f), 0.0);
            // Opens the gate again for the next round. While it is closed a draw does nothing, and
            // the expected rise in levels would not come.
            s.gate(true);
        }
    }
}

TEST(AccessoryDraws, ElevenPicksInDrawOrderNeverPassAMaximum) {
    Shop s;
    s.open_with(0, 0.0);
    GameScript_Accessories& a = *GameScript_Accessories::instance;
    const DataBaseScript& book = *DataBaseScript::instance;
    // Member 2 at its maximum, member 3 one short: the first try of each pick
    // asks for one of them.
    s.record().Accessories_Lv[2] = book.Get_Max_Lv_Accessories(2);
    s.record().Accessories_Lv[3] = book.Get_Max_Lv_Accessories(3) - 1;
    // Two numbers are all that is scripted. The checks on the other cells therefore ask just what
    // must hold whichever members are picked.
    s.rnd().script_ints({2, 3});
    s.set_wallet(2000, 0.0);
    a.buy_access_11x();
    EXPECT_EQ(s.record().Accessories_Lv[2], book.Get_Max_Lv_Accessories(2));
    EXPECT_EQ(s.record().Accessories_Lv[3], book.Get_Max_Lv_Accessories(3));
    eng::Node* popup = s.last_root(EffectManager::instance->UI_POPUP_DRAW_11x);
    ASSERT_NE(popup, nullptr);
    const Draw_Eq_10X* cells = popup->get<Draw_Eq_10X>();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->EQ_INDEX[0], 3) << "the first pick skips the member at its maximum";
    int raised = 0;
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(cells->EQ_TYPE[i], 15);
        EXPECT_EQ(cells->EQ_NUMB[i], 1);
        // Member 2 started with no level left, so no cell may name it, not even the first, whose
        // scripted try asked for it.
        EXPECT_NE(cells->EQ_INDEX[i], 2);
        raised += cells->EQ_INDEX[i] == 3 ? 1 : 0;
    }
    EXPECT_EQ(raised, 1) << "member 3 reached its maximum within the draw and was not picked again";
}

TEST(AccessoryDraws, ADrawWithTooFewLevelUpsLeftIsRefusedBeforePaying) {
    Shop s;
    s.open_with(0, 0.0);
    s.show_menu(GameScript_UI::MENU_SHOP);
    GameScript_Accessories& a = *GameScript_Accessories::instance;
    const DataBaseScript& book = *DataBaseScript::instance;
    for (const Family& f : families()) {
        // Ten level-ups left in the family, all on its last member.
        for (int n = f.first; n < f.first + f.count; ++n) s.record().Accessories_Lv[n] = book.Get_Max_Lv_Accessories(n);
        const int last = f.first + f.count - 1;
        s.record().Accessories_Lv[last] -= 10;
        // The room left is the sum of what the members lack: all are full but the last, which
        // lacks 10, one fewer than an eleven draw needs.
        EXPECT_EQ(GameScript_Accessories::Levels_Left(s.record(), f.code), 10);
        // The full price is in the wallet, so the refusal can come from the missing room alone.
        fund(s, f, f.price * 10.0);
        (a.*f.eleven)();
        EXPECT_DOUBLE_EQ(held(s, f), f.price * 10.0) << "family " << f.code << ": eleven of ten refused";
        EXPECT_EQ(s.record().Accessories_Lv[last], book.Get_Max_Lv_Accessories(last) - 10);
        // Paid for but refused: after the save the eleven draw's button is
        // dimmed, the single one lit.
        s.gsm().PlayerData_Save(false);
        // Index 0 of the chosen array is the single draw's button and index 1 the eleven draw's.
        const auto& sprites = f.code == 0   ? a.Sprite_Btn_Accessories
                              : f.code == 1 ? a.Sprite_Btn_Manual
                                            : a.Sprite_Btn_Soulstone;
        EXPECT_FLOAT_EQ(Shop::alpha(sprites[0].get(*s.world)), 1.0f) << "family " << f.code;
        // The wallet still holds the whole price of eleven, so this button is dim for want of
        // levels, not of money.
        EXPECT_FLOAT_EQ(Shop::alpha(sprites[1].get(*s.world)), 0.5f) << "family " << f.code;
        // Ten single draws bring the family to complete; the save shows the locked look.
        for (int i = 0; i < 10; ++i) {
            // Needed before each draw of the run, not just once, because a closed gate would
            // swallow the press and leave the level short.
            s.gate(true);
            (a.*f.one)();
        }
        // The other members are full, so all ten picks must land on the last one, wherever their
        // first try falls.
        EXPECT_EQ(s.record().Accessories_Lv[last], book.Get_Max_Lv_Accessories(last));
        // Ten single draws cost ten prices, just what was funded for the refused eleven draw, so
        // the wallet ends at zero.
        EXPECT_DOUBLE_EQ(held(s, f), 0.0);
        // A complete family draws nothing and charges nothing.
        s.gate(true);
        // Funds one price exactly, so that being complete is the sole ground for refusing.
        fund(s, f, f.price);
        (a.*f.one)();
        EXPECT_DOUBLE_EQ(held(s, f), f.price);
        EXPECT_EQ(s.record().Accessories_Lv[last], book.Get_Max_Lv_Accessories(last));
    }
    const eng::World& w = *s.world;
    // Checked after the loop, because the three families are filled one after another and are
    // complete together at its end.
    EXPECT_TRUE(a.BOOL_MAX_ACCESS && a.BOOL_MAX_Manual && a.BOOL_MAX_Soulstone);
    for (const NodeRef* open : {&a.BTN_DRAW_ACCESSORIES, &a.BTN_DRAW_Manual, &a.BTN_DRAW_Soulstone}) {
        EXPECT_FALSE(s.active_self(*open));
    }
    for (const NodeRef* locked :
         {&a.BTN_DRAW_ACCESSORIES_LOCKED, &a.BTN_DRAW_Manual_LOCKED, &a.BTN_DRAW_Soulstone_LOCKED}) {
        EXPECT_TRUE(s.active_self(*locked));
    }
    (void)w;
}

TEST(AccessoryDraws, TheClosedGateStopsEveryDraw) {
    Shop s;
    // Enough for all six draws: they would cost 2,200 gems and 11,220,000,000 gold. The closed
    // gate is thus the one thing that can stop them.
    s.open_with(100000, 1e12);
    GameScript_Accessories& a = *GameScript_Accessories::instance;
    s.gate(false);
    for (const Family& f : families()) {
        (a.*f.one)();
        (a.*f.eleven)();
        EXPECT_EQ(levels(s, f), 0);
    }
    EXPECT_EQ(s.gsm().Now_Gem(), 100000);
}

}  // namespace
