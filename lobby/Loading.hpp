#pragma once
// Timed loading screens. Each asks for its scene once, when its time is up.
//   loading         Time_Next whole seconds, then NextScene; "bgm" = 0.
//   loading_main    the same, to NextScene when "Tutorial" is non-zero,
//                   else NextScene_Comic (the first run's story).
//   loading_togame  Time_Next seconds (fractions count), then NextScene;
//                   marks the scene state LOADING and fills its bar.

#include <string>

#include "engine/behaviour.hpp"

namespace ui {
class ProgressBar;
}

class loading_base : public eng::Behaviour {
public:
    std::string NextScene;

    void start() override;
    void update() override;

    float elapsed() const { return streamtime; }
    bool asked() const { return !boolscene; }

protected:
    virtual bool time_up() const = 0;
    virtual void go() = 0;
    virtual void each_frame() {}
    virtual void on_start() {}

    float streamtime = 0.0f;
    bool boolscene = true;
};

class loading : public loading_base {
public:
    int Time_Next = 0;

protected:
    bool time_up() const override { return streamtime >= static_cast<float>(Time_Next); }
    void go() override;
    void on_start() override;
};

class loading_main : public loading_base {
public:
    int Time_Next = 0;
    std::string NextScene_Comic;

    void tonext();

protected:
    bool time_up() const override { return streamtime >= static_cast<float>(Time_Next); }
    void go() override { tonext(); }
    void on_start() override;
};

class loading_togame : public loading_base {
public:
    float Time_Next = 0.0f;
    ui::ProgressBar* persent_bar = nullptr;

    // The screen's button: loads NextScene at once (once only).
    void SetSceneName();

protected:
    bool time_up() const override { return Time_Next <= streamtime; }
    void go() override;
    void each_frame() override;
    void on_start() override;
};
