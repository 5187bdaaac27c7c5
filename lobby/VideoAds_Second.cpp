#include "lobby/VideoAds_Second.hpp"

#include "engine/log.hpp"
#include "lobby/BootObjects.hpp"

eng::Instance<VideoAds_Second> VideoAds_Second::instance;

void VideoAds_Second::awake() {
    registration_.enter(world(), this);
    _adUnitId = _androidAdUnitId;
    // Filled in the creation step: the first screen after consent asks in its start step.
    handles_ += ReQuest_Datas_Main::load_ad.fill([this] { LoadAd(); });
}

void VideoAds_Second::on_destroy() {
    handles_.reset();
    registration_.leave();
}

void VideoAds_Second::LoadAd() {
    eng::log_info("Loading Ad: " + _adUnitId);
    // No video service: the placement is ready at once.
    OnAdsAdLoaded(_adUnitId);
}

void VideoAds_Second::OnAdsAdLoaded(const std::string& id) { eng::log_info("Ad Loaded: " + id); }

void VideoAds_Second::OnAdsFailedToLoad(const std::string& id, const std::string& error, const std::string& message) {
    eng::log_warn("Error loading Ad Unit " + id + ": " + error + " - " + message);
}
