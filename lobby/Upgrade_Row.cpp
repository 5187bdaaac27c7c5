/*
 * Runs the refresh cycle the rows share and holds the node helpers their fills are built from.
 * Starting, enabling and the timer go through refill, which zeroes Stream_Time and calls the
 * derived SetUI; the save hook calls SetUI directly and leaves the timer running. The helpers skip
 * a node that cannot be found.
 */
#include "lobby/Upgrade_Row.hpp"

#include <cmath>

#include "combat/GameScript_GSM.hpp"
#include "combat/Save_Refresh.hpp"
#include "engine/world.hpp"
#include "lobby/UI_Message_Buttons.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

void Upgrade_Row::refill() {
    Stream_Time = 0.0f;
    SetUI();
}

void Upgrade_Row::start() {
    StartBool = true;
    // A row with a price reads its handler's rule again after every save.
    if (GameScript_GSM* g = GameScript_GSM::instance; g != nullptr && timed)
        save_refresh_ = save_refresh::add_screen_refresher(*g, kSavePaidLooks, node(), [this] { SetUI(); });
    refill();
}

void Upgrade_Row::on_enable() {
    // Enabling before start does nothing here, since start sets StartBool and does the first
    // refill itself.
    if (StartBool) refill();
}

void Upgrade_Row::update() {
    if (!timed) return;
    Stream_Time += world().clock().dt();
    // refill drops the overshoot: with steps of 0.4 s and a limit of 1, it runs at 1.2 s and
    // counts again from zero.
    if (Stream_Time > Time_Repeat) refill();
}

namespace row_kit {

void text(eng::World& w, const NodeRef& r, const std::string& s) {
    if (eng::Node* n = r.get(w)) {
        if (auto* l = n->get<ui::Label>()) l->set_text(s);
    }
}

void show(eng::World& w, const NodeRef& r, bool on) {
    if (eng::Node* n = r.get(w)) n->set_active(on);
}

void set_num(eng::World& w, const NodeRef& r, int num) {
    if (eng::Node* n = r.get(w)) {
        if (auto* b = n->get<BTN_MSG_INT>()) b->SetNum(num);
    }
}

void dim(eng::World& w, const NodeRef& r, bool enough, float dim_alpha) {
    if (eng::Node* n = r.get(w)) {
        ui::set_pressable(*n, enough, dim_alpha);
    }
}

void sprite(eng::World& w, const NodeRef& r, const std::string& name) {
    if (eng::Node* n = r.get(w)) {
        if (auto* s = n->get<ui::Sprite>()) s->set_sprite_name(name);
    }
}

std::string num(float v) {
    // The size bound keeps infinities and huge values out of the integer cast.
    if (std::floor(v) == v && std::fabs(v) < 1e15f) return std::to_string(static_cast<long long>(v));
    // std::to_string gives six decimals, so 2.5 arrives as "2.500000" and leaves as "2.5".
    std::string s = std::to_string(v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace row_kit
