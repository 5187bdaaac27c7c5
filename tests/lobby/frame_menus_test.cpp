// The lobby frame: start values, opening, switching and closing menus with
// their resets, the back key over every layer, the stage page, the shortcuts
// and the level-up jump.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "combat/CombatTemplates.hpp"
#include "combat/EffectManager.hpp"
#include "data/DataTableManager.hpp"
#include "frame_fixture.hpp"
#include "lobby/Lobby_Shortcuts.hpp"
#include "rules/Unlock_Lv_Manager.hpp"
#include "ui/ui_space.hpp"

namespace {

using frame_test::Lobby;

TEST(LobbyFrame, StartsOnTheNormalLayerWithNoMenuTheDefaultTabsAndTheGateOpen) {
    Lobby f;
    State_Manager::set_gate(false);  // a popup of the last visit held it
    GameScript_UI& ui = f.open();
    EXPECT_TRUE(State_Manager::gate_open());
    EXPECT_EQ(ui.UI_0_STATE, 0);
    EXPECT_FALSE(ui.UI_1_STATE_BOOL);
    EXPECT_EQ(ui.UI_1_STATE, 0);
    const std::pair<int, int> fields[] = {
        {ui.UI_5_IN_STATE, 3},    {ui.UI_4_IN_STATE, 2},   {ui.UI_8_IN_STATE, 2},
        {ui.UI_STATE_11_2, 1},    {ui.UI_STATE_12, 1},     {ui.Craft_Selected_Weapon_Number, 1},
        {ui.STATE_MAT_SELECT, 0}, {ui.UI_6_1_IN_STATE, 0},
    };
    for (const auto& [got, want] : fields) EXPECT_EQ(got, want);
    EXPECT_EQ(f.shown_layer(), 0);
    EXPECT_EQ(f.shown_menu(), -1);
    EXPECT_TRUE(f.shown(ui.UI_ON_OFF[0]));
    EXPECT_FALSE(f.shown(ui.UI_ON_OFF[1]));
    EXPECT_EQ(f.shown_page(Tab_Group::UI_4_IN), 2);
    EXPECT_EQ(f.shown_page(Tab_Group::UI_5_IN), 3);
    // The scene's objects carry the frame's names.
    for (const char* path : {"GameScript_UI/UI_0_NORMAL", "GameScript_UI/UI_0_NORMAL/Bottom_Bar/BTN_BOT_9",
                             "GameScript_UI/UI_0_NORMAL/UI_ON_OFF_0"}) {
        EXPECT_NE(f.node(path), nullptr) << path;
    }
}

TEST(LobbyFrame, TheStagePageStartsAtTheBestHuntingStageByTensUpToTheLastPageWithStages) {
    Lobby f;
    int last_stage = 0;
    for (int id : DataTableManager::Instance->refStage.ids()) last_stage = std::max(last_stage, id);
    ASSERT_GT(last_stage, 10);
    ASSERT_LT(last_stage, 50) << "the cases below want empty pages after the last stage";
    const int last_page = (last_stage - 1) / 10;
    const struct {
        int best, page;
    } cases[] = {{0, 0},
                 {9, 0},
                 {10, 1},
                 {last_stage - 1, last_page},
                 // Every stage cleared, or a record beyond the tables: the last page holding a stage,
                 // never an empty "no stages" page.
                 {last_stage, last_page},
                 {57, last_page},
                 {100, last_page},
                 {5000, last_page},
                 {-3, 0}};
    static_assert(GameScript_UI::kStagePages == 10);
    for (const auto& c : cases) {
        f.record().Maxstageclear[0] = c.best;
        GameScript_UI& ui = f.open();
        EXPECT_EQ(ui.UI_6_1_IN_STATE, c.page) << c.best;
        EXPECT_EQ(f.shown_page(Tab_Group::UI_6_1_IN), c.page) << c.best;
    }
}

TEST(LobbyFrame, TheStageArrowsStopAtTheFirstAndLastPage) {
    Lobby f;
    GameScript_UI& ui = f.open();
    ui.selectbot(5);
    for (int i = 0; i < 20; ++i) ui.toright_6_1_in();
    EXPECT_EQ(ui.UI_6_1_IN_STATE, GameScript_UI::kStagePages - 1);
    EXPECT_EQ(f.shown_page(Tab_Group::UI_6_1_IN), GameScript_UI::kStagePages - 1);
    for (int i = 0; i < 20; ++i) ui.toleft_6_1_in();
    EXPECT_EQ(ui.UI_6_1_IN_STATE, 0);
    State_Manager::set_gate(false);
    ui.toright_6_1_in();
    EXPECT_EQ(ui.UI_6_1_IN_STATE, 0);
    State_Manager::set_gate(true);
}

// A tap on a stage arrow turns the page exactly where the arrow is drawn
// pressable: "<" on the first page and ">" on the last wear the unavailable look.
TEST(LobbyFrame, AStageArrowLooksUnavailableExactlyWhereItsTapTurnsNoPage) {
    Lobby f;
    f.record().playerLevel = 30;  // the battle menu open
    GameScript_UI& ui = f.open();
    ui.selectbot(GameScript_UI::MENU_MODES);
    f.frames(1);
    for (int page = 0; page < GameScript_UI::kStagePages; ++page) {
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE("page " + std::to_string(page) + (i == 0 ? " <" : " >"));
            ui.UI_6_1_IN_STATE = page;
            ui.SetUI_1();
            f.frames(1);
            eng::Node* arrow = ui.BTN_STAGE_ARROWS[i].get(*f.world);
            ASSERT_NE(arrow, nullptr);
            const bool at_end = i == 0 ? page == 0 : page == GameScript_UI::kStagePages - 1;
            EXPECT_EQ(f.drawn_unavailable(*arrow), at_end);
            f.tap(*arrow);
            EXPECT_EQ(ui.UI_6_1_IN_STATE != page, !at_end);
        }
    }
}

