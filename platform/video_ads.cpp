/*
 * Answers ad load requests by setting a ready flag according to the configured mode, counting each
 * request on the way.
 */
#include "platform/video_ads.hpp"

#include "engine/log.hpp"

namespace plat {

bool VideoAds::load(bool& slot, const std::string& what) {
    ++loads_;
    switch (mode_) {
        case Mode::Ready: slot = true; break;
        // The slot is left as it was, so one filled before a mode change still reports true.
        case Mode::NotReady: break;
        case Mode::Failing: eng::log_warn("ads: loading " + what + " failed (configured to fail)"); break;
    }
    return slot;
}

bool VideoAds::load_interstitial() { return load(interstitial_, "an interstitial"); }

bool VideoAds::load_rewarded(const std::string& placement) {
    return load(rewarded_, "a rewarded video for " + placement);
}

}  // namespace plat
