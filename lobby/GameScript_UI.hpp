#pragma once
// The root of the lobby's interface in "GamePlay": which top layer covers
// the lobby, which bottom menu is open, the selected tab of every menu and
// how the tab buttons look, the level locks, the level-up jump, the header,
// the skill buttons, the buff tooltip, the back key and the quit.
//
// The screens inside the menus belong to the subsystems above this one. They
// plug in without this frame knowing them: a page (UI_Page) names the
// behaviour that builds its content and hands that behaviour its node; the
// refreshers the frame calls when a menu or tab opens are hooks of
// GameScript_UI_Screens that the screen fills; the handlers the game's
// buttons send to this object by name (launchers, buys, upgrades) are
// behaviours those subsystems add to this node. See docs/ARCHITECTURE.md.
//
// Every index that picks a layer, menu, page, button or lure entry is
// checked: one that has nothing there logs an error and shows nothing.

#include <array>
#include <string>
#include <vector>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"
#include "lobby/GameScript_UI_Tabs.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Button;
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui
struct UnlockLevels;
class UI_Lobby_Header;
class UI_Page;

// The refreshers of the screens inside the menus, in the order the frame
// calls them. Each is filled by the screen that owns it when it starts and
// emptied when it goes (keep the HookHandle in an eng::HookHandles member);
// an empty one does nothing.
struct GameScript_UI_Screens {
    // Weapon screen (menu 1).
    eng::Hook<void()> SetUI_Weapon;
    eng::Hook<void()> SetUI_Weapon_Break;
    eng::Hook<void()> SetUI_Weapon_Upgrade;
    eng::Hook<void()> SetUI_Weapon_ChangeSp;
    // State_Weapon_Top, State_Weapon_Inven_Number.
    eng::Hook<void(int top, int inven_number)> set_weapon_state;
    // The lobby's allies on the field (mercenaries, robot towers) re-read
    // from the save after a hire, a switch or an upgrade.
    eng::Hook<void()> SetFriend_Ob;
    eng::Hook<void()> SetRobot_Ob;
    // Skin screen (menu 2).
    eng::Hook<void()> SetUI_Skin;
    eng::Hook<void()> SetUI_ON_OFF_UI;
    eng::Hook<void()> SetUI_Mix_Reset;
    eng::Hook<void()> SetUI_Mix_Reset_20;
    eng::Hook<void()> SetUI_Mix_Reset_55;
    eng::Hook<void()> SetUI_Mix_Reset_220;
    // State_Skin_Top, State_Skin_Inven_Number.
    eng::Hook<void(int top, int inven_number)> set_skin_state;
    // Blueprint panel of the shop (menu 4).
    eng::Hook<void()> Check_UI_Btn_Blueprint;
    // The robot page's build panel shows the robot now selected (Craft_Enable_Robot::SetUI_Data).
    eng::Hook<void()> SetUI_Robot_Panel;
    // Sign-in service: the player's leaderboard score is loaded, and its text.
    eng::Hook<bool()> Bool_Get_Score_Rank;
    eng::Hook<std::string()> Get_String_Rank_Score;
    // Every open list row refills when the menu group is switched off and on;
    // listeners that must hear of it besides (none yet) go here.
    eng::ListenerList<> on_lists_refilled;
};

class GameScript_UI : public eng::Behaviour {
public:
    static eng::Instance<GameScript_UI> instance;

    static constexpr int kLayers = 8;          // UI_0_STATE 0..7
    static constexpr int kBottomButtons = 10;  // menus 0..9 on the bottom bar
    static constexpr int kMenus = 14;          // UI_1_STATE 0..13 (10 has no panel)

