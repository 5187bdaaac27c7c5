/*
 * Checks how a named message with an optional argument reaches the handlers registered under that
 * name. World::send calls those on one node, and broadcast walks down the tree from a node. A
 * typed handler is called only if the argument fits its parameter; otherwise an error naming the
 * message is reported and the handler is skipped. Receivers write what they got into a shared
 * list, so both the calls and their order can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/world.hpp"
#include "error_capture.hpp"

using enginetest::ErrorCapture;

namespace {

// Has one handler for each argument kind under test. The accepted kind comes from the member
// function's parameter, so registration does not state it, and changing a signature changes what
// the message accepts.
struct Receiver : eng::Behaviour {
    std::vector<std::string>& seen;
    std::string label;
    Receiver(std::vector<std::string>& s, std::string l) : seen(s), label(std::move(l)) {
        on_message("Ping", &Receiver::ping);
        on_message("SetInt", &Receiver::set_int);
        on_message("SetFloat", &Receiver::set_float);
        on_message("SetText", &Receiver::set_text);
        on_message("SetList", &Receiver::set_list);
        on_message("SetVec", &Receiver::set_vec);
        on_message("SetBool", &Receiver::set_bool);
    }
    void ping() { seen.push_back(label + ":ping"); }
    void set_int(int v) { seen.push_back(label + ":int " + std::to_string(v)); }
    void set_float(float v) { seen.push_back(label + ":float " + std::to_string(v)); }
    void set_text(const std::string& v) { seen.push_back(label + ":text " + v); }
    void set_list(const std::vector<int>& v) { seen.push_back(label + ":list " + std::to_string(v.size())); }
    void set_vec(eng::Vec2 v) { seen.push_back(label + ":vec " + std::to_string(v.x)); }
    void set_bool(bool v) { seen.push_back(label + (v ? ":true" : ":false")); }
};

}  // namespace

TEST(CoreMessage, SendCallsEveryHandlerOfThatNameOnTheNodeInOrder) {
    eng::World world;
    std::vector<std::string> seen;
    eng::Node* n = world.create("n");
    n->add<Receiver>(seen, "a");
    auto* b = n->add<Receiver>(seen, "b");
    // A handler taking MsgArg gets the argument as it is, without a check of its kind. It joins
    // the handlers b already has for "Ping" and runs after them.
    b->on_message("Ping", [&seen](const eng::MsgArg&) { seen.push_back("b:lambda"); });
    EXPECT_TRUE(world.send(n, "Ping"));
    // The order is by behaviour first, as added to the node, then by registration within each.
    EXPECT_EQ(seen, (std::vector<std::string>{"a:ping", "b:ping", "b:lambda"}));
}

TEST(CoreMessage, TypedHandlersGetTheirArgumentKind) {
    eng::World world;
    std::vector<std::string> seen;
    eng::Node* n = world.create("n");
    n->add<Receiver>(seen, "r");
    ErrorCapture capture;
    world.send(n, "SetInt", 3);
    world.send(n, "SetFloat", 2);  // int widens to float
    world.send(n, "SetFloat", 1.5f);
    world.send(n, "SetText", std::string("hi"));
    world.send(n, "SetList", std::vector<int>{1, 2, 3});
    world.send(n, "SetVec", eng::Vec2{4.0f, 0.0f});
    world.send(n, "SetBool", true);
    EXPECT_EQ(seen, (std::vector<std::string>{"r:int 3", "r:float 2.000000", "r:float 1.500000", "r:text hi",
                                              "r:list 3", "r:vec 4.000000", "r:true"}));
    EXPECT_TRUE(capture.errors.empty());

    seen.clear();
    // Only the widening from int to float is done. 1.5 would lose its fraction as an int, so the
    // message is reported and set_int is not called.
    world.send(n, "SetInt", 1.5f);  // no narrowing
    world.send(n, "SetText", 4);
    EXPECT_TRUE(seen.empty());
    ASSERT_EQ(capture.errors.size(), 2u);
    EXPECT_EQ(capture.errors[0], "Message 'SetInt' expects int, got float");
    EXPECT_EQ(capture.errors[1], "Message 'SetText' expects string, got int");

    // A wrong kind inside a handler's own send names the inner message, and
    // the outer one's later handlers still name theirs.
    capture.errors.clear();
    eng::Node* relay = world.create("relay");
    auto* r = relay->add<Receiver>(seen, "relay");
    // Relay has two handlers. The lambda runs first and sends SetBool with an int, which fails
    // inside the outer send; then set_list fails on the float. The second error must say 'Relay'
    // again, so the inner send may not leave its own name behind.
    r->on_message("Relay", [&world, n](const eng::MsgArg&) { world.send(n, "SetBool", 2); });
    r->on_message("Relay", &Receiver::set_list);
    world.send(relay, "Relay", 1.0f);
    ASSERT_EQ(capture.errors.size(), 2u);
    EXPECT_EQ(capture.errors[0], "Message 'SetBool' expects bool, got int");
    EXPECT_EQ(capture.errors[1], "Message 'Relay' expects int array, got float");
}

TEST(CoreMessage, NoReceiverIsSilentUnlessOneIsRequired) {
    eng::World world;
    eng::Node* n = world.create("n");
    ErrorCapture capture;
    EXPECT_FALSE(world.send(n, "Nobody"));
    EXPECT_TRUE(capture.errors.empty());
    // The last argument asks for a receiver: the result is still false, but now an error is
    // reported as well.
    EXPECT_FALSE(world.send(n, "Nobody", {}, true));
    EXPECT_EQ(capture.errors.size(), 1u);
    // A null node counts as having no receiver, so callers may pass a failed lookup straight in.
    EXPECT_FALSE(world.send(nullptr, "Nobody"));
}

TEST(CoreMessage, InactiveAndDestroyedNodesGetNothingButDisabledBehavioursDo) {
    eng::World world;
    std::vector<std::string> seen;
    eng::Node* n = world.create("n");
    auto* r = n->add<Receiver>(seen, "r");
    // Disabling stops a behaviour's frame steps but not its messages; only the node's state closes
    // it to them.
    r->set_enabled(false);
    EXPECT_TRUE(world.send(n, "Ping"));
    n->set_active(false);
    EXPECT_FALSE(world.send(n, "Ping"));
    // Switched on again so that the next refusal can come only from the destroy, which takes
    // effect for messages at once although the node is removed later.
    n->set_active(true);
    n->destroy();
    EXPECT_FALSE(world.send(n, "Ping"));
    EXPECT_EQ(seen, (std::vector<std::string>{"r:ping"}));
}

TEST(CoreMessage, BroadcastReachesTheNodeAndItsActiveDescendantsDepthFirst) {
    eng::World world;
    std::vector<std::string> seen;
    eng::Node* root = world.create("root");
    root->add<Receiver>(seen, "root");
    eng::Node* a = world.create("a", root);
    a->add<Receiver>(seen, "a");
    world.create("a1", a)->add<Receiver>(seen, "a1");
    eng::Node* off = world.create("off", a);
    // "off" has a matching handler, so only its inactive state can keep it out of the result.
    off->add<Receiver>(seen, "off");
    off->set_active(false);
    world.create("b", root)->add<Receiver>(seen, "b");
    world.broadcast(root, "Ping");
    // Each node comes before its children, and a whole branch before the next sibling: a1 is
    // reached before b although it lies deeper.
    EXPECT_EQ(seen, (std::vector<std::string>{"root:ping", "a:ping", "a1:ping", "b:ping"}));
}
