#pragma once
// The development result popups: a weapon developed on the weapon screen, a
// weapon that reached its highest level, and a zombie lure developed. Each
// closes the input gate while it is open, closes itself after its wait or on
// a tap (the developed weapon also on the back key) with the plain sound,
// and two of them then open a lobby screen. They grant nothing: what they
// show was granted by their caller. (The blueprint popup is the feedback
// hub's own, below.)

#include <string>
#include <vector>

#include "combat/Hub_Popups.hpp"
#include "combat/NodeRef.hpp"
#include "ui/widget_ref.hpp"

namespace eng {
class World;
}
namespace ui {
class Label;
class Sprite;
}  // namespace ui
class EffectManager;

// A weapon developed (crafted): its picture, name and count; closing opens
// the weapon screen for a weapon new to the book, else the craft screen.
class UI_WP_Develop : public Hub_Popup {
public:
    UI_WP_Develop();
    int Numb = 0;
    bool bool_new = false;
    ui::WidgetRef<ui::Sprite> Sprite_Zombie, Sprite_Glow;
    ui::WidgetRef<ui::Label> Label_Name, Label_Get_Numb;  // the count label may be absent

    void GetNum_(int w);
    void tonew(bool new_);
    void tonumb(int n);

protected:
    float wait_time() const override { return 6.0f; }
    bool closes_on_back() const override { return true; }
    bool click_sound() const override { return false; }
    void close_work() override;
};

// A weapon at its highest level: the weapon, its upgrade stone and the
// levels before and after; closing opens the weapon screen.
class UI_WP_Upgrade : public Hub_Popup {
public:
    UI_WP_Upgrade();
    int Index_ = 1;
    int Numb_now = 0;
    int Numb_next = 0;
    ui::WidgetRef<ui::Sprite> Sprite_Wp, Sprite_Stone;
    ui::WidgetRef<ui::Label> Label_Numb_now, Label_Numb_next;

    // {weapon, level before, level after}; anything else is refused.
    void GetNum_(const std::vector<int>& data);

protected:
    float wait_time() const override { return 10.0f; }
    bool click_sound() const override { return false; }
    void close_work() override;
};

// A zombie lure developed: the zombie's picture and name.
class UI_ZB_Develop : public Hub_Popup {
public:
    UI_ZB_Develop();
    int Numb = 0;
    ui::WidgetRef<ui::Sprite> Sprite_Zombie, Sprite_Glow;
    ui::WidgetRef<ui::Label> Label_Name;

    void GetNum_(int z);

protected:
    float wait_time() const override { return 20.0f; }
    bool click_sound() const override { return false; }
};

namespace progression {

inline constexpr const char* kPopupDevelop = "Popup_Weapon_Develop";
inline constexpr const char* kPopupDevZombie = "Popup_Zombie_Develop";
// One per upgrade result: 0 fail, 1 success, 2 great success.
inline const std::vector<std::string> kPopupUpgrade = {"Popup_Weapon_MaxLv_0", "Popup_Weapon_MaxLv_1",
                                                       "Popup_Weapon_MaxLv_2"};

void register_dev_popups(eng::World& world);
// The hub's template names of these popups.
void fill_dev_popup_names(EffectManager& fx);

}  // namespace progression
