/*
 * Keeps an on/off value, shows it by activating a checkmark node and sends it as a message. Clicks
 * and code both go through set_value, which turns off the rest of the group, then updates the
 * checkmark, then sends. In a non-zero group a click can only turn a toggle on; it goes off when
 * another one is chosen.
 */
#include "ui/toggle.hpp"

#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"

namespace ui {
namespace {

// A destroyed node ends the walk for its whole subtree.
void collect_group(eng::Node& node, int group, const Toggle* except, std::vector<Toggle*>& out) {
    if (node.is_destroyed()) return;
    for (Toggle* t : node.get_all<Toggle>()) {
        if (t != except && t->group() == group) out.push_back(t);
    }
    for (eng::Node* child : node.children()) collect_group(*child, group, except, out);
}

}  // namespace

void Toggle::set_value(bool on, bool notify) {
    // An unchanged value sends nothing, so group members that are already off stay silent.
    if (on == value_) return;
    value_ = on;
    // The others are set to false, which never enters this branch, so the calls do not recurse
    // further.
    if (on && group_ != 0) turn_off_group();
    show_checkmark();
    if (!notify || message_.empty()) return;
    eng::Node* to = target_id_ == 0 ? &node() : world().by_id(target_id_);
    if (to == nullptr || to->is_destroyed()) {
        eng::log_warn("toggle \"" + node().name() + "\": target of \"" + message_ + "\" is gone");
        return;
    }
    world().send(to, message_, value_, true);
}

Toggle& Toggle::set_checkmark(eng::Node* checkmark) {
    checkmark_id_ = checkmark != nullptr ? checkmark->id() : 0;
    show_checkmark();
    return *this;
}

eng::Node* Toggle::checkmark() const {
    if (checkmark_id_ == 0) return nullptr;
    eng::Node* n = world().by_id(checkmark_id_);
    return n != nullptr && !n->is_destroyed() ? n : nullptr;
}

Toggle& Toggle::set_message(eng::Node* target, std::string message) {
    target_id_ = target != nullptr ? target->id() : 0;
    message_ = std::move(message);
    return *this;
}

void Toggle::press() {
    if (!shown() || !interactable_) {
        eng::log_warn("toggle \"" + node().name() + "\" is " + (shown() ? "disabled" : "hidden") + ": press ignored");
        return;
    }
    on_click();
}

void Toggle::on_click() {
    if (!interactable_) return;
    if (group_ != 0) {
        set_value(true);
    } else {
        set_value(!value_);
    }
}

void Toggle::show_checkmark() {
    if (eng::Node* mark = checkmark()) mark->set_active(value_);
}

void Toggle::turn_off_group() {
    // Rare (a click), so a walk over the world is fine here.
    std::vector<Toggle*> others;
    // Collected in full first, so the walk over the nodes is over before set_value changes any of
    // them.
    for (eng::Node* root : world().roots()) collect_group(*root, group_, this, others);
    for (Toggle* t : others) t->set_value(false);
}

}  // namespace ui
