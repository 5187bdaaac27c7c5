// The crafting rows and panels on the real lobby: each recipe row's inputs,
// outputs, texts and dimming; its crafts through the frame's handler; the
// robot rows by level, lock and build; the robot switches; the robot build panel.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "combat/GameScript_GSM.hpp"
#include "data/Table_Text.hpp"
#include "data/text_ids.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/UI_Message_Buttons.hpp"
#include "shop/Craft_Panels.hpp"
#include "shop/Craft_Rows.hpp"
#include "tests/shop/shop2_fixture.hpp"
#include "ui/button.hpp"

namespace {

using shop2_test::Shop;

// Sets up a lobby through the Shop fixture, finds rows and panels by node name, then checks what
// they show and do. Most tests write the record, wallet or materials, call SetUI or SetUI_Data to
// redraw from that state, and read back numbers, texts, sprite names and alphas through handles
// resolved in the world. Crafts and builds are started by a row's own method, a button's message
// or a tap, and judged by the materials, gold and unlock flags they leave. Held amounts are
// written directly, so a row is redrawn before its looks are read again.
Btn_Material_Craft* recipe(Shop& s, int r) { return s.named<Btn_Material_Craft>("Recipe_" + std::to_string(r)); }

TEST(CraftRows, EveryRecipeRowReadsItsInputsAndOutputs) {
    Shop s;
    s.open_with(0, 0.0);
    struct Case {
        int recipe, source, result, count, gold;
    };
    // Recipes 0 to 3 form a chain in which each result is the next one's source, 25 to 26 to 27
    // and on to 29, with the gold rising at each step.
    std::vector<Case> cases = {
        {0, 25, 26, 10, 500}, {1, 26, 27, 10, 2000}, {2, 27, 28, 10, 10000}, {3, 28, 29, 10, 50000}};
    // The source is five numbers below the result: recipe 22 takes 100 of material 17 and gives
    // 22.
    for (int r = 20; r <= 24; ++r) cases.push_back({r, r - 5, r, 100, 10'000'000});
    // Recipe 53 is listed apart because its source is 64, not 52. With 54 to 64 each taking the
    // number just below, these twelve recipes close into a ring, from 64 back to 53.
    cases.push_back({53, 64, 53, 2, 10000});
    for (int r = 54; r <= 64; ++r) cases.push_back({r, r - 1, r, 2, 10000});
    for (const Case& c : cases) {
        Btn_Material_Craft* b = recipe(s, c.recipe);
        ASSERT_NE(b, nullptr) << "recipe " << c.recipe;
        b->SetUI();
        EXPECT_EQ(b->Need_Mat_Index, c.source) << "recipe " << c.recipe;
        EXPECT_EQ(b->End_Mat_Index, c.result);
        EXPECT_EQ(b->Value_Need, c.count);
        EXPECT_EQ(b->Value_Need_Gold, c.gold);
        EXPECT_EQ(b->Sprite_Need_Mat.get(*s.world)->sprite_name(), "m_" + std::to_string(c.source));
        EXPECT_EQ(b->Sprite_End_Mat.get(*s.world)->sprite_name(), "m_" + std::to_string(c.result));
    }
}

TEST(CraftRows, TheSingleAndTenfoldButtonsDimByWhatIsHeld) {
    Shop s;
    s.open_with(0, 4000.0);
    // 25 pieces and 4,000 gold cover one craft (10 and 500) but fall short of ten on both counts
    // (100 and 5,000).
    s.set_material(25, 25);
    Btn_Material_Craft* r0 = recipe(s, 0);
    ASSERT_NE(r0, nullptr);
    r0->SetUI();
    const eng::World& w = *s.world;
    EXPECT_FLOAT_EQ(Shop::alpha(r0->Sprite_Btn_Craft.get(w)), 1.0f);
    EXPECT_FLOAT_EQ(Shop::alpha(r0->Sprite_Btn_Craft_10x.get(w)), 0.35f) << "needs 100 and 5,000";
    // The held count is coloured against the need of a single craft, so 25 of 10 reads green
    // although the tenfold button is dimmed.
    EXPECT_EQ(Shop::text(r0->Label_Craft_Need_Mat.get(w)), "[99ff00]25[-] / 10");
    EXPECT_EQ(Shop::text(r0->Label_Craft_Price.get(w)), "500");
    EXPECT_EQ(Shop::text(r0->Label_Craft_End_Mat.get(w)), "1 (0)");
    // One gold short of ten crafts at 10,000,000 each. The 1,000 pieces of material 15 set next
    // are exactly ten times 100, so only the gold can dim the tenfold button.
    s.set_wallet(0, 99'999'999.0);
    s.set_material(15, 1000);
    Btn_Material_Craft* r20 = recipe(s, 20);
    r20->SetUI();
    EXPECT_FLOAT_EQ(Shop::alpha(r20->Sprite_Btn_Craft.get(w)), 1.0f);
    EXPECT_FLOAT_EQ(Shop::alpha(r20->Sprite_Btn_Craft_10x.get(w)), 0.35f) << "needs 100,000,000 gold";
    EXPECT_EQ(Shop::text(r20->Label_Craft_Price.get(w)), "10,000,000");
    // Nothing of the source held: its count in red; some but short: light blue.
    Btn_Material_Craft* r1 = recipe(s, 1);
    r1->SetUI();
    EXPECT_EQ(Shop::text(r1->Label_Craft_Need_Mat.get(w)), "[FF0000]0[-] / 10");
    s.set_material(26, 4);
    r1->SetUI();
    EXPECT_EQ(Shop::text(r1->Label_Craft_Need_Mat.get(w)), "[00D5FF]4[-] / 10");
    // The full list's row: count (held), red when short.
    Btn_Material_Craft* r53 = recipe(s, 53);
    // One of the two needed pieces. The wallet still holds 99,999,999 gold against a price of
    // 10,000, so the dimming below comes from the material alone.
    s.set_material(64, 1);
    r53->SetUI();
    EXPECT_EQ(Shop::text(r53->Label_Craft_Need_Mat.get(w)), "2 (1)");
    EXPECT_FLOAT_EQ(Shop::alpha(r53->Sprite_Btn_Craft.get(w)), 0.35f);
}

TEST(CraftRows, TheRowsCraftThroughTheFramesHandler) {
    Shop s;
    s.open_with(0, 100000.0);
    // Ten crafts take 100 of the 105 and 5,000 of the 100,000 gold. The five left over are too few
    // for another single craft, which sets up the refusal below.
    s.set_material(25, 105);
    Btn_Material_Craft* r0 = recipe(s, 0);
    r0->tocraft_material_10x();
    EXPECT_EQ(s.gsm().Now_Material(25), 5);
    EXPECT_EQ(s.gsm().Now_Material(26), 10);
    EXPECT_DOUBLE_EQ(s.gsm().Now_Gold(), 95000.0);
    r0->tocraft_material();  // five of ten: refused
    EXPECT_EQ(s.gsm().Now_Material(26), 10);
    // The full list's button carries its recipe to the frame's one craft.
    Btn_Material_Craft* r54 = recipe(s, 54);
    // Exactly one craft's worth, so a single send must leave none of 53 and one of 54; the gold
    // left from the first craft covers the price.
    s.set_material(53, 2);
    r54->SetUI();
    eng::Node* btn = r54->Btn_Craft.get(*s.world);
    ASSERT_NE(btn, nullptr);
    auto* msg = btn->get<BTN_MSG_INT>();
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ(msg->num, 54);
    // Sending the button's own message, not calling the row, proves the wiring from button to
    // handler along with the number it carries.
    msg->Send();
    EXPECT_EQ(s.gsm().Now_Material(54), 1);
    EXPECT_EQ(s.gsm().Now_Material(53), 0);
}

// Each unbuilt robot's row selector turns the build panel beside it to its
// robot: while the panel shows that robot, its selector reads "Selected" in
// the unavailable look and a tap on it changes nothing; every other one reads
// "Select", and its tap turns the panel (and the looks follow at once).
TEST(CraftRows, ARobotRowSelectorIsUnavailableExactlyWhileThePanelShowsItsRobot) {
    Shop s;
    // High enough to open all four robots, so every row offers its selector; the assertion in the
    // loop below confirms it for each row.
    s.record().playerLevel = 99;
    s.open_with(0, 0.0);
    // The pages are opened from the outside in, menu first, then its tab, then the inner tab,
    // because the test taps the selectors and so needs them on screen.
    s.ui().selectbot(GameScript_UI::MENU_BASE);
    s.ui().select_tab(Tab_Group::UI_4_IN, GameScript_UI::BASE_SUPPORTERS);
    s.ui().select_tab(Tab_Group::UI_4_1_IN, 1);
    s.frames(2);
    const eng::World& w = *s.world;
    std::array<Btn_Robot_Craft*, 4> rows{};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        rows[r] = s.named<Btn_Robot_Craft>("Robot_" + std::to_string(r));
        ASSERT_NE(rows[r], nullptr);
        rows[r]->SetUI();
        ASSERT_TRUE(s.active_self(rows[r]->Btn_Craft)) << r;
    }
    // Checks all four rows each time, not just the chosen one, so a row left looking selected
    // after the panel has moved on fails too.
    const auto expect_chosen = [&](int chosen) {
        EXPECT_EQ(s.ui().Craft_Selected_Robot_Number, chosen);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const bool shown = static_cast<int>(r) == chosen;
            EXPECT_EQ(s.drawn_unavailable(*rows[r]->Btn_Craft.get(w)), shown) << "row " << r;
            EXPECT_EQ(Shop::text(rows[r]->Label_Craft.get(w)),
                      lang_text(shown ? text_ids::lang::UI_SELECTED : text_ids::lang::UI_SELECT))
                << "row " << r;
        }
    };
    // The second 2 taps a selector that is already unavailable and must change nothing; the last 0
    // returns to a robot chosen earlier. No SetUI is called in between, so the rows must redraw by
    // themselves.
    for (const int r : {0, 2, 2, 3, 0}) {
        SCOPED_TRACE("tap on row " + std::to_string(r));
        s.tap(*rows[static_cast<std::size_t>(r)]->Btn_Craft.get(w));
        // The tap must also leave the player on the same inner tab.
        EXPECT_EQ(s.ui().UI_4_1_IN_STATE, 1);
        expect_chosen(r);
    }
}

