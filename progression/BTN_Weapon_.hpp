#pragma once
// One cell of the weapon screen's grid: an inventory slot (num + Plus_Numb),
// or, with Selected_NO_0, the equipped weapon of the owner the screen shows.
// It draws the weapon's icon, level, stars, star-coloured frames, lock and
// the selection mark, and answers a click only while it holds a weapon, by
// sending its slot (Final_Index) with its message.

#include <array>

#include "combat/NodeRef.hpp"
#include "lobby/UI_Message_Buttons.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class BTN_Weapon_ : public Button_Message_Base {
public:
    // ---- settings ----
    bool Selected_NO_0 = false;
    int Plus_Numb = 1;
    NodeRef Script_Star;  // a Set_Star_Grade
    ui::WidgetRef<ui::Sprite> Sprite_Item;
    std::array<ui::WidgetRef<ui::Sprite>, 2> Sprite_Frames;
    NodeRef OB_SELECTED;
    ui::WidgetRef<ui::Label> Label_Plus;
    NodeRef UIOB_LOCK;

    // ---- shown ----
    bool ACTIVE_BUTTON = false;
    int weaponnum_ = 0, weaponlv_ = 0, weaponstar_ = 0;
    bool weaponlocked_ = false;
    int Final_Index = 0;

    void start() override;
    void on_enable() override;

    void SETUI();

    bool can_send() const override { return ACTIVE_BUTTON && Button_Message_Base::can_send(); }
    int message_arg() const override { return Final_Index; }
    std::string tree_info() const override;

private:
    bool started_ = false;
};
