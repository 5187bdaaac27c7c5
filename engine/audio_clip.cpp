#include "engine/audio_clip.hpp"

#include "engine/log.hpp"

namespace eng {

void ClipBank::add(AudioClip clip) {
    if (clip.name.empty() || clip.samples.empty()) {
        log_warn("audio: an empty or unnamed clip was not added");
        return;
    }
    std::string key = clip.name;
    clips_[std::move(key)] = std::move(clip);
}

const AudioClip* ClipBank::find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

std::vector<std::string> ClipBank::names() const {
    std::vector<std::string> out;
    out.reserve(clips_.size());
    for (const auto& [name, clip] : clips_) out.push_back(name);
    return out;
}

}  // namespace eng
