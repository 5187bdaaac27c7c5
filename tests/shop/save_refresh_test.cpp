// After a lobby save, what shows saved values is refreshed at once only
// where it is on screen; a closed menu is refreshed when it next opens. Both
// must show exactly what refreshing every screen at once would have shown.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "combat/Save_Refresh.hpp"
#include "lobby/Game_Option.hpp"
#include "lobby/Redon_Lobby.hpp"
#include "lobby/Redon_Rules.hpp"
#include "modes/Dungeon_Frame.hpp"
#include "modes/Lobby_Dungeon_Manager.hpp"
#include "progression/FastQuest.hpp"
#include "progression/Quest_Frame.hpp"
#include "progression/Quest_Script.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "shop/GameScript_Accessories.hpp"
#include "shop/Shop_Draws_Frame.hpp"
#include "shop/Shop_Draws_Gear.hpp"
#include "tests/shop/shop_fixture.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"

namespace {

std::vector<lobby_frame::Frame_Part> every_saved_screen() {
    std::vector<lobby_frame::Frame_Part> parts = shop_test::shop_parts();
    parts.push_back(dungeon_frame::build_dungeon_part);
    parts.push_back(progression::build_guide_quest_part);
    parts.push_back(progression::build_quest_part);
    parts.push_back(shop::build_draws_part);
    return parts;
}

struct SaveRefresh : screen_test::Screens {
    SaveRefresh() : screen_test::Screens(every_saved_screen()) {
        draw_templates::register_draw_templates(*world);
        world->build([](eng::World& b) { modes_boot::create_modes_managers(b); });
    }
    GameScript_GSM& gsm() { return *GameScript_GSM::instance; }

    // What a player sees under `root`: every shown node, and the text of every shown label.
    std::vector<std::string> shown_under(eng::Node& root, const std::string& path = "") {
        std::vector<std::string> out;
        if (!root.active_in_hierarchy()) return out;
        const std::string here = path + "/" + root.name();
        const ui::Label* label = root.get<ui::Label>();
        const ui::Button* button = root.get<ui::Button>();
        out.push_back((label != nullptr ? here + " = " + label->text() : here) +
                      (button != nullptr && !button->interactable() ? " (locked)" : ""));
        for (eng::Node* c : root.children()) {
            std::vector<std::string> below = shown_under(*c, here);
            out.insert(out.end(), below.begin(), below.end());
        }
        return out;
    }
    std::vector<std::string> screen() { return shown_under(ui().node()); }

