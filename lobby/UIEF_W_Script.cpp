/*
 * Turns the lobby's effect calls into spawned templates, animator triggers and widget pulses. An
 * index is first checked against its list, then the name or node found there goes to a shared
 * helper that spawns the effect under its target, sets the "UPGRADE" trigger or starts the
 * widget's UI_MOVE. Widgets are held as NodeRefs and looked up again at each call, so a missing
 * one is noticed before use. The weapon upgrade is the only timed sequence: its start effect shows
 * at once, and a routine shows the result after kUpgradeResultDelay.
 */
#include "lobby/UIEF_W_Script.hpp"

#include <string>

#include "combat/EffectManager.hpp"
#include "combat/UI_EQ.hpp"
#include "engine/anim_legacy.hpp"
#include "engine/animator.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/routine.hpp"
#include "engine/world.hpp"
#include "ui/ui_space.hpp"

eng::Instance<UIEF_W_Script> UIEF_W_Script::instance;

namespace {

void log_bad_index(const char* what, int i, std::size_t size) {
    // The size is made signed before 1 is taken off, so an empty list reads "outside 0..-1" and
    // not a huge number.
    eng::log_error(std::string("UIEF_W_Script: ") + what + " index " + std::to_string(i) + " outside 0.." +
                   std::to_string(static_cast<long long>(size) - 1));
}

// Child of parent at its origin, unscaled.
void settle_under(eng::Node* n, eng::Node* parent) {
    // The parent is set first because the position and scale that follow are relative to it.
    n->set_parent(parent, true);
    n->set_local_position({0.0f, 0.0f});
    n->set_local_scale({1.0f, 1.0f});
}

}  // namespace

void UIEF_W_Script::awake() { registration_.enter(world(), this); }

eng::Node* UIEF_W_Script::entry(const std::vector<NodeRef>& list, int i, const char* what) const {
    // A bad index is logged here, but a reference whose node is gone gives nullptr without a
    // message. row_up tells the two cases apart.
    if (i < 0 || i >= static_cast<int>(list.size())) {
        log_bad_index(what, i, list.size());
        return nullptr;
    }
    return list[static_cast<std::size_t>(i)].get(world());
}

const std::string* UIEF_W_Script::template_at(const std::vector<std::string>& list, int i, const char* what) const {
    if (i < 0 || i >= static_cast<int>(list.size())) {
        log_bad_index(what, i, list.size());
        return nullptr;
    }
    const std::string& name = list[static_cast<std::size_t>(i)];
    if (name.empty()) {
        eng::log_error(std::string("UIEF_W_Script: no template at ") + what + " " + std::to_string(i));
        return nullptr;
    }
    // Points into the list itself, so it holds only while that list is unchanged.
    return &name;
}

// ---------------------------------------------------------------- spawning

void UIEF_W_Script::Make_UI_Effect(int n) {
    const std::string* name = template_at(UI_EFFECT, n, "UI_EFFECT");
    if (name == nullptr) return;
    eng::Node* anchor = POS_EFFECT.get(world());
    eng::Node* top = POS_UP.get(world());
    if (anchor == nullptr || top == nullptr) {
        eng::log_error("UIEF_W_Script: no POS_EFFECT or POS_UP for a touch effect");
        return;
    }
    // Where the finger last was, also when the call did not come from a touch.
    anchor->set_position(ui::screen_to_ui(world().input().pointer_position()));
    eng::Node* ef = world().instantiate(*name, anchor->position());
    if (ef == nullptr) return;
    // The effect takes its place from the anchor first. It must not stay there, or the next touch
    // effect, which moves the anchor, would drag this one along.
    settle_under(ef, anchor);
    // Above the menus.
    ef->set_parent(top, true);
}

void UIEF_W_Script::UIEF_ON(int n, eng::Node* o) {
    const std::string* name = template_at(UI_EFFECT_OB, n, "UI_EFFECT_OB");
    if (name == nullptr) return;
    if (o == nullptr) {
        eng::log_error("UIEF_W_Script: a widget effect without its widget");
        return;
    }
    // Unlike make_row_effect, this leaves the rotation alone and returns nothing.
    if (eng::Node* ef = world().instantiate(*name, o->position())) settle_under(ef, o);
}

eng::Node* UIEF_W_Script::make_row_effect(int index, eng::Node* target) {
    const std::string* name = template_at(UI_EFFECT_OB, index, "UI_EFFECT_OB");
    if (name == nullptr) return nullptr;
    if (target == nullptr) {
        eng::log_error("UIEF_W_Script: a row effect without its row");
        return nullptr;
    }
    eng::Node* ef = world().instantiate(*name, target->position());
    if (ef == nullptr) return nullptr;
    // The rotation comes from the service's own node, not from the target. settle_under resets
    // only position and scale.
    ef->set_rotation(node().rotation());
    settle_under(ef, target);
    return ef;
}

