#pragma once
// The test overlay: the last five debug lines, newest first, drawn across
// the top of the screen while TestMode is set (the --debug run).

#include <array>
#include <string>

#include "engine/behaviour.hpp"

namespace ui {
class Label;
}

class DebugManager : public eng::Behaviour {
 public:
  static DebugManager* instance;

  bool TestMode = false;
  std::array<std::string, 5> DebugText{};

  // Start step: registers; with TestMode, makes the five overlay labels and
  // takes the cloud slot's debug lines.
  void start() override;
  void late_update() override;
  void on_destroy() override;

  // Pushes the lines one place down (the oldest drops out) and puts
  // "(" + local date and time + ") " + Datastring on top.
  void GetData(const std::string& Datastring);

 private:
  std::array<ui::Label*, 5> labels_{};
  bool dirty_ = true;
};
