// The blueprint panel on the real lobby: the white paper's star by the roll
// of 0..9,999, the star-up roll, the weapon unlocked or the paper given back,
// the tenfold results, prices, labels and the free papers of the videos;
// and the table check that keeps every paper star drawable.

#include <gtest/gtest.h>

#include "data/DataTableManager.hpp"
#include "progression/Draw_Blueprint.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleBoot.hpp"
#include "shop/GameScript_UI_Blueprint.hpp"
#include "tests/shop/shop2_fixture.hpp"

namespace {

using shop2_test::Shop;

// The material number of the paper of a star: star 1 is material 30 and star 5 is material 34.
int paper(int star) { return 29 + star; }

// The popup's "great" mark is shown.
bool great(Shop& s, eng::Node* popup) {
    // False also when the popup, its component or the mark is missing, so a caller that expects
    // false has to assert the popup first.
    const auto* d = popup != nullptr ? popup->get<Draw_Blueprint>() : nullptr;
    eng::Node* g = d != nullptr ? d->GREAT_SUCCESS.get(*s.world) : nullptr;
    return g != nullptr && g->active_self();
}

TEST(BlueprintDraws, ThePapersStarByTheRoll) {
    Shop s;
    s.open_with(0, 0.0);
    GameScript_UI_Blueprint& bp = *GameScript_UI_Blueprint::instance;
    // Both ends of each band: 0..200 gives star 5, 201..1000 star 4, 1001..3000 star 3, 3001..6000
    // star 2 and the rest star 1. Of 10,000 rolls that is 201, 800, 2,000, 3,000 and 3,999.
    const std::pair<int, int> cases[] = {{0, 5},    {200, 5},  {201, 4},  {1000, 4}, {1001, 3},
                                         {3000, 3}, {3001, 2}, {6000, 2}, {6001, 1}, {9999, 1}};
    for (const auto& [roll, star] : cases) {
        // Two cases share each star and the papers pile up in one lobby, so the count is compared
        // with its value just before the draw.
        const int before = s.gsm().Now_Material(paper(star));
        s.rnd().script_ints({roll});
        bp.toget_whitepaper_free(1);
        EXPECT_EQ(s.gsm().Now_Material(paper(star)), before + 1) << "roll " << roll;
        // Star 3 and up shows "Great_On".
        eng::Node* popup = s.last_root(bp.OB_BP_BUY);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(great(s, popup), star > 2) << "roll " << roll;
    }
}

TEST(BlueprintDraws, PapersForGemsAndForVideosTheLatterWhateverTheGate) {
    Shop s;
    s.open_with(0, 0.0);
    GameScript_UI_Blueprint& bp = *GameScript_UI_Blueprint::instance;
    // Sums over all five stars, because the rolls are not scripted here and the star of each paper
    // is left to chance.
    auto papers = [&] {
        int n = 0;
        for (int st = 1; st <= 5; ++st) n += s.gsm().Now_Material(paper(st));
        return n;
    };
    s.set_wallet(bp.buy_price_white_paper - 1, 0.0);
    bp.buy_whitepaper();
    EXPECT_EQ(papers(), 0);
    s.set_wallet(bp.buy_price_white_paper_10x, 0.0);
    bp.buy_whitepaper_10x();
    EXPECT_EQ(papers(), 10);
    EXPECT_EQ(s.gsm().Now_Gem(), 0);
    s.gate(false);
    // The price is in the wallet again, so the closed gate must be what refuses.
    s.set_wallet(bp.buy_price_white_paper, 0.0);
    bp.buy_whitepaper();
    EXPECT_EQ(papers(), 10) << "the gate stops a bought paper";
    // The argument picks the size of the gift: 2 gives ten papers, 1 gives one and 7 gives
    // nothing. With the ten bought above that makes 21, all while the gate is closed.
    bp.toget_whitepaper_free(2);
    bp.toget_whitepaper_free(1);
    bp.toget_whitepaper_free(7);
    EXPECT_EQ(papers(), 21) << "ten, one and none";
}

TEST(BlueprintDraws, AStarOneDrawThatRisesAndHitsAKnownWeaponGivesAStarTwoPaper) {
    Shop s;
    s.open_with(0, 0.0);
    GameScript_UI_Blueprint& bp = *GameScript_UI_Blueprint::instance;
    // Holds exactly the price of one draw, so star 1 papers must end at zero and a paper given
    // back at the wrong star would show.
    s.set_material(paper(1), bp.buy_one_price);
    s.record().Unlock_Weapon[11] = true;  // weapon 11 is of star 2
    s.rnd().script_ints({70, 11});        // 70 of 0..100 raises star 1; the pick is weapon 11
    bp.buy_blueprint(1);
    EXPECT_EQ(s.gsm().Now_Material(paper(1)), 0);
    // The paper given back has the star reached by the roll, 2, not the star that was paid with.
    EXPECT_EQ(s.gsm().Now_Material(paper(2)), 1);
    eng::Node* popup = s.last_root(bp.OB_BP_BUY);
    ASSERT_NE(popup, nullptr);
    // Here the mark shows at star 2, whereas a white paper needs star 3 for it.
    EXPECT_TRUE(great(s, popup));
}

TEST(BlueprintDraws, StarUpOddsByPaperStar) {
    Shop s;
    s.open_with(0, 0.0);
    DataBaseScript& book = *DataBaseScript::instance;
    struct Case {
        int star, roll, rose;
    };
    // The last roll that rises and the first that does not, for stars 1 to 4: a roll of at most
    // 70, 30, 15 or 6 rises. Star 5 stays even on a 0, and so does 9, a star outside the range,
    // which comes back unchanged.
    const Case cases[] = {{1, 70, 1}, {1, 71, 0}, {2, 30, 1}, {2, 31, 0},  {3, 15, 1}, {3, 16, 0},
                          {4, 6, 1},  {4, 7, 0},  {5, 0, 0},  {5, 100, 0}, {9, 0, 0}};
    for (const Case& c : cases) {
        s.rnd().script_ints({c.roll});
        const std::vector<int> r = book.Get_Star_Draw_Blueprint(c.star);
        // The first value tells whether the star rose, the second is the star to draw with: star 1
        // with a roll of 70 gives 1 and 2.
        EXPECT_EQ(r[0], c.rose) << "star " << c.star << " roll " << c.roll;
        EXPECT_EQ(r[1], c.star + c.rose);
    }
}

TEST(BlueprintDraws, TheTenfoldDrawUnlocksOnceAndGivesAPaperBackTheSecondTime) {
    Shop s;
    s.open_with(0, 0.0);
    GameScript_UI_Blueprint& bp = *GameScript_UI_Blueprint::instance;
    s.set_material(paper(5), bp.buy_ten_price);
    // Star 5 never rises; each pick's first try takes weapon 41 (star 5) twice, then 42.
    std::vector<int> rolls;
    // Each draw takes two numbers in this order, the star-up roll and then the weapon. Star 5 uses
    // up its roll although it cannot rise, so leaving the zeros out would shift all the picks.
    for (int w : {41, 41, 42, 43, 44, 45, 46, 42, 43, 44}) {
        rolls.push_back(0);  // the star-up roll
        rolls.push_back(w);
    }
    s.rnd().script_ints(rolls);
    bp.buy_blueprint_10x(5);
    for (int w = 41; w <= 46; ++w) EXPECT_TRUE(s.record().Unlock_Weapon[w]) << w;
    // A 1 marks a weapon already unlocked when it was picked, by an earlier draw of the same ten
    // too: the second 41, then the second 42, 43 and 44.
    const int first_on[10] = {0, 1, 0, 0, 0, 0, 0, 1, 1, 1};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(bp.First_on[i], first_on[i]) << i;
        EXPECT_EQ(bp.Great_On[i], 0);
    }
    EXPECT_EQ(bp.Bp_Index[0], 41);
    EXPECT_EQ(bp.Bp_Index[1], 41);
    // The price is gone in full, and the four repeated picks gave back one star 5 paper each.
    EXPECT_EQ(s.gsm().Now_Material(paper(5)), 4) << "only the papers given back remain";
}

