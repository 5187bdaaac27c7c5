/*
 * Registers a small scene whose behaviours print to standard output what reaches them, so that a
 * script's effects can be read from the log. Loading the scene runs the lambda, which hangs three
 * nodes under one canvas. The button is reached through eng::Pressable, the board through named
 * messages, and the key reader polls the input on each update.
 */
#include "app/demo_scene.hpp"

#include <iostream>
#include <string>

#include "engine/input.hpp"
#include "engine/pressable.hpp"
#include "engine/routine.hpp"
#include "engine/world.hpp"

namespace app {
namespace {

class DemoButton : public eng::Behaviour, public eng::Pressable {
public:
    void press() override {
        ++presses_;
        std::cout << node().name() << " pressed " << presses_ << " at frame " << world().clock().frame_count() << '\n';
        start_routine(settle(), "settle");
    }

private:
    // Frame number and roll are read after the wait, so they belong to the moment the routine
    // resumes, about 30 frames later at 1/60 s a frame. The roll comes from the world's random
    // source, so it depends on the seed and on earlier draws.
    eng::Routine settle() {
        co_await eng::wait_seconds(0.5f);
        std::cout << node().name() << " done at frame " << world().clock().frame_count() << " roll "
                  << world().random().range(0, 1000) << '\n';
    }
    int presses_ = 0;
};

class DemoBoard : public eng::Behaviour {
public:
    DemoBoard() {
        on_message("Say", &DemoBoard::say);
        on_message("Count", &DemoBoard::count);
    }

private:
    void say(const std::string& text) { std::cout << "Board says " << text << '\n'; }
    void count(int n) { std::cout << "Board counts " << n << '\n'; }
};

// Says which keys went down each frame, so a scripted run can see them arrive.
class DemoKeys : public eng::Behaviour {
public:
    void update() override {
        const eng::Input& in = world().input();
        if (in.back_pressed()) std::cout << "Keys: back\n";
        static constexpr std::pair<eng::Key, const char*> kNamed[] = {
            {eng::Key::F11, "F11"},     {eng::Key::F12, "F12"}, {eng::Key::Left, "Left"},
            {eng::Key::Right, "Right"}, {eng::Key::Up, "Up"},   {eng::Key::Down, "Down"}};
        for (const auto& [key, name] : kNamed) report(in, key, name);
        // letter_key's result is used unchecked, so it must know every letter from a to z.
        for (char c = 'a'; c <= 'z'; ++c)
            report(in, *eng::letter_key(c), std::string(1, static_cast<char>(c - 'a' + 'A')));
    }

private:
    static void report(const eng::Input& in, eng::Key key, const std::string& name) {
        // A key can go down and up within one frame, as the script command "key" does it; it is
        // then down but no longer held, and prints "down and up".
        if (in.key_down(key)) std::cout << "Keys: " << name << (in.key_held(key) ? " down\n" : " down and up\n");
    }
};

}  // namespace

void register_demo_scene(eng::World& world) {
    world.register_scene("Test_Buttons", [](eng::World& w) {
        eng::Node* canvas = w.create("Canvas");
        w.create("ButtonA", canvas)->add<DemoButton>();
        w.create("Board", canvas)->add<DemoBoard>();
        w.create("Keys", canvas)->add<DemoKeys>();
    });
}

}  // namespace app