    // The values of the state fields, named where the code sets or matches
    // them. The fields stay plain ints: the scene's buttons hand in their
    // index and the tab tables are indexed by them.
    // UI_0_STATE, the top layer.
    enum Layer : int {
        LAYER_NORMAL = 0,
        LAYER_TUTORIAL = 1,
        LAYER_EXIT = 2,
        LAYER_LOADING = 3,
        LAYER_SAVE_CHECK = 4,
        LAYER_LOAD_CHECK = 5,
        LAYER_REWARD = 6,
        LAYER_REWARD_VIDEO = 7,
    };
    // UI_1_STATE, the bottom menus (their pages are named by the number after
    // it: the shop's "UI_5_...").
    enum Menu : int {
        MENU_HERO = 0,
        MENU_WEAPON = 1,
        MENU_SKIN = 2,
        MENU_BASE = 3,
        MENU_SHOP = 4,
        MENU_MODES = 5,
        MENU_BOOKS = 6,
        MENU_QUESTS = 7,
        MENU_OPTIONS = 8,
        MENU_CRAFT = 9,
        MENU_COLLECTION = 11,
        MENU_EVENT = 12,
        MENU_PROFICIENCY = 13,
    };
    // UI_1_IN_STATE, the hero menu's tabs.
    enum Hero_Tab : int { HERO_ABILITIES = 0, HERO_SKILLS = 1, HERO_EQUIPMENT = 3 };
    // UI_STATE_0_3_EQ_TAP, the equipment tab's pages.
    enum Equipment_Tab : int { EQUIPMENT_KIND_18 = 0, EQUIPMENT_ADVENTURER_RANK = 1 };
    // UI_2_IN_STATE_BREAK, the weapon screen's sub-panel.
    enum Weapon_Panel : int {
        WEAPON_PANEL_NONE = 0,
        WEAPON_PANEL_BREAK = 1,
        WEAPON_PANEL_UPGRADE = 2,
        WEAPON_PANEL_CHANGE_SP = 3,
    };
    // UI_2_IN_STATE and UI_3_IN_STATE, whose weapon or skin the screen shows.
    enum Owner_Tab : int { OWNER_HERO = 0, OWNER_SUPPORTER_1 = 1, OWNER_SUPPORTER_2 = 2 };
    // UI_4_IN_STATE, the base menu's tabs; UI_4_1_IN_STATE, its supporters' tabs.
    enum Base_Tab : int { BASE_SUPPORTERS = 0, BASE_BASES = 1, BASE_LURES = 2 };
    enum Supporter_Tab : int { SUPPORTER_MERCENARIES = 0, SUPPORTER_ROBOTS = 1, SUPPORTER_DRONES = 2 };
    // UI_5_IN_STATE, the shop's tabs; UI_5_1_IN_STATE and UI_5_4_IN_STATE, the
    // sub-tabs of its gem and item tabs.
    enum Shop_Tab : int { SHOP_GEM = 0, SHOP_BUFF = 1, SHOP_ITEM = 3 };
    enum Shop_Gem_Tab : int { SHOP_GEM_EVENT = 0, SHOP_GEM_GEMS = 1, SHOP_GEM_GOLD = 2 };
    enum Shop_Item_Tab : int { SHOP_ITEM_SKIN_DRAWS = 0, SHOP_ITEM_TICKETS = 3, SHOP_ITEM_TB = 5 };
    // UI_6_IN_STATE, the battle-mode menu's tabs (a mode's number less one, the adventure aside).
    enum Mode_Tab : int { MODE_HUNTING = 0, MODE_BOSS_RAID = 1, MODE_BASE_DEFENCE = 2, MODE_EVENT = 3 };
    // UI_7_IN_STATE, the book tabs.
    enum Book_Tab : int { BOOK_WEAPONS = 0, BOOK_ZOMBIES = 1, BOOK_SKINS = 2, BOOK_WEAPON_INFO = 3 };
    // UI_STATE_12, the event menu's tabs.
    enum Event_Tab : int { EVENT_PACKS = 0, EVENT_CHECK_IN = 1 };
    static constexpr int kLockedTabs = 11;  // BTN_TAP_COLLIDER 0..10
    static constexpr int kDrawButtons = 7;
    static constexpr float kDrawGoldDimmed = 0.5f;
    // Hunting stage pages of ten stages each: the arrows and the start page
    // both stop at the last of these.
    static constexpr int kStagePages = 10;
    static constexpr int kStagesPerPage = 10;

    GameScript_UI();
    ~GameScript_UI() override;

    // ---- top layers ----
    int UI_0_STATE = 0;
    std::array<NodeRef, kLayers> UI_0_LAYERS;  // UI_0_NORMAL .. UI_7_REWARD_Video
    NodeRef UI_BLACK_FIRST;

    // ---- bottom menus ----
    bool UI_1_STATE_BOOL = false;
    int UI_1_STATE = 0;
    std::array<NodeRef, 2> UI_ON_OFF;
    std::vector<NodeRef> UI_1;                           // panel per menu (empty where none)
    std::vector<ui::WidgetRef<ui::Sprite>> UI_1_Sprite;  // bottom-bar button per menu
    std::vector<NodeRef> UI_1_ZOMBIE_INVEN_INDIVIDAL;    // lure list entries by lure number

