#pragma once
// Sound triggers placed on object templates (making the object makes its
// sound) and the one-clip players that scene objects trigger by number. All
// are silent while "effectoff" is non-zero.

#include <string>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/instance.hpp"

namespace eng {
class AudioSource;
}

// Gun clip sfx_number through EffectManager_Gunfire, in its creation step.
class SFX_GUNFIRE : public eng::Behaviour {
public:
    explicit SFX_GUNFIRE(int n = 0) : sfx_number(n) {}
    int sfx_number;
    void awake() override;
};

// Hit clip sfx_number through EffectManager_Hit, in its creation step.
class SFX_HIT : public eng::Behaviour {
public:
    explicit SFX_HIT(int n = 0) : sfx_number(n) {}
    int sfx_number;
    void awake() override;
};

// Attack clip ATTACK_SOUND_NUM through FxManager_GamePlay, in its start step.
class INGAME_SFX_ATTACK : public eng::Behaviour {
public:
    explicit INGAME_SFX_ATTACK(int n = 0) : ATTACK_SOUND_NUM(n) {}
    int ATTACK_SOUND_NUM;
    void start() override;
};

// For objects with a source of their own: mutes it while "effectoff" is set
// (at creation, and on each enable when Enable_On).
class SFX_GAME : public eng::Behaviour {
public:
    eng::AudioSource* thisaudio = nullptr;  // empty: the object's own source
    bool Enable_On = false;
    void awake() override;
    void on_enable() override;
    void Check_SFX();
};

// One-clip players on their object's own source; registered in their creation steps.
template <class Self>
class Clip_Player : public eng::Behaviour {
public:
    static eng::Instance<Self> instance;
    std::vector<std::string> AudioSound_;
    void awake() override { registration_.enter(world(), static_cast<Self*>(this)); }
    void on_destroy() override { registration_.leave(); }
    void AudioPlay(int AN) { play(AudioSound_, AN); }

protected:
    void play(const std::vector<std::string>& clips, int AN);

private:
    eng::Registration<Self> registration_;
};
template <class Self>
eng::Instance<Self> Clip_Player<Self>::instance;

class FxManager_GamePlay : public Clip_Player<FxManager_GamePlay> {
public:
    std::vector<std::string> SFX_ATTACK;
    void AudioPlay_ATTACK(int AN) { play(SFX_ATTACK, AN); }
};
class SfxManager_InGame_GSM : public Clip_Player<SfxManager_InGame_GSM> {};
class InGameEFManager : public Clip_Player<InGameEFManager> {
public:
    std::vector<std::string> SFX_EF;
    std::vector<std::string> EF_HIT, EF_TEXT, EF_ETC;  // templates, not read
    void PlaySfx(int sfxnum) { play(SFX_EF, sfxnum); }
};
class EffectSound_Game : public Clip_Player<EffectSound_Game> {};
class EffectSound_Game2 : public Clip_Player<EffectSound_Game2> {};

// The object's own audio source (nullptr when it has none).
eng::AudioSource* own_audio_source(eng::Behaviour& b);
void play_on_own_source(eng::Behaviour& b, const std::vector<std::string>& clips, int AN);

template <class Self>
void Clip_Player<Self>::play(const std::vector<std::string>& clips, int AN) {
    play_on_own_source(*this, clips, AN);
}