// What each menu resets when it opens, from a state that shows the reset.
TEST(LobbyFrame, EachMenuOpensWithItsResets) {
    Lobby f;
    GameScript_UI& ui = f.open();
    const struct {
        int menu;
        int* field;
        int before, after;
    } cases[] = {
        {0, &ui.UI_1_1_IN_STATE, 2, 0}, {1, &ui.UI_2_IN_STATE_BREAK, 2, 0}, {2, &ui.UI_3_IN_STATE, 2, 0},
        {3, &ui.UI_4_1_IN_STATE, 2, 1}, {3, &ui.UI_4_1_IN_STATE, 0, 0},     {6, &ui.UI_7_IN_STATE, 3, 0},
        {6, &ui.UI_7_IN_STATE, 2, 2},   {9, &ui.UI_10_IN_STATE, 0, 1},      {9, &ui.UI_10_IN_STATE, 2, 1},
        {4, &ui.UI_5_IN_STATE, 2, 0},   {4, &ui.UI_5_1_IN_STATE, 2, 0},     {5, &ui.UI_6_IN_STATE, 2, 2},
    };
    for (const auto& c : cases) {
        ui.toclose();
        *c.field = c.before;
        ui.selectbot_Btn(c.menu);
        EXPECT_TRUE(ui.UI_1_STATE_BOOL);
        EXPECT_EQ(ui.UI_1_STATE, c.menu);
        EXPECT_EQ(f.shown_menu(), c.menu);
        EXPECT_EQ(*c.field, c.after) << "menu " << c.menu << " from " << c.before;
    }
}

TEST(LobbyFrame, TheBottomButtonTogglesItsMenuAndSwitchesToAnotherWithoutClosing) {
    Lobby f;
    f.record().playerLevel = 40;  // every button unlocked
    GameScript_UI& ui = f.open();
    ui.selectbot_Btn(3);
    EXPECT_EQ(f.shown_menu(), 3);
    EXPECT_FALSE(f.shown(ui.UI_ON_OFF[0]));
    EXPECT_TRUE(f.shown(ui.UI_ON_OFF[1]));
    ui.selectbot_Btn(7);  // another menu: straight there
    EXPECT_TRUE(ui.UI_1_STATE_BOOL);
    EXPECT_EQ(f.shown_menu(), 7);
    ui.selectbot_Btn(7);  // the open one: closed
    EXPECT_FALSE(ui.UI_1_STATE_BOOL);
    EXPECT_EQ(ui.UI_1_STATE, 7);  // the last menu is kept
    EXPECT_EQ(f.shown_menu(), -1);
    EXPECT_TRUE(f.shown(ui.UI_ON_OFF[0]));
    ui.toopen();  // and reopened
    EXPECT_EQ(f.shown_menu(), 7);

    // The bottom button's press reaches the frame by its message.
    ui.toclose();
    f.world->find_path("GameScript_UI/UI_0_NORMAL/Bottom_Bar/BTN_BOT_1")->get<ui::Button>()->click();
    EXPECT_EQ(f.shown_menu(), 1);

    // A closed gate keeps everything as it is.
    State_Manager::set_gate(false);
    ui.selectbot_Btn(1);
    ui.selectbot(4);
    ui.toclose();
    EXPECT_EQ(f.shown_menu(), 1);
    State_Manager::set_gate(true);
}

