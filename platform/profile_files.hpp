#pragma once
// The files the game keeps in a profile folder, named once: the run opens
// and reads them by these names, and a screenshot never writes over any of
// them, whether it is there yet or not.

#include <filesystem>
#include <vector>

namespace plat {

inline constexpr const char* kStoreFileName = "prefs.sqlite";
inline constexpr const char* kSettingsFileName = "settings.json";
inline constexpr const char* kGameServicesFileName = "game_services.json";
// Beside the store: the lock that keeps a second copy of the game off it.
inline constexpr const char* kStoreLockSuffix = ".lock";

// The store's file and what SQLite (its journals) and the store (its lock) keep beside it.
std::vector<std::filesystem::path> store_files(const std::filesystem::path& store);

// Every file the game keeps in `profile`: the store's files, the settings and the game services' file.
std::vector<std::filesystem::path> profile_files(const std::filesystem::path& profile);

}  // namespace plat