TEST(BlueprintDraws, TooFewPapersOrTheClosedGateChangeNothing) {
    Shop s;
    s.open_with(0, 0.0);
    GameScript_UI_Blueprint& bp = *GameScript_UI_Blueprint::instance;
    // One paper short of the tenfold price, which must leave the count as it is rather than draw
    // fewer times.
    s.set_material(paper(3), bp.buy_ten_price - 1);
    bp.buy_blueprint_10x(3);
    EXPECT_EQ(s.gsm().Now_Material(paper(3)), bp.buy_ten_price - 1);
    s.gate(false);
    bp.buy_blueprint(3);
    EXPECT_EQ(s.gsm().Now_Material(paper(3)), bp.buy_ten_price - 1);
    s.gate(true);
    // The stars just outside 1..5 must be ignored, although the gate is open again.
    bp.buy_blueprint(0);
    bp.buy_blueprint(6);
    EXPECT_EQ(s.gsm().Now_Material(paper(3)), bp.buy_ten_price - 1);
}

TEST(BlueprintDraws, TheLabelsReadPriceAndPapersHeldAndDimWhenShort) {
    Shop s;
    s.open_with(0, 0.0);
    GameScript_UI_Blueprint& bp = *GameScript_UI_Blueprint::instance;
    s.set_material(paper(2), 3);
    s.set_material(paper(4), bp.buy_ten_price);
    bp.Check_UI_Btn_Blueprint();
    const eng::World& w = *s.world;
    // The arrays are indexed by star - 1, so star 2 is at index 1. The number in brackets is the
    // papers held, not the draws they would pay for.
    EXPECT_EQ(Shop::text(bp.Label_Buy_Blueprint[1].get(w)), std::to_string(bp.buy_one_price) + "(3)");
    EXPECT_EQ(Shop::text(bp.Label_Buy_Blueprint_10x[1].get(w)), std::to_string(bp.buy_ten_price) + "(3)");
    // Three papers do not reach the price of a single draw. A dimmed button is at 0.3 here, not at
    // the 0.5 of the accessory buttons.
    EXPECT_FLOAT_EQ(Shop::alpha(bp.Sprite_Btn_Buy_Blueprint[1].get(w)), 0.3f);
    EXPECT_FLOAT_EQ(Shop::alpha(bp.Sprite_Btn_Buy_Blueprint[3].get(w)), 1.0f);
    EXPECT_FLOAT_EQ(Shop::alpha(bp.Sprite_Btn_Buy_Blueprint_10x[3].get(w)), 1.0f);
    EXPECT_EQ(bp.mat_index[0], 30);
    EXPECT_EQ(bp.mat_index[4], 34);
    EXPECT_EQ(bp.mat_numb[1], 3);
}

TEST(BlueprintTables, EveryPaperStarNeedsAWeaponAmongTheDrawnNumbers) {
    Shop s;
    s.open_with(0, 0.0);
    const DataTableManager& shipped = *DataTableManager::Instance;
    // An empty text means the table passed; otherwise the text names what is wrong.
    EXPECT_EQ(rules_boot::check_blueprint_stars(shipped, DataBaseScript::instance->MAX_WEAPON_INDEX), "");
    // Weapons 1..40 hold no star 5: a star-5 draw could only fall back to another star.
    EXPECT_EQ(rules_boot::check_blueprint_stars(shipped, 40), "no weapon of star 5 among 1..40");
    // Finds the first number without a row, counting from 1. Taken as the upper limit, it leaves a
    // range whose last number alone has no row, so the expected message is known whatever the size
    // of the shipped table.
    int missing = 1;
    while (shipped.refWeapons.try_get(missing) != nullptr) ++missing;
    EXPECT_EQ(rules_boot::check_blueprint_stars(shipped, missing), "weapon " + std::to_string(missing) + " has no row");
}

}  // namespace
