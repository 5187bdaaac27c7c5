/*
 * Checks buttons that send a named message with a number to a target node, and when they do so.
 * Each test places recorders on the nodes that may receive the message, makes buttons with the
 * fixture's template, steps one frame and then drives them by pointer input or by calling press()
 * directly. The recorders write into one shared list, so a comparison with it covers the message,
 * the number, the receiver and the order. Locked, disabled and unnamed buttons are covered by
 * checking that the list does not grow.
 */
#include <gtest/gtest.h>

#include <functional>

#include "lobby/UI_Message_Buttons.hpp"
#include "widget_fixture.hpp"

namespace {

using widget_test::Recorder;
using Got = Recorder::Got;
using T = Button_Trigger;

// Holds the world, the shared message list and a parent node for the buttons. The world is
// declared before screen because screen is created in it.
struct MessageButtonTest : ::testing::Test {
    widget_test::UiWorld w;
    std::vector<Got> got;
    eng::Node* screen = w.world.create("Screen");

    // Makes one node listen for one message name. The node's own name is recorded with it, so
    // several recorders can share the list.
    Recorder* recorder(eng::Node* n, const std::string& message) {
        auto* r = n->add<Recorder>();
        r->log = &got;
        r->listen(message);
        return r;
    }
    // Makes a button of type B, 100 by 60 units, under screen. A null target is allowed and stands
    // for the button's own node. The trigger keeps its default unless the test sets it.
    template <class B>
    B* button(const std::string& name, eng::Vec2 at, eng::Node* target, const std::string& message, int num) {
        eng::Node* n = w.world.create(name, screen);
        n->set_position(at);
        B* b = n->add<B>();
        b->set_size({100.0f, 60.0f});
        b->set_target(target);
        b->functionName = message;
        b->num = num;
        return b;
    }
};

// The number is read at each press: 3 at first, 7 after SetNum. After LockThis both a tap and a
// direct press() are silent, so the lock holds on either path.
TEST_F(MessageButtonTest, BtnMsgIntSendsItsNumberTakesSetNumAndStaysSilentOnceLocked) {
    recorder(screen, "toupgrade");
    BTN_MSG_INT* b = button<BTN_MSG_INT>("Btn_Row", {0, 0}, screen, "toupgrade", 3);
    w.frame();
    w.tap({0, 0});
    w.world.send(&b->node(), "SetNum", 7);
    w.tap({0, 0});
    w.world.send(&b->node(), "LockThis");
    w.tap({0, 0});
    b->press();
    EXPECT_EQ(got, (std::vector<Got>{{"toupgrade", 3, "Screen"}, {"toupgrade", 7, "Screen"}}));
    EXPECT_TRUE(b->lock_bool);
    EXPECT_FALSE(b->can_send());
}

TEST_F(MessageButtonTest, EachTriggerSendsOnItsOwnEventOnly) {
    // One button per trigger, side by side; the pointer goes over the first,
    // leaves it for the second, then presses, releases and double-clicks there.
    const std::vector<T> triggers = {T::Click, T::MouseOver, T::MouseOut, T::Press, T::Release, T::DoubleClick};
    // The index serves as the number sent, so a received value names the trigger that fired.
    // Button i sits at height 200 - 80 * i: 200 for the first, -200 for the last. With a height of
    // 60 that leaves gaps of 20, so the pointer is never over two buttons.
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        eng::Node* target = w.world.create("Target_" + std::to_string(i), screen);
        recorder(target, "go");
        auto* b = button<UIButtonMessageInt>("Btn_" + std::to_string(i), {0, 200.0f - 80.0f * static_cast<float>(i)},
                                             target, "go", static_cast<int>(i));
        b->trigger = triggers[i];
    }
    w.frame();
    auto at = [](int i) { return eng::Vec2{0.0f, 200.0f - 80.0f * static_cast<float>(i)}; };
    // One pointer action and the exact values it must send; an empty list means the action has to
    // stay silent.
    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<int> sent;
    };
    const std::vector<Step> steps = {
        {"over 1", [&] { w.move(at(1)); }, {1}},
        {"over 2, then over 3 (leaves 2)",
         [&] {
             // Entering button 2 sends nothing; its message comes when the pointer leaves it for
             // button 3.
             w.move(at(2));
             w.move(at(3));
         },
         {2}},
        {"press 3", [&] { w.down(at(3)); }, {3}},
        {"release 3", [&] { w.up(at(3)); }, {}},
        {"press and release 4",
         [&] {
             w.down(at(4));
             w.up(at(4));
         },
         {4}},
        {"click 0", [&] { w.tap(at(0)); }, {0}},
        {"double click 5",
         [&] {
             // Two taps, each one frame long, must give a single message: the first tap alone
             // sends nothing.
             w.tap(at(5));
             w.tap(at(5));
         },
         {5}},
    };
    for (const Step& s : steps) {
        got.clear();
        s.act();
        std::vector<int> sent;
        for (const Got& g : got) sent.push_back(g.value);
        EXPECT_EQ(sent, s.sent) << s.what;
    }
}

