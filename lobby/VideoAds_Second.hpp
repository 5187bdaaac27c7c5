#pragma once
// The second rewarded-video service's adapter. The game shows no videos
// (every reward is granted at once), so its one placement is always ready:
// loading it only logs. It fills the start screen's ad-load hook while it
// lives.

#include <string>

#include "engine/behaviour.hpp"
#include "engine/instance.hpp"

class VideoAds_Second : public eng::Behaviour {
public:
    static eng::Instance<VideoAds_Second> instance;

    std::string _androidAdUnitId = "rewardedVideo";
    std::string _iOSAdUnitId = "rewardedVideo";

    void awake() override;
    void on_destroy() override;

    void LoadAd();
    void OnAdsAdLoaded(const std::string& id);
    void OnAdsFailedToLoad(const std::string& id, const std::string& error, const std::string& message);

    const std::string& ad_unit_id() const { return _adUnitId; }

private:
    std::string _adUnitId;
    eng::Registration<VideoAds_Second> registration_;
    eng::HookHandles handles_;  // the first screen's ad request
};