TEST(CraftRows, TheRobotRowByLevelLockAndBuild) {
    Shop s;
    // Chosen between the two unlock levels, so one lobby shows both an open row and a locked one.
    s.record().playerLevel = 20;  // robot 0 opens at 16, robot 1 at 25
    s.open_with(0, 0.0);
    const eng::World& w = *s.world;
    Btn_Robot_Craft* r0 = s.named<Btn_Robot_Craft>("Robot_0");
    Btn_Robot_Craft* r1 = s.named<Btn_Robot_Craft>("Robot_1");
    ASSERT_NE(r0, nullptr);
    ASSERT_NE(r1, nullptr);
    r0->SetUI();
    r1->SetUI();
    // Not built: robot 0 offers its build, robot 1 shows its unlock level.
    EXPECT_TRUE(s.active_self(r0->Btn_Craft));
    EXPECT_FALSE(s.active_self(r0->Btn_Locked));
    EXPECT_FALSE(s.active_self(r1->Btn_Craft));
    EXPECT_TRUE(s.active_self(r1->Btn_Locked));
    EXPECT_EQ(Shop::text(r1->Label_Unlock_Text.get(w)), "Lv.25");
    EXPECT_FALSE(s.active_self(r1->Btn_Upgrade));
    // Built: the upgrade price by level, the damage with the next level's.
    s.record().Robot_Unlock[0] = true;
    // The levels come in pairs around a price step: 22 doubles to 44 from level 10 to 11, and
    // 2,500 jumps to 10,404 from 50 to 51. A limit shifted by one level would fail here.
    const std::pair<int, int> prices[] = {{10, 22}, {11, 44}, {50, 2500}, {51, 10404}};
    for (const auto& [lv, price] : prices) {
        s.record().Robot_Lv[0] = lv;
        r0->SetUI();
        EXPECT_EQ(r0->Value_Need, price) << "level " << lv;
        EXPECT_TRUE(s.active_self(r0->Btn_Upgrade));
        EXPECT_FALSE(s.active_self(r0->Btn_Craft));
        // The arrow and the colour tag show that a next level's figure follows the current one.
        EXPECT_NE(Shop::text(r0->Label_Damage.get(w)).find("% -> [99ff00]"), std::string::npos);
    }
    // At level 100 there is no next level: the upgrade button gives way to the maximum mark, and
    // the text holds the current percentage alone, with no arrow.
    s.record().Robot_Lv[0] = 100;
    r0->SetUI();
    EXPECT_FALSE(s.active_self(r0->Btn_Upgrade));
    EXPECT_TRUE(s.active_self(r0->Btn_MaxLv));
    EXPECT_EQ(Shop::text(r0->Label_Damage.get(w)), std::to_string(r0->Value_Damage_Now) + "%");
    // The second argument works as a percentage of the first: 1 at 150 percent is 1.5, cut to 1;
    // 50 at 1 percent is 0.5, raised to 1; 30 at 1,000 percent is 300.
    EXPECT_EQ(craft_rows::final_damage(1, 150), 1) << "the whole part of 1.5";
    EXPECT_EQ(craft_rows::final_damage(50, 1), 1) << "at least 1";
    EXPECT_EQ(craft_rows::final_damage(30, 1000), 300);
}

