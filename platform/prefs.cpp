#include "platform/prefs.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/log.hpp"
#include "engine/saturate.hpp"
#include "platform/profile_files.hpp"

namespace plat {
namespace {

// kRemoved marks a staged removal; it is never stored.
enum Kind : int { kRemoved = -1, kInt = 0, kFloat = 1, kString = 2 };

// Statements prepared once at open and reused by every call.
enum Stmt : int { kGet, kSet, kRemove, kRemoveAll, kCopy, kBegin, kCommit, kRollback, kStmtCount };

constexpr const char* kStmtSql[kStmtCount] = {
    "SELECT kind, value FROM prefs WHERE key = ?1",
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
    "INSERT INTO prefs (key, kind, value) SELECT ?2, kind, value FROM prefs WHERE key = ?1 "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
};

// WAL frames after which the writer folds the log back into the database.
constexpr int kCheckpointPages = 1000;

// Every entry, read once at open. Only keys stored as blobs: the lookups bind
// keys as blobs, so a key of another SQLite type never matched one.
constexpr const char* kLoadSql = "SELECT kind, value, key FROM prefs WHERE typeof(key) = 'blob'";

// A zero-length blob needs a non-null pointer, or SQLite binds NULL.
const char* bytes_ptr(std::string_view s) { return s.data() ? s.data() : ""; }

// A stored value as SQLite gave it, for an entry whose typed value would not
// write back the same bytes (a kind this game never writes, an int beyond 32
// bits, a text stored as TEXT): a copy of the entry stays exact.
struct RawValue {
    int type = SQLITE_NULL;
    std::int64_t i = 0;
    double d = 0.0;
    std::string bytes;
};

// One entry as stored: its kind and, for the kinds this game writes, the value
// a read of the file gives.
struct Entry {
    int kind = kInt;
    PrefValue value;
    std::optional<RawValue> raw;
};

bool known_kind(int kind) { return kind == kInt || kind == kFloat || kind == kString; }

Entry entry_of(PrefValue value) {
    Entry e;
    if (std::holds_alternative<int>(value)) {
        e.kind = kInt;
    } else if (const float* f = std::get_if<float>(&value); f != nullptr) {
        e.kind = kFloat;
        // A NaN is stored as NULL and reads back as the quiet NaN.
        if (std::isnan(*f)) value = std::numeric_limits<float>::quiet_NaN();
    } else {
        e.kind = kString;
    }
    e.value = std::move(value);
    return e;
}

// Binds ?3 of the set statement to the entry's value.
bool bind_value(sqlite3_stmt* s, const Entry& e) {
    if (e.raw) {
        const RawValue& r = *e.raw;
        switch (r.type) {
            case SQLITE_INTEGER: return sqlite3_bind_int64(s, 3, r.i) == SQLITE_OK;
            case SQLITE_FLOAT: return sqlite3_bind_double(s, 3, r.d) == SQLITE_OK;
            case SQLITE_TEXT:
                return sqlite3_bind_text64(s, 3, bytes_ptr(r.bytes), r.bytes.size(), SQLITE_TRANSIENT, SQLITE_UTF8) ==
                       SQLITE_OK;
            case SQLITE_BLOB:
                return sqlite3_bind_blob64(s, 3, bytes_ptr(r.bytes), r.bytes.size(), SQLITE_TRANSIENT) == SQLITE_OK;
            default: return sqlite3_bind_null(s, 3) == SQLITE_OK;
        }
    }
    if (e.kind == kInt) return sqlite3_bind_int64(s, 3, std::get<int>(e.value)) == SQLITE_OK;
    if (e.kind == kFloat) {
        const float f = std::get<float>(e.value);
        return (std::isnan(f) ? sqlite3_bind_null(s, 3) : sqlite3_bind_double(s, 3, static_cast<double>(f))) ==
               SQLITE_OK;
    }
    const std::string& text = std::get<std::string>(e.value);
    return sqlite3_bind_blob64(s, 3, bytes_ptr(text), text.size(), SQLITE_TRANSIENT) == SQLITE_OK;
}

std::string read_blob_column(sqlite3_stmt* s, int column) {
    const void* data = sqlite3_column_blob(s, column);
    const int n = sqlite3_column_bytes(s, column);
    if (!data || n <= 0) return {};
    return std::string(static_cast<const char*>(data), static_cast<std::size_t>(n));
}

float read_float_column(sqlite3_stmt* s) {
    // SQLite stores NaN as NULL.
    if (sqlite3_column_type(s, 1) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(sqlite3_column_double(s, 1));
}

int read_int_column(sqlite3_stmt* s) { return eng::sat_int(sqlite3_column_int64(s, 1)); }

// The entry of the current row of a statement whose columns 0 and 1 are kind and value.
Entry read_entry(sqlite3_stmt* s) {
    Entry e;
    e.kind = sqlite3_column_int(s, 0);
    // The stored type first: the typed reads below may convert the value.
    RawValue raw;
    raw.type = sqlite3_column_type(s, 1);
    if (raw.type == SQLITE_INTEGER) raw.i = sqlite3_column_int64(s, 1);
    else if (raw.type == SQLITE_FLOAT) raw.d = sqlite3_column_double(s, 1);
    else if (raw.type != SQLITE_NULL) raw.bytes = read_blob_column(s, 1);
    bool exact = false;
    if (e.kind == kInt) {
        e.value = read_int_column(s);
        exact = raw.type == SQLITE_INTEGER && raw.i == std::get<int>(e.value);
    } else if (e.kind == kFloat) {
        e.value = read_float_column(s);
        exact = raw.type == SQLITE_NULL ||
                (raw.type == SQLITE_FLOAT && raw.d == static_cast<double>(std::get<float>(e.value)));
    } else if (e.kind == kString) {
        exact = raw.type == SQLITE_BLOB;
        e.value = exact ? std::move(raw.bytes) : read_blob_column(s, 1);
    }
    if (!exact) e.raw = std::move(raw);
    return e;
}

bool exec(sqlite3* db, const char* sql, std::string& error) {
    char* msg = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) != SQLITE_OK) {
        error = msg ? msg : sqlite3_errmsg(db);
        sqlite3_free(msg);
        return false;
    }
    return true;
}

}  // namespace

