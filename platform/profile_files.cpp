/*
 * Builds the lists of paths a profile occupies by joining names alone, without touching the disk.
 */
#include "platform/profile_files.hpp"

namespace plat {

std::vector<std::filesystem::path> store_files(const std::filesystem::path& store) {
    std::vector<std::filesystem::path> files = {store};
    // The suffix is appended as text, giving "prefs.sqlite-wal"; joining with / would name an
    // entry inside a folder.
    for (const char* beside : {"-wal", "-shm", "-journal", kStoreLockSuffix}) files.push_back(store.string() + beside);
    return files;
}

std::vector<std::filesystem::path> profile_files(const std::filesystem::path& profile) {
    std::vector<std::filesystem::path> files = store_files(profile / kStoreFileName);
    files.push_back(profile / kSettingsFileName);
    files.push_back(profile / kGameServicesFileName);
    return files;
}

}  // namespace plat
