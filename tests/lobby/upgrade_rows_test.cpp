// The hero menu's upgrade rows in the real lobby: labels, the buttons each
// state shows, the number handed to the buttons, and the dimming that
// follows the wallet within a second.

#include <gtest/gtest.h>

#include <string>

#include "data/DataTableManager.hpp"
#include "data/text_ids.hpp"
#include "frame_fixture.hpp"
#include "lobby/UI_Message_Buttons.hpp"
#include "lobby/UI_Page.hpp"
#include "lobby/Upgrade_Frame.hpp"
#include "lobby/Upgrade_Lists.hpp"
#include "lobby/Upgrade_Rows_Allies.hpp"
#include "lobby/Upgrade_Rows_Hero.hpp"
#include "lobby/Upgrade_Rows_Other.hpp"
#include "rules/DataBaseScript.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {

// Adds lookups that turn the node references held by a row into plain values to compare: text,
// alpha, sprite name, button number. A test fills record(), opens the lobby, finds the row's
// component, then calls SetUI or lets frames pass.
struct Rows : frame_test::Lobby {
    Rows() : frame_test::Lobby({upgrade_frame::build_upgrade_part}) {}
    // Looks the child up with find_child on the page's content. A missing page, content, child or
    // component gives null, which callers check before use.
    template <class T>
    T* row(const std::string& page, const std::string& child) {
        UI_Page* p = ui().page(page);
        eng::Node* n = p != nullptr && p->content() != nullptr ? p->content()->find_child(child) : nullptr;
        return n != nullptr ? n->get<T>() : nullptr;
    }
    // A missing node or label reads as "?", which keeps a broken reference apart from a label that
    // is there but empty.
    std::string text(const NodeRef& r) {
        eng::Node* n = r.get(*world);
        return n != nullptr && n->get<ui::Label>() != nullptr ? n->get<ui::Label>()->text() : "?";
    }
    // Unlike text(), this and the next three helpers dereference at once, so the reference must
    // lead to a live node with the component asked for.
    float alpha(const NodeRef& r) { return r.get(*world)->get<ui::Sprite>()->alpha(); }
    int num(const NodeRef& r) { return r.get(*world)->get<BTN_MSG_INT>()->num; }
    std::string handler(const NodeRef& r) { return r.get(*world)->get<BTN_MSG_INT>()->functionName; }
    std::string sprite(const NodeRef& r) { return r.get(*world)->get<ui::Sprite>()->sprite_name(); }
    // A row anywhere under a page's content (rows in lists sit deeper).
    template <class T>
    T* deep(const std::string& page, const std::string& child) {
        // Same null results as row(), but the search goes down through all levels of the content.
        UI_Page* p = ui().page(page);
        eng::Node* n = p != nullptr && p->content() != nullptr ? find(p->content(), child) : nullptr;
        return n != nullptr ? n->get<T>() : nullptr;
    }
    // Depth first, starting with the node itself. The first match in child order wins, so a name
    // used twice gives the one met first.
    static eng::Node* find(eng::Node* at, const std::string& name) {
        if (at->name() == name) return at;
        for (eng::Node* c : at->children()) {
            if (eng::Node* n = find(c, name)) return n;
        }
        return nullptr;
    }
    std::string lang(int id) { return DataTableManager::Instance->GetLanguageData(id); }
    const DataBaseScript& book() { return *DataBaseScript::instance; }
};

TEST(UpgradeRows, AbilityRowByLevelAndCap) {
    struct Case {
        int ability, level;
        bool max;
        std::string value;
    };
    // Ability 2 gains 2% a level: 3 gives 6% now and 8% next, and its cap of 250 gives 500%.
    // Ability 1 gains 1%, so 0 leads to 1%. At the cap there is no next value, so the present one
    // takes the green tag.
    const Case cases[] = {
        {2, 250, true, "[99ff00]+500%"},
        {2, 3, false, "+6% -> [99ff00]+8%"},
        {1, 0, false, "0% -> [99ff00]+1%"},  // nothing yet carries no sign
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ability);
        Rows s;
        s.record().Ability_Lv[static_cast<std::size_t>(c.ability)] = c.level;
        s.open();
        s.frames(2);
        auto* r = s.row<Btn_1_Ability>("UI_1_1_IN_0", "Ability_" + std::to_string(c.ability));
        ASSERT_NE(r, nullptr);
        // Refills the row directly, so the checks don't depend on when it would next refresh
        // itself.
        r->SetUI();
        EXPECT_EQ(s.text(r->Label_Value), c.value);
        EXPECT_EQ(s.text(r->Label_Lv), "+" + std::to_string(c.level));
        EXPECT_EQ(s.active_self(r->Btn_Max), c.max);
        EXPECT_EQ(s.active_self(r->Btn_Upgrade), !c.max);
        EXPECT_FALSE(s.active_self(r->Btn_Locked));
        // At the cap the upgrade button is hidden, so its number is checked for the other cases
        // only.
        if (!c.max) {
            EXPECT_EQ(s.num(r->Btn_Upgrade), c.ability);
        }
    }
}