// The order is depth first: Cell comes right after its parent Row0 and before Row1. Hidden has a
// recorder too but is missing from the expected list, because an inactive node is passed over.
TEST_F(MessageButtonTest, IncludeChildrenReachesTargetAndEveryDescendantOnceInTreeOrder) {
    eng::Node* list = w.world.create("List", screen);
    eng::Node* row0 = w.world.create("Row0", list);
    eng::Node* cell = w.world.create("Cell", row0);
    eng::Node* row1 = w.world.create("Row1", list);
    eng::Node* hidden = w.world.create("Hidden", list);
    for (eng::Node* n : {list, row0, cell, row1, hidden}) recorder(n, "SetUI_Text");
    hidden->set_active(false);
    auto* b = button<BtnMsg>("Btn_All", {0, 0}, list, "SetUI_Text", 5);
    b->includeChildren = true;
    w.frame();
    b->press();
    EXPECT_EQ(got, (std::vector<Got>{{"SetUI_Text", 5, "List"},
                                     {"SetUI_Text", 5, "Row0"},
                                     {"SetUI_Text", 5, "Cell"},
                                     {"SetUI_Text", 5, "Row1"}}));
}

// With a null target, target() gives the button's own node and the message arrives there. A name
// that nobody handles is no error: it leaves one debug line.
TEST_F(MessageButtonTest, EmptyTargetIsOwnObjectAndUnknownNameIsOnlyADebugLine) {
    widget_test::LogCapture log;
    auto* b = button<BTN_MSG_INT>("Btn_Self", {0, 0}, nullptr, "toselect", 2);
    recorder(&b->node(), "toselect");
    w.frame();
    EXPECT_EQ(b->target(), &b->node());
    b->press();
    EXPECT_EQ(got, (std::vector<Got>{{"toselect", 2, "Btn_Self"}}));

    b->functionName = "no_such_handler";
    b->press();
    EXPECT_EQ(got.size(), 1u);
    EXPECT_EQ(log.count(eng::LogLevel::Debug, "nobody handles \"no_such_handler\""), 1);
    EXPECT_EQ(log.count(eng::LogLevel::Error, ""), 0);

    // An empty name and a disabled button send nothing.
    b->functionName.clear();
    b->press();
    // The valid name is put back before the button is disabled, so that the disabling alone
    // explains the silence.
    b->functionName = "toselect";
    b->set_enabled(false);
    w.tap({0, 0});
    EXPECT_EQ(got.size(), 1u);
}

// The node goes off and on again with no frame and no pointer move in between, so the second
// message can only come from the switching on itself.
TEST_F(MessageButtonTest, ReenabledUnderThePointerCountsAsHover) {
    eng::Node* target = w.world.create("Target", screen);
    recorder(target, "hint");
    auto* b = button<UIButtonMessageInt>("Btn_Hint", {0, 0}, target, "hint", 1);
    b->trigger = T::MouseOver;
    w.frame();
    w.move({0, 0});
    ASSERT_EQ(got.size(), 1u);
    b->node().set_active(false);
    b->node().set_active(true);  // still hovered by the toolkit
    EXPECT_EQ(got.size(), 2u);
}

}  // namespace
