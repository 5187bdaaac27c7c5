// The buy and upgrade handlers in the real lobby: for each, its price and
// currency, the cap and range checks before paying, what it changes and
// saves, and the refusals that change nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataStreamManager.hpp"
#include "data/DataTableManager.hpp"
#include "engine/log.hpp"
#include "frame_fixture.hpp"
#include "lobby/Upgrade_Actions.hpp"
#include "lobby/Upgrade_Frame.hpp"
#include "rules/DataBaseScript.hpp"

namespace {

// Tests put their starting balances into record() before open(), since the running game keeps
// balances of its own, read back through Now_Gold, Now_Gem and the like. After that they press
// handlers and compare both sides.
struct Shop : frame_test::Lobby {
    Shop() : frame_test::Lobby({upgrade_frame::build_upgrade_part}) {}
    GameScript_GSM& gsm() { return *GameScript_GSM::instance; }
    const DataBaseScript& book() { return *DataBaseScript::instance; }
    // Sends the handler by name with a number, the two things a row's button stores, and runs one
    // frame before the test looks at the outcome.
    void press(const char* handler, int n) {
        world->send(&ui().node(), handler, n);
        frames(1);
    }
    Upgrade_Actions& actions() { return *ui().node().get<Upgrade_Actions>(); }
    // Gathers the tagged nodes first and destroys them afterwards, then runs a frame so that a
    // later search by tag no longer meets them.
    void clear_field() {
        std::vector<eng::Node*> out;
        world->find_all_with_tag("ENEMY", out);
        for (eng::Node* n : out) n->destroy();
        frames(1);
    }
};

// What a refused press must leave alone: the wallet and the saved copy.
struct Snapshot {
    // Gold is held both as the running balance and as the record's copy, so a refused press that
    // changed just one of them still fails the comparison.
    double gold, saved_gold;
    int gem, sp, mat25, mat35, mat39;
    // Compares the doubles exactly, which is right here: a refusal must leave the balance
    // untouched, not merely close.
    bool operator==(const Snapshot&) const = default;
};
Snapshot snap(Shop& s) {
    GameScript_GSM& g = s.gsm();
    return {g.Now_Gold(),       s.record().Gold_New, g.Now_Gem(),       g.Now_Sp(),
            g.Now_Material(25), g.Now_Material(35),  g.Now_Material(39)};
}

// Abilities: each handler pays in its currency; an exact balance buys, one
// short buys nothing; the cap refuses before paying.
struct AbilityCase {
    const char* handler;
    int ability;
    enum { Sp, Gold, Gem, Mat } currency;
    int material;  // for Mat
    int sp_gain;   // unspent points added by the purchase
};

TEST(UpgradeActions, AbilitiesPayInTheirCurrencyExactBalanceBuysOneShortRefused) {
    // The point gained hangs on handler and ability together. Ability 7 gives one through
    // toupgrade_ability_Gold but none through toupgrade_ability, and toupgrade_ability_Gem gives
    // one for 8 but none for 4.
    const AbilityCase cases[] = {
        {"toupgrade_ability_LV", 0, AbilityCase::Sp, 0, 0},
        {"toupgrade_ability_LV", 99, AbilityCase::Sp, 0, 0},
        {"toupgrade_ability_Gem", 8, AbilityCase::Gem, 0, 1},
        {"toupgrade_ability_Gem", 4, AbilityCase::Gem, 0, 0},
        {"toupgrade_ability_Gold", 7, AbilityCase::Gold, 0, 1},
        {"toupgrade_ability", 7, AbilityCase::Gold, 0, 0},
        {"toupgrade_ability", 9, AbilityCase::Gold, 0, 0},
        {"toupgrade_ability_Material", 13, AbilityCase::Mat, 3, 0},
        {"toupgrade_ability_Sliver", 25, AbilityCase::Mat, 35, 0},
        {"toupgrade_ability_Pupple", 40, AbilityCase::Mat, 39, 0},
    };
    for (const AbilityCase& c : cases) {
        SCOPED_TRACE(std::string(c.handler) + " " + std::to_string(c.ability));
        Shop s;
        // Starting at level 2 makes a refusal (still 2) and a purchase (3) easy to tell apart, and
        // takes the price from the middle of the range.
        s.record().Ability_Lv[static_cast<std::size_t>(c.ability)] = 2;
        const int price = s.book().GetData_Ability_UpgradePrice(c.ability);
        ASSERT_GT(price, 0);
        // One below the price. The unit added after the refusal makes the balance exactly the
        // price, so the purchase must leave 0.
        const int balance = price - 1;
        // Points, gold and gems are zero unless they are the currency of the case, so a handler
        // that drew on the wrong one of them could not pay.
        s.record().sp = c.currency == AbilityCase::Sp ? balance : 0;
        s.record().Gold_New = c.currency == AbilityCase::Gold ? balance : 0;
        s.record().gem = c.currency == AbilityCase::Gem ? balance : 0;
        if (c.currency == AbilityCase::Mat) s.record().Item_Material[static_cast<std::size_t>(c.material)] = balance;
        s.open();
        const Snapshot before = snap(s);
        s.press(c.handler, c.ability);
        EXPECT_EQ(snap(s), before) << "one short: nothing paid";
        EXPECT_EQ(s.record().Ability_Lv[static_cast<std::size_t>(c.ability)], 2);

        // The missing unit is added through the running game, not the record, because the handlers
        // pay from the running balance.
        switch (c.currency) {
            case AbilityCase::Sp: s.gsm().Plus_Sp(); break;
            case AbilityCase::Gold: s.gsm().GetGold(1); break;
            case AbilityCase::Gem: s.gsm().GetGem_no_Save(1); break;
            case AbilityCase::Mat: s.gsm().Plus_Material(c.material, 1); break;
        }
        s.press(c.handler, c.ability);
        EXPECT_EQ(s.record().Ability_Lv[static_cast<std::size_t>(c.ability)], 3);
        // For the point-priced cases the sum is price - 1 + 1 - price = 0; where the purchase
        // itself grants a point, 1 is left.
        EXPECT_EQ(s.gsm().Now_Sp(), c.sp_gain);
        EXPECT_EQ(s.gsm().Now_Gold(), 0.0);
        EXPECT_EQ(s.gsm().Now_Gem(), 0);
        if (c.currency == AbilityCase::Mat) {
            EXPECT_EQ(s.gsm().Now_Material(c.material), 0);
        }
        EXPECT_EQ(s.record().Gold_New, 0.0) << "saved";
        EXPECT_EQ(s.record().sp, c.sp_gain) << "saved";
    }
}

TEST(UpgradeActions, AbilityCapAndRangeRefuseBeforePaying) {
    Shop s;
    s.record().Ability_Lv[6] = 1;   // tap speed: cap 1
    s.record().Ability_Lv[33] = 0;  // cap 0
    // Large balances, so that a shortage is not what refuses the presses below.
    s.record().gem = 1000000;
    s.record().Item_Material[35] = 1000000;
    s.open();
    const Snapshot before = snap(s);
    s.press("toupgrade_ability_Gem", 6);
    s.press("toupgrade_ability_Sliver", 33);
    // 100 is just past ability 99 and -1 just below 0; both have to be turned away before they are
    // used as an index into the levels.
    s.press("toupgrade_ability_Gem", 100);
    s.press("toupgrade_ability_Gem", -1);
    EXPECT_EQ(snap(s), before);
    EXPECT_EQ(s.record().Ability_Lv[6], 1);
}

TEST(UpgradeActions, SliverAbilityRaisesTheTicketCapAtOnce) {
    Shop s;
    s.record().Item_Material[35] = 1000000;
    s.open();
    // The ticket cap is held by a separate service, so raising the ability's level is not enough:
    // the purchase must bring this copy up to date too.
    auto* stream = s.world->services().get<DataStreamManager>();
    ASSERT_NE(stream, nullptr);
    // Read after open(), so that the comparison starts from the cap as the opened lobby has it.
    const int cap = stream->MAX_DUNGEON_TICKET[0];
    s.press("toupgrade_ability_Sliver", 25);
    EXPECT_EQ(s.record().Ability_Lv[25], 1);
    EXPECT_EQ(stream->MAX_DUNGEON_TICKET[0], cap + 1);
}

// Skills: learn prices 50, 300, 10,000, 30,000; learning fills the charge.
TEST(UpgradeActions, LearnSkillPaysItsPriceOnceAndOnlyWhenOpen) {
    const int prices[4] = {50, 300, 10000, 30000};
    for (int sk = 0; sk < 4; ++sk) {
        SCOPED_TRACE(sk);
        Shop s;
        // A high level opens all four skills, which leaves the price as the thing tested in this
        // loop.
        s.record().playerLevel = 100;
        s.record().Gold_New = prices[sk];
        s.open();
        s.press("tolearn_skill", sk);
        EXPECT_TRUE(s.record().Skill_Unlock[static_cast<std::size_t>(sk)]);
        EXPECT_EQ(s.gsm().Now_Gold(), 0.0);
        EXPECT_EQ(s.record().Gold_New, 0.0) << "saved";
        // Gives the price a second time, so the next press is refused because the skill is learned
        // and not because gold is short.
        s.gsm().GetGold(prices[sk]);
        const double gold = s.gsm().Now_Gold();
        s.press("tolearn_skill", sk);
        EXPECT_EQ(s.gsm().Now_Gold(), gold) << "already learned: not paid twice";
    }
    Shop low;  // level 1: skill 3 is not open yet
    low.record().playerLevel = 1;
    // More than the 30,000 that skill 3 costs, so it is the level that refuses it; 4 is one past
    // the last skill.
    low.record().Gold_New = 100000;
    low.open();
    low.press("tolearn_skill", 3);
    low.press("tolearn_skill", 4);
    EXPECT_FALSE(low.record().Skill_Unlock[3]);
    EXPECT_EQ(low.gsm().Now_Gold(), 100000.0);
}

TEST(UpgradeActions, SkillUpgradeNeedsTheSkillAndStopsAtFiftyWhereThePriceRuleEnds) {
    Shop s;
    EXPECT_EQ(s.book().MAX_SKILL_LV, 50) << "the shipped cap";
    // The gold checks compare doubles exactly. That holds because whole numbers up to 2^53, about
    // 9.0e15, have exact doubles, and 1e12 lies far below.
    s.record().Gold_New = 1e12;
    s.record().Skill_Lv[4] = 3;
    s.record().Skill_Lv[7] = 49;
    s.open();
    s.press("toupgrade_skill", 4);  // skill 2 not learned
    EXPECT_EQ(s.record().Skill_Lv[4], 3);
    EXPECT_EQ(s.gsm().Now_Gold(), 1e12);

    // Upgrades go two to a skill: upgrade 4 belongs to skill 4 / 2 = 2 and upgrade 7 to skill 7 /
    // 2 = 3, rounded down.
    s.record().Skill_Unlock[2] = true;
    s.record().Skill_Unlock[3] = true;
    const int price = s.book().GetPrice_Skill_Upgrade(4);
    // At level 3 this comes to 210 gold.
    EXPECT_EQ(price, 20 * 3 * 3 + 30);
    s.press("toupgrade_skill", 4);
    EXPECT_EQ(s.record().Skill_Lv[4], 4);
    EXPECT_EQ(s.gsm().Now_Gold(), 1e12 - price);

    const double before = s.gsm().Now_Gold();
    // The last step costs 24,010,000 gold.
    s.press("toupgrade_skill", 7);  // 49 -> 50 at 10,000 x 49 x 49
    EXPECT_EQ(s.record().Skill_Lv[7], 50);
    EXPECT_EQ(s.gsm().Now_Gold(), before - 10000.0 * 49 * 49);
    s.press("toupgrade_skill", 7);  // at the cap
    // With two upgrades for each of four skills, 7 is the last one and 8 is out of range.
    s.press("toupgrade_skill", 8);
    EXPECT_EQ(s.record().Skill_Lv[7], 50);
    EXPECT_EQ(s.gsm().Now_Gold(), before - 10000.0 * 49 * 49);
}

// Lures: buying selects and collects; with no zombie on the field the
// purchase is still saved.
TEST(UpgradeActions, BuyLureSelectsCollectsAndSavesAlsoWithAnEmptyField) {
    for (bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "no zombie on the field" : "zombie on the field");
        Shop s;
        s.record().Zombie_Attract_Bool[1] = true;
        // Level 5 on lure 1 is what opens lure 2 for buying.
        s.record().Zombie_Attract_Lv[1] = 5;
        s.record().Gold_New = 3000;  // lure 2's price
        s.open();
        // Gives the field time to bring out a zombie; the ASSERT below makes sure the case really
        // is the one it is named for.
        s.frames(30);
        if (empty) s.clear_field();
        ASSERT_EQ(s.world->find_with_tag("ENEMY") == nullptr, empty);
        const int selected = s.record().Selected_Zombie_Attract;
        const int monster = s.gsm().MonsterNumb;
        s.press("tobuy_zombie", 2);
        EXPECT_TRUE(s.record().Zombie_Attract_Bool[2]);
        EXPECT_TRUE(s.record().Zombie_Book[2]);
        EXPECT_EQ(s.gsm().Now_Gold(), 0.0);
        EXPECT_EQ(s.record().Gold_New, 0.0) << "saved";
        // On an empty field the selection and MonsterNumb keep their old values, while ownership,
        // the book entry and the payment go through as usual.
        EXPECT_EQ(s.record().Selected_Zombie_Attract, empty ? selected : 2);
        EXPECT_EQ(s.gsm().MonsterNumb, empty ? monster : 2);
    }
}