TEST(LobbyFrame, TheBackKeyActsByLayer) {
    Lobby f;
    GameScript_UI& ui = f.open();
    const struct {
        int layer;
        bool menu;
        int layer_after;
        bool menu_after;
    } cases[] = {
        {0, true, 0, false},  {0, false, 2, false}, {1, false, 1, false}, {2, false, 0, false}, {3, false, 3, false},
        {4, false, 4, false}, {5, false, 5, false}, {6, false, 6, false}, {7, false, 0, false},
    };
    for (const auto& c : cases) {
        ui.UI_0_STATE = c.layer;
        ui.UI_1_STATE_BOOL = c.menu;
        ui.UI_1_STATE = 3;
        ui.SetUI_1();
        f.back_key();
        EXPECT_EQ(ui.UI_0_STATE, c.layer_after) << "layer " << c.layer;
        EXPECT_EQ(f.shown_layer(), c.layer_after) << "layer " << c.layer;
        EXPECT_EQ(ui.UI_1_STATE_BOOL, c.menu_after) << "layer " << c.layer;
    }
    // Menu, exit question, lobby: three presses in a row.
    ui.UI_0_STATE = 0;
    ui.selectbot(2);
    f.back_key();
    EXPECT_EQ(f.shown_menu(), -1);
    f.back_key();
    EXPECT_EQ(f.shown_layer(), 2);
    f.back_key();
    EXPECT_EQ(f.shown_layer(), 0);
    // While a popup holds the gate the key does nothing here.
    ui.selectbot(2);
    State_Manager::set_gate(false);
    f.back_key();
    EXPECT_TRUE(ui.UI_1_STATE_BOOL);
    State_Manager::set_gate(true);
}

// A modal popup as the gate's contract has it: it closes the gate when it
// opens, and on the back key it closes itself and opens the gate again.
class Gate_Popup : public eng::Behaviour {
public:
    void start() override { State_Manager::set_gate(false); }
    void update() override {
        if (world().input().back_pressed()) close();
    }
    void close() {
        State_Manager::set_gate(true);
        node().destroy();
    }
};

TEST(LobbyFrame, TheGateIsOneFlagAndOneBackKeyClosesEveryPopup) {
    Lobby f;
    GameScript_UI& ui = f.open();
    ui.selectbot(4);
    // Two stacked popups; closing the top one opens the gate though the other stays.
    eng::Node* first = f.world->create("Popup_1");
    first->add<Gate_Popup>();
    eng::Node* second = f.world->create("Popup_2");
    second->add<Gate_Popup>();
    f.frames(1);
    EXPECT_FALSE(State_Manager::gate_open());
    ui.selectbot(3);
    EXPECT_EQ(ui.UI_1_STATE, 4);
    second->get<Gate_Popup>()->close();
    f.frames(1);
    EXPECT_TRUE(State_Manager::gate_open());
    ui.selectbot(3);  // the menus answer again while the first popup still shows
    EXPECT_EQ(ui.UI_1_STATE, 3);
    f.world->create("Popup_2")->add<Gate_Popup>();
    f.frames(1);
    EXPECT_FALSE(State_Manager::gate_open());

    // One back key: both popups go; the frame, which runs before them, saw the gate closed.
    f.back_key();
    f.frames(1);
    EXPECT_EQ(f.world->find("Popup_1"), nullptr);
    EXPECT_EQ(f.world->find("Popup_2"), nullptr);
    EXPECT_TRUE(State_Manager::gate_open());
    EXPECT_TRUE(ui.UI_1_STATE_BOOL);
}

