#pragma once
// The modal popups the feedback hub spawns for the lobby battle: the
// level-up popup, the blueprint-unlock popup and the one-item result popup.
// Each closes the input gate when it starts and opens it again when it
// closes: by a tap on it, by its timed close, or (where it has one) by the
// back key. They grant nothing: what they show was granted by their caller.
//
// The gate belongs to the lobby layer above: the popups reach it through
// the controller's shared slot `set_input_gate` (empty: no gate to close).

#include <array>
#include <string>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
class UI_EQ;

class Hub_Popup : public eng::Behaviour {
public:
    Hub_Popup();
    void start() override;
    void update() override;
    // The close: sound, gate, the popup's own closing work, removal. Once.
    void DesThis();
    bool closed() const { return closed_; }

protected:
    // Per class: the timed close (<= 0: none), the back key, the close sound
    // (the hub's click sound 0, or else its plain sound 0), and whether the
    // gate is left alone (a cell inside another popup, the battle scene's copy).
    virtual float wait_time() const = 0;
    virtual bool closes_on_back() const { return false; }
    virtual bool click_sound() const { return true; }
    virtual bool leaves_gate() const { return false; }
    virtual void close_work() {}

private:
    eng::Routine WaitDelete();
    bool closed_ = false;
};

// "LV.n -> LV.n+1", the ticket-refill note from the level at which the
// battle modes open, and the three texts of what the new level unlocks.
class UI_LV_Up : public Hub_Popup {
public:
    UI_LV_Up();
    ui::WidgetRef<ui::Label> Label_value;
    NodeRef Label_Map_All_Charge;
    std::array<ui::WidgetRef<ui::Label>, 3> Label_Unlock_Data;

    void GetNum_(int lv_ins);
    void SetUI();
    int now() const { return Numb_now; }

protected:
    float wait_time() const override { return 20.0f; }
    bool closes_on_back() const override { return true; }
    // The lobby's unlock effects and its jump to the menu the level opened.
    void close_work() override;

private:
    int Numb_now = 0;
    int Numb_next = 1;
    std::array<std::string, 3> getstring_{};
};

// A weapon unlocked by a blueprint scroll: its picture, blueprint and name.
class UI_WP_Blueprint : public Hub_Popup {
public:
    UI_WP_Blueprint();
    bool InHunting = false;
    int Numb = 0;
    ui::WidgetRef<ui::Sprite> Sprite_Zombie, Sprite_BluePrint, Sprite_Glow;
    ui::WidgetRef<ui::Label> Label_Name;

    void GetNum_(int w);

protected:
    float wait_time() const override { return 6.0f; }
    bool click_sound() const override { return false; }
    bool leaves_gate() const override { return InHunting; }
};

// One item of any kind, drawn into its item cell; stays until tapped.
class UI_Eq_Draw : public Hub_Popup {
public:
    int Eq_Type = 0;
    int Eq_Index = 1;
    int Eq_Numb = 1;
    bool Bool_10x = false;  // a cell of a multi-result popup: the gate is left alone
    NodeRef Cell;           // the node carrying the item cell (UI_EQ): icon, frames, count, number, stars

    void Set_Eq(int eq_type, int eq_index, int eq_numb);

protected:
    float wait_time() const override { return 0.0f; }
    bool leaves_gate() const override { return Bool_10x; }
};
