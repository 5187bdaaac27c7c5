#pragma once
// The game-services platform's own screens, as the local stand-in shows
// them: the eleven leaderboards with the player's best score and rank on
// each, and the six achievements, locked or unlocked. The platform answers
// on a later frame; until then each row says nothing is known yet. Opened
// through the cloud slot's screen hooks, closed by its button or Escape.

#include <array>
#include <optional>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"
#include "platform/game_services.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
}

class Social_View : public eng::Behaviour {
public:
    static eng::Instance<Social_View> instance;
    static constexpr int kBoards = 11;
    static constexpr int kAchievements = 6;

    // ---- scene settings ----
    NodeRef Panel_Boards, Panel_Achievements;
    std::array<ui::WidgetRef<ui::Label>, kBoards> Label_Score{}, Label_Rank{};
    std::array<ui::WidgetRef<ui::Label>, kAchievements> Label_Achieve{};

    Social_View();
    void awake() override;
    void start() override;
    void update() override;  // Escape closes
    void on_destroy() override;

    void Show_Boards();
    void Show_Achievements();
    void toclose_social();
    bool open() const;

    // What the rows show (tests read them).
    static std::string score_text(const std::optional<plat::LeaderboardEntry>& entry);

private:
    eng::HookHandles handles_;
    // Answers for a view closed (or reopened) since are dropped by number.
    std::shared_ptr<int> asked_ = std::make_shared<int>(0);
    eng::Registration<Social_View> registration_;
};

namespace lobby {
// Builds the view as a panel over the whole lobby.
void build_social_view(eng::World& world, eng::Node* parent);
}  // namespace lobby