TEST(LobbyFrame, TheLevelUpJumpOpensWhatTheLevelUnlockedFirstMatchWins) {
    Lobby f;
    GameScript_UI& ui = f.open();
    Unlock_Lv_Manager& u = *Unlock_Lv_Manager::instance;
    // Distinct levels, except shop and hunting, which share one: the shop wins.
    u.LV_SURVIVOR_BTN = 1;
    u.LV_ZOMBIEATTRACT_TAP = 2;
    u.LV_SHOP_BTN = 3;
    u.LV_HUNTING_BTN = 3;
    u.LV_HUNTING_2_TAP_BOSS = 14;
    u.LV_HUNTING_3_TAP_BASEDEFENSE = 11;
    u.LV_HUNTING_4_TAP_EVENT = 12;
    u.LV_FRIEND_1 = 20;
    u.LV_FRIEND_2 = 21;
    u.LV_ROBOT_1 = 22;
    u.LV_ROBOT_4 = 25;
    u.LV_SKILL_1 = 30;
    u.LV_SKILL_3 = 32;
    const struct {
        int lv, menu;
        int* field;
        int value;
    } cases[] = {
        {1, 0, nullptr, 0},
        {2, 3, &ui.UI_4_IN_STATE, 2},
        {3, 4, &ui.UI_5_4_IN_STATE, 0},
        {14, 5, &ui.UI_6_IN_STATE, 1},
        {11, 5, &ui.UI_6_IN_STATE, 2},
        {12, 5, &ui.UI_6_IN_STATE, 3},
        {21, 3, &ui.UI_4_1_IN_STATE, 0},
        {25, 3, &ui.UI_4_1_IN_STATE, 1},
        {32, 0, &ui.UI_1_2_IN_STATE, 2},
    };
    for (const auto& c : cases) {
        ui.toclose();
        ui.UI_5_4_IN_STATE = 4;
        ui.UI_6_IN_STATE = 0;
        ui.UI_4_1_IN_STATE = 2;
        ui.UI_1_2_IN_STATE = 0;
        ui.Open_New_Lv(c.lv);
        EXPECT_TRUE(ui.UI_1_STATE_BOOL) << c.lv;
        EXPECT_EQ(ui.UI_1_STATE, c.menu) << c.lv;
        if (c.field != nullptr) {
            EXPECT_EQ(*c.field, c.value) << c.lv;
        }
    }
    EXPECT_EQ(ui.UI_1_IN_STATE, 1);  // the skill tab of the last case
    ui.toclose();
    ui.Open_New_Lv(99);  // unlocks nothing: nothing opens
    EXPECT_FALSE(ui.UI_1_STATE_BOOL);
}

TEST(LobbyFrame, ShortcutsSetTheirTabsAndOpenThroughTheGate) {
    Lobby f;
    GameScript_UI& ui = f.open();
    const struct {
        Button_ToShop::State_Toshop kind;
        int tab, sub, sub4;
    } cases[] = {
        {Button_ToShop::State_Toshop::GOLD, 0, 2, -1},       {Button_ToShop::State_Toshop::GEM, 0, 1, -1},
        {Button_ToShop::State_Toshop::FREE, 0, 2, -1},       {Button_ToShop::State_Toshop::EVNET, 0, 0, -1},
        {Button_ToShop::State_Toshop::TICKET, 3, -1, 3},     {Button_ToShop::State_Toshop::TB, 3, -1, 5},
        {Button_ToShop::State_Toshop::BUFF_SHOP, 1, -1, -1},
    };
    eng::Node* n = f.world->create("Shop_Shortcut");
    auto* shop = n->add<Button_ToShop>();
    for (const auto& c : cases) {
        ui.toclose();
        // Fields a row leaves ("-1") keep a value no row writes.
        ui.UI_5_IN_STATE = 2;
        ui.UI_5_1_IN_STATE = c.sub < 0 ? 1 : (c.sub + 1) % 3;
        ui.UI_5_4_IN_STATE = 4;
        shop->STATE_IGAWDA = c.kind;
        f.world->send(n, "OnClick");
        EXPECT_EQ(ui.UI_1_STATE, 4);
        EXPECT_EQ(ui.UI_5_IN_STATE, c.tab);
        EXPECT_EQ(ui.UI_5_1_IN_STATE, c.sub < 0 ? 1 : c.sub);
        EXPECT_EQ(ui.UI_5_4_IN_STATE, c.sub4 < 0 ? 4 : c.sub4);
    }
    // With a popup holding the gate the tabs change but the shop stays shut;
    // the next opening shows them.
    ui.toclose();
    State_Manager::set_gate(false);
    shop->STATE_IGAWDA = Button_ToShop::State_Toshop::TB;
    shop->OnClick();
    EXPECT_FALSE(ui.UI_1_STATE_BOOL);
    EXPECT_EQ(ui.UI_5_4_IN_STATE, 5);
    State_Manager::set_gate(true);
    ui.selectbot(4);
    EXPECT_EQ(f.shown_page(Tab_Group::UI_5_IN), 3);
    EXPECT_EQ(f.shown_page(Tab_Group::UI_5_4_IN), 5);

    auto* hero = n->add<Button_ToSelectBot>();
    ui.UI_1_IN_STATE = 3;
    ui.UI_1_1_IN_STATE = 2;
    hero->STATE_IGAWDA = Button_ToSelectBot::State_SB::SUR_ABILITY;
    hero->OnClick();
    EXPECT_EQ(ui.UI_1_STATE, 0);
    EXPECT_EQ(ui.UI_1_IN_STATE, 0);
    EXPECT_EQ(ui.UI_1_1_IN_STATE, 0);
    hero->STATE_IGAWDA = Button_ToSelectBot::State_SB::SUR_SKILL;
    hero->OnClick();
    EXPECT_EQ(ui.UI_1_IN_STATE, 1);
    ui.toclose();
    hero->STATE_IGAWDA = Button_ToSelectBot::State_SB::GEM;
    hero->OnClick();
    EXPECT_FALSE(ui.UI_1_STATE_BOOL);

    // The other ways in.
    const struct {
        void (*call)(GameScript_UI&);
        int menu;
        int* field;
        int value;
    } ways[] = {
        {[](GameScript_UI& u) { u.to_Shop_Iap(); }, 4, &ui.UI_5_1_IN_STATE, 0},
        {[](GameScript_UI& u) { u.to_Dungeon(0); }, 5, &ui.UI_6_IN_STATE, 0},
        {[](GameScript_UI& u) { u.to_Dungeon(3); }, 5, &ui.UI_6_IN_STATE, 2},
        {[](GameScript_UI& u) { u.toopen_inven_craft(true); }, 1, nullptr, 0},
        {[](GameScript_UI& u) { u.toopen_inven_craft(false); }, 9, &ui.UI_10_IN_STATE, 1},
        {[](GameScript_UI& u) { u.toopen_tb(); }, 0, &ui.UI_STATE_0_3_EQ_TAP, 0},
        {[](GameScript_UI& u) { u.toopen_adv(); }, 0, &ui.UI_STATE_0_3_EQ_TAP, 1},
    };
    for (const auto& w : ways) {
        ui.toclose();
        ui.UI_5_1_IN_STATE = 2;
        w.call(ui);
        EXPECT_EQ(ui.UI_1_STATE, w.menu);
        if (w.field != nullptr) {
            EXPECT_EQ(*w.field, w.value);
        }
    }
    EXPECT_EQ(ui.UI_1_IN_STATE, 3);
}