TEST(UpgradeActions, LureLockedOrOwnedIsNotBoughtAndUpgradeToTenCounts) {
    Shop s;
    s.record().Zombie_Attract_Bool[1] = true;
    // Level 9 serves twice: it passes the 5 that lure 2 asks for, and it leaves a single upgrade
    // to reach 10.
    s.record().Zombie_Attract_Lv[1] = 9;
    s.record().Gold_New = 1e9;
    s.open();
    s.press("tobuy_zombie", 2);  // lure 1 at 9 >= 5: open
    EXPECT_TRUE(s.record().Zombie_Attract_Bool[2]);
    // Taken after the purchase, so the three presses that follow are measured against the gold
    // that is left.
    const double gold = s.gsm().Now_Gold();
    s.press("tobuy_zombie", 2);  // owned
    s.press("tobuy_zombie", 3);  // lure 2 at 0 < 5: locked
    s.press("tobuy_zombie", 100);
    EXPECT_EQ(s.gsm().Now_Gold(), gold);
    EXPECT_FALSE(s.record().Zombie_Attract_Bool[3]);

    const int price = s.book().GetData_Zombie_Upgrade_Price(1);
    s.press("toupgrade_zombie", 1);
    EXPECT_EQ(s.record().Zombie_Attract_Lv[1], 10);
    // The count rises on the step from 9 to 10. The press after it is refused at the maximum and
    // takes no gold.
    EXPECT_EQ(s.record().Infor_ZombieAttract_LV10, 1);
    EXPECT_EQ(s.gsm().Now_Gold(), gold - price);
    s.press("toupgrade_zombie", 1);  // at the max
    EXPECT_EQ(s.record().Zombie_Attract_Lv[1], 10);
    EXPECT_EQ(s.gsm().Now_Gold(), gold - price);
}