// ---------------------------------------------------------------- pulses and triggers

void UIEF_W_Script::pulse(const NodeRef& widget, const char* what) {
    eng::Node* n = widget.get(world());
    // A missing node and a node without UI_MOVE end in the same error. add_widget_pulse is what
    // gives a widget this component.
    UI_MOVE* move = n != nullptr ? n->get<UI_MOVE>() : nullptr;
    if (move == nullptr) {
        eng::log_error(std::string("UIEF_W_Script: no widget animator ") + what);
        return;
    }
    move->StarAnimation();
}

void UIEF_W_Script::trigger_upgrade(eng::Node* animator_node, const char* what) {
    // Callers may pass nullptr for a node that is gone; it is logged like a missing animator.
    eng::Animator* a = animator_node != nullptr ? animator_node->get<eng::Animator>() : nullptr;
    if (a == nullptr) {
        eng::log_error(std::string("UIEF_W_Script: no animator on ") + what);
        return;
    }
    a->set_trigger("UPGRADE");
}

void UIEF_W_Script::row_up(const std::vector<NodeRef>& rows, int row, const char* what, bool with_effect) {
    eng::Node* n = entry(rows, row, what);
    if (n == nullptr) {
        // entry has already logged a bad index, so only a valid index whose node is gone is
        // reported here, and no mistake is logged twice.
        if (row >= 0 && row < static_cast<int>(rows.size()))
            eng::log_error(std::string("UIEF_W_Script: ") + what + " row " + std::to_string(row) + " is gone");
        return;
    }
    trigger_upgrade(n, what);
    // Runs even if the row had no animator to trigger. Robot and drone rows pass false and get
    // only the swell.
    if (with_effect) make_row_effect(kEfRowLevelUp, n);
}

void UIEF_W_Script::TOBUY_TICKET(int i) {
    if (i < 0 || i >= static_cast<int>(UI_MOVE_TICKET_BUY.size())) {
        log_bad_index("UI_MOVE_TICKET_BUY", i, UI_MOVE_TICKET_BUY.size());
        return;
    }
    // A ticket kind the shop shows no widget for gets nothing.
    eng::Node* n = UI_MOVE_TICKET_BUY[static_cast<std::size_t>(i)].get(world());
    // Checked before the effect is spawned, so the burst and the pulse appear together or not at
    // all.
    if (n == nullptr || n->get<UI_MOVE>() == nullptr) return;
    UIEF_ON(kEfBought, n);
    n->get<UI_MOVE>()->StarAnimation();
}

void UIEF_W_Script::TOBUY_RESET_STAT() {
    eng::Node* n = UI_MOVE_STAT_RESET.get(world());
    // A missing reset widget is passed over without a log, as with the tickets.
    if (n == nullptr || n->get<UI_MOVE>() == nullptr) return;
    UIEF_ON(kEfBought, n);
    n->get<UI_MOVE>()->StarAnimation();
}

// The previews go through pulse, so here a missing widget does log an error.
void UIEF_W_Script::TOSCALE_UI_WEAPON() { pulse(UI_MOVE_GUN, "UI_MOVE_GUN"); }
void UIEF_W_Script::TOSCALE_UI_SKIN() { pulse(UI_MOVE_SKIN, "UI_MOVE_SKIN"); }

void UIEF_W_Script::UNLOCK_EF(int n) {
    // Only switches the flash on; its own animation switches it off. An entry left empty for want
    // of a button does nothing.
    if (eng::Node* ef = entry(UNLOCK_UI_EF, n, "UNLOCK_UI_EF")) ef->set_active(true);
}

void UIEF_W_Script::LV_EF_ABILITY(int row) { row_up(LVUP_ABILITY, row, "LVUP_ABILITY", true); }
void UIEF_W_Script::LV_EF_SKILL(int row) { row_up(LVUP_SKILL, row, "LVUP_SKILL", true); }
void UIEF_W_Script::LV_EF_ZOMBIE(int row) { row_up(LVUP_ZOMBIE, row, "LVUP_ZOMBIE", true); }
void UIEF_W_Script::LV_EF_ROBOT(int row) { row_up(LVUP_ROBOT, row, "LVUP_ROBOT", false); }
void UIEF_W_Script::LV_EF_DRONE(int row) { row_up(LVUP_DRONE, row, "LVUP_DRONE", false); }
void UIEF_W_Script::LV_EF_SKIN() { trigger_upgrade(LVUP_SKIN.get(world()), "LVUP_SKIN"); }

