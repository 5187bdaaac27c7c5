#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace eng {

// How this process was started, for the layers that need it (tables folder,
// profile folder). Filled by the app before the first scene.
struct LaunchOptions {
    std::filesystem::path content_dir;
    // Empty: the platform's default profile folder.
    std::filesystem::path profile_dir;
    // The profile's files (the store with its journals and lock, the
    // settings): a screenshot never writes over them, there yet or not, or
    // the save would be gone.
    std::vector<std::filesystem::path> kept_files;
    bool headless = true;
    bool debug = false;
    std::uint64_t seed = 0;
    // The scene the run starts at (empty: the game's first scene).
    std::string start_scene;
};

}  // namespace eng
