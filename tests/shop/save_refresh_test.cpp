// After a lobby save, what shows saved values is refreshed at once only
// where it is on screen; a closed menu is refreshed when it next opens. Both
// must show exactly what refreshing every screen at once would have shown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/Save_Refresh.hpp"
#include "lobby/Game_Option.hpp"
#include "lobby/Redon_Lobby.hpp"
#include "modes/Dungeon_Frame.hpp"
#include "modes/Lobby_Dungeon_Manager.hpp"
#include "progression/FastQuest.hpp"
#include "progression/Quest_Frame.hpp"
#include "progression/Quest_Script.hpp"
#include "shop/GameScript_Accessories.hpp"
#include "shop/Shop_Draws_Frame.hpp"
#include "shop/Shop_Draws_Gear.hpp"
#include "tests/shop/shop_fixture.hpp"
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
        out.push_back(label != nullptr ? here + " = " + label->text() : here);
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
    }
    // Values every kind of screen shows: the wallet, tickets, kills, a mode's best.
    void play_a_little(int round) {
        gsm().GetGold_Double(12'345.0 * (round + 1));
        gsm().GetGem_no_Save(70 * (round + 1));
        gsm().RAIDTICKET += 2;
        gsm().DEFENSE_TICKET += 1;
        gsm().KILL_ENEMY += 250;
        record().Score_BaseDefense += 40;
        for (int m = 0; m < 10; ++m) gsm().Plus_Material(m, 3 + round);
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

constexpr int kHiddenMenus[] = {GameScript_UI::kShopMenu, GameScript_UI::kModesMenu, GameScript_UI::kQuestMenu,
                                GameScript_UI::kOptionsMenu};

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
}

}  // namespace
