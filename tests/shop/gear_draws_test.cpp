// The stone and kind-18 draws on the real lobby: the pools' stars by roll,
// prices, gates and cool-downs, the pieces by roll and their grants, the
// draw level's experience, and the refusals made before anything is paid.

#include <gtest/gtest.h>

#include "combat/EffectManager.hpp"
#include "combat/Hub_Popups.hpp"
#include "progression/Draw_Eq_10X.hpp"
#include "rules/DataBaseScript.hpp"
#include "shop/Shop_Draws_Gear.hpp"
#include "tests/shop/shop2_fixture.hpp"

namespace {

using shop2_test::Shop;

// Checks the stone and kind-18 draws by what they take and what they leave. The tests open the
// lobby, then call the shared Shop_Draws_Gear object with set wallets, materials or draw levels,
// and script the random source where the exact result matters. Stones are counted as the sum of
// materials 25 to 29, so a draw of random stars can still be checked by its total. A paid draw
// leaves the popup gate closed, so tests reopen it between draws; otherwise a later refusal could
// come from the gate and not from the rule under test.
int stones(Shop& s) {
    int n = 0;
    for (int m = 25; m <= 29; ++m) n += s.gsm().Now_Material(m);
    return n;
}

// The rolls sit on both sides of each limit, and the limit itself belongs to the rarer star: in
// the premium pool 50 still gives 29 and 51 gives 28.
TEST(StoneDraws, EachPoolGivesItsStarsByTheRollOfTenThousand) {
    Shop s;
    s.open_with(0, 0.0);
    Shop_Draws_Gear& d = *Shop_Draws_Gear::instance;
    struct Case {
        int pool, roll, material;
    };
    const Case cases[] = {
        // premium: 50 and below star 5, to 350 star 4, to 1,850 star 3, to 5,850 star 2
        {1, 0, 29},
        {1, 50, 29},
        {1, 51, 28},
        {1, 350, 28},
        {1, 351, 27},
        {1, 1850, 27},
        {1, 1851, 26},
        {1, 5850, 26},
        {1, 5851, 25},
        {1, 9999, 25},
        // normal: 500 and below star 3, to 3,500 star 2; never 28 or 29
        {0, 0, 27},
        {0, 500, 27},
        {0, 501, 26},
        {0, 3500, 26},
        {0, 3501, 25},
        {0, 9999, 25},
    };
    for (const Case& c : cases) {
        // Read afresh for each case, because the stones pile up in one record and several cases
        // give the same material.
        const int before = s.gsm().Now_Material(c.material);
        s.rnd().script_ints({c.roll});
        ASSERT_TRUE(d.Get_Draw_Stone_With_Popup(0, c.pool, false));
        EXPECT_EQ(s.gsm().Now_Material(c.material), before + 1) << "pool " << c.pool << " roll " << c.roll;
    }
    // Size 0 gives one stone, while 3 is not a known size and has to be reported as a failure.
    EXPECT_FALSE(d.Get_Draw_Stone_With_Popup(3, 0, false));
}

TEST(StoneDraws, GemDrawsPayTheirPriceAndAddEveryStone) {
    Shop s;
    s.open_with(0, 0.0);
    Shop_Draws_Gear& d = *Shop_Draws_Gear::instance;
    // Pointers to the draw methods let one loop run every size through the same two presses, one
    // gem short and then with the exact price.
    struct Case {
        void (Shop_Draws_Gear::*draw)();
        int price, stones;
    };
    const Case cases[] = {{&Shop_Draws_Gear::BUY_STONE, d.STONE_PRICE, 1},
                          {&Shop_Draws_Gear::BUY_STONE_11X, d.STONE_PRICE_11X, 11},
                          {&Shop_Draws_Gear::BUY_STONE_55X, d.STONE_PRICE_55X, 55}};
    for (const Case& c : cases) {
        s.set_wallet(c.price - 1, 0.0);
        // Counted before the short press, so this one number serves both checks: unchanged after
        // the refusal, then up by the draw's size.
        const int before = stones(s);
        (d.*c.draw)();
        EXPECT_EQ(s.gsm().Now_Gem(), c.price - 1) << "short by one: nothing happens";
        EXPECT_EQ(stones(s), before);
        s.set_wallet(c.price, 0.0);
        (d.*c.draw)();
        EXPECT_EQ(s.gsm().Now_Gem(), 0);
        EXPECT_EQ(stones(s), before + c.stones);
        s.gate(true);  // as the popup does when it closes
    }
}

TEST(StoneDraws, GoldDrawsStartTheirCoolDownAndRefuseWhileItRuns) {
    Shop s;
    s.open_with(0, 0.0);
    Shop_Draws_Gear& d = *Shop_Draws_Gear::instance;
    struct Case {
        void (Shop_Draws_Gear::*draw)();
        int price, stones, slot;
        float seconds;
    };
    // The 10X method is paid at the 11X price and gives 11 stones. The slot is the index of the
    // draw's timer, a separate one for each size.
    const Case cases[] = {{&Shop_Draws_Gear::BUY_STONE_GOLD, d.STONE_PRICE_GOLD, 1, 8, 300.0f},
                          {&Shop_Draws_Gear::BUY_STONE_GOLD_10X, d.STONE_PRICE_GOLD_11X, 11, 9, 900.0f},
                          {&Shop_Draws_Gear::BUY_STONE_GOLD_220X, d.STONE_PRICE_GOLD_220X, 220, 10, 4800.0f}};
    for (const Case& c : cases) {
        const auto k = static_cast<std::size_t>(c.slot);
        // Twice the price, so after the first draw there is still enough gold for a second and its
        // refusal cannot be for lack of money.
        s.set_wallet(0, 2.0 * c.price);
        const int before = stones(s);
        // The normal pool only: every stone is 25, 26 or 27.
        const int top_before = s.gsm().Now_Material(28) + s.gsm().Now_Material(29);
        (d.*c.draw)();
        EXPECT_EQ(stones(s), before + c.stones);
        EXPECT_EQ(s.gsm().Now_Material(28) + s.gsm().Now_Material(29), top_before);
        EXPECT_DOUBLE_EQ(s.gsm().Now_Gold(), c.price);
        EXPECT_TRUE(s.timers().BuffBool[k]);
        // No frame runs between the draw and this check, so the timer still holds its full length.
        EXPECT_FLOAT_EQ(s.timers().TimeBuff[k], c.seconds);
        // With the gate open and the gold at hand, only the running cool-down is left to stop the
        // next press.
        s.gate(true);
        (d.*c.draw)();  // refused while its cool-down runs
        EXPECT_EQ(stones(s), before + c.stones);
        EXPECT_DOUBLE_EQ(s.gsm().Now_Gold(), c.price);
    }
}

TEST(StoneDraws, NoStoneDrawCountsQuestProgress) {
    Shop s;
    s.open_with(100000, 1e9);
    Shop_Draws_Gear& d = *Shop_Draws_Gear::instance;
    // Both quest values are taken before the first draw and compared after the last, so progress
    // added by any draw in between would show.
    const auto daily = s.record().Quest_Daily_Value;
    const auto guide = s.record().Fast_Quest_Now_Value;
    for (void (Shop_Draws_Gear::*draw)() : {&Shop_Draws_Gear::BUY_STONE, &Shop_Draws_Gear::BUY_STONE_11X,
                                            &Shop_Draws_Gear::BUY_STONE_GOLD, &Shop_Draws_Gear::BUY_STONE_FREE}) {
        // Each draw starts with an open gate, so none is skipped because of the one before it.
        s.gate(true);
        (d.*draw)();
    }
    d.Get_Stone_11x(1);
    EXPECT_EQ(s.record().Quest_Daily_Value, daily);
    EXPECT_EQ(s.record().Fast_Quest_Now_Value, guide);
    // The total of 25 proves that every draw really happened; without it, refused draws would also
    // leave the quests unchanged.
    EXPECT_EQ(stones(s), 1 + 11 + 1 + 1 + 11);
}

TEST(StoneDraws, TheTwoHundredTwentyPopupTakesOnlyTheMaterialNumbers) {
    Shop s;
    s.open_with(0, 0.0);
    Shop_Draws_Gear& d = *Shop_Draws_Gear::instance;
    // Exactly one price, enough for a single press.
    s.set_wallet(0, d.STONE_PRICE_GOLD_220X);
    d.BUY_STONE_GOLD_220X();
    eng::Node* popup = s.last_root(EffectManager::instance->UI_POPUP_DRAW_STONE_220x);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(stones(s), 220);
}

TEST(StoneDraws, TheGateStopsThePaidAndTheFreeSingleDrawButNotTheFreeEleven) {
    Shop s;
    // Far more gems and gold than the draws cost, so the closed gate is the only thing that can
    // refuse them.
    s.open_with(10000, 1e9);
    Shop_Draws_Gear& d = *Shop_Draws_Gear::instance;
    s.gate(false);
    d.BUY_STONE();
    d.BUY_STONE_GOLD();
    d.BUY_STONE_FREE();
    EXPECT_EQ(stones(s), 0);
    EXPECT_EQ(s.gsm().Now_Gem(), 10000);
    d.Get_Stone_11x(0);
    EXPECT_EQ(stones(s), 11);
    s.gate(true);
    d.BUY_STONE_FREE();
    // The eleven given while the gate was closed, plus one free stone once it is open.
    EXPECT_EQ(stones(s), 12);
    EXPECT_EQ(s.gsm().Now_Gem(), 10000) << "free draws cost nothing";
}

TEST(Kind18Draws, ThePieceIsTheDrawLevelPlusAnOffsetByTheRollOfAHundred) {
    Shop s;
    s.open_with(0, 0.0);
    DataBaseScript& book = *DataBaseScript::instance;
    struct Case {
        float roll;
        int offset;
    };
    // Each pair lies just below and exactly on a limit, and the limit belongs to the smaller
    // offset: 2.9 gives 6, 3.0 gives 5. At draw level 7, a roll of 9.0 gives piece 11.
    const Case cases[] = {{0.0f, 6},  {2.9f, 6},  {3.0f, 5},  {8.9f, 5},  {9.0f, 4},  {17.9f, 4},
                          {18.0f, 3}, {32.9f, 3}, {33.0f, 2}, {59.9f, 2}, {60.0f, 1}, {100.0f, 1}};
    // The bottom, a middle level and the cap, to show that the offset does not depend on the
    // level.
    for (int lv : {0, 7, 20}) {
        s.record().TB_DRAW_LV = lv;
        for (const Case& c : cases) {
            s.rnd().script_floats({c.roll});
            EXPECT_EQ(book.Get_Draw_TB_Index(), lv + c.offset) << "roll " << c.roll;
        }
    }
}

TEST(Kind18Draws, TheFirstCopyOwnsThePieceAndTheNextAreSpares) {
    Shop s;
    s.open_with(0, 0.0);
    Shop_Draws_Gear& d = *Shop_Draws_Gear::instance;
    // All three rolls give piece 1: the first sets its owned flag and the other two raise the
    // spare count, so three draws read as a count of 2.
    for (int i = 0; i < 3; ++i) {
        s.rnd().script_floats({70.0f});  // offset 1: piece 1 at level 0
        d.Get_Eq_TB_1x();
    }
    EXPECT_TRUE(s.record().Eq_13_Tb_Bool[1]);
    EXPECT_EQ(s.record().Eq_13_Tb_Have[1], 2);
    EXPECT_FALSE(s.record().Eq_13_Tb_Book[1]) << "a draw never touches the book";
    // The one-piece popup names the piece with count 0.
    eng::Node* popup = s.last_root(EffectManager::instance->UI_POPUP_DRAW_1x);
    ASSERT_NE(popup, nullptr);
    const UI_Eq_Draw* cell = popup->get<UI_Eq_Draw>();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Eq_Type, 18);
    EXPECT_EQ(cell->Eq_Index, 1);
    EXPECT_EQ(cell->Eq_Numb, 0);
}