TEST(UpgradeActions, MercenaryHireAndSwitch) {
    Shop s;
    s.record().playerLevel = 100;
    // Exactly the price of mercenary 0: hiring empties the wallet, so the later try for mercenary
    // 2 finds no gold.
    s.record().Gold_New = 1500;
    s.open();
    s.press("tohire_on", 0);  // not hired: nothing
    EXPECT_FALSE(s.record().Friend_Active[0]);
    s.press("tohire", 0);
    EXPECT_TRUE(s.record().Friend_Unlock[0]);
    EXPECT_TRUE(s.record().Friend_Active[0]);
    EXPECT_EQ(s.record().Gold_New, 0.0);
    // Hiring also switches the mercenary on, so this first press of the switch turns him off.
    s.press("tohire_on", 0);
    EXPECT_FALSE(s.record().Friend_Active[0]);
    s.press("tohire", 2);
    EXPECT_FALSE(s.record().Friend_Unlock[2]);
}

TEST(UpgradeActions, DronesOnlyOneActiveAndUpgradePaysItsMaterial) {
    Shop s;
    s.record().Gold_New = 70000;  // drones 2 and 3: 20,000 and 50,000 gold
    s.record().Item_Material[26] = 2;
    s.open();
    s.press("tobuy_drone", 2);
    // Slot 0 of Artipact_Lv holds no level but the number of the active drone, with 0 for none, so
    // two drones can't be active at once. The slot with a drone's own number holds its level, as
    // slot 3 does below.
    EXPECT_EQ(s.record().Artipact_Lv[0], 2);
    s.press("tobuy_drone", 3);
    EXPECT_EQ(s.record().Artipact_Lv[0], 3);
    EXPECT_EQ(s.record().Gold_New, 0.0);
    // Pressing the active drone switches it off, which leaves 0; pressing another bought one puts
    // its number there.
    s.press("todrone_on", 3);
    EXPECT_EQ(s.record().Artipact_Lv[0], 0);
    s.press("todrone_on", 2);
    EXPECT_EQ(s.record().Artipact_Lv[0], 2);
    s.press("todrone_on", 1);  // not bought
    EXPECT_EQ(s.record().Artipact_Lv[0], 2);

    const int price = s.book().Get_Price_Drone_Upgrade(3);
    // The price at level 0 must fit the two units given above, or the press would be refused and
    // the checks below would say nothing about payment.
    ASSERT_LE(price, 2);
    s.press("todrone_upgrade", 3);  // material 26
    EXPECT_EQ(s.record().Artipact_Lv[3], 1);
    EXPECT_EQ(s.gsm().Now_Material(26), 2 - price);
    // 0 is the active-drone slot and not a drone, and 100 is out of range; drone 3 must stay at
    // level 1 through both.
    s.press("todrone_upgrade", 0);
    s.press("todrone_upgrade", 100);
    EXPECT_EQ(s.record().Artipact_Lv[3], 1);
}

