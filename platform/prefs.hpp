#pragma once
// Typed key-value preference store kept in one SQLite file of the player's profile.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plat {

// The player's data folder: `override_dir` (from --profile) when given, else
// $XDG_DATA_HOME/idle_shooter, else ~/.local/share/idle_shooter. Created when
// missing. nullopt (and `error`) when no folder can be found or created.
std::optional<std::filesystem::path> profile_dir(
    const std::optional<std::filesystem::path>& override_dir = std::nullopt, std::string* error = nullptr);

// One stored value, as read back by PrefStore::get.
using PrefValue = std::variant<int, float, std::string>;

// Keys are arbitrary byte strings (U+0000 and control characters included).
// Every write is committed and durable when the call returns. A second store
// on the same file (another process, or this one) is refused while one is open.
// With every other copy of the game kept off the file, the store reads every
// entry once at open and serves reads from that copy in memory; a write
// changes the copy only once it is committed, so a failed write leaves both
// as they were. A change another program makes to the file while the store
// is open is not seen (read() aside). One thread uses a store.
class PrefStore {
public:
    // nullptr and a readable `error` when the file is corrupt, locked by another
    // store, cannot be read, or cannot be created or written.
    static std::unique_ptr<PrefStore> open(const std::filesystem::path& file, std::string& error);

    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // A missing key, or one holding another type, gives `def`.
    int get_int(std::string_view key, int def = 0);
    float get_float(std::string_view key, float def = 0.0f);
    std::string get_string(std::string_view key, std::string_view def = "");
    // The stored value whatever its type; nullopt when absent.
    std::optional<PrefValue> get(std::string_view key);
    bool has(std::string_view key);
    // A lookup in the file itself, not the copy in memory, that tells a missing
    // key from a store that could not be read (busy or locked past the wait, an
    // I/O error): Found fills `out`. For reads that must know the entry is still
    // readable on disk (the save's load); Found and Missing also bring the copy
    // in memory in line with the file.
    enum class Read { Found, Missing, Failed };
    Read read(std::string_view key, PrefValue& out);
    // Every key, in byte order (from memory, so never nullopt on an open store).
    std::optional<std::vector<std::string>> keys();

    // Each returns false (and logs, and sets last_error) when the write failed;
    // the stored data is then unchanged.
    bool set_int(std::string_view key, int value);
    bool set_float(std::string_view key, float value);
    bool set_string(std::string_view key, std::string_view value);
    bool remove(std::string_view key);
    // Copies the entry `from` to `to` exactly as stored (kind and bytes),
    // replacing `to`; false when `from` is missing or the write failed.
    bool copy(std::string_view from, std::string_view to);
    bool remove_all();

    const std::filesystem::path& file() const;
    const std::string& last_error() const;

    struct Impl;

private:
    explicit PrefStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat
