#pragma once
// The real lobby frame with progression screens plugged in, headless on the
// shipped tables and a fresh profile, with the silent audio back end so tests
// count the sounds played.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "tests/lobby/frame_fixture.hpp"

namespace screen_test {

struct Screens : frame_test::Lobby {
    std::unique_ptr<eng::Audio> audio;  // goes before the world, as the lobby tests keep it

    explicit Screens(std::vector<lobby_frame::Frame_Part> parts, bool debug = false)
        : frame_test::Lobby(std::move(parts), debug) {
        audio = eng::make_audio(*world, {.silent = true});
    }
    std::uint64_t plays() const { return audio->play_count(); }
    int plays_of(const std::string& clip, std::uint64_t since_count) const {
        const auto& r = audio->recent();
        const auto n = static_cast<std::size_t>(audio->play_count() - since_count);
        int count = 0;
        for (std::size_t i = r.size() > n ? r.size() - n : 0; i < r.size(); ++i) count += r[i] == clip ? 1 : 0;
        return count;
    }
};

}  // namespace screen_test