struct PrefStore::Impl {
    std::filesystem::path file;
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt[kStmtCount] = {};
    int lock_fd = -1;
    bool found_empty = false;
    std::string last_error;  // the owner's

    // What the file holds, so that reads never touch it: other copies of the
    // game are locked out, and every write updates this copy only once it is
    // committed. Staged values are in it too (and in `staged` until their
    // commit). The writer changes both after a commit, so both are guarded.
    mutable std::mutex state_mutex;
    std::map<std::string, Entry, std::less<>> cache;
    struct Staged {
        Entry entry;
        std::uint64_t version = 0;
        bool with_job = false;  // committed only by a job asked for after it
    };
    std::map<std::string, Staged, std::less<>> staged;
    std::uint64_t next_version = 1;

    // The connection and its statements, used by the owner and the writer in turn.
    std::mutex db_mutex;
    std::mutex read_mutex;  // read_db's
    // read()'s own connection: a lookup in the file never waits for the
    // writer, which may sit in SQLite's busy wait while another program
    // holds the write lock (the write-ahead log lets readers past it).
    sqlite3* read_db = nullptr;
    sqlite3_stmt* read_stmt = nullptr;
    std::atomic<std::uint64_t> file_reads{0};

    // Background writes: one waiting job at most (a newer one replaces it).
    struct Pending {
        std::uint64_t id = 0;
        Job job;
        std::uint64_t made_at = 0;  // the staging version when it was asked for
    };

    std::uint64_t staging_version() const {
        std::lock_guard lock(state_mutex);
        return next_version;
    }
    mutable std::mutex queue_mutex;
    // The owner waits for the disk, or the writer must stop. Asking for a
    // write never signals it: waking a sleeping thread costs the asking
    // frame a system call and, on a virtual machine, an interrupt to another
    // processor. The idle writer looks for work on its own instead, soon
    // after its last work and less often the longer it finds none (each
    // look costs a timer wake).
    std::condition_variable queue_cv;
    std::condition_variable idle_cv;  // a job ended
    std::chrono::milliseconds first_look = PrefStore::kWriterFirstLook;
    std::chrono::milliseconds longest_look = PrefStore::kWriterLongestLook;
    bool owner_waiting = false;  // in wait_idle: the writer starts at once
    std::uint64_t writer_wakes = 0;
    std::optional<Pending> pending;
    // Owner's writes wait staged for the writer, which commits them (alone, or
    // with the next job) in the order they were asked for.
    bool commit_wanted = false;
    bool running_job = false;   // a job or a commit of staged values
    bool running_made = false;  // a job (entries made off the owner's thread)
    // Staged writes the writer could not commit, told by the owner's next
    // take_results or flush (the writer never logs).
    std::vector<std::string> failed_keys;
    std::string failed_error;
    bool stopping = false;
    std::uint64_t next_job = 1;
    std::vector<Result> results;
    std::thread writer;
    std::atomic<bool> writer_started{false};
    static thread_local bool on_writer_thread;

