/*
 * Turns pointer, focus and scripted input into a named message with an integer. The input handlers
 * report a trigger to act_on, which calls Send when it matches the configured one; Send checks
 * can_send, finds the receiver and delivers to it alone or to its whole subtree. The receiver is
 * kept as an id, so a destroyed object is noticed instead of being reached through a stale
 * pointer.
 */
#include "lobby/UI_Message_Buttons.hpp"

#include <vector>

#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "ui/ui_system.hpp"

namespace {

void collect_subtree(const eng::Node& n, std::vector<std::uint64_t>& out) {
    out.push_back(n.id());
    for (const eng::Node* c : n.children()) collect_subtree(*c, out);
}

}  // namespace

eng::Node* Button_Message_Base::target() const {
    if (target_id_ == 0) return nullptr;
    eng::Node* n = world().by_id(target_id_);
    return n != nullptr && !n->is_destroyed() ? n : nullptr;
}

void Button_Message_Base::start() {
    if (target_id_ == 0) target_id_ = node().id();
    mStarted = true;
}

void Button_Message_Base::on_enable() {
    // Until start has run, enabling sends no hover message; afterwards the current hover state is
    // reported again.
    if (!mStarted) return;
    const ui::UiSystem* system = ui::UiSystem::of(world());
    on_hover(system != nullptr && system->hovered() == this);
}

void Button_Message_Base::on_click() { act_on(Trigger::Click); }
void Button_Message_Base::on_double_click() { act_on(Trigger::DoubleClick); }

void Button_Message_Base::on_press(bool down) { act_on(down ? Trigger::Press : Trigger::Release); }

void Button_Message_Base::on_hover(bool over) { act_on(over ? Trigger::MouseOver : Trigger::MouseOut); }

void Button_Message_Base::on_focus(bool selected) {
    if (!selected) on_hover(false);
}

void Button_Message_Base::press() {
    if (!shown()) {
        eng::log_warn("button \"" + node().name() + "\" is hidden: press ignored");
        return;
    }
    // One scripted tap can match Press, Release or Click; as trigger holds one value, it sends at
    // most once.
    on_press(true);
    on_press(false);
    on_click();
}

void Button_Message_Base::Send() {
    if (!can_send()) return;
    // Before the start step the button's own object is the receiver too.
    eng::Node* to = target_id_ == 0 ? &node() : target();
    if (to == nullptr) {
        eng::log_debug("button \"" + node().name() + "\": the receiver of \"" + functionName + "\" is gone");
        return;
    }
    bool handled = false;
    if (!includeChildren) {
        handled = world().send(to, functionName, message_arg());
    } else {
        // Ids first: a handler may add, move or remove objects of the subtree.
        std::vector<std::uint64_t> ids;
        collect_subtree(*to, ids);
        for (std::uint64_t id : ids) {
            // The id is looked up again because an earlier handler may have removed the object.
            // send stands left of ||, so it still runs after another object has handled the
            // message.
            if (eng::Node* n = world().by_id(id)) handled = world().send(n, functionName, message_arg()) || handled;
        }
    }
    if (!handled) eng::log_debug("button \"" + node().name() + "\": nobody handles \"" + functionName + "\"");
}

std::string Button_Message_Base::tree_info() const {
    return "MessageButton " + functionName + "(" + std::to_string(message_arg()) + ")" +
           (can_send() ? " enabled" : " disabled");
}

BtnMsg::BtnMsg() { on_message("GetNumb_", &BtnMsg::GetNumb_); }

BTN_MSG_INT::BTN_MSG_INT() {
    on_message("SetNum", &BTN_MSG_INT::SetNum);
    on_message("LockThis", &BTN_MSG_INT::LockThis);
}
