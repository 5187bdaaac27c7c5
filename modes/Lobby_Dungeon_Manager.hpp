#pragma once
// The battle-modes menu's panel of base defence and the event: start sprites
// dimmed without a ticket, the sweeps and the 1,000-kill start open by the
// best scores, and the scores. Drawn at scene start and after every lobby
// save (it joins the save road); it writes nothing.

#include <array>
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

class Lobby_Dungeon_Manager : public eng::Behaviour {
public:
    static eng::Instance<Lobby_Dungeon_Manager> instance;
    static constexpr float kDimmed = 0.5f;
    static constexpr int kDefenseSweepScore = 10;   // a best above this opens the sweep
    static constexpr int kDefense1000Score = 1000;  // a best from this opens the 1,000-kill start

    std::array<int, 10> Now_Tickets{};
    int Score_M2 = 0, Score_M3_1 = 0, Score_M3_2 = 0;

    // ---- settings ----
    std::vector<ui::WidgetRef<ui::Sprite>> Sprite_Btn_Go_M2, Sprite_Btn_Go_M3;
    NodeRef BTN_PASS_M2, BTN_PASS_M2_LOCK, Ob_Basedefense_1000, Ob_Basedefense_1000_lock;
    NodeRef BTN_PASS_M3_1, BTN_PASS_M3_1_LOCK, BTN_PASS_M3_2, BTN_PASS_M3_2_LOCK;
    ui::WidgetRef<ui::Label> Label_Score_m2_def;
    std::array<ui::WidgetRef<ui::Label>, 3> Label_Score_m3_event;  // by event stage (1 and 2)

    void awake() override { registration_.enter(world(), this); }
    void start() override;
    void on_destroy() override { handles_.reset(); }

    void SetUI_Dungeon();

private:
    eng::HookHandles handles_;
    eng::Registration<Lobby_Dungeon_Manager> registration_;
};
