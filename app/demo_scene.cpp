#include "app/demo_scene.hpp"

#include <iostream>
#include <string>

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

}  // namespace

void register_demo_scene(eng::World& world) {
  world.register_scene("Test_Buttons", [](eng::World& w) {
    eng::Node* canvas = w.create("Canvas");
    w.create("ButtonA", canvas)->add<DemoButton>();
    w.create("Board", canvas)->add<DemoBoard>();
  });
}

}  // namespace app