TEST(UpgradeActions, RobotUpgradeSpendsItsMaterialAndRefusesOutOfRange) {
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        Shop s;
        // Robots 0 to 3 use materials 25 to 28, one kind each.
        const int mat = r == 0 ? 25 : 25 + r;
        EXPECT_EQ(RefRobot::upgrade_material(r), mat);
        s.record().Item_Material[static_cast<std::size_t>(mat)] = 2;  // level 0 costs 2
        s.open();
        s.press("torobot_upgrade", r);
        EXPECT_EQ(s.record().Robot_Lv[static_cast<std::size_t>(r)], 1);
        EXPECT_EQ(s.gsm().Now_Material(mat), 0);
        s.press("torobot_on", r);
        EXPECT_TRUE(s.record().Robot_Active[static_cast<std::size_t>(r)]);
    }
    Shop s;
    // By the same count robot 4 would use material 25 + 4 = 29. Stocking it means that the range
    // check, not a shortage, has to refuse the press.
    s.record().Item_Material[29] = 100;
    s.record().Robot_Lv[0] = 100;
    s.record().Item_Material[25] = 1000000;
    s.open();
    s.press("torobot_upgrade", 4);
    s.press("torobot_upgrade", -1);
    s.press("torobot_upgrade", 0);  // at 100
    s.press("torobot_on", 4);
    // The record has a slot 4, so an unchecked index would write there without a crash; these
    // checks would show it.
    EXPECT_EQ(s.record().Robot_Lv[4], 0);
    EXPECT_EQ(s.record().Robot_Lv[0], 100);
    EXPECT_FALSE(s.record().Robot_Active[4]);
    EXPECT_EQ(s.gsm().Now_Material(29), 100);
    EXPECT_EQ(s.gsm().Now_Material(25), 1000000);
}