TEST(UpgradeRows, AnUnboughtSlowingReadsZeroNotMinusZero) {
    Rows s;
    s.open();
    s.frames(2);
    auto* r = s.deep<Btn_1_Ability>("UI_1_1_IN_2", "Ability_41");
    ASSERT_NE(r, nullptr);
    r->SetUI();
    // rfind with position 0 can match only at the start, which makes this a prefix test. This
    // ability counts downwards, so the next level carries a minus while the present 0 must not;
    // the size of the step is left open.
    EXPECT_EQ(s.text(r->Label_Value).rfind("0% -> [99ff00]-", 0), 0u) << s.text(r->Label_Value);
}

TEST(UpgradeRows, AbilityZeroAtItsCapGivesWayToAbility99) {
    // 29 and 30 lie on the two sides of the cap, so the two buttons swap between the runs and just
    // one of them is active in each.
    for (int level : {29, 30}) {
        Rows s;
        s.record().Ability_Lv[0] = level;
        s.open();
        s.frames(2);
        Lobby_0_Upgrade_Manager* list = Lobby_0_Upgrade_Manager::instance;
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(s.active_self(list->BTN_STAT_0_DAMUP), level < 30);
        EXPECT_EQ(s.active_self(list->BTN_STATE_99_DAMUP2), level >= 30);
    }
}

TEST(UpgradeRows, DimmingFollowsTheWalletWithinASecond) {
    Rows s;
    s.record().Skill_Unlock[0] = true;
    s.record().Skill_Lv[0] = 0;  // 30 gold
    // One short of the price, so that a single gold piece later turns the button bright.
    s.record().Gold_New = 29;
    s.open().selectbot(0);
    s.frames(1);
    // Brings up the skill page. This test never calls SetUI, so the row has to be on show and
    // refresh itself.
    s.world->send(&s.ui().node(), "SelectInven_1_in", 1);
    s.frames(2);
    auto* up = s.row<Btn_2_Ability_skillup>("UI_1_2_IN_0", "Skill_Up_0");
    ASSERT_NE(up, nullptr);
    EXPECT_FLOAT_EQ(s.alpha(up->Sprite_Upgrade), 0.35f);
    EXPECT_EQ(s.text(up->Label_UpgradePrice), "30");
    GameScript_GSM::instance->GetGold(1);
    // No handler or SetUI call announces the new gold; the row must notice it by itself. At sixty
    // frames a second, 70 frames are a little more than a second.
    s.frames(70);
    EXPECT_FLOAT_EQ(s.alpha(up->Sprite_Upgrade), 1.0f);
}

TEST(UpgradeRows, SkillRowsLockedUntilLearnedEvenWithTheGold) {
    Rows s;
    // Plenty of gold and a high level leave the unlearned skill as the reason for the lock.
    s.record().Gold_New = 1e9;
    s.record().playerLevel = 100;
    s.open().selectbot(0);
    s.frames(1);
    s.world->send(&s.ui().node(), "SelectInven_1_in", 1);
    s.frames(2);
    auto* learn = s.row<Btn_Skill_Learn>("UI_1_2_IN_0", "Skill_0");
    // Upgrades go two to a skill, so Skill_Up_1 hangs on skill 0 and opens when that one is
    // learned.
    auto* up = s.row<Btn_2_Ability_skillup>("UI_1_2_IN_0", "Skill_Up_1");
    ASSERT_NE(learn, nullptr);
    ASSERT_NE(up, nullptr);
    EXPECT_TRUE(s.active_self(up->Btn_Locked));
    EXPECT_FALSE(s.active_self(up->Btn_Upgrade));
    EXPECT_EQ(s.text(up->Label_Value), "0%");
    EXPECT_TRUE(s.active_self(learn->Btn_Learn));
    EXPECT_EQ(s.text(learn->Label_BuyPrice), "50");

    // Learning through the row's button: the rows refill at once.
    s.world->send(&s.ui().node(), "tolearn_skill", 0);
    // One frame is far short of the one-second refresh, so the new state has to come from the
    // learning itself.
    s.frames(1);
    EXPECT_TRUE(s.active_self(learn->Btn_Learned));
    EXPECT_FALSE(s.active_self(learn->Btn_Learn));
    EXPECT_TRUE(s.active_self(up->Btn_Upgrade));
    EXPECT_EQ(s.num(up->Btn_Upgrade), 1);
    EXPECT_EQ(s.text(up->Label_Value), "0% -> [99ff00]2%");
}

