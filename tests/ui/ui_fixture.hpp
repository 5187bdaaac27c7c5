#pragma once

#include <string>
#include <vector>

#include "engine/world.hpp"
#include "ui/ui_space.hpp"
#include "ui/ui_system.hpp"

namespace uitest {

constexpr float kFrame = 1.0f / 60.0f;

// Records the messages a node receives: name and int argument (or -1).
struct Receiver : eng::Behaviour {
    std::vector<std::pair<std::string, int>> got;
    void listen(const std::string& name) {
        on_message(name, [this, name](const eng::MsgArg& a) {
            const int* i = std::get_if<int>(&a);
            got.emplace_back(name, i != nullptr ? *i : -1);
        });
    }
};

// A world with the ui system installed and a first frame run.
struct UiWorld {
    eng::World world;
    ui::UiSystem& system = ui::UiSystem::install(world);

    void frame() { world.step(kFrame); }
    // Press and release at a ui-space point within one frame.
    void tap(eng::Vec2 ui_point) {
        eng::Vec2 s = ui::ui_to_screen(ui_point);
        world.input().feed_pointer_move(s);
        world.input().feed_pointer_down(s);
        world.input().feed_pointer_up(s);
        frame();
    }
    void down(eng::Vec2 ui_point) {
        eng::Vec2 s = ui::ui_to_screen(ui_point);
        world.input().feed_pointer_move(s);
        world.input().feed_pointer_down(s);
        frame();
    }
    void move(eng::Vec2 ui_point) {
        world.input().feed_pointer_move(ui::ui_to_screen(ui_point));
        frame();
    }
    void up(eng::Vec2 ui_point) {
        world.input().feed_pointer_up(ui::ui_to_screen(ui_point));
        frame();
    }
};

}  // namespace uitest
