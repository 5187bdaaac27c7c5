/*
 * Carries a video request from the screen that makes it to whoever grants the reward. The key
 * passes through the preferences: the request stores it and the grant step reads it back, then a
 * switch on the type calls Game_Option or a hook. Half a second after each grant step the next
 * rewarded ad is requested. Loading and readiness go through VideoAds_Mediation's instance; while
 * that is empty, nothing counts as ready and requests do nothing.
 */
#include "lobby/FullAD_Ingame.hpp"

#include "combat/TrackingManager.hpp"
#include "data/PrefKeys.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "lobby/Game_Option.hpp"
#include "lobby/Global_GameData.hpp"
#include "platform/prefs.hpp"

eng::Instance<FullAD_Ingame> FullAD_Ingame::instance;
eng::Instance<VideoAds_Mediation> VideoAds_Mediation::instance;

void log_reward_not_built(const char* name) {
    eng::log_warn(std::string("video reward: ") + name + " has no screen in this build yet; nothing granted");
}

// ---------------------------------------------------------------- mediation

void VideoAds_Mediation::awake() {
    // Initialising comes before registering, so code that finds this component through its
    // instance meets a service that has already been told to initialise.
    if (!ads.initialised()) ads.initialise();
    registration_.enter(world(), this);
}

void VideoAds_Mediation::on_destroy() { registration_.leave(); }

void VideoAds_Mediation::Request_FULLAD() {
    if (!ads.interstitial_ready()) ads.load_interstitial();
}

void VideoAds_Mediation::Request_REWARD() {
    if (!ads.rewarded_ready()) ads.load_rewarded();
}

// Unlike Request_REWARD, this asks for a load even when a rewarded ad is ready.
void VideoAds_Mediation::REQUEST_REWARD_ALWAYS() { ads.load_rewarded(); }

// ---------------------------------------------------------------- the entry

void FullAD_Ingame::awake() {
    registration_.enter(world(), this);
    if (const Global_GameData* g = Global_GameData::instance) String_Full = g->model_name;
    // substr(0, 3) is valid on empty and short strings too, so without Global_GameData the name
    // stays empty and banners stay enabled.
    String_Device_Name = String_Full.substr(0, 3);
    // The match is exact and case-sensitive: a model starting with "LGE" disables banners, one
    // starting with "lge" does not.
    Banner_Disable = String_Device_Name == "LGE";
}

void FullAD_Ingame::start() {
    if (!lobby_ads_request()) return;
    Requset_FullAds();
    Request_Ads_On();
}

void FullAD_Ingame::on_destroy() { registration_.leave(); }

bool FullAD_Ingame::lobby_ads_request() const {
    const Global_GameData* g = Global_GameData::instance;
    // Missing game data counts as permission, so a scene without it still requests ads.
    return g == nullptr || g->Bool_Check_Lobby_Ads_Request();
}

void FullAD_Ingame::Show_Video_Ads_Reward(int type, int key) {
    // Both values must be stored before the call below, which takes the key from the preferences
    // and not as an argument.
    if (auto* prefs = world().services().get<plat::PrefStore>()) {
        prefs->set_int(pref_keys::kRewardVideoType, type);
        prefs->set_int(pref_keys::kRewardVideoKey, key);
    }
    Video_End_Reward(type);
}

void FullAD_Ingame::Video_End_Reward(int type) {
    auto* prefs = world().services().get<plat::PrefStore>();
    // A direct call to this method uses whichever key was stored last; without a preference store
    // the key is 0.
    const int key = prefs != nullptr ? prefs->get_int(pref_keys::kRewardVideoKey) : 0;
    // Counted ahead of the dispatch, so a view counts even when no reward follows.
    if (TrackingManager* t = TrackingManager::instance) t->TRK_ADS_VIEW();
    Game_Option* opt = Game_Option::instance;
    switch (type) {
        // The lobby gifts share one handler and pass their type on unchanged. When Game_Option is
        // absent they grant nothing and, unlike the hook cases, log nothing.
        case 0:
        case 1:
        case 2:
        case 3:
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
        case 16:
        case 18:
        case 19:
            if (opt != nullptr) opt->toend_video(type);
            break;
        // Only the quest reward uses the key, which tells the hook which quest to pay.
        case kQuestVideo: grant_through(rewards_.Quest_End_VideoView, "Quest_End_VideoView", key); break;
        case kGemDrone5x:
            if (opt != nullptr) opt->GetGem_Drone_5x_end();
            break;
        case kBattle2x: grant_through(rewards_.Save_Result_Data_2x, "Save_Result_Data_2x"); break;
        case kGemOffer:
            if (opt != nullptr) opt->video_lobby_gem_end();
            break;
        default: break;  // counted as watched, nothing more (17 included)
    }
    start_routine(Wait_Request_Video());
}

eng::Routine FullAD_Ingame::Wait_Request_Video() {
    co_await eng::wait_seconds(0.5f);
    // Permission is asked after the wait, so the answer is the current one and not that of half a
    // second ago.
    if (lobby_ads_request()) Request_Ads_On();
}

void FullAD_Ingame::Requset_FullAds() {
    if (!lobby_ads_request() || IsReady_FullAds()) return;
    if (VideoAds_Mediation* m = VideoAds_Mediation::instance) m->Request_FULLAD();
}

void FullAD_Ingame::Request_Ads_On() {
    // Does not check the lobby permission, unlike Requset_FullAds; start and Wait_Request_Video
    // check it before calling.
    if (IsReady_Video_Ads()) return;
    if (VideoAds_Mediation* m = VideoAds_Mediation::instance) m->Request_REWARD();
}

bool FullAD_Ingame::IsReady_FullAds() const {
    const VideoAds_Mediation* m = VideoAds_Mediation::instance;
    return m != nullptr && m->isReady_Fullads();
}

bool FullAD_Ingame::IsReady_Video_Ads() const {
    const VideoAds_Mediation* m = VideoAds_Mediation::instance;
    return m != nullptr && m->isReady_Reward();
}

std::string FullAD_Ingame::empty_reward_hooks() const {
    std::string out;
    // Puts the separator before each name but the first: two empty hooks give "BUY_SKIN_FREE,
    // BUY_STONE_FREE", and none gives an empty string.
    const auto add = [&out](bool filled, const char* name) {
        if (filled) return;
        if (!out.empty()) out += ", ";
        out += name;
    };
    // The list is kept by hand, so a hook added to Video_Reward_Hooks needs a line here to be
    // reported.
    add(static_cast<bool>(rewards_.toget_whitepaper_free), "toget_whitepaper_free");
    add(static_cast<bool>(rewards_.Get_Stone_11x), "Get_Stone_11x");
    add(static_cast<bool>(rewards_.BUY_SKIN_FREE), "BUY_SKIN_FREE");
    add(static_cast<bool>(rewards_.BUY_STONE_FREE), "BUY_STONE_FREE");
    add(static_cast<bool>(rewards_.BUY_SKIN_11X_FREE), "BUY_SKIN_11X_FREE");
    add(static_cast<bool>(rewards_.toget_tb_free), "toget_tb_free");
    add(static_cast<bool>(rewards_.Quest_End_VideoView), "Quest_End_VideoView");
    add(static_cast<bool>(rewards_.Save_Result_Data_2x), "Save_Result_Data_2x");
    return out;
}