    // ---- locks ----
    std::array<ui::WidgetRef<ui::Button>, kBottomButtons> BTN_BOT_COLLIDER;
    std::array<NodeRef, kBottomButtons> BTN_BOT_LOCKIMG;
    std::array<ui::WidgetRef<ui::Button>, kLockedTabs> BTN_TAP_COLLIDER;
    std::array<NodeRef, kLockedTabs> BTN_TAP_LOCKIMG;
    ui::WidgetRef<ui::Button> BTN_TAP_COLLIDER_0_3_EQUIPMENT, BTN_TAP_COLLIDER_0_3_1_HUNTERRANK,
        BTN_TAP_COLLIDER_5_4_RANKUP;
    NodeRef BTN_TAP_LOCKIMG_0_3_EQUIPMENT, BTN_TAP_LOCKIMG_0_3_1_HUNTERRANK, BTN_TAP_LOCKIMG_5_4_RANKUP;
    NodeRef UI_UNLOCK_BTN_SHOP_GEM;
    std::array<NodeRef, kDrawButtons> BTN_LOCK_LOCKIMG_DRAWS_GOLD;
    std::array<ui::WidgetRef<ui::Button>, kDrawButtons> BTN_LOCK_COLLIDER_DRAWS_GOLD;
    std::array<ui::WidgetRef<ui::Label>, kDrawButtons> Label_Lock_Draw_Gold;
    std::array<ui::WidgetRef<ui::Button>, 2> BTN_COL_WEAPON_FRIEND, BTN_COL_SKIN_FRIEND;
    std::array<NodeRef, 2> UI_LOCK_WEAPON_FRIEND, UI_LOCK_SKIN_FRIEND;
    NodeRef TUTO_LV_0_CLICK;

    // ---- skills, header, labels, tooltip ----
    std::vector<NodeRef> BTN_SKILL;
    ui::WidgetRef<UI_Lobby_Header> Header;  // draws Label_LV, Label_Exp and Bar_Exp
    ui::WidgetRef<ui::Label> Label_LV_Shell_Tap, Label_LV_Skill_Tap, Label_LV_Acess_Tap, Label_LV_Support,
        Label_LV_InBase, Label_LV_LabSilver, Label_LV_AlienOrbs;
    NodeRef OB_UI_BUFF_INFOR;
    ui::WidgetRef<ui::Label> Label_Buff_Infor_Name, Label_Buff_Infor;

    // ---- objects later screens use ----
    NodeRef ONOFF_BATTLE_UI;                  // the battle-modes panel: hiding and showing it refills its rows
    NodeRef MAP_ANI;                          // the base backdrop's animator (trigger "DARK")
    NodeRef Book_Wp_Infor;                    // the weapon information panel
    std::array<NodeRef, 2> BTN_STAGE_ARROWS;  // the hunting stage pages' "<" and ">"

    // ---- selections of the screens ----
    int STATE_MAT_SELECT = 0;
    int Craft_Selected_Weapon_Number = 1;
    int Craft_Selected_Robot_Number = 0;

    // ---- tab states (one per tab group, in redraw order) ----
    int UI_1_IN_STATE = 0, UI_1_1_IN_STATE = 0, UI_1_2_IN_STATE = 0, UI_1_3_IN_STATE = 0;
    int UI_STATE_0_3_EQ_TAP = 0;
    int UI_2_IN_STATE = 0, UI_2_IN_STATE_BREAK = 0;
    int UI_3_IN_STATE = 0, UI_3_1_IN_STATE = 0, UI_3_1_2_IN_STATE = 0, UI_3_1_2_1_IN_STATE = 0;
    int UI_4_IN_STATE = BASE_LURES, UI_4_1_IN_STATE = 0, UI_4_2_IN_STATE = 0, UI_4_3_IN_STATE = 0;
    int UI_5_IN_STATE = SHOP_ITEM, UI_5_1_IN_STATE = 0, UI_5_4_IN_STATE = 0;
    int UI_6_IN_STATE = 0, UI_6_1_IN_STATE = 0;
    int UI_STATE_5_4_ADV = 0;
    int UI_7_IN_STATE = 0, UI_8_IN_STATE = 0, UIState_7_2 = 0, UI_9_IN_STATE = 0, UIState_8_0 = 0;
    int UI_10_IN_STATE = 0, UI_10_2_IN_STATE = 0, UI_STATE_10_BAG = 0;
    int UI_11_IN_STATE = 0, UI_11_IN_1_MONCL_STATE = 0, UI_STATE_11_2 = 1, UI_STATE_11_4 = 0, UI_STATE_11_5 = 0;
    int UI_STATE_12 = EVENT_CHECK_IN, UI_STATE_12_0 = 0;
    int UI_STATE_13 = 0, UI_STATE_13_1 = 0, UI_STATE_13_2 = 0, UI_STATE_13_3 = 0;

    // The state field of a tab group.
    int& tab_state(Tab_Group g);
    // Pages and buttons of a tab group (scene settings, filled by the layout).
    std::vector<NodeRef>& tab_pages(Tab_Group g) { return tabs_[static_cast<std::size_t>(g)].pages; }
    std::vector<ui::WidgetRef<ui::Sprite>>& tab_buttons(Tab_Group g) {
        return tabs_[static_cast<std::size_t>(g)].buttons;
    }

