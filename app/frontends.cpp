#include "app/frontend.hpp"

#include "engine/world.hpp"

namespace app {
namespace {

class HeadlessFrontend : public Frontend {
 public:
  explicit HeadlessFrontend(float dt) : dt_(dt) {}
  bool pump(eng::World&) override { return true; }
  float frame_seconds() override { return dt_; }

 private:
  float dt_;
};

}  // namespace

std::unique_ptr<Frontend> make_headless_frontend(float dt) { return std::make_unique<HeadlessFrontend>(dt); }

std::unique_ptr<Frontend> make_window_frontend(eng::World&, const Options&, std::string&) { return nullptr; }

}  // namespace app
