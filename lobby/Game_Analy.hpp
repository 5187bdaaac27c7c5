#pragma once
// The game's analytics hooks: the level-up, the battle clears and the video
// views each have a named place here. This build reports to no analytics
// service, so every hook does nothing; the callers stay as the game has them.

#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"

class Game_Analy : public eng::Behaviour {
public:
    static eng::Instance<Game_Analy> instance;

    void awake() override;
    void start() override;
    void on_destroy() override;

    void Level_Up_Event(int) {}
    void Mode_Area_Clear_Event(int) {}
    void Mode_0_Clear_Event(int) {}
    void Mode_1_Clear_Event(int) {}
    void Mode_2_Clear_Event(int) {}
    void Mode_4_Clear_Event(int) {}
    void Ads_View_Start_INGAME() {}
    void Ads_View_End_INGAME() {}
    void Ads_View_Start() {}
    void Ads_View_End() {}
    void Ads_View_FULLADS() {}

private:
    eng::HookHandles handles_;  // the wallet controller's level-up report
    eng::Registration<Game_Analy> registration_;
};
