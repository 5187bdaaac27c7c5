#include "platform/prefs.hpp"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/log.hpp"
#include "engine/saturate.hpp"

namespace plat {
namespace {

enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };

// Statements prepared once at open and reused by every call.
enum Stmt : int { kGet, kSet, kRemove, kRemoveAll, kCopy, kStmtCount };

constexpr const char* kStmtSql[kStmtCount] = {
    "SELECT kind, value FROM prefs WHERE key = ?1",
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
    "INSERT INTO prefs (key, kind, value) SELECT ?2, kind, value FROM prefs WHERE key = ?1 "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
};

// Every entry, read once at open. Only keys stored as blobs: the lookups bind
// keys as blobs, so a key of another SQLite type never matched one.
constexpr const char* kLoadSql = "SELECT kind, value, key FROM prefs WHERE typeof(key) = 'blob'";

// A zero-length blob needs a non-null pointer, or SQLite binds NULL.
const char* bytes_ptr(std::string_view s) { return s.data() ? s.data() : ""; }

// One entry as stored: its kind and, for the kinds this game writes, the value
// a read of the file gives.
struct Entry {
    int kind = kInt;
    PrefValue value;
};

bool known_kind(int kind) { return kind == kInt || kind == kFloat || kind == kString; }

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
    if (e.kind == kInt) {
        e.value = read_int_column(s);
    } else if (e.kind == kFloat) {
        e.value = read_float_column(s);
    } else if (e.kind == kString) {
        e.value = read_blob_column(s, 1);
    }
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
    std::string last_error;
    // What the file holds, so that reads never touch it: other copies of the
    // game are locked out, and every write updates this copy only once it is
    // committed.
    std::map<std::string, Entry, std::less<>> cache;

    ~Impl() {
        for (sqlite3_stmt*& s : stmt) {
            sqlite3_finalize(s);
            s = nullptr;
        }
        if (db) sqlite3_close_v2(db);
        if (lock_fd >= 0) close(lock_fd);  // releases the lock
    }

    std::string db_error() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

    const Entry* find(std::string_view key) const {
        const auto it = cache.find(key);
        return it == cache.end() ? nullptr : &it->second;
    }

    // Runs a statement that changes data; false (logged) on failure.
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

    // Writes `entry` under `key` with the prepared statement `s` (value bound
    // by the caller as `bound`); the copy in memory follows only a commit.
    bool write(sqlite3_stmt* s, std::string_view key, Entry entry, bool bound, const char* bind_error) {
        if (!bind_key(s, key) || sqlite3_bind_int(s, 2, entry.kind) != SQLITE_OK || !bound) {
            sqlite3_reset(s);
            sqlite3_clear_bindings(s);
            last_error = bind_error;
            eng::log_error(last_error);
            return false;
        }
        if (!run_write(s, "write")) return false;
        cache.insert_or_assign(std::string(key), std::move(entry));
        return true;
    }

    // Every entry of the file into memory; false (and `error`) when it cannot be read.
    bool load(std::string& error) {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(db, kLoadSql, -1, &s, nullptr) != SQLITE_OK) {
            error = db_error();
            return false;
        }
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW) cache.insert_or_assign(read_blob_column(s, 2), read_entry(s));
        if (rc != SQLITE_DONE) error = db_error();
        sqlite3_finalize(s);
        return rc == SQLITE_DONE;
    }
};

