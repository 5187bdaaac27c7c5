#pragma once
// Faders: fade one full-screen sprite, then load a scene.
//   NextScene_Alpha_Main (the logo): fade, wait, then the consent scene or,
//     with consent stored ("GDPR_COUNTY_AGREE" non-zero), NextScne_Agreed.
//   NextScene_Alpha (other scenes): a fade-in loads at once; a fade-out
//     waits WaitTime first. No consent test.

#include <string>

#include "engine/behaviour.hpp"
#include "engine/routine.hpp"
#include "ui/color.hpp"

namespace ui {
class Sprite;
}

class NextScene_Alpha_Base : public eng::Behaviour {
public:
    enum class TYPE { FadeIn = 0, FadeOut = 1, R3 = 2, R4 = 3 };

    ui::Sprite* ThisSprite = nullptr;
    float TransTime = 0.0f;
    float WaitTime = 0.0f;
    std::string NextScne;
    TYPE ThisType = TYPE::FadeIn;

    void update() override;

    float alpha() const { return AlphaFloat; }
    bool ended() const { return UseIt; }

protected:
    // Captures the colour and sets the starting alpha by type.
    void begin();
    virtual void on_fade_in_end() = 0;
    virtual void on_fade_out_end() = 0;
    eng::Routine GOnext();
    virtual void after_wait() = 0;

    ui::Color ThisColor{};
    float AlphaFloat = 0.0f;
    bool UseIt = false;
};

class NextScene_Alpha_Main : public NextScene_Alpha_Base {
public:
    NextScene_Alpha_Main();
    std::string NextScne_Agreed = "1_AD";

    void start() override;
    // Loads the next scene by the stored consent.
    void toscene_go();

protected:
    void on_fade_in_end() override;
    void on_fade_out_end() override;
    void after_wait() override { toscene_go(); }
};

class NextScene_Alpha : public NextScene_Alpha_Base {
public:
    // Takes the sprite of its own node.
    void start() override;

protected:
    void on_fade_in_end() override;
    void on_fade_out_end() override;
    void after_wait() override;
};