    ~Impl() {
        stop_writer();
        for (sqlite3_stmt*& s : stmt) {
            sqlite3_finalize(s);
            s = nullptr;
        }
        sqlite3_finalize(read_stmt);
        if (read_db) sqlite3_close_v2(read_db);  // before the last connection
        if (db) sqlite3_close_v2(db);            // the last connection folds the WAL back and removes it
        if (lock_fd >= 0) close(lock_fd);        // releases the lock
    }

    std::string db_error() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

    std::optional<Entry> find(std::string_view key) const {
        std::lock_guard lock(state_mutex);
        const auto it = cache.find(key);
        if (it == cache.end()) return std::nullopt;
        return it->second;
    }

    bool idle() const { return !pending && !running_job && !commit_wanted; }
    // No job waits or runs (staged values may still wait for their commit).
    bool jobs_idle() const { return !pending && !running_made; }

    // The owner's disk access keeps its order with the background writes it
    // asked for earlier; it wakes the writer rather than wait for its period.
    // With `jobs_only`, staged values are not waited for (a read answers a
    // staged key from memory).
    void wait_idle(bool jobs_only = false) {
        std::unique_lock lock(queue_mutex);
        const auto done = [this, jobs_only] { return jobs_only ? jobs_idle() : idle(); };
        if (done()) return;
        owner_waiting = true;
        ++writer_wakes;
        queue_cv.notify_one();
        idle_cv.wait(lock, done);
        owner_waiting = false;
    }

    // Names the staged writes the writer could not commit (queue_mutex held
    // by the caller); they stay staged for the next commit.
    void note_failed(const std::vector<std::string>& keys, const std::string& error) {
        failed_keys = keys;
        failed_error = error;
    }

    // The owner's line for staged writes that did not commit.
    void tell_failed() {
        std::vector<std::string> keys;
        std::string error;
        {
            std::lock_guard lock(queue_mutex);
            keys.swap(failed_keys);
            error.swap(failed_error);
        }
        if (keys.empty()) return;
        last_error = error;
        eng::log_error(failed_line(keys, error));
    }

    static std::string failed_line(const std::vector<std::string>& keys, const std::string& error) {
        constexpr std::size_t kNamed = 8;
        std::string names;
        for (std::size_t i = 0; i < keys.size() && i < kNamed; ++i)
            names += (i > 0 ? ", '" : "'") + eng::outside_text(keys[i]) + "'";
        if (keys.size() > kNamed) names += " and " + std::to_string(keys.size() - kNamed) + " more";
        return "preference store: " + names + " not written (" + error + "); kept and tried again at the next flush";
    }

    // With the writer running: the value is staged (reads see it at once) and
    // the writer commits it, so the owner never waits for the disk.
    // A removal is staged as kRemoved: reads miss the key at once.
    bool write_later(std::string_view key, Entry e) {
        stage_entry(key, std::move(e), false);
        if (!writer.joinable()) return true;  // a bound key: held for the next job
        std::lock_guard lock(queue_mutex);
        commit_wanted = true;  // picked up at the writer's next look
        return true;
    }

    // Stages `e` (state_mutex taken here); a key bound to a job stays bound.
    void stage_entry(std::string_view key, Entry e, bool with_job) {
        std::lock_guard lock(state_mutex);
        if (const auto it = staged.find(key); it != staged.end() && it->second.with_job) with_job = true;
        staged.insert_or_assign(std::string(key), Staged{e, next_version++, with_job});
        if (e.kind != kRemoved) cache.insert_or_assign(std::string(key), std::move(e));
        else if (const auto it = cache.find(key); it != cache.end()) cache.erase(it);
    }

    // A staged change of `key` waits for a job: a direct write would commit it alone.
    bool bound_to_job(std::string_view key) const {
        std::lock_guard lock(state_mutex);
        const auto it = staged.find(key);
        return it != staged.end() && it->second.with_job;
    }

    std::vector<std::string> staged_keys() const {
        std::lock_guard lock(state_mutex);
        std::vector<std::string> out;
        out.reserve(staged.size());
        for (const auto& entry : staged) out.push_back(entry.first);
        return out;
    }

    // Runs a statement that changes data; false (logged) on failure. Owner only.
    bool run_write(sqlite3_stmt* s, std::string_view what) {
        const int rc = sqlite3_step(s);
        const bool ok = rc == SQLITE_DONE;
        if (!ok) {
            last_error = "preference store: " + std::string(what) + " failed: " + db_error();
            eng::log_error(last_error);
        }
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return ok;
    }

    bool bind_key(sqlite3_stmt* s, std::string_view key) {
        return sqlite3_bind_blob64(s, 1, bytes_ptr(key), key.size(), SQLITE_TRANSIENT) == SQLITE_OK;
    }

