// The hero's four skills: charging, casting, timing, automatic casting, and
// the HUD that shows them with the magazine and the reload.

#include <string>

#include "combat/Player_Hero_Lobby.hpp"
#include "data/GameData.hpp"
#include "engine/node.hpp"
#include "engine/saturate.hpp"
#include "engine/world.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/NumberFormat.hpp"
#include "ui/label.hpp"
#include "ui/progress_bar.hpp"
#include "ui/sprite.hpp"

namespace {

// Looks the node up on each call, passes over a reference that finds nothing, and calls set_active
// only on a real change, since Stream_ULT_Update keeps asking for the same state.
void show(const NodeRef& ref, eng::World& w, bool on) {
    if (eng::Node* n = ref.get(w)) {
        if (n->active_self() != on) n->set_active(on);
    }
}

}  // namespace

// One call is one step of charge, whatever time has passed. Readiness is noticed one call late:
// with ULT_MAX 3 and no charge, calls one to three raise the charge to 3, and the fourth sets
// Ult_On and lights the button.
void Player_Hero_Lobby::Stream_ULT() {
    for (std::size_t i = 0; i < kSkills; ++i) {
        if (POWERUP_MODE[i]) continue;
        if (ULT_Stream[i] < ULT_MAX[i]) {
            ULT_Stream[i] += 1.0f;
        } else if (!Ult_On[i]) {
            Ult_On[i] = true;
            SetUI_Ult_btn();
        }
    }
    SetBar();
}

void Player_Hero_Lobby::toskill_ult(int ultnumb_) {
    if (ultnumb_ < 0 || ultnumb_ >= kSkills) return;
    const auto n = static_cast<std::size_t>(ultnumb_);
    // The charge decides, not Ult_On, so a skill can be cast from the step that fills it, before
    // its button lights.
    if (!(ULT_MAX[n] <= ULT_Stream[n])) return;
    Ult_On[n] = false;
    SetUI_Ult_btn();
    animator_trigger("attack");
    ULT_Stream[n] = 0.0f;
    POWERUP_TIME_Stream[n] = POWERUP_TIME[n];
    // Set before WaitSkill starts, so the Stream_ULT it runs 0.2 seconds later charges the idle
    // skills but not this one while its time still runs. That call also redraws the emptied bar
    // through SetBar.
    POWERUP_MODE[n] = true;
    start_routine(WaitSkill(), "WaitSkill");
    if (eng::Node* text = spawn(Skill_Text_Pop, node().position(), false)) {
        const std::string name = env_.book != nullptr ? env_.book->Get_String_Skill_Name(ultnumb_) : std::string();
        world().send(text, "SetUI_Text", name);
        world().send(text, "SetPOS", node().position());
    }
    if (ultnumb_ == 3) tobomb();
}

eng::Routine Player_Hero_Lobby::WaitSkill() {
    spawn(EF_Ping, point(Pos_Skill_Ping));
    co_await eng::wait_seconds(0.2f);
    Stream_ULT();
}