TEST(Kind18Draws, TheDrawLevelNeedsFiftyTimesTheNextLevelSquaredAndRisesOnceADraw) {
    Shop s;
    s.open_with(0, 0.0);
    const DataBaseScript& book = *DataBaseScript::instance;
    // The need at level 5 is 50 times 6 squared, 1,800; at level 19 it is 50 times 20 squared,
    // 20,000.
    const std::pair<int, int> need[] = {{0, 50}, {1, 200}, {2, 450}, {5, 1800}, {10, 6050}, {19, 20000}};
    for (const auto& [lv, exp] : need) EXPECT_EQ(book.Need_Exp_DRAW_TB(lv), exp) << "level " << lv;
    Shop_Draws_Gear& d = *Shop_Draws_Gear::instance;
    struct Case {
        int lv, exp, draws, lv_after, exp_after;
    };
    // What is left after the need is carried over: 19,990 and 55 make 20,045, and taking 20,000
    // leaves 45.
    const Case cases[] = {
        {0, 0, 55, 1, 5},         // passes 50 once, not twice
        {0, 49, 1, 1, 0},         // exactly the need
        {1, 0, 11, 1, 11},        // short
        {19, 19990, 55, 20, 45},  // to the cap
        {20, 0, 55, 20, 0},       // at the cap nothing is counted
    };
    for (const Case& c : cases) {
        // Level and experience are both set for each case, so nothing carries over from the case
        // before.
        s.record().TB_DRAW_LV = c.lv;
        s.record().TB_DRAW_EXP = c.exp;
        d.Check_Lvup_Draw_Lv(c.draws);
        EXPECT_EQ(s.record().TB_DRAW_LV, c.lv_after) << "from level " << c.lv;
        EXPECT_EQ(s.record().TB_DRAW_EXP, c.exp_after) << "from level " << c.lv;
    }
}

