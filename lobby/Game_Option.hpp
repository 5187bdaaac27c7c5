#pragma once
// The lobby's options and services controller: the option toggles kept in
// the preference store, the frame-rate preset and the wide camera, the
// language switch, the gem-drone timer and its reward choice, and the
// developer test panel of a --debug run. It keeps almost nothing itself:
// options live in preferences, timers in the timer manager, the rest in the
// save record.

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"
#include "engine/routine.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class UI_Page;
struct GSM_Price;
namespace plat {
class PrefStore;
}

class Game_Option : public eng::Behaviour {
public:
    static eng::Instance<Game_Option> instance;
    static constexpr int kToggleSlots = 6;
    static constexpr int kLanguages = 10;
    static constexpr int kFpsPresets = 3;
    static constexpr int kDroneMin = 400, kDroneEnd = 800;  // the drone interval, [400, 800) s

    // ---- scene settings ----
    NodeRef Cam_2D;  // the camera the wide-camera setting sizes; unset: none is sized
    // On/off sprites: 0 damage numbers, 1 reduced effects, 2 music, 3 sound,
    // 4 stage tables from the export, 5 short skin-merge result (reversed).
    std::array<ui::WidgetRef<ui::Sprite>, kToggleSlots> Sprite_ONOFF;
    ui::WidgetRef<ui::Sprite> Sprite_ONOFF_Cam;
    ui::WidgetRef<ui::Sprite> Sprite_ONOFF_Wide;
    ui::WidgetRef<ui::Label> Label_Wide;
    std::vector<ui::WidgetRef<ui::Sprite>> Sprite_Language_Selected;
    std::vector<ui::WidgetRef<ui::Sprite>> Sprite_Btn_Fps;
    std::vector<NodeRef> On_Break_Fast, On_Break_Fast_In;
    std::vector<NodeRef> OB_SELECTED_BGM;
    NodeRef BTN_AUTO_ON, BTN_AUTO_OFF;
    ui::WidgetRef<ui::Label> Label_Auto;
    ui::WidgetRef<ui::Sprite> Sprite_Auto_Attack_InMercen;
    ui::WidgetRef<ui::Label> Label_UserName, Label_UserId, Label_Version;
    std::vector<NodeRef> Effect_Bg, Effect_UI_Alpha_Ef, Effect_UI_Alpha_Ef_off;
    NodeRef BTN_ON_TESTMODE;  // the developer test panel's entry (a --debug run only)

    // Buff icons of timer slots 0, 1, 2 and of the base.
    static constexpr int kBuffIcons = 3;
    std::array<NodeRef, kBuffIcons> ULT_BUFF_ICON_ON{}, ULT_BUFF_ICON_OFF{};
    std::array<ui::WidgetRef<ui::Sprite>, kBuffIcons> ULT_BUFF_ICON_SPRITE_FLAME{};
    std::array<ui::WidgetRef<ui::Label>, kBuffIcons> ULT_BUFF_LABEL_LASTTIME{};
    NodeRef ULT_BUFF_BASE_ICON_ON, ULT_BUFF_BASE_ICON_OFF;
    ui::WidgetRef<ui::Sprite> ULT_BUFF_BASE_ICON_SPRITE_FLAME;