    // ---- the screens' refreshers, and their pages ----
    GameScript_UI_Screens& screens() { return screens_; }
    // The page of that node name ("UI_1_IN_0", "UI_1_1"), nullptr when none:
    // a screen builds its content under it and claims it.
    UI_Page* page(const std::string& name) const;
    void add_page(UI_Page* page);
    // The panel of menu n (UI_1[n]), nullptr when there is none.
    eng::Node* menu_panel(int n) const;

    // ---- engine steps ----
    void awake() override;
    void start() override;
    void update() override;  // the back key
    void on_destroy() override;

    // ---- redraw and menus ----
    void SetUI_1();
    void selectbot(int n);
    void selectbot_Btn(int n);
    void toclose();
    void toopen();
    void UI_ONOFF();
    void SetUI_Onoff_Battle();
    void UI_SET_ZOMBIE_UI_ACTIVE();

    // ---- shortcuts into menus ----
    void Open_New_Lv(int lv);
    void to_Shop_Iap();
    void to_Dungeon(int mode);
    void toopen_inven_craft(bool new_);
    void toopen_tb();
    void toopen_adv();

    // ---- tabs: every handler of the tab table acts through this ----
    void select_tab(Tab_Group g, int index);
    void toright_6_1_in();
    void toleft_6_1_in();
    // Whether the stage arrow of direction `step` (-1 left, +1 right) turns
    // the page: the handler's own test, which the arrow's look reads too.
    bool stage_page_turns(int step) const;
    // Whether robot r's row selector would change anything: false while the
    // robot page's build panel shows robot r already.
    bool robot_in_panel(int r) const;
    void SelectInven_2_break_on() { select_tab(Tab_Group::UI_2_IN_STATE_BREAK, 1); }
    void SelectInven_2_Upgrade_on() { select_tab(Tab_Group::UI_2_IN_STATE_BREAK, 2); }
    void SelectInven_2_ChangeSp_on() { select_tab(Tab_Group::UI_2_IN_STATE_BREAK, 3); }
    void SelectInven_2_break_close() { select_tab(Tab_Group::UI_2_IN_STATE_BREAK, 0); }
    void Toclse_Break_Tap();
    void SelectInven_1_4_in(int) {}

    // ---- locks, labels, skills ----
    void Check_Btn_Unlock();
    void Check_UI_Friend();
    // A gold draw's button answers when the level opens it and the shop's
    // price for it can be paid: both states are kept here, the lock's by
    // Check_Btn_Unlock and the price's by the shop after every save.
    void Set_Draw_Gold_Payable(int i, bool payable);
    void SetUI_Level_Label();
    void SetUI_Skill_On_Off();

    // ---- header, tooltip, review, exit ----
    void SetUI_Lv();
    void skill_infor(int n);
    void skill_infor_release(int n);
    void Check_Review();
    void toreview();
    void tomoregames();
    void toexit();
    void tox();

    // Values of the last header redraw (kept by the header).
    int Need_Exp() const;
    bool open_infor() const { return open_infor_bool; }

    // The unlock levels in force (the scene's Unlock_Lv_Manager, else the rule book's).
    static const UnlockLevels& unlock_levels();
    // The level that opens locked tab i of BTN_TAP_COLLIDER (0..10), and of
    // the three single tabs (kind-18 equipment, adventurer rank, adventure).
    static int locked_tab_level(int i);
    static int equipment_tab_level();
    static int hunter_rank_tab_level();
    static int adventure_tab_level();

private:
    struct Tab_Pages {
        std::vector<NodeRef> pages;
        std::vector<ui::WidgetRef<ui::Sprite>> buttons;
    };

    bool gate_open() const;
    void click_sound() const;
    void menu_extra_step(int n);
    void draw_tabs();
    void draw_tab_group(Tab_Group g);
    void follow_host_page(Tab_Group g);
    void draw_buff_infor(int n);
    void set_layer_shown(int i, bool on);
    bool tab_always_acts(Tab_Group g) const;
    void tab_side_effects_before(Tab_Group g, int index);
    void tab_side_effects_after(Tab_Group g, int index);
    void register_handlers();
    void fill_gsm_hooks();
    int player_level() const;
    void show_draw_gold(int i);

    std::array<bool, kDrawButtons> draw_gold_locked_{};
    std::array<bool, kDrawButtons> draw_gold_payable_{true, true, true, true, true, true, true};
    std::array<Tab_Pages, kTabGroups> tabs_;
    GameScript_UI_Screens screens_;
    std::vector<UI_Page*> pages_;
    bool open_infor_bool = false;
    eng::Registration<GameScript_UI> registration_;
    eng::HookHandles handles_;
};
