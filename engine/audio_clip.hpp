#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Every clip is 16-bit mono at this rate.
inline constexpr int kAudioRate = 44100;

struct AudioClip {
    std::string name;
    std::vector<std::int16_t> samples;
    float seconds() const { return static_cast<float>(samples.size()) / static_cast<float>(kAudioRate); }
};

// Clips by name, held in memory for the whole run.
class ClipBank {
public:
    // A clip of an existing name replaces it; an empty one is refused.
    void add(AudioClip clip);
    const AudioClip* find(std::string_view name) const;
    std::vector<std::string> names() const;
    std::size_t size() const { return clips_.size(); }

private:
    std::map<std::string, AudioClip, std::less<>> clips_;
};

using ClipBankPtr = std::shared_ptr<const ClipBank>;

// The game's clips, synthesised (takes a few milliseconds):
//   interface  "click_0" "click_1" "close_0" "success_0" "success_1"
//              "failure_0" "error_0" "equip_0" "upgrade_0".."upgrade_2"
//              "sell_0" "sell_1"
//   battle     "shot_0".."shot_5" "hit_0".."hit_3"
//   pickups    "coin" "gem" "item" "weapon"
//   music      "bgm_0".."bgm_6" (8 s loops)
ClipBankPtr make_default_clip_bank();

}  // namespace eng