    // Video buttons and cool-down labels by timer slot (unset entries allowed).
    static constexpr int kSlots = 20;
    std::array<ui::WidgetRef<ui::Label>, kSlots> Label_Ads_Time{};
    std::array<NodeRef, kSlots> Btn_Ads_On{}, Btn_Ads_Lock{};
    NodeRef Btn_Ads_0_Gold_Buff, Btn_Ads_0_Gold_Buff_Locked;
    // The free gifts' own buttons by timer slot, refreshed with the ones
    // above: a slot that the shop's video rows share (1, 2, 16) has a button
    // in each place, and both show its cool-down.
    struct Gift_Ads {
        int slot = 0;
        NodeRef on, lock;
        ui::WidgetRef<ui::Label> time;
        int shown = -1;  // the whole seconds the label shows
    };
    std::vector<Gift_Ads> Gift_Ads_Buttons;
    // The shop's timed draws: entry k shows timer slot k + 4.
    std::vector<ui::WidgetRef<ui::Label>> LABEL_DRAW_ITEMS;
    std::vector<NodeRef> BTN_DRAW_ITEMS, BTN_DRAW_ITEMS_WAIT;
    NodeRef BTN_LOBBY_ADS_SHOP, BTN_LOBBY_BUFF_SHOP;
    ui::WidgetRef<ui::Label> Label_12_GOLD_BY_LEVEL;
    // The gold buff's offer line ("+30 min"). Its gift stacks, so its button
    // stays offered while the buff runs: then the line also reads the time
    // left, and a press answers on its own button.
    ui::WidgetRef<ui::Label> Label_Gold_Buff_Offer;
    std::string Gold_Buff_Offer;
    // The gifts' third buff for gems; it and the gifts on cool-down are drawn
    // at kDimmedAlpha, so only what can be taken shows bright.
    ui::WidgetRef<ui::Sprite> Sprite_Buff_Buy;
    static constexpr float kDimmedAlpha = 0.3f;

    // The cloud panel: [0] no load yet today / cool-down over, [1] the other.
    std::array<NodeRef, 2> UI_CLOUD_ONEDAY{}, UI_CLOUD_ONOFF{};
    ui::WidgetRef<ui::Label> Label_CLOUD_Delay_Time, Label_SavedTime;
    NodeRef BTN_LOGIN;

    Game_Option();
    // Holds a page this screen fills for as long as the screen lives.
    void claim_page(UI_Page& page);
    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

    // ---- option toggles (each redraws the options) ----
    void Btn_toauto();
    void Btn_DT();
    void Btn_Effect_2d();
    void Btn_BGM();
    void Btn_EFFECTSOUND();
    void Btn_serverdown();
    void Btn_skip_skinmix();
    void Btn_shakecam();
    void Btn_wide();
    void Btn_fastbreak(int n);
    void btn_select_bgm(int n);
    void BTN_LANGUAGE(int i);
    void Btn_Fps(int n);
    void toadsbanner();

    void SetUI_Option();
    void SetUI_Fps();
    void SetUI_Performance();
    void SetUI_WideCam();

    // ---- per-frame redraws ----
    void SetUI_Base_Buff();
    void SetUI_Login();
    void SetUI_Social_Saved_Time();
    void SetUI_Once();  // the name step
    void SetUI_Rank();  // the board-7 submission
    void SetUI_Cloud();

    // ---- links, story, tutorial ----
    void toyoutube();
    void tomoregame();
    void tofacebook();
    void toreview();
    void tocommunity();
    void tostory();
    void totutorial();

    // ---- game services ----
    void tologin();
    void toleader();
    void toleader_select(int n);
    void toachieve();
    void Get_OnLocalUserScoreLoaded(int rank);
    void String_Out(const std::string& text);

    // ---- the cloud panel and its results ----
    void to_s_save();
    void to_s_load();
    void tosave();
    void toload();
    void tox();
    void saveend();
    void saveend_error();
    void loadend(const std::string& text);
    void loadend_error();
    void loadend_error_2();

    // ---- gem purchases, reset ----
    static constexpr int kResetSpGems = 500;
    static constexpr int kSkillChargeGems = 20;
    void buy_reset_sp();
    void buy_skill_charge();
    // What each gem purchase costs, read by its handler and its button's look:
    // 0 the points' reset, 1 the skill charge (which needs more than 19 gems).
    static GSM_Price gem_buy_price(int k);
    static GSM_Price buff_shop_price();
    void toreset();
    // Their buttons' plates (reset, charge): short of gems a buy does nothing,
    // so each shows then that it cannot be pressed (after every save).
    std::array<ui::WidgetRef<ui::Sprite>, 2> Sprite_Gem_Buys{};
    void SetUI_Gem_Buys();