// Every ability with levels to buy has a row on an ability page, bound to
// the handler of its currency, with a name.
// With bool_plus set the ability row shows the one of its two sprites that
// fits the balance instead of dimming.
TEST(UpgradeRows, AbilityRowWithTwoSpritesShowsTheOneThatFits) {
    Rows s;
    s.record().sp = 0;
    s.open();
    s.frames(2);
    auto* r = s.row<Btn_1_Ability>("UI_1_1_IN_0", "Ability_1");
    ASSERT_NE(r, nullptr);
    // The test makes the second sprite itself, under the row's node, and hands it to the row
    // together with bool_plus.
    eng::Node* off = s.world->create("Sprite_Upgrade_off", &r->node());
    off->add<ui::Sprite>("btn_tab");
    r->bool_plus = true;
    r->Sprite_Upgrade_off = off;
    ASSERT_EQ(GameScript_GSM::instance->Now_Sp(), 0);  // ability 1 at level 0 costs 1
    // With a price of 1, the balances 0 and 1 are the two sides of the limit.
    for (int sp : {0, 1}) {
        SCOPED_TRACE(sp);
        // The point goes into the running game, since the row measures the balance there; SetUI
        // then swaps the sprites.
        if (sp == 1) GameScript_GSM::instance->Plus_Sp();
        r->SetUI();
        EXPECT_EQ(s.active_self(r->Sprite_Upgrade), sp >= 1);
        EXPECT_EQ(off->active_self(), sp < 1);
        EXPECT_FLOAT_EQ(s.alpha(r->Sprite_Upgrade), 1.0f);  // shown or hidden, never dimmed
    }
}

TEST(UpgradeRows, EveryAbilityWithLevelsHasARowBoundToItsCurrency) {
    struct Case {
        int ability;
        const char* page;
        const char* handler;
    };
    // The three material handlers are tried with two abilities each: 10 and 19, 25 and 32, 40 and
    // 47. Tap speed and its neighbours 7 to 9 cover gems and gold on the same page.
    const Case cases[] = {
        {6, "UI_1_1_IN_1", "toupgrade_ability_Gem"},       {7, "UI_1_1_IN_1", "toupgrade_ability_Gold"},
        {8, "UI_1_1_IN_1", "toupgrade_ability_Gem"},       {9, "UI_1_1_IN_1", "toupgrade_ability_Gold"},
        {10, "UI_1_1_IN_1", "toupgrade_ability_Material"}, {19, "UI_1_1_IN_1", "toupgrade_ability_Material"},
        {25, "UI_1_1_IN_2", "toupgrade_ability_Sliver"},   {32, "UI_1_1_IN_2", "toupgrade_ability_Sliver"},
        {40, "UI_1_1_IN_2", "toupgrade_ability_Pupple"},   {47, "UI_1_1_IN_2", "toupgrade_ability_Pupple"},
    };
    Rows s;
    s.open();
    s.frames(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ability);
        // These rows may sit inside lists, hence the search through all levels instead of row().
        auto* r = s.deep<Btn_1_Ability>(c.page, "Ability_" + std::to_string(c.ability));
        ASSERT_NE(r, nullptr);
        r->SetUI();
        EXPECT_EQ(s.handler(r->Btn_Upgrade), c.handler);
        EXPECT_EQ(s.num(r->Btn_Upgrade), c.ability);
        EXPECT_NE(s.text(r->Label_Name), "");
    }
    auto* tap = s.deep<Btn_1_Ability>("UI_1_1_IN_1", "Ability_6");
    EXPECT_EQ(s.text(tap->Label_Name), s.lang(text_ids::lang::ABILITY_TAP_SPEED));
    // Ability 33 has a cap of 0, so a row for it would offer nothing to buy; 39 is expected to
    // have none either. Both numbers fall between the two runs tested on this page.
    for (int none : {33, 39})
        EXPECT_EQ(s.deep<Btn_1_Ability>("UI_1_1_IN_2", "Ability_" + std::to_string(none)), nullptr);
}

