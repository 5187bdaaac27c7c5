#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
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

// Clips by name, held in memory for the whole run. A clip may be given as a
// recipe instead of samples: it is made the first time it is looked up, so a
// run pays only for the sounds it plays.
class ClipBank {
public:
    using Recipe = std::function<std::vector<std::int16_t>()>;

    // A clip of an existing name replaces it; an empty one is refused.
    void add(AudioClip clip);
    // A clip made by `recipe` at its first find (replacing any of that name).
    void add_recipe(std::string name, Recipe recipe);
    // The clip, made now if it was only a recipe; nullptr for an unknown name
    // or a recipe that made nothing (logged once).
    const AudioClip* find(std::string_view name) const;
    // Whether the name is known, without making it.
    bool contains(std::string_view name) const;
    std::vector<std::string> names() const;
    std::size_t size() const;
    // How many clips are in memory (made or added), for start-up checks.
    std::size_t made_count() const;

private:
    struct Entry {
        Recipe recipe;  // empty once made
        AudioClip clip;
        bool failed = false;
    };
    mutable std::mutex mutex_;
    mutable std::map<std::string, Entry, std::less<>> clips_;
};

using ClipBankPtr = std::shared_ptr<const ClipBank>;

// The game's clips, as recipes (each is synthesised when first played, in a
// few milliseconds); `default_clip_names()` lists them all.
ClipBankPtr make_default_clip_bank();
std::vector<std::string> default_clip_names();

}  // namespace eng