    // ---- rewarded videos ----
    static constexpr double kGoldBuffCap = 172800.0;  // 48 hours of gold buff stacked
    static constexpr int kBuffShopSlot = 2, kBuffShopGems = 100;
    void toview_video(int n);
    // Whether video n's gift is offered now: its button shows while its slot
    // is idle (the gold buff's until 48 hours are stacked).
    bool Video_Offered(int n) const;
    void toview_video_free(int n);
    void toend_video(int n);
    void buff_buy(int n);
    void Buff_Go(int n);
    // The seconds Buff_Go(slot) adds (the shop's timed draws' cool-downs).
    static float Buff_Seconds(int slot);
    struct Slot_Gift;
    void video_lobby_gem_end();
    void viewvideo_mediation();
    void viewvideo_mediation_popup();
    void Check_Video_Btn();
    void to_video_gifts();    // opens the gifts' top layer
    void viewvideo_test() {}  // the test buttons of a video: nothing

    // ---- gem drone ----
    void Make_Gem_Drone();
    void GetGem_Drone_end();
    void GetGem_Drone_5x();
    void GetGem_Drone_5x_end();
    float drone_interval() const { return Time_Drone_Make; }
    bool drone_due() const { return Bool_Drone_Make_On; }

    // ---- developer test panel: a --debug run only, every grant logged ----
    void totest_gold();
    void totest();
    void totest_skin();
    void totest_unlock();
    void totest_weapon_get();
    void totest_lvup();
    void totest_ticket();

    // Camera sizes of the wide-camera settings 0, 1, 2.
    static constexpr std::array<float, 3> kWideSizes{12.0f, 16.0f, 20.0f};

private:
    plat::PrefStore* prefs();
    int pref(std::string_view key);
    void write(std::string_view key, int value);
    void flip(std::string_view key);
    void click();
    void show_each(const std::vector<NodeRef>& list, int selected);
    bool test_panel_allowed(const char* what);
    void back_to_normal_layer();
    void fill_hooks();
    void top_layer(int n);
    void save_wallet();
    void link(const std::string& url);
    bool signed_in_or_sign_in();
    void add_time(int slot, float seconds);
    // The gift of slot n as a video gift or as a buff; a row of 0 seconds when none.
    static const Slot_Gift& slot_gift(int n, bool buff);
    void grant_gift(const Slot_Gift& gift, int slot);
    // The two bounds of the type-12 gold at the player's level.
    std::pair<int, int> gold_by_level() const;
    // A gift through a screen of a higher subsystem: its cool-down starts
    // only when that screen is there to grant it (and, for a draw that
    // tests the input gate, only while the gate is open).
    template <class H, class... A>
    void screen_gift(int slot, float seconds, const H& hook, const char* name, bool gated, A... args);
    void redraw_labels();
    void redraw_buff_icons();
    void set_seconds(const ui::WidgetRef<ui::Label>& label, int& shown, int seconds, bool clock);
    eng::Routine Wait_Check_Name();
    eng::Routine Wait_View_LoadedTime();

    // What each label shows now (-1: nothing yet), so a label is written
    // only when its whole seconds change.
    std::array<int, kSlots> shown_ads_{};
    std::vector<int> shown_draws_;
    std::array<int, kBuffIcons> shown_buffs_{};
    int shown_cloud_ = -1;
    int shown_gold_buff_ = -2;  // -1: the offer alone
    float Time_Cloud_Last = 0.0f;
    float Time_Drone_Make = 300.0f;
    float Time_Drone_Make_Stream = 0.0f;
    bool Bool_Drone_Make_On = false;
    NodeRef Drone_Gem_Ob;
    eng::HookHandles handles_;
    eng::Registration<Game_Option> registration_;
};