TEST(CraftRows, TheRobotSwitchFlipsItsRobotAndRedraws) {
    Shop s;
    // Only robot 2 is unlocked, so the switch of robot 3 shows the locked form in the same lobby.
    s.record().Robot_Unlock[2] = true;
    s.open_with(0, 0.0);
    Btn_Robot_OnOff* sw = s.named<Btn_Robot_OnOff>("Robot_OnOff_2");
    Btn_Robot_OnOff* locked = s.named<Btn_Robot_OnOff>("Robot_OnOff_3");
    ASSERT_NE(sw, nullptr);
    ASSERT_NE(locked, nullptr);
    sw->SetUI();
    locked->SetUI();
    EXPECT_TRUE(s.active_self(sw->Btn_Active));
    EXPECT_FALSE(s.active_self(locked->Btn_Active));
    EXPECT_TRUE(s.active_self(locked->Btn_Locked));
    // The starting state is read, not assumed, so the test checks the flip whichever way the
    // switch begins.
    const bool was = s.record().Robot_Active[2];
    sw->toONOFF_Btn();
    EXPECT_EQ(s.record().Robot_Active[2], !was);
    // SetUI is not called after the press, so the switch has to change its own sprite.
    EXPECT_EQ(sw->Sprite_Active_On_Off.get(*s.world)->sprite_name(), !was ? "Btn_On" : "Btn_Off");
    // Drawn over its cell's back, not hidden under it.
    eng::Node* back = sw->node().find_child("Back");
    ASSERT_NE(back, nullptr);
    // The greater depth is drawn on top.
    EXPECT_GT(sw->Sprite_Active_On_Off.get(*s.world)->depth(), back->get<ui::Sprite>()->depth());
}