TEST(LobbyFrame, TheControllerAsksTheFrameWhetherAMenuIsOpenAndClosesIt) {
    Lobby f;
    GameScript_UI& ui = f.open();
    GSM_Hooks& h = GameScript_GSM::instance->hooks();
    ASSERT_TRUE(h.menu_layer_open);
    EXPECT_FALSE(h.menu_layer_open());
    ui.selectbot(6);
    EXPECT_TRUE(h.menu_layer_open());
    h.ui_toclose();
    EXPECT_FALSE(ui.UI_1_STATE_BOOL);
}

TEST(LobbyFrame, QuittingSavesTheWalletFirst) {
    Lobby f;
    GameScript_UI& ui = f.open();
    GameScript_GSM::instance->GetGold(777);
    ui.UI_0_STATE = 2;
    ui.SetUI_1();
    f.world->find_path("GameScript_UI/UI_2_EXIT/BTN_EXIT")->get<ui::Button>()->click();
    EXPECT_GE(GameScript_GSM::instance->Now_Gold(), 777.0);
    EXPECT_DOUBLE_EQ(f.record().Gold_New, GameScript_GSM::instance->Now_Gold());
    EXPECT_TRUE(f.world->quit_requested());
}

TEST(LobbyFrame, ALevelUpPopupOpeningOverTheQuitQuestionNeverTakesThePressMeantForOk) {
    Lobby f;
    GameScript_UI& ui = f.open();
    ui.UI_0_STATE = 2;
    ui.SetUI_1();
    f.frames(1);
    ASSERT_NE(EffectManager::instance.get(), nullptr);
    EffectManager::instance->SystemMessage_LVUP(10);
    f.frames(2);
    ASSERT_NE(f.world->find(combat_templates::kPopupLvUp), nullptr);
    const ui::Button* ok = f.world->find_path("GameScript_UI/UI_2_EXIT/BTN_EXIT")->get<ui::Button>();
    const ui::Rect r = ok->rect();
    const eng::Vec2 at = ui::ui_to_screen({r.x + r.w * 0.5f, r.y + r.h * 0.5f});
    f.world->input().feed_pointer_move(at);
    f.world->input().feed_pointer_down(at);
    f.world->input().feed_pointer_up(at);
    f.frames(1);
    EXPECT_TRUE(f.world->quit_requested());
}

}  // namespace