std::unique_ptr<PrefStore> PrefStore::open(const std::filesystem::path& file, std::string& error) {
    auto impl = std::make_unique<Impl>();
    impl->file = file;
    const std::string where = file.string();

    // The lock beside the database keeps a second copy of the game off this
    // profile for as long as this store is open.
    const std::string lock_path = where + ".lock";
    impl->lock_fd = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (impl->lock_fd < 0) {
        error = "cannot create lock file " + lock_path + ": " + std::strerror(errno);
        return nullptr;
    }
    if (flock(impl->lock_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            error = "the profile at " + where + " is in use by another running copy of the game";
        } else {
            error = "cannot lock " + lock_path + ": " + std::strerror(errno);
        }
        return nullptr;
    }

    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(where.c_str(), &impl->db, flags, nullptr) != SQLITE_OK) {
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
    // A rollback journal with a full sync per commit: each write is on disk
    // when its call returns, and the profile stays a single file between runs.
    if (!exec(impl->db, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;", why) ||
        !exec(impl->db,
              "CREATE TABLE IF NOT EXISTS prefs ("
              " key BLOB PRIMARY KEY NOT NULL,"
              " kind INTEGER NOT NULL,"
              " value)",
              why)) {
        error = "preference store " + where + " is unusable (" + why + ")";
        return nullptr;
    }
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
    if (!impl->load(why)) {
        error = "preference store " + where + " could not be read (" + why + ")";
        return nullptr;
    }
    return std::unique_ptr<PrefStore>(new PrefStore(std::move(impl)));
}

PrefStore::PrefStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
PrefStore::~PrefStore() = default;

int PrefStore::get_int(std::string_view key, int def) {
    const Entry* e = impl_->find(key);
    return e && e->kind == kInt ? std::get<int>(e->value) : def;
}

float PrefStore::get_float(std::string_view key, float def) {
    const Entry* e = impl_->find(key);
    return e && e->kind == kFloat ? std::get<float>(e->value) : def;
}

std::string PrefStore::get_string(std::string_view key, std::string_view def) {
    const Entry* e = impl_->find(key);
    return e && e->kind == kString ? std::get<std::string>(e->value) : std::string(def);
}

std::optional<PrefValue> PrefStore::get(std::string_view key) {
    const Entry* e = impl_->find(key);
    if (!e || !known_kind(e->kind)) return std::nullopt;
    return e->value;
}

bool PrefStore::has(std::string_view key) { return impl_->find(key) != nullptr; }

PrefStore::Read PrefStore::read(std::string_view key, PrefValue& out) {
    sqlite3_stmt* s = impl_->stmt[kGet];
    Read result = Read::Failed;
    if (!impl_->bind_key(s, key)) {
        impl_->last_error = "preference store: cannot bind key";
    } else {
        const int rc = sqlite3_step(s);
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
            impl_->last_error = "preference store: read failed: " + impl_->db_error();
            eng::log_error(impl_->last_error);
        }
    }
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return result;
}

std::optional<std::vector<std::string>> PrefStore::keys() {
    std::vector<std::string> out;
    out.reserve(impl_->cache.size());
    for (const auto& entry : impl_->cache) out.push_back(entry.first);
    return out;
}

bool PrefStore::copy(std::string_view from, std::string_view to) {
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
    if (const Entry* e = impl_->find(from)) {
        Entry copied = *e;
        impl_->cache.insert_or_assign(std::string(to), std::move(copied));
    }
    return true;
}

bool PrefStore::set_int(std::string_view key, int value) {
    sqlite3_stmt* s = impl_->stmt[kSet];
    const bool bound = sqlite3_bind_int64(s, 3, value) == SQLITE_OK;
    return impl_->write(s, key, Entry{kInt, value}, bound, "preference store: cannot bind value");
}

bool PrefStore::set_float(std::string_view key, float value) {
    sqlite3_stmt* s = impl_->stmt[kSet];
    const bool nan = std::isnan(value);
    const bool bound =
        (nan ? sqlite3_bind_null(s, 3) : sqlite3_bind_double(s, 3, static_cast<double>(value))) == SQLITE_OK;
    // A NaN is stored as NULL and reads back as the quiet NaN.
    const float stored = nan ? std::numeric_limits<float>::quiet_NaN() : value;
    return impl_->write(s, key, Entry{kFloat, stored}, bound, "preference store: cannot bind value");
}

bool PrefStore::set_string(std::string_view key, std::string_view value) {
    sqlite3_stmt* s = impl_->stmt[kSet];
    const bool bound = sqlite3_bind_blob64(s, 3, bytes_ptr(value), value.size(), SQLITE_TRANSIENT) == SQLITE_OK;
    return impl_->write(s, key, Entry{kString, std::string(value)}, bound,
                        "preference store: cannot bind value (too large?)");
}

bool PrefStore::remove(std::string_view key) {
    sqlite3_stmt* s = impl_->stmt[kRemove];
    if (!impl_->bind_key(s, key)) {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return false;
    }
    if (!impl_->run_write(s, "delete")) return false;
    if (const auto it = impl_->cache.find(key); it != impl_->cache.end()) impl_->cache.erase(it);
    return true;
}

bool PrefStore::remove_all() {
    if (!impl_->run_write(impl_->stmt[kRemoveAll], "delete all")) return false;
    impl_->cache.clear();
    return true;
}

const std::filesystem::path& PrefStore::file() const { return impl_->file; }
const std::string& PrefStore::last_error() const { return impl_->last_error; }

}  // namespace plat
