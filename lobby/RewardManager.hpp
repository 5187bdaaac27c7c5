#pragma once
// A ten-line log kept in the preferences "RM_01" (the newest) to "RM_10",
// drawn as a plain overlay while ShowText is set, and the screen that lists
// it. Nothing in the game writes it.

#include <array>
#include <string>

#include "engine/behaviour.hpp"
#include "engine/instance.hpp"
#include "ui/widget_ref.hpp"

namespace plat {
class PrefStore;
}
namespace ui {
class Label;
}

class RewardManager : public eng::Behaviour {
public:
    static eng::Instance<RewardManager> instance;
    static constexpr int kLines = 10;

    bool ShowText = false;
    std::array<std::string, kLines> DebugText{};

    void start() override;
    void update() override;

    // Every line one place down (the tenth goes), "(date time) text" first,
    // all ten written back.
    void GetData(const std::string& Datastring);
    void SaveDataIn_PP();

    static std::string key(int i);  // "RM_01" .. "RM_10"
    static std::array<std::string, kLines> read_lines(plat::PrefStore* prefs);
    // The overlay's lines: plain text at x 50, y 100 + 20 i, as wide as the screen.
    ui::Label* overlay_line(int i) const;

private:
    eng::Registration<RewardManager> registration_;
    std::array<ui::WidgetRef<ui::Label>, kLines> overlay_{};
};

class RewardScene : public eng::Behaviour {
public:
    std::string BackScene = "3_Lobby";
    std::array<ui::WidgetRef<ui::Label>, RewardManager::kLines> Label_Reard{};

    RewardScene();
    void start() override;
    void update() override;
    void Toback();

private:
    std::array<std::string, RewardManager::kLines> REWARDSTRING{};
};
