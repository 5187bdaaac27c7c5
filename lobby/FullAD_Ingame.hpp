#pragma once
// The game's one entry for rewarded videos. No video is played: a request
// records its type and key, counts one watched video and grants the reward
// at once through the dispatch by type. Rewards that belong to screens of
// higher subsystems (shop draws, white papers, a quest's doubled reward, the
// battle's doubled result) go through the hooks below, which those screens
// fill while they live; an empty one grants nothing and says so in the log.
// One component per scene that offers videos (the lobby at least).

#include <string>

#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"
#include "engine/routine.hpp"
#include "platform/video_ads.hpp"

struct Video_Reward_Hooks {
    eng::Hook<void(int type)> toget_whitepaper_free;  // GameScript_UI_Blueprint: 1 one paper, 2 ten
    eng::Hook<void(int pool)> Get_Stone_11x;          // Shop_Script: eleven upgrade stones
    eng::Hook<void()> BUY_SKIN_FREE;                  // Shop_Script: one free skin draw
    eng::Hook<void()> BUY_STONE_FREE;                 // Shop_Script: one free stone draw
    eng::Hook<void()> BUY_SKIN_11X_FREE;              // Shop_Script: eleven free skin draws
    eng::Hook<void(int type)> toget_tb_free;          // Shop_Script: 1 one, 2 eleven kind-18 draws
    eng::Hook<void(int quest)> Quest_End_VideoView;   // Quest_Script: the quest's doubled reward
    eng::Hook<void()> Save_Result_Data_2x;            // GameScript_Hunting: the battle's doubled result
};

// The mediation service's adapter: initialises the ads service once and
// asks it to load what is not ready.
class VideoAds_Mediation : public eng::Behaviour {
public:
    static eng::Instance<VideoAds_Mediation> instance;

    plat::VideoAds ads;  // the service (a local stand-in)

    void awake() override;
    void on_destroy() override;

    void Request_FULLAD();
    bool isReady_Fullads() const { return ads.interstitial_ready(); }
    bool isReady_Reward() const { return ads.rewarded_ready(); }
    void Request_REWARD();
    void REQUEST_REWARD_ALWAYS();

private:
    eng::Registration<VideoAds_Mediation> registration_;
};

class FullAD_Ingame : public eng::Behaviour {
public:
    static eng::Instance<FullAD_Ingame> instance;

    // Types the dispatch knows besides the lobby gifts.
    static constexpr int kQuestVideo = 90;
    static constexpr int kGemDrone5x = 91;
    static constexpr int kBattle2x = 92;
    static constexpr int kGemOffer = 100;

    bool TestMode = false;
    std::string String_Full;         // the device model
    std::string String_Device_Name;  // its first three characters
    bool Banner_Disable = false;

    Video_Reward_Hooks& rewards() { return rewards_; }

    void awake() override;
    void start() override;
    void on_destroy() override;

    void Show_Video_Ads_Reward(int type, int key);
    void Video_End_Reward(int type);
    void Requset_FullAds();
    void Request_Ads_On();
    bool IsReady_FullAds() const;
    bool IsReady_Video_Ads() const;
    void Receive_Reward_Success(int) {}
    void Receive_Reward_Fail(int) {}

    // Names of the reward hooks no screen fills at present.
    std::string empty_reward_hooks() const;

private:
    eng::Routine Wait_Request_Video();
    bool lobby_ads_request() const;

    Video_Reward_Hooks rewards_;
    eng::Registration<FullAD_Ingame> registration_;
};

void log_reward_not_built(const char* name);

// Runs a reward hook, or logs that its screen is not there to grant it.
// True when a screen granted it.
template <class H, class... A>
bool grant_through(const H& hook, const char* name, A... args) {
    if (!hook) {
        log_reward_not_built(name);
        return false;
    }
    hook(args...);
    return true;
}
