// Draws and the pre-rolled pool: scripted rolls at each boundary, seeded
// runs for the stated odds, and the pool across a save and a reload.

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/GameDataJson.hpp"
#include "fixture.hpp"
#include "rules/Random_Manager.hpp"

namespace {

class Draws : public fixture::Rules {
protected:
    Random_Manager pool{db};

    // Skins 1..23: stars 1 (1..10), 2 (11..16), 3 (17..20), 4 (21, 22), 5 (23).
    void add_skins() {
        for (int s = 1; s <= 23; ++s) add_skin(s, s <= 10 ? 1 : s <= 16 ? 2 : s <= 20 ? 3 : s <= 22 ? 4 : 5);
    }
    // Puts the next pool numbers in place (a filled pool, index at 0).
    void set_pool(std::initializer_list<float> next) {
        for (float& v : gd.Random_Numb) v = 50.0f;
        std::size_t i = 0;
        for (float v : next) gd.Random_Numb[i++] = v;
        gd.Random_Numb_Num = 0;
    }
    template <class F>
    std::map<int, double> shares(int n, F draw) {
        std::map<int, double> count;
        for (int i = 0; i < n; ++i) count[draw()] += 1.0;
        for (auto& [k, v] : count) v /= n;
        return count;
    }
};

TEST_F(Draws, PoolFirstNumberFillsAndIsNeverZero) {
    // A new game's pool is empty; entry 0 is rolled again from 0.01 up.
    std::vector<float> fill(100, 0.0f);
    fill.push_back(42.0f);
    random.script_floats(fill);
    EXPECT_FLOAT_EQ(pool.Get_Random_Number(), 42.0f);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(gd.Random_Numb_Num, 1);
}

TEST_F(Draws, PoolRefillsAndSavesRightAfterItsHundredthNumber) {
    const float first = pool.Get_Random_Number();
    EXPECT_GT(first, 0.0f);
    EXPECT_EQ(saves, 1);
    const std::array<float, 100> filled = gd.Random_Numb;
    EXPECT_EQ(first, filled[0]);
    for (int i = 1; i < 100; ++i) EXPECT_EQ(pool.Get_Random_Number(), filled[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(saves, 2);  // refilled after the 100th
    EXPECT_EQ(gd.Random_Numb_Num, 0);
    EXPECT_NE(gd.Random_Numb, filled);
    const float next = gd.Random_Numb[0];
    EXPECT_EQ(pool.Get_Random_Number(), next);
}

TEST_F(Draws, PoolPositionOutsideThePoolRefillsInsteadOfReadingPastIt) {
    set_pool({10.0f});
    gd.Random_Numb_Num = 250;
    const float v = pool.Get_Random_Number();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(gd.Random_Numb_Num, 1);
    EXPECT_EQ(v, gd.Random_Numb[0]);
    gd.Random_Numb_Num = -3;
    pool.Get_Random_Number();
    EXPECT_EQ(gd.Random_Numb_Num, 1);
}

TEST_F(Draws, PoolSurvivesSaveAndReload) {
    std::string saved;
    db.env().save_game = [&] { saved = gamedata::to_json_text(gd); };
    for (int i = 0; i < 37; ++i) pool.Get_Random_Number();       // fills (and saves) on the first
    const std::string after_draws = gamedata::to_json_text(gd);  // the game saves after the draws
    std::vector<float> expected;
    for (int i = 0; i < 70; ++i) expected.push_back(pool.Get_Random_Number());  // crosses a refill

    // The refill's own save holds the new pool from its first number.
    std::optional<GameData> at_refill = gamedata::from_json_text(saved);
    ASSERT_TRUE(at_refill.has_value());
    EXPECT_EQ(at_refill->Random_Numb, gd.Random_Numb);
    EXPECT_EQ(at_refill->Random_Numb_Num, 0);

    std::optional<GameData> reloaded = gamedata::from_json_text(after_draws);
    ASSERT_TRUE(reloaded.has_value());
    GameData gd2 = *reloaded;
    eng::Random other_random{999};  // the generator state is not what carries the pool
    RuleEnv env;
    env.use_record(gd2);
    env.random = &other_random;
    DataBaseScript db2{env};
    Random_Manager pool2{db2};
    for (int i = 0; i < 63; ++i) EXPECT_EQ(pool2.Get_Random_Number(), expected[static_cast<std::size_t>(i)]) << i;
}

TEST_F(Draws, RareSkinStarFromPoolWithVipBonus) {
    struct Case {
        float pool_number;
        int vip;
        int star;
    };
    const std::vector<Case> cases = {
        {0.1f, 0, 4},
        {0.3f, 0, 3},
        {0.35f, 0, 3},
        {0.35f, 3, 4},
        // 0.3f + 0.15f sums just above 0.45f: the bound belongs to four stars.
        {0.45f, 9, 4},
        {0.4501f, 9, 3},
        {7.29f, 0, 3},
        {7.3f, 0, 2},
        {47.29f, 0, 2},
        {47.3f, 0, 1},
        {100.0f, 0, 1},
        {2.29f, 200, 4},
        {2.31f, 200, 3},
    };
    for (const auto& c : cases) {
        set_pool({c.pool_number});
        gd.VIP_IAP = c.vip;
        EXPECT_EQ(db.Get_Star_Draw_Skin_Rare(), c.star) << c.pool_number << " vip " << c.vip;
    }
    EXPECT_EQ(gd.Infor_Draw, static_cast<int>(cases.size()));

    const std::vector<std::pair<int, float>> vip = {{0, 0.0f},   {2, 0.0f},   {3, 0.15f},  {9, 0.15f},
                                                    {10, 0.5f},  {49, 0.5f},  {50, 1.0f},  {99, 1.0f},
                                                    {100, 1.5f}, {199, 1.5f}, {200, 2.0f}, {5000, 2.0f}};
    for (const auto& [v, bonus] : vip) EXPECT_FLOAT_EQ(db.Plus_Persent_By_Vip(v), bonus) << v;
    gd.VIP_IAP = 10;
    EXPECT_FLOAT_EQ(db.Get_Persent_Draw_Rare(4), 0.8f);
    EXPECT_FLOAT_EQ(db.Get_Persent_Draw_Rare(1), 52.7f);
    EXPECT_FLOAT_EQ(db.Get_Persent_Draw_Rare(5), 0.0f);
}

TEST_F(Draws, RareSkinSharesOverManySeededDraws) {
    const auto s = shares(200000, [this] { return db.Get_Star_Draw_Skin_Rare(); });
    EXPECT_NEAR(s.at(4), 0.003, 0.0005);
    EXPECT_NEAR(s.at(3), 0.07, 0.003);
    EXPECT_NEAR(s.at(2), 0.40, 0.005);
    EXPECT_NEAR(s.at(1), 0.527, 0.005);
}

TEST_F(Draws, NormalSkinStarBoundsAreInclusive) {
    random.script_floats({1.0f, 1.0001f, 11.0f, 11.01f, 0.0f, 100.0f});
    const int expected[] = {3, 2, 2, 1, 3, 1};
    for (int star : expected) EXPECT_EQ(db.Get_Star_Draw_Skin_Normal(), star);
    EXPECT_EQ(gd.Infor_Draw, 6);
    const auto s = shares(100000, [this] { return db.Get_Star_Draw_Skin_Normal(); });
    EXPECT_NEAR(s.at(3), 0.01, 0.002);
    EXPECT_NEAR(s.at(2), 0.10, 0.005);
}

TEST_F(Draws, FirstRareSkinDrawIsThreeOrFourStars) {
    add_skins();
    set_pool({90.0f, 90.0f});  // both would be one-star draws by the odds
    // First draw: the star is replaced by an integer from [3, 5); then skins.
    random.script_ints({4, 2, 21});
    EXPECT_EQ(db.Get_Skin_Draw_End(1), 21);
    EXPECT_TRUE(gd.First_Draw_Skin_Rare);
    // Second draw follows the odds: one star.
    random.script_ints({17, 5});
    EXPECT_EQ(db.Get_Skin_Draw_End(1), 5);
    EXPECT_EQ(gd.Infor_Draw, 2);

    random.script_floats({1.0f});
    random.script_ints({1, 18});
    EXPECT_EQ(db.Get_Skin_Draw_End(0), 18);  // normal draw, three stars
    random.script_ints({23, 7});
    EXPECT_EQ(db.Get_Skin_Draw_End(9), 7);  // any other type: one star
    // The first-draw stars come out half and half.
    int fours = 0;
    for (int i = 0; i < 2000; ++i) {
        gd.First_Draw_Skin_Rare = false;
        const int skin = db.Get_Skin_Draw_End(1);
        EXPECT_GE(skin, 17);
        fours += skin >= 21 ? 1 : 0;
    }
    EXPECT_NEAR(fours / 2000.0, 0.5, 0.05);
}

TEST_F(Draws, SkinOfAStarNobodyHasIsTheLastDrawn) {
    add_skins();
    const int skin = db.Get_Skin_Draw_End(7);  // star 1: found at once
    EXPECT_LE(skin, 10);
    // A star no skin has: 10,000 misses, and a skin of another star stands.
    EXPECT_NO_THROW({
        const int s = db.Get_Skin_Draw_End_by_rare(6);
        EXPECT_GE(s, 1);
        EXPECT_LE(s, 23);
    });
    // The table must hold every number up to MAX_SKIN_INDEX.
    db.MAX_SKIN_INDEX = 30;
    EXPECT_THROW(db.Get_Skin_Draw_End_by_rare(6), MissingTableId);

    // A draw that meets a missing row fails before it counts, takes a pool
    // number or spends the first-draw guarantee.
    set_pool({10.0f});
    random.script_ints({24});
    EXPECT_THROW(db.Get_Skin_Draw_End(1), MissingTableId);
    EXPECT_FALSE(gd.First_Draw_Skin_Rare);
    EXPECT_EQ(gd.Infor_Draw, 0);
    EXPECT_EQ(gd.Random_Numb_Num, 0);
    EXPECT_EQ(random.range(0, 100), 24);
}

TEST_F(Draws, SkinOfAStarPrefersNewOnesFiveTimes) {
    add_skins();
    gd.Skin_Bool[11] = true;
    random.script_ints({3, 11, 12});
    EXPECT_EQ(db.Get_Skin_Draw_End_by_rare(2), 12);
    // Every two-star skin owned: the sixth matching draw is taken.
    for (int s = 11; s <= 16; ++s) gd.Skin_Bool[static_cast<std::size_t>(s)] = true;
    random.script_ints({11, 1, 12, 13, 14, 15, 16, 9});
    EXPECT_EQ(db.Get_Skin_Draw_End_by_rare(2), 16);
    EXPECT_EQ(random.range(0, 100), 9);  // nothing drawn after the accepted one
}

TEST_F(Draws, SkinMergeOddsAndPoolForHighStars) {
    random.script_floats({40.0f, 40.01f, 30.0f, 7.0f, 7.01f});
    EXPECT_EQ(db.Get_Skin_Mix_Success(1), 1);
    EXPECT_EQ(db.Get_Skin_Mix_Success(1), 0);
    EXPECT_EQ(db.Get_Skin_Mix_Success(2), 1);
    EXPECT_EQ(db.Get_Skin_Mix_Success(3), 1);
    EXPECT_EQ(db.Get_Skin_Mix_Success(3), 0);
    set_pool({3.0f, 3.01f, 2.0f});
    EXPECT_EQ(db.Get_Skin_Mix_Success(5), 1);
    EXPECT_EQ(db.Get_Skin_Mix_Success(5), 0);
    EXPECT_EQ(db.Get_Skin_Mix_Success(4), 1);
    EXPECT_EQ(gd.Random_Numb_Num, 3);
    EXPECT_EQ(db.Get_Skin_Mix_Success(6), 0);
    EXPECT_EQ(db.Get_Skin_Mix_Success(0), 0);
    EXPECT_EQ(gd.MERGE_NUM, 10);

    // Seeded odds: fresh rolls for stars 1 to 3, pool numbers for 4 and 5.
    const std::vector<std::pair<int, double>> odds = {{1, 0.40}, {2, 0.30}, {3, 0.07}, {4, 0.03}, {5, 0.03}};
    for (const auto& [star, p] : odds) {
        const auto s = shares(40000, [this, star = star] { return db.Get_Skin_Mix_Success(star); });
        EXPECT_NEAR(s.count(1) ? s.at(1) : 0.0, p, 0.01) << star;
    }
}

TEST_F(Draws, StoneDrawsBoundsAndShares) {
    struct Case {
        int type, roll, material;
    };
    const std::vector<Case> cases = {
        {0, 0, 27},  {0, 500, 27}, {0, 501, 26}, {0, 3500, 26}, {0, 3501, 25}, {0, 9999, 25}, {1, 50, 29},
        {1, 51, 28}, {1, 350, 28}, {1, 351, 27}, {1, 1850, 27}, {1, 1851, 26}, {1, 5850, 26}, {1, 5851, 25},
    };
    for (const auto& c : cases) {
        random.script_ints({c.roll});
        EXPECT_EQ(db.Get_Stone_Draw_End(c.type), (std::vector<int>{c.material, 1})) << c.type << "/" << c.roll;
    }
    EXPECT_EQ(db.Get_Stone_Draw_End(2), (std::vector<int>{25, 1}));

    const auto normal = shares(100000, [this] { return db.Get_Stone_Draw_End(0)[0]; });
    EXPECT_EQ(normal.count(28) + normal.count(29), 0u);
    EXPECT_NEAR(normal.at(27), 0.0501, 0.003);
    EXPECT_NEAR(normal.at(26), 0.30, 0.005);
    const auto rare = shares(100000, [this] { return db.Get_Stone_Draw_End(1)[0]; });
    EXPECT_NEAR(rare.at(29), 0.0051, 0.0012);
    EXPECT_NEAR(rare.at(28), 0.03, 0.003);
    EXPECT_NEAR(rare.at(27), 0.15, 0.005);
    EXPECT_NEAR(rare.at(26), 0.40, 0.005);
}

TEST_F(Draws, BlueprintStarUpAndWhitePaper) {
    struct Case {
        int star, roll;
        std::vector<int> result;
    };
    const std::vector<Case> cases = {
        {1, 70, {1, 2}}, {1, 71, {0, 1}}, {2, 30, {1, 3}}, {2, 31, {0, 2}}, {3, 15, {1, 4}},
        {3, 16, {0, 3}}, {4, 6, {1, 5}},  {4, 7, {0, 4}},  {5, 0, {0, 5}},  {0, 0, {0, 0}},
    };
    for (const auto& c : cases) {
        random.script_ints({c.roll});
        EXPECT_EQ(db.Get_Star_Draw_Blueprint(c.star), c.result) << c.star << "/" << c.roll;
    }
    // A star that cannot rise still takes its roll.
    random.script_ints({0, 77});
    db.Get_Star_Draw_Blueprint(5);
    EXPECT_EQ(random.range(0, 100), 77);
    // The roll is one of 101 values: star 1 rises 71 times in 101.
    const auto up = shares(100000, [this] { return db.Get_Star_Draw_Blueprint(1)[0]; });
    EXPECT_NEAR(up.at(1), 71.0 / 101.0, 0.005);

    const std::vector<std::pair<int, int>> paper = {{0, 5},    {200, 5},  {201, 4},  {1000, 4}, {1001, 3},
                                                    {3000, 3}, {3001, 2}, {6000, 2}, {6001, 1}, {9999, 1}};
    for (const auto& [roll, star] : paper) {
        random.script_ints({roll});
        EXPECT_EQ(db.Get_Star_Draw_W_Paper(), star) << roll;
    }
    const auto s = shares(100000, [this] { return db.Get_Star_Draw_W_Paper(); });
    EXPECT_NEAR(s.at(5), 0.0201, 0.002);
    EXPECT_NEAR(s.at(4), 0.08, 0.003);
    EXPECT_NEAR(s.at(1), 0.3999, 0.005);
}

TEST_F(Draws, WeaponOfABlueprintStar) {
    for (int w = 1; w <= 50; ++w) add_weapon(w, 1 + w % 5);
    random.script_ints({5, 8, 2});
    EXPECT_EQ(db.Get_Blueprint_Draw_End_by_rare(4), 8);
    const int w = db.Get_Blueprint_Draw_End_by_rare(7);  // no such star: last draw stands
    EXPECT_GE(w, 1);
    EXPECT_LE(w, 50);
}

}  // namespace