TEST(UpgradeActions, BaseBuyPaysGoldOrGemsByItsIndexAndSelectNeedsOwnership) {
    Shop s;
    s.record().Maxstageclear[0] = 30;
    s.record().Gold_New = 20000;  // base 2: 20,000 gold
    // Gems are in the wallet as well, so the unchanged 50 below shows that base 2 is paid in gold
    // alone.
    s.record().gem = 50;
    s.open();
    s.press("toselect_base", 3);  // not bought
    EXPECT_NE(s.gsm().Map_Numb, 3);
    s.press("tobuy_base", 2);
    EXPECT_TRUE(s.record().Map_Unlock[2]);
    EXPECT_EQ(s.gsm().Map_Numb, 2);
    EXPECT_EQ(s.record().Selected_Map_Number, 2) << "saved";
    EXPECT_EQ(s.gsm().Now_Gold(), 0.0);
    EXPECT_EQ(s.gsm().Now_Gem(), 50);
    s.press("tobuy_base", 60);
    s.press("toselect_base", 1);
    // The expected map is worked out from the record, as base 1 can be selected only if it is
    // already owned; otherwise base 2 stays.
    EXPECT_EQ(s.gsm().Map_Numb, s.record().Map_Unlock[1] ? 1 : 2);
}

// Materials: n x the recipe, refused for n <= 0 and when short; 64-bit price.
TEST(UpgradeActions, CraftMaterialTimesN) {
    Shop s;
    s.record().Gold_New = 2500;  // recipe 0: 10 of material 25 and 500 gold make one 26
    // Five times the recipe needs 5 x 10 = 50 of material 25, one more than this, while the 2,500
    // gold is exactly enough.
    s.record().Item_Material[25] = 49;
    s.record().Item_Material[26] = 3;
    s.open();
    const Snapshot before = snap(s);
    // Watched for the recipe number that does not exist: a blank recipe could otherwise hand out
    // material 0 for free.
    const int mat0 = s.gsm().Now_Material(0);
    s.actions().tocraft_material_numb(0, 5);  // one short
    s.actions().tocraft_material_numb(0, 0);
    s.actions().tocraft_material_numb(0, -3);
    // In 32 bits, 10 x 2147483647 would wrap to -10 and the 500 gold apiece to -500, prices that
    // an ordinary balance would seem to cover.
    s.actions().tocraft_material_numb(0, 2147483647);  // the price passes 32 bits: refused, not wrapped
    s.actions().tocraft_material_numb(7, 5);           // no such recipe: nothing from nothing
    EXPECT_EQ(snap(s), before);
    EXPECT_EQ(s.gsm().Now_Material(26), 3);
    EXPECT_EQ(s.gsm().Now_Material(0), mat0);
    // Brings the stock to exactly 50: the five crafts leave 0 of material 25 and take material 26
    // from 3 to 8.
    s.gsm().Plus_Material(25, 1);
    s.actions().tocraft_material_numb(0, 5);
    EXPECT_EQ(s.gsm().Now_Material(25), 0);
    EXPECT_EQ(s.gsm().Now_Material(26), 8);
    EXPECT_EQ(s.gsm().Now_Gold(), 0.0);
    EXPECT_EQ(s.record().Item_Material[26], 8) << "saved";
    s.gsm().GetGold(500);
    s.gsm().Plus_Material(25, 10);
    // This handler takes just the recipe and makes one, so 8 becomes 9 for the 10 units and 500
    // gold added above.
    s.press("tocraft_material", 0);
    EXPECT_EQ(s.gsm().Now_Material(26), 9);
}

}  // namespace
