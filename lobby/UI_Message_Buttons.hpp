#pragma once
// Buttons that send a named message with an integer to a chosen object, so
// one handler serves a whole row of buttons: a list row tells its buttons
// which item they act on ("SetNum") and each button sends that number.
//
// The message name is a setting (data), so it only ever reaches handlers the
// receivers registered by name; a name nobody handles is ignored (a debug
// line says so). Each button is its own tap target on its node; pair it with
// a ui::Sprite for its picture.

#include <cstdint>
#include <string>

#include "engine/node.hpp"
#include "engine/pressable.hpp"
#include "ui/widget.hpp"

// What makes a message button send.
enum class Button_Trigger { Click = 0, MouseOver = 1, MouseOut = 2, Press = 3, Release = 4, DoubleClick = 5 };

class Button_Message_Base : public ui::Widget, public eng::Pressable {
public:
    using Trigger = Button_Trigger;

    Button_Message_Base() : ui::Widget(true) {}

    // ---- settings ----
    int num = 0;
    std::string functionName;
    Trigger trigger = Trigger::Click;
    bool includeChildren = false;  // also every object below the target, in tree order

    // The receiver: nullptr clears it (the button's own object, taken at start).
    void set_target(eng::Node* node) { target_id_ = node != nullptr ? node->id() : 0; }
    // nullptr while none is set or once it is gone.
    eng::Node* target() const;
    bool started_once() const { return mStarted; }

    // Whether a send would go out now (enabled, a name, not locked).
    virtual bool can_send() const { return enabled() && !functionName.empty(); }
    // The integer the message carries (a cell may add an offset to num).
    virtual int message_arg() const { return num; }

    void start() override;
    void on_enable() override;
    void on_click() override;
    void on_double_click() override;
    void on_press(bool down) override;
    void on_hover(bool over) override;
    // The toolkit's selection: its end reads as the pointer leaving.
    void on_focus(bool selected) override;
    // From a script: the whole tap (press, release, click); refused while hidden.
    void press() override;

    // Sends functionName with num now (nothing when it may not).
    void Send();

    std::string tree_info() const override;

private:
    void act_on(Trigger t) {
        if (enabled() && trigger == t) Send();
    }

    std::uint64_t target_id_ = 0;
    bool mStarted = false;
};

class UIButtonMessageInt : public Button_Message_Base {};

class BtnMsg : public Button_Message_Base {
public:
    BtnMsg();
    void GetNumb_(int getnumber) { num = getnumber; }
};

class BTN_MSG_INT : public Button_Message_Base {
public:
    BTN_MSG_INT();
    bool lock_bool = false;  // while set the button sends nothing; never cleared again

    void SetNum(int getnum) { num = getnum; }
    void LockThis() { lock_bool = true; }
    bool can_send() const override { return !lock_bool && Button_Message_Base::can_send(); }
};