TEST(CraftPanels, TheRobotPanelShowsTheChosenRobotAndBuildsIt) {
    Shop s;
    s.record().playerLevel = 20;
    s.open_with(0, 10000.0);
    // Robot 0's three materials. The third need is 50 of material 35, held exactly, so the build
    // must bring it to zero.
    s.set_material(10, 10);
    s.set_material(25, 20);
    s.set_material(35, 50);
    Craft_Enable_Robot* p = s.named<Craft_Enable_Robot>("Craft_Enable_Robot");
    ASSERT_NE(p, nullptr);
    // The panel takes its robot from this shared lobby field, so it has to be set before
    // SetUI_Data.
    s.ui().Craft_Selected_Robot_Number = 0;
    p->SetUI_Data();
    const eng::World& w = *s.world;
    EXPECT_EQ(p->Sprite_Weapon.get(w)->sprite_name(), "rb_0");
    EXPECT_EQ(Shop::text(p->Label_Need_M[2].get(w)), "50 / 50");
    EXPECT_FLOAT_EQ(Shop::alpha(p->Sprite_CRAFT_BTN_Flame.get(w)), 1.0f);
    EXPECT_NE(Shop::text(p->Label_Damage.get(w)).find("30 [009BFF]["), std::string::npos);
    // Its build button reaches the weapon screen's robot build.
    eng::Node* btn = p->node().find_child("Btn_Craft");
    ASSERT_NE(btn, nullptr);
    ui::Button* b = btn->get<ui::Button>();
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b->target(), nullptr);
    EXPECT_EQ(b->target()->name(), "GameScript_UI_Weapon");
    EXPECT_EQ(b->message(), "tocraft_robot");
    // Sent to the button's own target with its own message, so the build is reached the way a
    // press reaches it.
    EXPECT_TRUE(s.world->send(b->target(), b->message()));
    EXPECT_TRUE(s.record().Robot_Unlock[0]);
    EXPECT_EQ(s.gsm().Now_Material(35), 0);
}

