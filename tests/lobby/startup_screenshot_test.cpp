/*
 * Renders start-up scenes to PNG files, reads them back and checks their size and that they are
 * not almost blank. Each picture gets its own world, with tables and language in place before the
 * scene loads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/render_image.hpp"
#include "engine/screenshot.hpp"
#include "engine/world.hpp"
#include "lobby/StartupScenes.hpp"
#include "startup_fixture.hpp"
#include "startup_tables.hpp"
#include "ui/label.hpp"

namespace {

using startup_test::Fixture;

// Distinct colours over a sparse sample of the picture.
std::size_t distinct_colours(const eng::Image& img) {
    std::set<std::uint32_t> seen;
    // Takes every 97th pixel, about 9,500 of the 921,600 in a 720x1280 picture, and ignores alpha.
    // As 97 does not divide 720, the samples wander across the columns.
    for (std::size_t i = 0; i + 3 < img.rgba.size(); i += 4 * 97)
        seen.insert(static_cast<std::uint32_t>(img.rgba[i]) << 16 | static_cast<std::uint32_t>(img.rgba[i + 1]) << 8 |
                    img.rgba[i + 2]);
    return seen.size();
}

// Loads the scene, lets it run, and keeps its picture in the build folder.
void shoot(const char* scene, float seconds, const std::string& file, int language = 0) {
    Fixture f;
    startup_test::FixtureTables tables(*f.world, *f.prefs);
    f.prefs->set_int("Language", language);
    lobby::register_startup_scenes(*f.world);
    f.world->build(lobby::create_startup_managers);
    ASSERT_TRUE(f.world->load_scene_now(scene));
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) f.world->step(1.0f / 60.0f);
    // The run time must stay below the scene's own timer, such as 0.8 s against 1.5 s for the
    // battle loader, or the next scene would be pictured.
    ASSERT_EQ(f.world->scene_name(), scene);

    const auto path = std::filesystem::path(IDLE_BINARY_DIR) / "screenshots" / file;
    // Removes an earlier run's picture, so that a failed save cannot pass with the old one.
    std::filesystem::remove(path);
    ASSERT_TRUE(eng::save_screenshot(*f.world, path)) << file;
    eng::Image png;
    ASSERT_TRUE(eng::load_png(path, png)) << file;
    EXPECT_EQ(png.width, 720);
    EXPECT_EQ(png.height, 1280);
    EXPECT_GT(distinct_colours(png), 20u) << file << " is nearly one flat colour";
}

TEST(StartupScreenshots, LogoLoadingAndComicPages) {
    // The logo halfway through its fade, in Korean (the game name shows).
    shoot(scenes::kLogo, 1.5f, "startup_logo.png", 1);
    shoot(scenes::kStartLoading, 0.5f, "startup_loading.png");
    shoot(scenes::kComic, 0.2f, "startup_comic.png");
    shoot(scenes::kToBattle, 0.8f, "startup_loading_tohunting.png");
}

}  // namespace