TEST(Kind18Draws, PricesGatesAndUnknownTypes) {
    Shop s;
    s.open_with(0, 0.0);
    Shop_Draws_Gear& d = *Shop_Draws_Gear::instance;
    // Types 1, 2 and 3 draw 1, 11 and 55 pieces. In gems, eleven cost as much as ten singles; in
    // material 29, each piece costs 10 at every size.
    EXPECT_EQ(d.Price_TB_Draw[1], 50);
    EXPECT_EQ(d.Price_TB_Draw[2], 500);
    EXPECT_EQ(d.Price_TB_Draw[3], 2500);
    EXPECT_EQ(d.Price_TB_Draw_Mat[1], 10);
    EXPECT_EQ(d.Price_TB_Draw_Mat[2], 110);
    EXPECT_EQ(d.Price_TB_Draw_Mat[3], 550);
    // The labels and the dimming of what the player cannot pay.
    s.set_material(29, 10);
    d.SetUI_Draw_UI_Tb();
    const eng::World& w = *s.world;
    EXPECT_EQ(Shop::text(d.Label_Price_TB[3].get(w)), "2,500");
    EXPECT_EQ(Shop::text(d.Label_Price_TB_MAT[2].get(w)), "110");
    EXPECT_FLOAT_EQ(Shop::alpha(d.Sprite_Buy_TB[1].get(w)), 0.5f);
    EXPECT_FLOAT_EQ(Shop::alpha(d.Sprite_Buy_TB_MAT[1].get(w)), 1.0f);
    EXPECT_FLOAT_EQ(Shop::alpha(d.Sprite_Buy_TB_MAT[2].get(w)), 0.5f);
    // 55 for exactly 2,500 gems; the level's experience counts the 55 pieces.
    s.set_wallet(2500, 0.0);
    // The 55 pieces pass the need of 50 at level 0, which leaves level 1 and 5 experience.
    d.tobuy_tb_gem(3);
    EXPECT_EQ(s.gsm().Now_Gem(), 0);
    EXPECT_EQ(s.record().TB_DRAW_LV, 1);
    EXPECT_EQ(s.record().TB_DRAW_EXP, 5);
    auto* popup = s.last_root(EffectManager::instance->UI_POPUP_DRAW_55x);
    ASSERT_NE(popup, nullptr);
    const Draw_Eq_10X* cells = popup->get<Draw_Eq_10X>();
    ASSERT_NE(cells, nullptr);
    int owned = 0;
    // The owned flag stands for the first copy and the count for the spares, so only their sum
    // gives the number of pieces received.
    for (int n = 1; n < 100; ++n) owned += (s.record().Eq_13_Tb_Bool[n] ? 1 : 0) + s.record().Eq_13_Tb_Have[n];
    EXPECT_EQ(owned, 55);
    for (int i = 0; i < 55; ++i) {
        EXPECT_EQ(cells->EQ_TYPE[i], 18);
        EXPECT_GE(cells->EQ_INDEX[i], 1);  // rolled at level 0, before the level rose
        EXPECT_LE(cells->EQ_INDEX[i], 6);
        EXPECT_EQ(cells->EQ_NUMB[i], 0);
    }
    s.gate(true);
    // 549 of material 29 is one short of the 55 material draw.
    s.set_material(29, 549);
    d.tobuy_tb_mat(3);
    EXPECT_EQ(s.gsm().Now_Material(29), 549);
    EXPECT_EQ(s.record().TB_DRAW_EXP, 5);
    s.set_material(29, 550);
    d.tobuy_tb_mat(3);
    EXPECT_EQ(s.gsm().Now_Material(29), 0);
    // 5 and 55 make 60, short of the 200 that level 1 needs, so the level stays.
    EXPECT_EQ(s.record().TB_DRAW_EXP, 60);
    s.gate(true);
    // An unknown type is refused before paying, for gems and for material 29.
    s.set_wallet(10000, 0.0);
    s.set_material(29, 1000);
    for (int type : {0, 4, -1}) {
        // Reopened for each type, so the gate cannot be what stops the draw; gems, material and
        // experience must all stay as they were.
        s.gate(true);
        d.tobuy_tb_gem(type);
        d.tobuy_tb_mat(type);
        d.toget_tb_free(type);
    }
    EXPECT_EQ(s.gsm().Now_Gem(), 10000);
    EXPECT_EQ(s.gsm().Now_Material(29), 1000);
    EXPECT_EQ(s.record().TB_DRAW_EXP, 60);
    // The click sounds before the price is tested: a press with too few gems still clicks.
    s.set_wallet(0, 0.0);
    s.gate(true);
    // Plays are compared as a difference, since earlier draws in this test may have made sounds
    // too.
    const std::uint64_t before = s.plays();
    d.tobuy_tb_gem(1);
    EXPECT_EQ(s.plays(), before + 1);
    EXPECT_EQ(s.record().TB_DRAW_EXP, 60);
    // The gate stops the paid draws, not the video gifts.
    s.set_wallet(10000, 0.0);
    s.gate(false);
    d.tobuy_tb_gem(1);
    d.tobuy_tb_mat(1);
    EXPECT_EQ(s.gsm().Now_Gem(), 10000);
    EXPECT_EQ(s.gsm().Now_Material(29), 1000);
    d.toget_tb_free(2);
    // The free eleven still count as experience: 60 and 11 make 71.
    EXPECT_EQ(s.record().TB_DRAW_EXP, 71);
}