    // The owner's write of `entry` under `key` (the value bound as `bound`);
    // the copy in memory follows only a commit, and replaces a staged value.
    bool write(sqlite3_stmt* s, std::string_view key, Entry entry, bool bound, const char* bind_error) {
        const std::string what = "the write of '" + eng::outside_text(key) + "'";
        if (!bind_key(s, key) || sqlite3_bind_int(s, 2, entry.kind) != SQLITE_OK || !bound) {
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
            last_error = std::string(bind_error) + " (" + what + ")";
            eng::log_error(last_error);
            return false;
        }
        if (!run_write(s, what)) return false;
        std::lock_guard lock(state_mutex);
        if (const auto it = staged.find(key); it != staged.end()) staged.erase(it);
        cache.insert_or_assign(std::string(key), std::move(entry));
        return true;
    }

    // One row of a batch, inside its transaction.
    bool write_row(const std::string& key, const Entry& e, std::string& error) {
        const bool removal = e.kind == kRemoved;
        sqlite3_stmt* s = stmt[removal ? kRemove : kSet];
        bool ok = bind_key(s, key) && (removal || (sqlite3_bind_int(s, 2, e.kind) == SQLITE_OK && bind_value(s, e)));
        if (ok) ok = sqlite3_step(s) == SQLITE_DONE;
        if (!ok) error = "preference store: write failed: " + db_error();
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return ok;
    }

    bool step_once(Stmt which, std::string& error) {
        sqlite3_stmt* s = stmt[which];
        const bool ok = sqlite3_step(s) == SQLITE_DONE;
        if (!ok) error = "preference store: " + std::string(kStmtSql[which]) + " failed: " + db_error();
        sqlite3_reset(s);
        return ok;
    }

    // `made` and every staged value as one transaction; the copy in memory
    // follows only its commit. Values staged before `made_at` (the version
    // when the job was asked for) go in before the job's entries, later ones
    // after them, so the file keeps the owner's order. Either thread, with
    // db_mutex held; never logs (the owner reports the result).
    bool commit_batch(const Entries& made, std::string& error,
                      std::uint64_t made_at = std::numeric_limits<std::uint64_t>::max(), bool job = false) {
        // A value staged after a waiting job was asked for goes with that
        // job's commit, after its entries, never with an earlier one. One
        // bound to a job goes only with a job asked for after it.
        std::vector<std::pair<std::string, Staged>> taken;
        {
            std::scoped_lock lock(queue_mutex, state_mutex);
            const std::uint64_t take_below = pending ? pending->made_at : std::numeric_limits<std::uint64_t>::max();
            for (const auto& entry : staged) {
                if (entry.second.with_job && !(job && entry.second.version < made_at)) continue;
                if (entry.second.version < take_below) taken.push_back(entry);
            }
        }
        if (taken.empty() && made.empty()) return true;
        std::vector<Entry> made_entries;
        made_entries.reserve(made.size());
        for (const auto& [key, value] : made) made_entries.push_back(entry_of(value));

        bool ok = step_once(kBegin, error);
        for (std::size_t i = 0; ok && i < taken.size(); ++i)
            if (taken[i].second.version < made_at) ok = write_row(taken[i].first, taken[i].second.entry, error);
        for (std::size_t i = 0; ok && i < made.size(); ++i) ok = write_row(made[i].first, made_entries[i], error);
        for (std::size_t i = 0; ok && i < taken.size(); ++i)
            if (taken[i].second.version >= made_at) ok = write_row(taken[i].first, taken[i].second.entry, error);
        if (ok) ok = step_once(kCommit, error);
        if (!ok) {
            std::string ignored;
            if (!sqlite3_get_autocommit(db)) step_once(kRollback, ignored);
            return false;
        }
        std::lock_guard lock(state_mutex);
        std::set<std::string, std::less<>> later;
        for (const auto& [key, s] : taken) {
            if (s.version >= made_at) later.insert(key);
            const auto it = staged.find(key);
            if (it != staged.end() && it->second.version == s.version) staged.erase(it);
        }
        // A value staged after the job was asked for, or since, is newer than what it made.
        for (std::size_t i = 0; i < made.size(); ++i)
            if (!staged.contains(made[i].first) && !later.contains(made[i].first))
                cache.insert_or_assign(made[i].first, std::move(made_entries[i]));
        return true;
    }

    Result run_job(std::uint64_t id, const Job& job, std::uint64_t made_at) {
        Result r;
        r.job = id;
        Entries made;
        bool ok = true;
        if (job) {
            try {
                ok = job(made, r.error);
            } catch (const std::exception& e) {
                ok = false;
                r.error = std::string("the entries could not be made: ") + e.what();
            }
            if (!ok && r.error.empty()) r.error = "the entries could not be made";
        }
        if (ok) {
            std::lock_guard lock(db_mutex);
            ok = commit_batch(made, r.error, made_at, true);
        }
        r.outcome = ok ? Outcome::Written : Outcome::Failed;
        return r;
    }

