#pragma once
// The lobby's event panel: at each lobby start it sets the live-event
// switches from the event preferences ("EVENT1", "EVENT2", "NOTICE1") for
// players above level 9, and shows what runs: the bonus event's banner,
// name and notice, the event material with its icon and drop-rate words.
// Two tab pages: 0 the material event, 1 the bonus event.

#include <array>
#include <string>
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

class Lobby_Event : public eng::Behaviour {
public:
    static eng::Instance<Lobby_Event> instance;
    static constexpr int kEventLevel = 9;  // events apply above this level

    // ---- settings ----
    ui::WidgetRef<ui::Label> Label_Event;
    NodeRef OB_EVENT;
    std::array<NodeRef, 2> OB_EVENT1, OB_EVENT2;  // [0] off look, [1] on look
    ui::WidgetRef<ui::Label> Label_Event_1_Name, Label_Event_1_Time;
    ui::WidgetRef<ui::Label> Label_Event_2_Mat_no_Index, Label_Event_2_Drop_Rate;
    ui::WidgetRef<ui::Sprite> Sprite_Icon_Event_2_Mat;
    std::array<ui::WidgetRef<ui::Sprite>, 2> Sprite_Frame_Event_2_Mat;
    std::vector<NodeRef> UI_OPEN;
    // The pages' tab buttons: the open page's is the chosen one, drawn so,
    // and a tap on it would change nothing.
    std::vector<NodeRef> BTN_TAP;

    int State_Open = 0;
    std::string String_Get_Name, String_Get_Date;

    // The shop's event markers (Shop_Script::SetUI_Shop_Event); the shop fills it.
    eng::Hook<void()> shop_event_markers;

    Lobby_Event();
    void awake() override { registration_.enter(world(), this); }
    void start() override;

    void CheckUI();
    void SetUI_Open();
    void totap_open(int tab);

private:
    eng::Registration<Lobby_Event> registration_;
};