TEST(Kind18Draws, AtTheCapTheDrawStillRollsTwentyOneToTwentySix) {
    Shop s;
    s.open_with(0, 0.0);
    // The cap stops the level from rising but not the rolls: offsets 1 to 6 on level 20 give
    // pieces 21 to 26.
    s.record().TB_DRAW_LV = 20;
    Shop_Draws_Gear::instance->toget_tb_free(3);
    int pieces = 0;
    for (int n = 1; n < 100; ++n) {
        // First copy and spares together, so the sum over all pieces must come to the 55 drawn.
        const int got = (s.record().Eq_13_Tb_Bool[n] ? 1 : 0) + s.record().Eq_13_Tb_Have[n];
        if (got > 0) {
            EXPECT_TRUE(n >= 21 && n <= 26) << "piece " << n;
        }
        pieces += got;
    }
    EXPECT_EQ(pieces, 55);
    EXPECT_EQ(s.record().TB_DRAW_LV, 20);
    // Experience is not saved up at the cap, so it stays at zero after 55 pieces.
    EXPECT_EQ(s.record().TB_DRAW_EXP, 0);
}

TEST(Kind18Draws, ADrawLevelPastTheLadderIsRefusedBeforePaying) {
    Shop s;
    // 1,000 gems are well above the price of 50, so only the draw level can be the reason for the
    // refusal.
    s.open_with(1000, 0.0);
    s.record().TB_DRAW_LV = DataBaseScript::instance->MAX_TB_INDEX;  // would roll past the last piece
    Shop_Draws_Gear::instance->tobuy_tb_gem(1);
    EXPECT_EQ(s.gsm().Now_Gem(), 1000);
}

}  // namespace