// dt must be the time since the last call, as the skill countdowns and the reload both add it up.
// A skill cast inside the loop shows its effect and icon from the next call, because its branch
// was already chosen.
void Player_Hero_Lobby::Stream_ULT_Update(float dt) {
    eng::World& w = world();
    const GameData* gd = record();
    const bool auto_skills = !Mode_Hunting && env_.auto_skill_buff && env_.auto_skill_buff();
    for (int k = 0; k < kSkills; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const bool with_buff_icon = k < 3;
        ui::Label* time_label = Label_POWERUP_TIME[i].get(w);
        ui::Label* last_label = with_buff_icon ? ULT_BUFF_LABEL_LASTTIME[i].get(w) : nullptr;
        ui::Sprite* frame = with_buff_icon ? ULT_BUFF_ICON_SPRITE_FLAME[i].get(w) : nullptr;
        if (POWERUP_MODE[i]) {
            show(OB_ULT_EF[i], w, true);
            POWERUP_TIME_Stream[i] -= dt;
            // Whole seconds, cut towards zero: 4.98 left reads 4, and the last second reads 0.
            const int seconds = eng::trunc_to_int(POWERUP_TIME_Stream[i]);
            if (shown_.seconds[i] != seconds) {
                shown_.seconds[i] = seconds;
                const std::string text = std::to_string(seconds);
                if (time_label != nullptr) time_label->set_text(text);
                if (last_label != nullptr) last_label->set_text(text);
            }
            // The effect and icon stay on for this call; the next one takes the other branch and
            // switches them off.
            if (POWERUP_TIME_Stream[i] <= 0.0f) POWERUP_MODE[i] = false;
            if (with_buff_icon) {
                show(ULT_BUFF_ICON_ON[i], w, true);
                show(ULT_BUFF_ICON_OFF[i], w, false);
                if (frame != nullptr) frame->set_alpha(1.0f);
            }
        } else {
            show(OB_ULT_EF[i], w, false);
            if (shown_.seconds[i] != -1) {
                shown_.seconds[i] = -1;
                if (time_label != nullptr) time_label->set_text("");
                if (last_label != nullptr) last_label->set_text("");
            }
            if (with_buff_icon) {
                show(ULT_BUFF_ICON_ON[i], w, false);
                show(ULT_BUFF_ICON_OFF[i], w, true);
                if (frame != nullptr) frame->set_alpha(0.3f);
            }
            // toskill_ult turns away a skill that is not full, so it can be asked on every call.
            // It does not check the unlock, so that is done here.
            if (auto_skills && gd != nullptr && gd->Skill_Unlock[i]) toskill_ult(k);
        }
    }
    refresh_hud_texts();
    if (!RELOADING) {
        show(UI_RELOAD, w, false);
    } else if (RELOAD_TIME_Stream < RELOAD_TIME) {
        // The test above sees the time before dt is added: with RELOAD_TIME 1, a step from 0.99 to
        // 1.01 still draws the bar, and the next call refills the magazine.
        RELOAD_TIME_Stream += dt;
        show(UI_RELOAD, w, true);
        if (ui::ProgressBar* bar = BAR_RELOAD.get(w)) bar->set_value(RELOAD_TIME_Stream / RELOAD_TIME);
    } else {
        show(UI_RELOAD, w, false);
        // RELOAD_TIME_Stream keeps its final value, so a new reload must reset it or it ends at
        // once.
        RELOADING = false;
        BULLET_NOW = BULLET_MAX;
    }
}

// Charge "/" maximum per skill and the magazine, rebuilt only when a shown
// number changed. A charge kept from before a shorter cool-time is full,
// and reads as its maximum, not past it.
void Player_Hero_Lobby::refresh_hud_texts() {
    eng::World& w = world();
    for (std::size_t i = 0; i < kSkills; ++i) {
        if (shown_.charge[i] == ULT_Stream[i] && shown_.max[i] == ULT_MAX[i]) continue;
        shown_.charge[i] = ULT_Stream[i];
        shown_.max[i] = ULT_MAX[i];
        if (ui::Label* l = Label_POWERUP_VALUE[i].get(w)) {
            const float charge = ULT_Stream[i] > ULT_MAX[i] ? ULT_MAX[i] : ULT_Stream[i];
            l->set_text(rules::format_shortest(charge) + "/" + rules::format_shortest(ULT_MAX[i]));
        }
    }
    ui::Label* bullets = Label_Bullet.get(w);
    // Leaves before shown_ is updated, so a label that turns up later still gets its text.
    if (bullets == nullptr) return;
    const int unlimited = POWERUP_MODE[2] ? 1 : 0;
    // Bullet changes are ignored while unlimited. When the mode ends the flag differs, which
    // brings the count back.
    if (unlimited == shown_.unlimited &&
        (unlimited == 1 || (shown_.bullets == BULLET_NOW && shown_.bullets_max == BULLET_MAX))) {
        return;
    }
    shown_.unlimited = unlimited;
    shown_.bullets = BULLET_NOW;
    shown_.bullets_max = BULLET_MAX;
    bullets->set_text(unlimited == 1 ? std::string("UNLIMIT")
                                     : std::to_string(BULLET_NOW) + " / " + std::to_string(BULLET_MAX));
}

void Player_Hero_Lobby::SetUI_Ult_btn() {
    eng::World& w = world();
    for (std::size_t i = 0; i < kSkills; ++i) {
        show(ULT_BTN_ON[i], w, Ult_On[i]);
        show(ULT_BTN_OFF[i], w, !Ult_On[i]);
    }
}

// A maximum of 0 gives an empty bar instead of a division by zero. The health is divided as
// floats, since 50 / 200 in integers would be 0, not 0.25.
void Player_Hero_Lobby::SetBar() {
    eng::World& w = world();
    for (std::size_t i = 0; i < kSkills; ++i) {
        ULT_X_SIZE[i] = ULT_MAX[i] > 0.0f ? ULT_Stream[i] / ULT_MAX[i] : 0.0f;
        if (ui::ProgressBar* bar = ULT_UI_Bar[i].get(w)) bar->set_value(ULT_X_SIZE[i]);
    }
    HP_X_SIZE = HP_MAX > 0 ? static_cast<float>(HP) / static_cast<float>(HP_MAX) : 0.0f;
    if (eng::Node* hp = HP_Bar.get(w)) hp->set_local_scale({HP_X_SIZE, hp->local_scale().y});
}