    // Every refresher of the save road, run at once whatever shows.
    void refresh_everything() {
        gsm().SetUI_Material();
        Redon_Lobby::instance->Check_Red_Icon();
        if (FastQuest* q = FastQuest::instance) q->Check_Fast_Quest_Clear();
        gsm().SetUI_Power_Bot();
        Shop_Script::instance->SetUI_Draw_UI();
        Shop_Draws_Gear::instance->SetUI_Draw_UI_Tb();
        Quest_Script::instance->SetUI_Invens_Quest();
        Game_Option::instance->SetUI_Social_Saved_Time();
        Game_Option::instance->SetUI_Login();
        GameScript_Accessories::instance->SetUI_Accessories();
        Lobby_Dungeon_Manager::instance->SetUI_Dungeon();
        ui().Check_Btn_Unlock();  // the level locks, which a recheck leaves at an unchanged level
    }
    // Values every kind of screen shows: the wallet, tickets, kills, a mode's
    // best; and what the power and the red dots count: an ability level, a
    // zombie's kills, a book's find.
    void play_a_little(int round) {
        gsm().GetGold_Double(12'345.0 * (round + 1));
        gsm().GetGem_no_Save(70 * (round + 1));
        gsm().RAIDTICKET += 2;
        gsm().DEFENSE_TICKET += 1;
        gsm().KILL_ENEMY += 250;
        record().Score_BaseDefense += 40;
        for (int m = 0; m < 10; ++m) gsm().Plus_Material(m, 3 + round);
        const auto k = static_cast<std::size_t>(round % 20 + 1);
        record().Ability_Lv[k % 10] += 1;
        record().KILL_MONSTER[k] += 5000.0;
        record().Weapon_Book[k] = true;
        // Proficiency levels, which the header's bonuses and the power count.
        for (std::size_t i = 1; i <= 12; ++i) {
            record().Pro_Level_Wp[i] += 1;
            record().Pro_Level_Zombie[i] += 1;
        }
        record().Pro_Level_Skin[k] += 1;
    }
    // What a kept count could make stale, counted afresh: the power, and every
    // red dot, set or not, on screen or in a closed menu.
    void expect_counts_fresh() {
        EXPECT_EQ(gsm().POWER, gsm().env().book->Get_Total_Power());
        Redon_Lobby& dots = *Redon_Lobby::instance;
        Redon_Flags fresh;
        ASSERT_TRUE(Redon_Evaluate(dots.inputs(), fresh));
        EXPECT_EQ(fresh, dots.flags());
        int placed = 0;
        for (int a = 0; a < kRedonArrayCount; ++a) {
            const std::vector<NodeRef>& icons = *dots.icons(a);
            for (std::size_t k = 0; k < icons.size() && k < Redon_Flags::kFlags; ++k) {
                const eng::Node* dot = icons[k].get(*world);
                if (dot == nullptr) continue;
                ++placed;
                EXPECT_EQ(dot->active_self(), fresh.get(a, static_cast<int>(k))) << redon_array_name(a) << " " << k;
            }
        }
        EXPECT_GT(placed, 0);
        EXPECT_GT(fresh.count(), 0);

        // The header's wallet and proficiency bonuses, formatted and counted afresh.
        const DataBaseScript& book = *gsm().env().book;
        ui::Label* gold = gsm().Label_Gold.get(*world);
        ui::Label* gem = gsm().Label_Gem.get(*world);
        ASSERT_NE(gold, nullptr);
        ASSERT_NE(gem, nullptr);
        EXPECT_EQ(gold->text(), book.Get_String_Number_Gold(gsm().Now_Gold()));
        EXPECT_EQ(gem->text(), book.Get_String_Number_Gold(gsm().Now_Gem()));
        ASSERT_EQ(gsm().Label_Pro_Damup.size(), 4u);
        int bonus = 0;
        for (std::size_t k = 1; k < 4; ++k) {
            const int v = gsm().env().eq->Get_Data_Eq_Pro_Data_All(static_cast<int>(k))[1];
            bonus += v;
            ui::Label* l = gsm().Label_Pro_Damup[k].get(*world);
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->text(), v != 0 ? "+" + std::to_string(v) + "%" : "0%") << "proficiency kind " << k;
        }
        EXPECT_GT(bonus, 0) << "the rounds level proficiency that the header shows";
    }
    void open_menu(int n) {
        show_menu(n);
        frames(1);
    }
    void close_menu() {
        ui().toclose();
        frames(1);
    }
};

constexpr int kHiddenMenus[] = {GameScript_UI::MENU_SHOP, GameScript_UI::MENU_MODES, GameScript_UI::MENU_QUESTS,
                                GameScript_UI::MENU_OPTIONS};

TEST(SaveRefresh, WithMenusClosedTheScreenEqualsAFullRefreshAndEachMenuCatchesUpWhenItOpens) {
    SaveRefresh f;
    f.record().playerLevel = 60;  // every bottom menu open to the player
    f.open();
    f.frames(3);
    f.ui().UI_0_STATE = 0;  // the lobby itself, past the start's popups
    f.ui().SetUI_1();
    f.frames(1);
    ASSERT_EQ(f.shown_layer(), 0);
    ASSERT_EQ(f.shown_menu(), -1);
    for (int round = 0; round < 3; ++round) {
        f.play_a_little(round);
        f.gsm().PlayerData_Save(false);
        f.frames(1);
    }
    for (int n : kHiddenMenus) {
        SCOPED_TRACE(n);
        ASSERT_NE(f.ui().menu_panel(n), nullptr);
        EXPECT_TRUE(save_refresh::owed(*f.ui().menu_panel(n))) << "a closed menu is refreshed when it opens";
    }
    ASSERT_EQ(f.shown_layer(), 0);
    f.expect_counts_fresh();
    const std::vector<std::string> after_saves = f.screen();
    f.refresh_everything();
    EXPECT_EQ(after_saves, f.screen()) << "the labels, red dots and header on screen";

    for (int n : kHiddenMenus) {
        SCOPED_TRACE(n);
        f.play_a_little(n);
        f.gsm().PlayerData_Save(false);
        f.frames(1);
        f.open_menu(n);
        ASSERT_EQ(f.shown_menu(), n);
        EXPECT_FALSE(save_refresh::owed(*f.ui().menu_panel(n)));
        f.expect_counts_fresh();
        const std::vector<std::string> opened = f.shown_under(*f.ui().menu_panel(n));
        f.refresh_everything();
        EXPECT_EQ(opened, f.shown_under(*f.ui().menu_panel(n))) << "the menu's rows when it opened";
        // Saved while open, it is refreshed at once.
        f.play_a_little(n + 1);
        f.gsm().PlayerData_Save(false);
        EXPECT_FALSE(save_refresh::owed(*f.ui().menu_panel(n)));
        const std::vector<std::string> saved_open = f.shown_under(*f.ui().menu_panel(n));
        f.refresh_everything();
        EXPECT_EQ(saved_open, f.shown_under(*f.ui().menu_panel(n)));
        f.close_menu();
    }

    // Every other menu built here has no save refresher of its own: closed
    // through saves, it opens on the same rows and dots as after a full refresh.
    int others = 0;
    for (int n = 0; n < static_cast<int>(f.ui().UI_1.size()); ++n) {
        if (std::find(std::begin(kHiddenMenus), std::end(kHiddenMenus), n) != std::end(kHiddenMenus)) continue;
        eng::Node* panel = f.ui().menu_panel(n);
        if (panel == nullptr) continue;
        SCOPED_TRACE(n);
        ++others;
        f.play_a_little(n + 7);
        f.gsm().PlayerData_Save(false);
        f.frames(1);
        f.open_menu(n);
        ASSERT_EQ(f.shown_menu(), n);
        f.expect_counts_fresh();
        const std::vector<std::string> opened = f.shown_under(*panel);
        f.refresh_everything();
        EXPECT_EQ(opened, f.shown_under(*panel)) << "the menu's rows when it opened";
        f.close_menu();
    }
    EXPECT_GT(others, 0);
}

}  // namespace
