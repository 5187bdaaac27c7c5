#pragma once
// The battlefield's sound players: gunshots over a small rotating set of
// sources at most once per 0.03 s, hits, and the lobby's pickup sounds. Each
// is silent while the preference "effectoff" is non-zero and changes no game
// state; a clip number outside its list plays nothing.

#include <string>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/instance.hpp"

namespace eng {
class AudioSource;
}

namespace sound {
// "effectoff" is non-zero (read where it acts).
bool effects_off(eng::World& world);
// Clip AN of the list once on the source; nothing for a bad number or no source.
void play_listed(eng::AudioSource* source, const std::vector<std::string>& clips, int AN);
}  // namespace sound

class EffectManager_Gunfire : public eng::Behaviour {
public:
    static eng::Instance<EffectManager_Gunfire> instance;
    static constexpr double kMinGap = 0.03;  // seconds of game time between two shots heard

    std::vector<eng::AudioSource*> audioSources;  // on this object
    std::vector<std::string> AudioSound_;         // gun clips

    void start() override;
    void on_destroy() override;

    // Clip AN with a pitch of its own on the next source; requests inside the
    // gap are dropped, not queued.
    void AudioPlay(int AN);

    int next_source() const { return audioIndex; }

private:
    int audioIndex = 0;
    double lastPlayTime = 0.0;
    eng::Registration<EffectManager_Gunfire> registration_;
};

class EffectManager_Hit : public eng::Behaviour {
public:
    static eng::Instance<EffectManager_Hit> instance;

    eng::AudioSource* Audio_This = nullptr;  // on this object
    std::vector<std::string> AudioSound_;    // hit clips

    void start() override;
    void on_destroy() override;
    void AudioPlay(int AN);

private:
    eng::Registration<EffectManager_Hit> registration_;
};

class EffectManager_GamePlay : public eng::Behaviour {
public:
    static eng::Instance<EffectManager_GamePlay> instance;

    eng::AudioSource* Audio_This = nullptr;  // on this object
    std::vector<std::string> AudioSound_;    // 0 gem pickup, 1 weapon pickup
    std::string AudioSound_Get_Item;         // material and blueprint pickups
    std::vector<std::string> UI_TEXT_POP;    // floating-text templates (entry 1: a skill's name)

    void awake() override;
    void on_destroy() override;
    void AudioPlay(int AN);
    void AudioPlay_Get_Item();

private:
    eng::Registration<EffectManager_GamePlay> registration_;
};
