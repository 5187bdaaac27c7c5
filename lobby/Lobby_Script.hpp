#pragma once
// The older lobby screen of the scene "3_Lobby": a panel switcher with
// links, sound toggles, a language choice, a cloud panel and buttons to the
// older per-menu scenes. Nothing in the start-up chain leads here.

#include <array>
#include <string>
#include <string_view>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Sprite;
}

class Lobby_Script : public eng::Behaviour {
public:
    static constexpr const char* kScene = "3_Lobby";
    static constexpr int kStates = 9;

    std::string URL_FACEBOOK, URL_COMMU, URL_REVIEW;
    NodeRef UI_NORMAL, UI_OPTION, UI_GPC, UI_REVIEW, UI_EXIT, UI_Loading, UI_R_SAVE, UI_R_LOAD, UI_INFOR;
    ui::WidgetRef<ui::Sprite> SPRITE_BGM, SPRITE_EFFECT;

    Lobby_Script();
    void start() override;
    void update() override;

    int state() const { return Lobby_State; }
    void SetUI();
    void CheckBGM();

    void Btn_Lobby_(int i);
    void tox() { click_to(0); }
    void toinfor() { click_to(8); }
    void to_s_save() { click_to(6); }
    void to_s_load() { click_to(7); }
    void toweapon() { go("5_Weapon"); }
    void tochar() { go("6_Character"); }
    void toplay() { go("7_Select"); }
    void tomine() { go("10_Mine"); }
    void toupgrade() { go("11_Upgrade"); }
    void toarmor() { go("12_Armor"); }
    void tofacebook() { link(URL_FACEBOOK); }
    void tocommu() { link(URL_COMMU); }
    void toreview() { link(URL_REVIEW); }
    void toachieve() { sound(); }
    void toleader() { sound(); }
    void BTN_BGM();
    void BTN_EFFECT();
    void BTN_LANGUAGE(int i);
    void toexit();
    void tosave() {}
    void toload() {}

    // The cloud panel's results. A load that replaced nothing (an empty slot,
    // a text that is no save) says so and stays here.
    void saveend();
    void loadend(const std::string& getdata);
    void loadend_error();

private:
    void sound();
    void click_to(int s);
    void go(const std::string& scene);
    void link(const std::string& url);
    void message(const std::string& text, int colour);
    void flip(std::string_view key);
    eng::Routine Wait_Quit();
    eng::Routine Wait_Reload();

    int Lobby_State = 0;
};
