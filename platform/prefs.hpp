#pragma once
// Typed key-value preference store kept in one SQLite file of the player's profile.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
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
// Every write is committed when the call returns, in SQLite's WAL mode with
// synchronous NORMAL: a commit survives a crash of the process; only an OS
// crash or a power cut can drop the newest ones. A second store on the same
// file (another process, or this one) is refused while one is open.
// With every other copy of the game kept off the file, the store reads every
// entry once at open and serves reads from that copy in memory; a write
// changes the copy only once it is committed, so a failed write leaves both
// as they were. A change another program makes to the file while the store
// is open is not seen (read() aside).
//
// One thread (the owner) calls the store. Besides its own writes it can hand
// the store background writes: a job that makes entries (an encrypted save)
// and is committed together with every staged value in one transaction, on
// the store's writer thread once start_writer() ran, else inside the call.
// Disk writes keep the owner's order: a direct write first waits for the
// background writes asked for before it.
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
    // in memory in line with the file. A key with a staged write is answered
    // from it (it is what the file will hold); otherwise the lookup waits for
    // the background jobs asked for before it, never for staged values, and
    // goes through a connection of its own, so a writer held up by another
    // program's lock does not hold it up.
    enum class Read { Found, Missing, Failed };
    Read read(std::string_view key, PrefValue& out);
    // Every key, in byte order (from memory, so never nullopt on an open store).
    std::optional<std::vector<std::string>> keys();

    // Each returns false (and logs, and sets last_error) when the write failed;
    // the stored data is then unchanged. Once the writer runs, set_int,
    // set_float, set_string, remove and copy stage the change instead (reads
    // see it at once) and return true: the writer commits it in order with
    // the saves, a failed commit is logged by key at the owner's next
    // take_results or flush, and the change stays staged for the next commit
    // (so a save asked for after it is never stored without it).
    bool set_int(std::string_view key, int value);
    bool set_float(std::string_view key, float value);
    bool set_string(std::string_view key, std::string_view value);
    bool remove(std::string_view key);
    // Copies the entry `from` to `to` exactly as stored (kind and bytes),
    // replacing `to`; false when `from` is missing or the write failed. With
    // the writer, the copy is of what `from` holds at the call.
    bool copy(std::string_view from, std::string_view to);
    // Always a direct write, after every background write asked for.
    bool remove_all();

    // ---- background writes ----
    // Seen by reads at once, written by the next background commit (or the
    // flush). A direct write of the key later replaces it; a failed commit
    // keeps it staged for the next one.
    void stage(std::string_view key, PrefValue value);
    // A change that must land in one transaction with a background job asked
    // for after it, and never without one: the entry that says a reward still
    // waits goes in the same commit as the save that credits it. Reads see it
    // at once; neither the writer's commits of staged values, a flush, nor a
    // job asked for before it write it, and a later write of the key stays so
    // bound. nullopt stages a removal.
    void stage_with_next_job(std::string_view key, std::optional<PrefValue> value);
    // copy() so bound: `to` gets what `from` holds now, exactly as stored;
    // false when `from` is missing.
    bool copy_with_next_job(std::string_view from, std::string_view to);
    // Entries a job makes off the owner's thread; false (and `error`) fails
    // the commit. The job must not touch the owner's objects.
    using Entries = std::vector<std::pair<std::string, PrefValue>>;
    using Job = std::function<bool(Entries& out, std::string& error)>;
    // Queues a commit of what `job` makes plus the staged values, one
    // transaction; a job asked for while another waits replaces it (only the
    // newest snapshot is worth writing). Its number, for take_results.
    std::uint64_t write_in_background(Job job);
    // Runs background writes on a thread of the store's own from now on.
    // Asking for a write never wakes it (that would cost the asking frame a
    // system call and a wake of another processor): the idle writer looks
    // for work on its own, `first_look` after its last work, then at twice
    // the wait each time it finds none, up to `longest_look`; a write lands
    // within about `longest_look`. Every wait for the disk (flush,
    // remove_all, a read() behind a job, the close) wakes it at once.
    static constexpr std::chrono::milliseconds kWriterFirstLook{20};
    static constexpr std::chrono::milliseconds kWriterLongestLook{250};
    void start_writer(std::chrono::milliseconds first_look = kWriterFirstLook,
                      std::chrono::milliseconds longest_look = kWriterLongestLook);
    bool writer_running() const;
    // Waits until the writer has done what it was asked for so far (its jobs
    // and its commit of staged values), writing nothing on this thread: a
    // headless run takes every write's outcome at a defined frame, however
    // fast the machine.
    void settle();
    // Waits until every background write asked for has ended, then commits
    // what is still staged. True when nothing failed since the last
    // take_results (or flush).
    bool flush();
    enum class Outcome { Written, Failed, Replaced };
    struct Result {
        std::uint64_t job = 0;
        Outcome outcome = Outcome::Written;
        std::string error;
    };
    // The background writes that ended since the last call, oldest first.
    std::vector<Result> take_results();
    // Staged values not committed yet: after a flush, the writes that failed.
    std::vector<std::string> unwritten_keys() const;
    // A change of `key` is staged and not committed yet.
    bool is_staged(std::string_view key) const;
    // Background writes asked for and not yet ended.
    bool background_busy() const;
    // Times the owner signalled the writer (its waits for the disk, the stop).
    std::uint64_t writer_wakes() const;

    // Statements that read the file (open's load, read()), since open.
    std::uint64_t file_reads() const;

    const std::filesystem::path& file() const;
    // The file was there at open but held no bytes (so the store started empty).
    bool found_empty_file() const;
    const std::string& last_error() const;

    struct Impl;

private:
    explicit PrefStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat
