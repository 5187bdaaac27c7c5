#pragma once
// A world with the ui system and helpers shared by the lobby widget tests:
// taps in interface space, a message recorder and a log capture.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "ui/ui_space.hpp"
#include "ui/ui_system.hpp"

namespace widget_test {

constexpr float kFrame = 1.0f / 60.0f;

// Records the messages its node receives: name, int argument (or -1) and node name.
struct Recorder : eng::Behaviour {
    struct Got {
        std::string message;
        int value;
        std::string node;
        bool operator==(const Got&) const = default;
    };
    std::vector<Got>* log = nullptr;
    void listen(const std::string& name) {
        on_message(name, [this, name](const eng::MsgArg& a) {
            const int* i = std::get_if<int>(&a);
            log->push_back({name, i != nullptr ? *i : -1, node().name()});
        });
    }
};

// Log lines of every level while it lives; debug lines are switched on.
struct LogCapture {
    std::vector<std::pair<eng::LogLevel, std::string>> lines;
    eng::LogSink previous;
    bool was_debug = eng::debug_logging();
    LogCapture() {
        eng::set_debug_logging(true);
        previous =
            eng::set_log_sink([this](eng::LogLevel l, std::string_view t) { lines.emplace_back(l, std::string(t)); });
    }
    ~LogCapture() {
        eng::set_log_sink(previous);
        eng::set_debug_logging(was_debug);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    int count(eng::LogLevel level, std::string_view part) const {
        int n = 0;
        for (const auto& [l, t] : lines) n += l == level && t.find(part) != std::string::npos ? 1 : 0;
        return n;
    }
};

struct UiWorld {
    eng::World world;
    ui::UiSystem& system = ui::UiSystem::install(world);

    void frame() { world.step(kFrame); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void tap(eng::Vec2 ui_point) {
        const eng::Vec2 s = ui::ui_to_screen(ui_point);
        world.input().feed_pointer_move(s);
        world.input().feed_pointer_down(s);
        world.input().feed_pointer_up(s);
        frame();
    }
    void move(eng::Vec2 ui_point) {
        world.input().feed_pointer_move(ui::ui_to_screen(ui_point));
        frame();
    }
    void down(eng::Vec2 ui_point) {
        const eng::Vec2 s = ui::ui_to_screen(ui_point);
        world.input().feed_pointer_move(s);
        world.input().feed_pointer_down(s);
        frame();
    }
    void up(eng::Vec2 ui_point) {
        world.input().feed_pointer_up(ui::ui_to_screen(ui_point));
        frame();
    }
};

}  // namespace widget_test
