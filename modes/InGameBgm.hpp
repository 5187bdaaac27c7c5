#pragma once
// The battle scene's music: one looping clip per mode (clip mode + 1),
// muted from the start while "bgmoff" is set (it keeps playing, so the
// mute can be lifted without restarting it) and muted at the end of the
// battle. The lobby's music player is muted separately.

#include <string>
#include <vector>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/instance.hpp"

namespace eng {
class AudioSource;
}

class InGameBgm : public eng::Behaviour {
public:
    static eng::Instance<InGameBgm> instance;

    eng::AudioSource* thisaudio = nullptr;
    std::vector<std::string> BGM_GAME;  // clips by number

    void awake() override { registration_.enter(world(), this); }
    void on_destroy() override { registration_.leave(); }

    // Selects clip `number` and plays it from its start; an unknown number
    // is logged and plays nothing.
    void SetBGM_Number(int number);
    void SetBgm();
    void OFFBGM();
    void ONBGM();

    int selected() const { return selected_; }

private:
    int selected_ = -1;
    eng::Registration<InGameBgm> registration_;
};
