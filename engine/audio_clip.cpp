/*
 * Keeps clips by name, either with their samples or as a recipe that find runs on the first
 * request and then drops. The other lookups never make a clip. A recipe that yields no samples
 * marks its entry failed, and find returns null for it until the name is added again.
 */
#include "engine/audio_clip.hpp"

#include "engine/log.hpp"

namespace eng {

void ClipBank::add(AudioClip clip) {
    if (clip.name.empty() || clip.samples.empty()) {
        log_warn("audio: an empty or unnamed clip was not added");
        return;
    }
    // Copied first, because the clip that holds the name is moved away in the assignment below.
    std::string key = clip.name;
    std::lock_guard lock(mutex_);
    clips_[std::move(key)] = Entry{{}, std::move(clip), false};
}

void ClipBank::add_recipe(std::string name, Recipe recipe) {
    if (name.empty() || !recipe) {
        log_warn("audio: an empty or unnamed clip recipe was not added");
        return;
    }
    std::lock_guard lock(mutex_);
    Entry& e = clips_[name];
    e = Entry{std::move(recipe), AudioClip{std::move(name), {}}, false};
}

const AudioClip* ClipBank::find(std::string_view name) const {
    std::lock_guard lock(mutex_);
    auto it = clips_.find(name);
    if (it == clips_.end()) return nullptr;
    Entry& e = it->second;
    if (e.recipe) {
        Recipe recipe = std::move(e.recipe);
        e.recipe = nullptr;
        // Runs with the mutex held, so another thread asking for a clip waits and never sees
        // half-made samples.
        e.clip.samples = recipe();
        if (e.clip.samples.empty()) {
            e.failed = true;
            log_warn("audio: clip '" + e.clip.name + "' came out empty");
        }
    }
    return e.failed ? nullptr : &e.clip;
}

bool ClipBank::contains(std::string_view name) const {
    std::lock_guard lock(mutex_);
    auto it = clips_.find(name);
    // A recipe not yet run counts as present, so find may still return null after this said true.
    return it != clips_.end() && !it->second.failed;
}

std::vector<std::string> ClipBank::names() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    out.reserve(clips_.size());
    for (const auto& [name, entry] : clips_) out.push_back(name);
    return out;
}

std::size_t ClipBank::size() const {
    std::lock_guard lock(mutex_);
    return clips_.size();
}

std::size_t ClipBank::made_count() const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& [name, entry] : clips_) n += (!entry.recipe && !entry.failed) ? 1u : 0u;
    return n;
}

}  // namespace eng
