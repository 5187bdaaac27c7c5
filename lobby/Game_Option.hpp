#pragma once
// The lobby's options and services controller: the option toggles kept in
// the preference store, the frame-rate preset and the wide camera, the
// language switch, the gem-drone timer and its reward choice, and the
// developer test panel of a --debug run. It keeps almost nothing itself:
// options live in preferences, timers in the timer manager, the rest in the
// save record.

#include <array>
#include <string_view>
#include <vector>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class UI_Page;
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
    static constexpr int kNormalLayer = 0;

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

    Game_Option();
    // Holds a page this screen fills for as long as the screen lives.
    void claim_page(UI_Page& page);
    void awake() override;
    void start() override;
    void update() override;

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

    float Time_Drone_Make = 300.0f;
    float Time_Drone_Make_Stream = 0.0f;
    bool Bool_Drone_Make_On = false;
    NodeRef Drone_Gem_Ob;
    eng::HookHandles handles_;
    eng::Registration<Game_Option> registration_;
};