    void writer_loop() {
        std::unique_lock lock(queue_mutex);
        std::chrono::milliseconds look = first_look;
        for (;;) {
            if (!pending && !commit_wanted) {
                if (stopping) break;  // every job asked for is done
                if (!queue_cv.wait_for(lock, look, [this] { return stopping || (owner_waiting && !idle()); }) &&
                    !pending && !commit_wanted)
                    look = std::min(look * 2, longest_look);
                continue;
            }
            look = first_look;  // more saves tend to follow one
            if (!pending) {
                commit_wanted = false;
                running_job = true;
                lock.unlock();
                const std::vector<std::string> keys = staged_keys();
                std::string error;
                bool ok = true;
                {
                    std::lock_guard db_lock(db_mutex);
                    ok = commit_batch({}, error);
                }
                lock.lock();
                if (!ok) note_failed(keys, error);
                running_job = false;
                idle_cv.notify_all();
                continue;
            }
            commit_wanted = false;  // the job commits every staged value with its own
            Pending p = std::move(*pending);
            pending.reset();
            running_job = true;
            running_made = true;
            lock.unlock();
            Result r = run_job(p.id, p.job, p.made_at);
            p.job = nullptr;  // the snapshot goes outside the lock
            lock.lock();
            running_job = false;
            running_made = false;
            results.push_back(std::move(r));
            idle_cv.notify_all();
        }
    }

    void stop_writer() {
        if (!writer.joinable()) return;
        {
            std::lock_guard lock(queue_mutex);
            stopping = true;
            ++writer_wakes;
        }
        queue_cv.notify_all();
        writer.join();  // after the jobs still waiting
    }

    // Commits leave their pages in the WAL; folding them back into the
    // database syncs it, which belongs on the writer thread while it runs.
    static int on_wal_commit(void* arg, sqlite3* db, const char* name, int pages) {
        auto* self = static_cast<Impl*>(arg);
        const bool here = !self->writer_started.load() || on_writer_thread;
        if (pages >= kCheckpointPages && here)
            sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        return SQLITE_OK;
    }

    // Every entry of the file into memory; false (and `error`) when it cannot be read.
    bool load(std::string& error) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, kLoadSql, -1, &s, nullptr) != SQLITE_OK) {
            error = db_error();
            return false;
        }
        ++file_reads;
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) cache.insert_or_assign(read_blob_column(s, 2), read_entry(s));
        if (rc != SQLITE_DONE) error = db_error();
        sqlite3_finalize(s);
        return rc == SQLITE_DONE;
    }
};

namespace {

// The journal mode's answer; empty when the pragma failed.
std::string set_journal_mode(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    std::string mode;
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(s, 0);
        mode = t ? reinterpret_cast<const char*>(t) : "";
    }
    sqlite3_finalize(s);
    return mode;
}

}  // namespace

