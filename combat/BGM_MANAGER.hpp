#pragma once
// The music player, alive for the whole process, and the scene marker that
// tells it which scene runs. It follows three preferences, read where they
// act: "bgm" (0 the lobby plays its track, 1 the battle scene runs and the
// lobby track plays muted), "bgmoff" (non-zero: muted) and "custom_bgm" (the
// chosen track; 0 the default one). Its source is the world's one music track.

#include <string>
#include <string_view>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/instance.hpp"

class BGM_MANAGER : public eng::Behaviour {
public:
    static eng::Instance<BGM_MANAGER> instance;

    std::vector<std::string> BGM_BOSS;  // music clips by track number

    void start() override;
    void on_destroy() override;

    // The chosen track, else the default one.
    void Check_Bgm_Go();
    void SetBgm_Start(int default_bgm_index);
    // Puts track numb on the source (an unknown number: the default track, logged), then SetBgm.
    void SetBgm_Numb(int numb);
    // Applies "bgm" and "bgmoff".
    void SetBgm();

    int default_track() const { return Default_Bgm; }
    const std::string& track_clip() const { return clip_; }

    // The persistent root "_BGM_MANAGER" with the game's tracks, for the first world build.
    static BGM_MANAGER* create_persistent(eng::World& world);

private:
    int pref(std::string_view key);

    int Default_Bgm = 0;
    std::string clip_;
    eng::Registration<BGM_MANAGER> registration_;
};

enum class State_BGM { TOGAME = 0, TOLOBBY = 1 };

// On a scene object: in its start step marks the scene for the music player
// ("bgm" 1 for the battle scene, 0 for the lobby) and lets it apply that.
class BGM_SET : public eng::Behaviour {
public:
    explicit BGM_SET(State_BGM state = State_BGM::TOGAME) : STATE_BGM_(state) {}
    State_BGM STATE_BGM_;
    void start() override;
};
