#pragma once
// The test overlay: the last five debug lines, newest first, across the top
// of the screen while TestMode is set (the --debug run); in the lobby they
// and the test buttons sit in a strip below the header instead.

#include <array>
#include <string>

#include "engine/behaviour.hpp"
#include "engine/instance.hpp"

namespace ui {
class Label;
}

class DebugManager : public eng::Behaviour {
public:
    static eng::Instance<DebugManager> instance;
    // The debug strip, in screen units: it starts below the lobby's header
    // (the header's bottom edge is at 185).
    static constexpr float kStripTop = 195.0f;
    static constexpr float kStripLeft = 10.0f;
    static constexpr float kTitleRowHeight = 46.0f;  // the test buttons' height in the lobby
    static constexpr const char* kLobbyScene = "GamePlay";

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
    void place_overlay(const std::string& scene);
    std::array<ui::Label*, 5> labels_{};
    int listener_ = -1;
    bool dirty_ = true;
    eng::Registration<DebugManager> registration_;
    eng::HookHandles handles_;  // the cloud's debug lines
};
