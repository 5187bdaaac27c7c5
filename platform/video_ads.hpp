#pragma once
// The ads service behind the game's single ads entry. The game grants every
// video reward at once and shows no video and no full-screen ad, so the
// local stand-in only answers "is one ready" and "load one": ready by
// default, or configured never to become ready, or to fail every load.

#include <string>

namespace plat {

class VideoAds {
public:
    enum class Mode { Ready, NotReady, Failing };

    explicit VideoAds(Mode mode = Mode::Ready) : mode_(mode) {}

    bool initialised() const { return initialised_; }
    void initialise() { initialised_ = true; }

    bool interstitial_ready() const { return interstitial_; }
    bool rewarded_ready() const { return rewarded_; }
    // A load makes one ready unless the service is set to stay unready or to
    // fail; a failure is logged. Returns whether one is ready afterwards.
    bool load_interstitial();
    bool load_rewarded(const std::string& placement = "default");

    int loads_asked() const { return loads_; }
    Mode mode() const { return mode_; }
    void set_mode(Mode m) { mode_ = m; }

private:
    bool load(bool& slot, const std::string& what);

    Mode mode_;
    bool initialised_ = false;
    bool interstitial_ = false;
    bool rewarded_ = false;
    int loads_ = 0;
};

}  // namespace plat