void UIEF_W_Script::LV_GET_QUEST(int q) {
    // The icon is asked for at each claim through the hook the quest screen fills. It gets the row
    // burst but no "UPGRADE" trigger, so it needs no Animator.
    eng::Node* icon = quest_icon(q);
    if (icon == nullptr) {
        eng::log_error("UIEF_W_Script: no icon for quest row " + std::to_string(q));
        return;
    }
    make_row_effect(kEfRowLevelUp, icon);
}

void UIEF_W_Script::CRAFT_EF_MATERIAL(int m) {
    if (m < 0 || m >= static_cast<int>(EF_CRAFT_MAT.size())) {
        log_bad_index("EF_CRAFT_MAT", m, EF_CRAFT_MAT.size());
        return;
    }
    eng::Node* n = EF_CRAFT_MAT[static_cast<std::size_t>(m)].get(world());
    // Only an index outside the list is logged. A material without a live node or animator is
    // skipped quietly.
    if (n == nullptr || n->get<eng::Animator>() == nullptr) return;
    n->get<eng::Animator>()->set_trigger("UPGRADE");
}

// ---------------------------------------------------------------- weapon upgrade

void UIEF_W_Script::MAKE_UI_EF_UPGRADE_WP_GO(int result) {
    pulse(UI_MOVE_Weapon_Upgrade_Now, "UI_MOVE_Weapon_Upgrade_Now");
    // Both steps report a missing widget themselves and neither stops the sequence, so the result
    // is still shown after the delay.
    make_row_effect(kEfUpgradeStart, UI_MOVE_Weapon_Upgrade_Now.get(world()));
    // Each call waits on its own, so two upgrades in quick succession each
    // show their own result.
    start_routine(Wait_Success_Fail_Wp(result), "Wait_Success_Fail_Wp");
}

eng::Routine UIEF_W_Script::Wait_Success_Fail_Wp(int result) {
    // Everything below runs after the delay, so the widget and the effect manager are looked up
    // then and not when the upgrade began.
    co_await eng::wait_seconds(kUpgradeResultDelay);
    pulse(UI_MOVE_Weapon_Upgrade_Next, "UI_MOVE_Weapon_Upgrade_Next");
    eng::Node* next = UI_MOVE_Weapon_Upgrade_Next.get(world());
    EffectManager* fx = EffectManager::instance;
    // The result picks the burst: 2 takes entry 14, 1 takes entry 13 and 0 takes the failure entry
    // 12. Both successes share one sound, and without an EffectManager the burst still shows,
    // silently.
    switch (result) {
        case 2:
            make_row_effect(kEfUpgradePlus2, next);
            if (fx != nullptr) fx->AudioPlay_Success(0);
            break;
        case 1:
            make_row_effect(kEfUpgradePlus1, next);
            if (fx != nullptr) fx->AudioPlay_Success(0);
            break;
        case 0:
            make_row_effect(kEfUpgradeFail, next);
            if (fx != nullptr) fx->AudioPlay_Fail(0);
            break;
        default: break;  // only the pulse
    }
}

// ---------------------------------------------------------------- equipment panels

namespace {

void play_legacy(eng::World& w, const NodeRef& ref, const char* what) {
    eng::Node* n = ref.get(w);
    // Plays the node's LegacyAnimation directly, so the equipment panels need no UI_MOVE for this
    // call, unlike the widgets that go through pulse.
    eng::LegacyAnimation* anim = n != nullptr ? n->get<eng::LegacyAnimation>() : nullptr;
    if (anim == nullptr) {
        eng::log_error(std::string("UIEF_W_Script: no animation ") + what);
        return;
    }
    anim->play();
}

}  // namespace

void UIEF_W_Script::Play_Animation_UI_Tb() { play_legacy(world(), Ani_Equip_Tb, "Ani_Equip_Tb"); }
void UIEF_W_Script::Play_Animation_UI_19_Adv() { play_legacy(world(), Ani_Equip_19_Adv, "Ani_Equip_19_Adv"); }
// n is used directly as an index into UI_EFFECT_OB, so 0 puts the equip burst on the panel.
// make_row_effect checks the index first and then the panel, and logs whichever fails.
void UIEF_W_Script::MAKE_UI_EF_TB(int n) { make_row_effect(n, Ani_Equip_Tb.get(world())); }
void UIEF_W_Script::MAKE_UI_EF_19_Adv(int n) { make_row_effect(n, Ani_Equip_19_Adv.get(world())); }