// Nothing held reads "0", not an empty count; the robot panel lists no
// critical-hit lines, as a tower never rolls one.
TEST(CraftPanels, NothingHeldReadsZeroAndTheRobotPanelHasNoCriticalLines) {
    Shop s;
    s.record().playerLevel = 20;
    s.record().Robot_Unlock[0] = true;
    // Level 10 is the level whose upgrade costs 22, the number expected after the slash below.
    s.record().Robot_Lv[0] = 10;
    s.open_with(0, 0.0);
    const eng::World& w = *s.world;
    s.set_material(25, 0);
    Btn_Robot_Craft* row = s.named<Btn_Robot_Craft>("Robot_0");
    ASSERT_NE(row, nullptr);
    row->SetUI();
    EXPECT_EQ(Shop::text(row->Label_UpgradePrice.get(w)), "0 / 22");
    Craft_Enable_Robot* p = s.named<Craft_Enable_Robot>("Craft_Enable_Robot");
    ASSERT_NE(p, nullptr);
    // Robot 1 uses materials 11, 26 and 35; all three are emptied next so that each need label has
    // to show a zero.
    s.ui().Craft_Selected_Robot_Number = 1;
    for (int m : {11, 26, 35}) s.set_material(m, 0);
    p->SetUI_Data();
    // Searching back from position 0 matches only at the very start, so a count such as "10 / 50"
    // would not pass as zero.
    for (const auto& need : p->Label_Need_M) EXPECT_EQ(Shop::text(need.get(w)).rfind("0 / ", 0), 0u);
    EXPECT_EQ(Shop::text(p->Label_Price_Craft.get(w)), "200,000");
    for (int id : {text_ids::info::STAT_CRIT_CHANCE, text_ids::info::STAT_CRIT_DAMAGE}) {
        EXPECT_EQ(p->node().find_child("Caption_" + std::to_string(id)), nullptr) << id;
        EXPECT_EQ(p->node().find_child("Value_" + std::to_string(id)), nullptr) << id;
    }
    // A caption that must be there proves the name pattern is right; without it, the missing
    // critical lines above could come from a misspelt name.
    EXPECT_NE(p->node().find_child("Caption_" + std::to_string(text_ids::info::STAT_PIERCE)), nullptr);
}

}  // namespace
