// The late lobby in the window at the sizes players give it: the window's
// pixels, bars included, are the frame scaled as the first scaler scaled it
// (tests/support/reference_scale.hpp), at most 2 levels a channel apart at
// 99.9 % of them, the whole picture and the parts a frame later changed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/late_record.hpp"
#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "engine/render_image.hpp"
#include "engine/screenshot.hpp"
#include "engine/window_frontend.hpp"
#include "engine/world.hpp"
#include "tests/support/lobby_walk.hpp"
#include "tests/support/reference_scale.hpp"

namespace {

struct Apart {
    long long pixels = 0;
    long long over = 0;  // pixels with a channel more than 2 levels off
    int most = 0;
};

Apart apart(const eng::Image& a, const eng::Image& b) {
    Apart r;
    r.pixels = static_cast<long long>(a.width) * a.height;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
        int d = 0;
        for (std::size_t c = 0; c < 3; ++c) d = std::max(d, std::abs(a.rgba[i + c] - b.rgba[i + c]));
        r.most = std::max(r.most, d);
        if (d > 2) ++r.over;
    }
    return r;
}

// The window's picture against the reference scaling of the frame it shows.
void expect_as_before(eng::World& world, const eng::WindowFrontend& frontend, int w, int h, const std::string& when) {
    auto* source = dynamic_cast<eng::FrameSource*>(world.renderer());
    ASSERT_NE(source, nullptr);
    eng::Image frame, shown;
    ASSERT_TRUE(source->capture_frame(frame));
    ASSERT_TRUE(frontend.capture_window(shown));
    ASSERT_EQ(shown.width, w);
    ASSERT_EQ(shown.height, h);
    const Apart d = apart(shown, reference_scale::window(frame, w, h));
    EXPECT_LE(d.over * 1000, d.pixels) << w << "x" << h << " " << when << ": " << d.over << " of " << d.pixels
                                       << " pixels more than 2 levels off, at most " << d.most;
}

TEST(WindowSizes, TheLateLobbyIsTheFrameScaledAsBeforeAtEverySize) {
    lobby_walk::LobbyWalk lobby(
        [](GameData& r) { late_record::fill(r, *DataTableManager::Instance, DataManager::Instance()->save_caps()); });
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    ASSERT_TRUE(lobby.wait_until_uncovered()) << lobby.report();
    // The game's own size, the virtual screen's, both full-HD shapes, and an
    // odd width (the last pixel of a row alone).
    const std::pair<int, int> sizes[] = {{450, 800}, {720, 1280}, {1920, 1080}, {1080, 1920}, {375, 667}};
    for (const auto& [w, h] : sizes) {
        eng::WindowOptions options;
        options.video_driver = "dummy";
        options.software_renderer = true;
        options.width = w;
        options.height = h;
        std::string error;
        auto frontend = eng::WindowFrontend::create(lobby.world(), options, error);
        if (!frontend) GTEST_SKIP() << "no offscreen video driver: " << error;
        lobby.frames(1);  // the whole picture
        expect_as_before(lobby.world(), *frontend, w, h, "whole");
        lobby.frames(1);  // what changed since
        expect_as_before(lobby.world(), *frontend, w, h, "a frame later");
    }
}

}  // namespace
