#pragma once
// The lobby header: gold, gems, level with power, the experience bar, the
// four ticket labels, the stat-point badge and the proficiency bonuses, laid
// out with the toolkit at the top of the screen. The wallet controller writes
// gold, gems, tickets, stat points and bonuses into the labels it is given
// (see attach) and plays the icons' punch when gold or gems come in;
// SetUI_Lv draws level, power and experience.

#include <string>
#include <vector>

#include "combat/Kept_Text.hpp"
#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class ProgressBar;
}  // namespace ui
class GameScript_GSM;

// The icon of a battle mode's ticket (0 hunting, 1 boss raid, 2 base defence,
// 3 event), the one picture of that ticket wherever it shows; a mode without
// a ticket of its own gets the plain ticket.
const char* ticket_icon(int mode);

class UI_Lobby_Header : public eng::Behaviour {
public:
    // Builds the header's widgets under this behaviour's node.
    void awake() override;
    // Shows the level and experience of the wallet as the lobby opens (the
    // wallet is loaded, or read again, before any start step).
    void start() override;

    // Points the controller's gold, gem and ticket label settings at this
    // header's labels and makes this the header it redraws. May be called by
    // a scene builder before the header's creation step: the link is then
    // made once the widgets exist.
    void attach(GameScript_GSM& gsm);
    void on_destroy() override { handles_.reset(); }

    // Level text "LV.<level> - <text 714>:<power>", experience percent and bar.
    void SetUI_Lv(int level, int exp, double power);

    ui::WidgetRef<ui::Label> Label_Gold, Label_Gem, Label_LV, Label_Exp;
    ui::WidgetRef<ui::ProgressBar> Bar_Exp;
    ui::WidgetRef<ui::Label> Label_Ticket_Occupation, Label_Ticket_Boss, Label_Ticket_Defense, Label_Ticket_Event;
    ui::WidgetRef<ui::Label> Label_Ticket_Occupation_inshop, Label_Ticket_Boss_inshop, Label_Ticket_Defense_inshop,
        Label_Ticket_Event_inshop;
    ui::WidgetRef<ui::Label> Label_Sp;
    NodeRef Script_TA_SP;
    std::vector<ui::WidgetRef<ui::Label>> Label_Pro_Damup;  // by proficiency kind from 1
    NodeRef Icon_Gold, Icon_Gem;

    int Now_Lv = 0;
    int Now_Exp = 0;
    int Need_Exp = 0;
    float Float_Exp = 0.0f;
    double Power_Ins = 0;

private:
    void link();
    void punch(const NodeRef& icon);
    ui::WidgetRef<GameScript_GSM> gsm_;
    // The formatted power and percent, kept while their numbers and their
    // formatter stay (every save redraws the level line).
    Kept_Text power_text_, exp_text_;
    std::string level_line_;
    bool built_ = false;
    eng::HookHandles handles_;  // the controller's counter animations
};