std::unique_ptr<PrefStore> PrefStore::open(const std::filesystem::path& file, std::string& error) {
    auto impl = std::make_unique<Impl>();
    impl->file = file;
    const std::string path = file.string();
    const std::string where = eng::outside_text(path);  // for messages: the path may come from the command line

    // The lock beside the database keeps a second copy of the game off this
    // profile for as long as this store is open.
    const std::string lock_path = path + kStoreLockSuffix;
    impl->lock_fd = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (impl->lock_fd < 0) {
        error = "cannot create lock file " + eng::outside_text(lock_path) + ": " + std::strerror(errno);
        return nullptr;
    }
    if (flock(impl->lock_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            error = "the profile at " + where + " is in use by another running copy of the game";
        } else {
            error = "cannot lock " + eng::outside_text(lock_path) + ": " + std::strerror(errno);
        }
        return nullptr;
    }

    // A file of no bytes is what a kill between its creation and the first
    // write leaves: SQLite takes it for a new store, the caller may want to say so.
    {
        std::error_code ec;
        impl->found_empty =
            std::filesystem::is_regular_file(file, ec) && std::filesystem::file_size(file, ec) == 0 && !ec;
    }
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &impl->db, flags, nullptr) != SQLITE_OK) {
        error = "cannot open preference store " + where + ": " + impl->db_error();
        return nullptr;
    }
    sqlite3_extended_result_codes(impl->db, 1);
    sqlite3_busy_timeout(impl->db, 2000);
    if (sqlite3_db_readonly(impl->db, "main") == 1) {
        error = "preference store " + where + " is not writable";
        return nullptr;
    }

    std::string why;
    // Write-ahead log, synced at checkpoints only: a commit is one append to
    // the log, kept across a crash of the process (only an OS crash or a
    // power cut can drop the newest commits, never leave a torn one).
    const std::string mode = set_journal_mode(impl->db, "PRAGMA journal_mode=WAL");
    if (mode != "wal") {
        error = "preference store " + where +
                " is unusable (cannot keep a write-ahead log: " + (mode.empty() ? impl->db_error() : "mode " + mode) +
                ")";
        return nullptr;
    }
    if (!exec(impl->db, "PRAGMA synchronous=NORMAL; PRAGMA journal_size_limit=4194304;", why) ||
        !exec(impl->db,
              "CREATE TABLE IF NOT EXISTS prefs ("
              " key BLOB PRIMARY KEY NOT NULL,"
              " kind INTEGER NOT NULL,"
              " value)",
              why)) {
        error = "preference store " + where + " is unusable (" + why + ")";
        return nullptr;
    }
    sqlite3_wal_hook(impl->db, &Impl::on_wal_commit, impl.get());
    // Catch a damaged file now rather than at the first save.
    sqlite3_stmt* check = nullptr;
    std::string check_result;
    if (sqlite3_prepare_v2(impl->db, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW) {
        const unsigned char* t = sqlite3_column_text(check, 0);
        check_result = t ? reinterpret_cast<const char*>(t) : "";
    } else {
        check_result = impl->db_error();
    }
    sqlite3_finalize(check);
    if (check_result != "ok") {
        error = "preference store " + where + " is damaged (" + check_result + ")";
        return nullptr;
    }
    for (int i = 0; i < kStmtCount; ++i) {
        if (sqlite3_prepare_v3(impl->db, kStmtSql[i], -1, SQLITE_PREPARE_PERSISTENT, &impl->stmt[i], nullptr) !=
            SQLITE_OK) {
            error = "preference store " + where + " has an unexpected layout (" + impl->db_error() + ")";
            return nullptr;
        }
    }
    if (sqlite3_open_v2(path.c_str(), &impl->read_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK ||
        sqlite3_prepare_v3(impl->read_db, kStmtSql[kGet], -1, SQLITE_PREPARE_PERSISTENT, &impl->read_stmt, nullptr) !=
            SQLITE_OK) {
        error = "preference store " + where + " cannot be opened for reading (" +
                (impl->read_db ? sqlite3_errmsg(impl->read_db) : "out of memory") + ")";
        return nullptr;
    }
    sqlite3_extended_result_codes(impl->read_db, 1);
    sqlite3_busy_timeout(impl->read_db, 2000);
    if (!impl->load(why)) {
        error = "preference store " + where + " could not be read (" + why + ")";
        return nullptr;
    }
    return std::unique_ptr<PrefStore>(new PrefStore(std::move(impl)));
}

thread_local bool PrefStore::Impl::on_writer_thread = false;

PrefStore::PrefStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

PrefStore::~PrefStore() {
    // What the game asked to write is written before the file closes.
    if (!flush()) {
        for (const Result& r : take_results())
            if (r.outcome == Outcome::Failed) eng::log_error("preference store: a write at close failed: " + r.error);
    }
}

int PrefStore::get_int(std::string_view key, int def) {
    const auto e = impl_->find(key);
    return e && e->kind == kInt ? std::get<int>(e->value) : def;
}

float PrefStore::get_float(std::string_view key, float def) {
    const auto e = impl_->find(key);
    return e && e->kind == kFloat ? std::get<float>(e->value) : def;
}

std::string PrefStore::get_string(std::string_view key, std::string_view def) {
    const auto e = impl_->find(key);
    return e && e->kind == kString ? std::get<std::string>(e->value) : std::string(def);
}

std::optional<PrefValue> PrefStore::get(std::string_view key) {
    const auto e = impl_->find(key);
    if (!e || !known_kind(e->kind)) return std::nullopt;
    return e->value;
}

bool PrefStore::has(std::string_view key) {
    std::lock_guard lock(impl_->state_mutex);
    return impl_->cache.contains(key);
}

PrefStore::Read PrefStore::read(std::string_view key, PrefValue& out) {
    {
        // A staged value is newer than the file's and is what the file will hold.
        std::lock_guard lock(impl_->state_mutex);
        if (const auto it = impl_->staged.find(key); it != impl_->staged.end()) {
            const Entry& e = it->second.entry;
            if (e.kind == kRemoved) return Read::Missing;
            out = known_kind(e.kind) ? e.value : PrefValue(std::string());
            return Read::Found;
        }
    }
    // Only the jobs asked for before: they make entries nobody has seen yet.
    impl_->wait_idle(true);
    std::lock_guard read_lock(impl_->read_mutex);
    sqlite3_stmt* s = impl_->read_stmt;
    Read result = Read::Failed;
    if (!impl_->bind_key(s, key)) {
        impl_->last_error = "preference store: cannot bind key";
    } else {
        ++impl_->file_reads;
        const int rc = sqlite3_step(s);
        std::lock_guard lock(impl_->state_mutex);
        if (rc == SQLITE_ROW) {
            result = Read::Found;
            Entry e = read_entry(s);
            if (known_kind(e.kind)) {
                out = e.value;
            } else {
                // A kind this game never writes: keep it as its bytes.
                impl_->last_error = "preference store: entry of unknown kind";
                out = std::string();
            }
            impl_->cache.insert_or_assign(std::string(key), std::move(e));
        } else if (rc == SQLITE_DONE) {
            result = Read::Missing;
            if (const auto it = impl_->cache.find(key); it != impl_->cache.end()) impl_->cache.erase(it);
        } else {
            impl_->last_error = "preference store: read failed: " + std::string(sqlite3_errmsg(impl_->read_db));
            eng::log_error(impl_->last_error);
        }
    }
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return result;
}

std::optional<std::vector<std::string>> PrefStore::keys() {
    std::lock_guard lock(impl_->state_mutex);
    std::vector<std::string> out;
    out.reserve(impl_->cache.size());
    for (const auto& entry : impl_->cache) out.push_back(entry.first);
    return out;
}

bool PrefStore::copy(std::string_view from, std::string_view to) {
    if (impl_->writer.joinable() || impl_->bound_to_job(to)) {
        // The entry as the store holds it now (a staged value included); a
        // later change of `from` does not reach the copy.
        std::optional<Entry> e = impl_->find(from);
        if (!e) {
            impl_->last_error = "preference store: no entry to copy";
            return false;
        }
        return impl_->write_later(to, std::move(*e));
    }
    impl_->wait_idle();
    std::lock_guard db_lock(impl_->db_mutex);
    // A staged value of `from` is what it holds: write it first, with the rest.
    {
        std::string error;
        if (!impl_->commit_batch({}, error)) {
            impl_->last_error = error;
            eng::log_error(error);
            return false;
        }
    }
    sqlite3_stmt* s = impl_->stmt[kCopy];
    if (!impl_->bind_key(s, from) ||
        sqlite3_bind_blob64(s, 2, bytes_ptr(to), to.size(), SQLITE_TRANSIENT) != SQLITE_OK) {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        impl_->last_error = "preference store: cannot bind key";
        return false;
    }
    if (!impl_->run_write(s, "copy")) return false;
    if (sqlite3_changes(impl_->db) != 1) {
        impl_->last_error = "preference store: no entry to copy";
        return false;
    }
    std::lock_guard lock(impl_->state_mutex);
    if (const auto it = impl_->cache.find(from); it != impl_->cache.end()) {
        Entry copied = it->second;
        impl_->cache.insert_or_assign(std::string(to), std::move(copied));
    }
    return true;
}

bool PrefStore::set_int(std::string_view key, int value) {
    if (impl_->writer.joinable() || impl_->bound_to_job(key)) return impl_->write_later(key, entry_of(value));
    impl_->wait_idle();
    std::lock_guard db_lock(impl_->db_mutex);
    sqlite3_stmt* s = impl_->stmt[kSet];
    const Entry e = entry_of(value);
    return impl_->write(s, key, e, bind_value(s, e), "preference store: cannot bind value");
}

bool PrefStore::set_float(std::string_view key, float value) {
    if (impl_->writer.joinable() || impl_->bound_to_job(key)) return impl_->write_later(key, entry_of(value));
    impl_->wait_idle();
    std::lock_guard db_lock(impl_->db_mutex);
    sqlite3_stmt* s = impl_->stmt[kSet];
    const Entry e = entry_of(value);
    return impl_->write(s, key, e, bind_value(s, e), "preference store: cannot bind value");
}

bool PrefStore::set_string(std::string_view key, std::string_view value) {
    if (impl_->writer.joinable() || impl_->bound_to_job(key))
        return impl_->write_later(key, entry_of(std::string(value)));
    impl_->wait_idle();
    std::lock_guard db_lock(impl_->db_mutex);
    sqlite3_stmt* s = impl_->stmt[kSet];
    Entry e = entry_of(std::string(value));
    const bool bound = bind_value(s, e);
    return impl_->write(s, key, std::move(e), bound, "preference store: cannot bind value (too large?)");
}

bool PrefStore::remove(std::string_view key) {
    if (impl_->writer.joinable() || impl_->bound_to_job(key)) return impl_->write_later(key, Entry{kRemoved, {}, {}});
    impl_->wait_idle();
    std::lock_guard db_lock(impl_->db_mutex);
    sqlite3_stmt* s = impl_->stmt[kRemove];
    if (!impl_->bind_key(s, key)) {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return false;
    }
    if (!impl_->run_write(s, "delete")) return false;
    std::lock_guard lock(impl_->state_mutex);
    if (const auto it = impl_->staged.find(key); it != impl_->staged.end()) impl_->staged.erase(it);
    if (const auto it = impl_->cache.find(key); it != impl_->cache.end()) impl_->cache.erase(it);
    return true;
}

bool PrefStore::remove_all() {
    impl_->wait_idle();
    std::lock_guard db_lock(impl_->db_mutex);
    if (!impl_->run_write(impl_->stmt[kRemoveAll], "delete all")) return false;
    std::lock_guard lock(impl_->state_mutex);
    impl_->staged.clear();
    impl_->cache.clear();
    return true;
}

void PrefStore::stage(std::string_view key, PrefValue value) {
    impl_->stage_entry(key, entry_of(std::move(value)), false);
}

void PrefStore::stage_with_next_job(std::string_view key, std::optional<PrefValue> value) {
    impl_->stage_entry(key, value ? entry_of(std::move(*value)) : Entry{kRemoved, {}, {}}, true);
}

bool PrefStore::copy_with_next_job(std::string_view from, std::string_view to) {
    std::optional<Entry> e = impl_->find(from);
    if (!e) {
        impl_->last_error = "preference store: no entry to copy";
        return false;
    }
    impl_->stage_entry(to, std::move(*e), true);
    return true;
}

std::uint64_t PrefStore::write_in_background(Job job) {
    const std::uint64_t made_at = impl_->staging_version();
    std::unique_lock lock(impl_->queue_mutex);
    const std::uint64_t id = impl_->next_job++;
    if (!impl_->writer.joinable()) {
        lock.unlock();
        Result r = impl_->run_job(id, job, made_at);
        lock.lock();
        impl_->results.push_back(std::move(r));
        return id;
    }
    std::optional<Impl::Pending> replaced;
    if (impl_->pending) {
        impl_->results.push_back(Result{impl_->pending->id, Outcome::Replaced, {}});
        replaced = std::move(impl_->pending);
    }
    impl_->pending = Impl::Pending{id, std::move(job), made_at};
    lock.unlock();
    return id;  // `replaced` (its snapshot) goes here, outside the lock
}

void PrefStore::start_writer(std::chrono::milliseconds first_look, std::chrono::milliseconds longest_look) {
    if (impl_->writer.joinable()) return;
    impl_->first_look = first_look;
    impl_->longest_look = std::max(first_look, longest_look);
    impl_->writer_started = true;
    impl_->writer = std::thread([impl = impl_.get()] {
        Impl::on_writer_thread = true;
        impl->writer_loop();
    });
}

bool PrefStore::writer_running() const { return impl_->writer.joinable(); }

void PrefStore::settle() { impl_->wait_idle(); }

bool PrefStore::flush() {
    impl_->wait_idle();
    impl_->tell_failed();
    std::string error;
    bool staged_ok = true;
    const std::vector<std::string> keys = impl_->staged_keys();
    {
        std::lock_guard db_lock(impl_->db_mutex);
        staged_ok = impl_->commit_batch({}, error);
    }
    if (!staged_ok) {
        impl_->last_error = error;
        eng::log_error(Impl::failed_line(keys, error));
    }
    std::lock_guard lock(impl_->queue_mutex);
    if (!staged_ok) impl_->results.push_back(Result{0, Outcome::Failed, error});
    for (const Result& r : impl_->results)
        if (r.outcome == Outcome::Failed) return false;
    return true;
}

std::vector<std::string> PrefStore::unwritten_keys() const { return impl_->staged_keys(); }

bool PrefStore::is_staged(std::string_view key) const {
    std::lock_guard lock(impl_->state_mutex);
    return impl_->staged.contains(key);
}

std::vector<PrefStore::Result> PrefStore::take_results() {
    impl_->tell_failed();
    std::lock_guard lock(impl_->queue_mutex);
    std::vector<Result> out;
    out.swap(impl_->results);
    return out;
}

std::uint64_t PrefStore::writer_wakes() const {
    std::lock_guard lock(impl_->queue_mutex);
    return impl_->writer_wakes;
}

bool PrefStore::background_busy() const {
    std::lock_guard lock(impl_->queue_mutex);
    return impl_->pending.has_value() || impl_->running_job;
}

std::uint64_t PrefStore::file_reads() const { return impl_->file_reads.load(); }

const std::filesystem::path& PrefStore::file() const { return impl_->file; }
bool PrefStore::found_empty_file() const { return impl_->found_empty; }
const std::string& PrefStore::last_error() const { return impl_->last_error; }

}  // namespace plat