TEST(UpgradeRows, SkillRowButtonsSayLearnAndLearned) {
    Rows s;
    // Skill 0 stays unlearned, so a single record shows both captions, one on each of two pages.
    s.record().Skill_Unlock[1] = true;
    s.open();
    s.frames(2);
    auto* learn = s.row<Btn_Skill_Learn>("UI_1_2_IN_0", "Skill_0");
    auto* learned = s.row<Btn_Skill_Learn>("UI_1_2_IN_1", "Skill_1");
    ASSERT_NE(learn, nullptr);
    ASSERT_NE(learned, nullptr);
    // If the button had no Label child, text() would return "?" and the comparison would fail
    // instead of crashing.
    EXPECT_EQ(s.text(learn->Btn_Learn.get(*s.world)->find_child("Label")), s.lang(text_ids::lang::UI_LEARN));
    EXPECT_EQ(s.text(learned->Btn_Learned.get(*s.world)->find_child("Label")), s.lang(text_ids::lang::UI_LEARNED));
}

TEST(UpgradeRows, MercenaryRowByHiredAvailableOrLocked) {
    struct Case {
        int level;
        bool hired, active;
        const char* shown;  // Hire, Hired or Locked
        const char* on_off;
    };
    // Level 8 is the limit: 7 shows the lock, 8 the hire button. The last two cases differ only in
    // the switch, which picks the on or off sprite.
    const Case cases[] = {
        {7, false, false, "Locked", ""},
        {8, false, false, "Hire", ""},
        {8, true, true, "Hired", "Btn_On"},
        {8, true, false, "Hired", "Btn_Off"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Rows s;
        s.record().playerLevel = c.level;
        s.record().Friend_Unlock[0] = c.hired;
        s.record().Friend_Active[0] = c.active;
        // The picture follows this number, 3 giving c_3, and is expected in all four cases, also
        // before the mercenary is hired.
        s.record().Friend_Equiped[0] = 3;
        s.open();
        s.frames(2);
        auto* r = s.row<Btn_Mercenary_Hire>("UI_4_1_IN_0", "Mercenary_0");
        ASSERT_NE(r, nullptr);
        r->SetUI();
        // Comparing all three buttons with the one name expected also makes sure that the other
        // two are hidden.
        EXPECT_EQ(s.active_self(r->Btn_Hire), std::string(c.shown) == "Hire");
        EXPECT_EQ(s.active_self(r->Btn_Hired), std::string(c.shown) == "Hired");
        EXPECT_EQ(s.active_self(r->Btn_Locked), std::string(c.shown) == "Locked");
        EXPECT_EQ(s.sprite(r->Sprite_Picture), "c_3");
        if (std::string(c.shown) == "Hire") {
            EXPECT_EQ(s.text(r->Label_BuyPrice), "1,500");
        }
        if (std::string(c.shown) == "Locked") {
            EXPECT_EQ(s.text(r->Label_Unlock_Text), "LV.8");
        }
        if (std::string(c.shown) == "Hired") {
            EXPECT_EQ(s.sprite(r->Sprite_Hired_On_Off), c.on_off);
            // The number is the mercenary's own index, which tohire_on receives when the button is
            // pressed.
            EXPECT_EQ(s.num(r->Btn_Hired), 0);
            // The switch says what it is, in the player's language.
            eng::Node* caption = r->Btn_Hired.get(*s.world)->find_child("Label_Switch");
            ASSERT_NE(caption, nullptr);
            EXPECT_TRUE(caption->active_self());
            EXPECT_EQ(caption->get<ui::Label>()->text(),
                      DataTableManager::Instance->GetLanguageData(text_ids::lang::SHOP2_SWITCH));
        }
    }
}

TEST(UpgradeRows, DroneRowFollowsTheActiveDroneAndItsPrices) {
    Rows s;
    // Drones 2 and 3 are bought and drone 1 is not, so one record gives both kinds of row to
    // compare.
    s.record().Artipact_Unlock[2] = true;
    s.record().Artipact_Unlock[3] = true;
    s.record().Artipact_Lv[0] = 3;  // drone 3 active
    s.record().Artipact_Lv[3] = 1;
    s.record().playerLevel = 100;
    s.open().selectbot(3);
    s.frames(1);
    s.world->send(&s.ui().node(), "SelectInven_4_in", 0);
    // Goes down to the drone page, since the last part of the test needs the row on show.
    s.world->send(&s.ui().node(), "SelectInven_4_1_in", 2);
    s.frames(2);
    auto* d3 = s.deep<Btn_Drone_Buy>("UI_4_1_IN_2", "Drone_3");
    auto* d1 = s.deep<Btn_Drone_Buy>("UI_4_1_IN_2", "Drone_1");
    ASSERT_NE(d3, nullptr);
    ASSERT_NE(d1, nullptr);
    // The first look is forced with SetUI; the one at the end is left to the row's own refresh.
    d3->SetUI();
    d1->SetUI();
    EXPECT_EQ(s.sprite(d3->Sprite_Active_On_Off), "Btn_On");
    EXPECT_TRUE(s.active_self(d3->Sprite_Active_Checked));
    EXPECT_FALSE(s.active_self(d3->Btn_Buy));
    EXPECT_TRUE(s.active_self(d3->Btn_Upgrade));
    EXPECT_EQ(s.text(d3->Label_Lv), "Lv.1");
    EXPECT_EQ(s.text(d3->Label_UpgradePrice), "4");  // 2 + 1 * 1 * 2
    EXPECT_EQ(s.sprite(d3->Sprite_Upgrade_Icon), "m_26");
    EXPECT_FLOAT_EQ(s.alpha(d3->Sprite_Upgrade), 0.35f);  // no material 26
    // Not bought: only the buy button, in gold, and no level.
    EXPECT_TRUE(s.active_self(d1->Btn_Buy));
    EXPECT_FALSE(s.active_self(d1->Btn_Upgrade));
    EXPECT_FALSE(s.active_self(d1->Btn_Active_Drone));
    EXPECT_EQ(s.text(d1->Label_Lv), "");
    EXPECT_EQ(s.text(d1->Label_BuyPrice), "5,000");
    EXPECT_EQ(s.sprite(d1->Sprite_Buy_Icon), "Icon_Gold");
    // Another drone made active: the next refill shows drone 3 off.
    ASSERT_TRUE(d3->node().active_in_hierarchy());
    // Written straight into the record, past the handler, so nothing tells the row about it. Only
    // the periodic refresh, given 70 frames, can pick it up.
    s.record().Artipact_Lv[0] = 2;
    s.frames(70);
    EXPECT_EQ(s.sprite(d3->Sprite_Active_On_Off), "Btn_Off");
    EXPECT_FALSE(s.active_self(d3->Sprite_Active_Checked));
}

TEST(UpgradeRows, LureRowMaskedLockedBoughtAndAtItsMax) {
    Rows s;
    const RefZombie& lure3 = DataTableManager::Instance->refZombie.at(3);
    // The steps below rest on this condition from the table, so it is checked first: lure 2 at
    // level 4 is one short, and at 5 it meets it.
    ASSERT_EQ(lure3.ITEM_UNLOCK_NEED_NUMB, 2);
    ASSERT_EQ(lure3.ITEM_UNLOCK_NEED_LV, 5);
    s.record().Zombie_Attract_Bool[2] = true;
    s.record().Zombie_Attract_Lv[2] = 4;
    s.record().Zombie_Attract_Bool[1] = true;
    s.record().Zombie_Attract_Lv[1] = 10;
    s.open();
    s.frames(2);
    Base_Manager* list = Base_Manager::instance;
    ASSERT_NE(list, nullptr);
    // Refills the rows through their list, so the three need no SetUI call of their own.
    list->SetUI_Invens();
    auto* r3 = s.deep<Btn_4_Ability_Zombie>("UI_4_3_IN_0", "Zombie_Lure_3");
    auto* r2 = s.deep<Btn_4_Ability_Zombie>("UI_4_3_IN_0", "Zombie_Lure_2");
    auto* r1 = s.deep<Btn_4_Ability_Zombie>("UI_4_3_IN_0", "Zombie_Lure_1");
    ASSERT_TRUE(r3 && r2 && r1);
    // Lure 3 waits for lure 2 at level 5: masked, its condition, no buy.
    EXPECT_TRUE(s.active_self(r3->Btn_Locked));
    EXPECT_FALSE(s.active_self(r3->Btn_Buy));
    EXPECT_EQ(s.text(r3->Label_Name), "????");
    EXPECT_EQ(s.text(r3->Label_Value_HP), "???");
    EXPECT_EQ(s.text(r3->Label_Unlock_infor), DataBaseScript::instance->GetName_Zombie(2) + " LV.5");
    // Lure 2 bought below its max: upgrade with its price; not on the field.
    EXPECT_TRUE(s.active_self(r2->Btn_Upgrade));
    EXPECT_FALSE(s.active_self(r2->Btn_Max));
    EXPECT_TRUE(s.active_self(r2->Btn_Sel_off));
    EXPECT_EQ(s.text(r2->Label_Lv), "LV.4");
    // The expected price is built by the same rule book and number format that the game uses, so
    // the test holds when the table's prices change.
    EXPECT_EQ(s.text(r2->Label_UpgradePrice),
              s.book().Get_String_Number_Gold(s.book().GetData_Zombie_Upgrade_Price(2)));
    // Lure rows dim to 0.4, not to the 0.35 of the skill upgrade and drone rows.
    EXPECT_FLOAT_EQ(s.alpha(r2->Sprite_Upgrade), 0.4f);
    // Lure 1 at its max: only the present values, in green.
    EXPECT_TRUE(s.active_self(r1->Btn_Max));
    EXPECT_FALSE(s.active_self(r1->Btn_Upgrade));
    EXPECT_EQ(s.text(r1->Label_Value_HP).rfind("[99ff00]", 0), 0u);
    // An arrow would announce a next level, and at the maximum there is none.
    EXPECT_EQ(s.text(r1->Label_Value_HP).find("->"), std::string::npos);
    // Once lure 2 reaches 5, lure 3 is offered: masked, with its buy button.
    s.record().Zombie_Attract_Lv[2] = 5;
    list->SetUI_Invens();
    EXPECT_FALSE(s.active_self(r3->Btn_Locked));
    EXPECT_TRUE(s.active_self(r3->Btn_Buy));
    // The selection stays locked even though the lure can now be bought, because it is not owned
    // yet.
    EXPECT_TRUE(s.active_self(r3->Btn_Sel_locked));
    EXPECT_EQ(s.num(r3->Btn_Buy), 3);
}

TEST(UpgradeRows, BaseRowLockedBuyableOwnedAndShown) {
    Rows s;
    // Far below the 20,000 that base 2 costs, so its buy button is shown but dimmed.
    s.record().Gold_New = 999;
    s.record().Maxstageclear[0] = 3;  // base 2 (hunting 3) open, base 3 (hunting 6) not
    s.open();
    s.frames(2);
    auto* b1 = s.deep<Btn_Base>("UI_4_2_IN_0", "Base_1");
    auto* b2 = s.deep<Btn_Base>("UI_4_2_IN_0", "Base_2");
    auto* b3 = s.deep<Btn_Base>("UI_4_2_IN_0", "Base_3");
    ASSERT_TRUE(b1 && b2 && b3);
    for (Btn_Base* b : {b1, b2, b3}) b->SetUI();
    EXPECT_TRUE(s.active_self(b3->Btn_Locked));
    EXPECT_FALSE(s.active_self(b3->Btn_Buy));
    EXPECT_FALSE(s.active_self(b3->Btn_Sel_off));
    // Asks the rule book for the expected wording, so the check holds in whatever language is set.
    EXPECT_EQ(s.text(b3->Label_Unlock_infor), DataBaseScript::instance->Check_Base_Locked_String(3));
    EXPECT_TRUE(s.active_self(b2->Btn_Buy));
    // A base that can be bought but is not owned must not offer to be selected.
    EXPECT_FALSE(s.active_self(b2->Btn_Sel_off));
    EXPECT_EQ(s.text(b2->Label_BuyPrice), "20,000");
    EXPECT_FLOAT_EQ(s.alpha(b2->Sprite_Buy), 0.4f);
    EXPECT_EQ(s.text(b2->Label_Value_Value), "[99ff00]+10%");
    // The starting base is owned and shown.
    EXPECT_TRUE(s.active_self(b1->Btn_Buyed));
    EXPECT_TRUE(s.active_self(b1->Btn_Sel_on));
    EXPECT_FALSE(s.active_self(b1->Btn_Sel_off));
    // The gem base's price in gems.
    auto* b5 = s.deep<Btn_Base>("UI_4_2_IN_1", "Base_5");
    ASSERT_NE(b5, nullptr);
    b5->SetUI();
    EXPECT_EQ(s.sprite(b5->Sprite_Buy_Icon), "Icon_Gem");
}

TEST(UpgradeRows, AccessoryRowShowsItsLevelOrItsLock) {
    Rows s;
    // 30 is the full count, which the label below shows as 30 / 30.
    s.record().Accessories_Lv[1] = 30;
    s.open();
    s.frames(2);
    auto* owned = s.deep<Btn_Accessories>("UI_1_3_IN_0", "Accessory_1");
    auto* none = s.deep<Btn_Accessories>("UI_1_3_IN_0", "Accessory_2");
    // This row is only checked for being there, on the second accessory page.
    auto* soul = s.deep<Btn_Accessories>("UI_1_3_IN_1", "Accessory_70");
    ASSERT_TRUE(owned && none && soul);
    owned->SetUI();
    none->SetUI();
    EXPECT_TRUE(s.active_self(owned->Btn_Unlocked));
    EXPECT_FALSE(s.active_self(owned->Btn_Locked));
    EXPECT_EQ(s.text(owned->Label_Now_Have), "30");
    // The [-] closes the colour tag, so the owned count is green and the maximum after it is not.
    EXPECT_EQ(s.text(owned->Label_Now_Have_Max), "[99ff00]30[-] / 30");
    EXPECT_EQ(s.text(owned->Label_VALUE).rfind("[99ff00]", 0), 0u);
    EXPECT_TRUE(s.active_self(none->Btn_Locked));
    // A locked accessory shows no count but keeps its real name, unlike the locked lure, whose
    // name is masked.
    EXPECT_EQ(s.text(none->Label_Now_Have), "");
    EXPECT_NE(s.text(none->Label_Name), "");
    EXPECT_FALSE(owned->timed);
}

TEST(UpgradeRows, BalanceDimmerByItsBalance) {
    struct Case {
        Btn_Alpha_Gold::Type_State_ALPHA tsa;
        double need;
        float alpha;
    };
    using T = Btn_Alpha_Gold::Type_State_ALPHA;
    // For gold, gems, old gold and stone, a need equal to the balance stays bright and one more
    // dims, so the comparison is "at least". Old gold adds two fields, 100 + 200 = 300.
    const Case cases[] = {
        {T::GOLD, 1000, 1.0f},      {T::GOLD, 1001, 0.35f}, {T::GOLD_ADDED, 1000, 1.0f},
        {T::GEM, 50, 1.0f},         {T::GEM, 51, 0.35f},    {T::OLD_GOLDS, 300, 1.0f},
        {T::OLD_GOLDS, 301, 0.35f}, {T::STONE, 0, 1.0f},    {T::STONE, 1, 0.35f},
    };
    Rows s;
    s.record().Gold_New = 1000;
    s.record().gem = 50;
    s.open();
    s.frames(1);
    // Set after open(), directly in the running data; the old-gold cases add these two fields.
    DataManager::Instance()->gameData.gold = 100;
    DataManager::Instance()->gameData.Added_Gold = 200;
    eng::Node* n = s.world->create("Dimmer", &s.ui().node());
    n->add<ui::Sprite>("btn_ok");
    auto* d = n->add<Btn_Alpha_Gold>();
    // The dimmer and the sprite it dims are on the same node here, so the reference points back to
    // its own node.
    d->Sprite_Btn = n;
    for (const Case& c : cases) {
        // Folds kind and need into one number for the failure message. The needs stay below
        // 10,000, so the kind can still be read off.
        SCOPED_TRACE(static_cast<int>(c.tsa) * 10000 + c.need);
        d->TSA = c.tsa;
        d->Value_Need = c.need;
        // Cleared before each case so that nothing carries over. GOLD with a need of 1000 still
        // comes out bright, which shows that it takes its balance from the wallet.
        d->Value_Now = 0;  // STONE keeps this
        d->SetUI();
        EXPECT_FLOAT_EQ(n->get<ui::Sprite>()->alpha(), c.alpha);
    }
}

}  // namespace
