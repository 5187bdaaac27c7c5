#include "platform/prefs.hpp"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>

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
enum Stmt : int { kGet, kHas, kSet, kRemove, kRemoveAll, kCopy, kKeys, kStmtCount };

constexpr const char* kStmtSql[kStmtCount] = {
    "SELECT kind, value FROM prefs WHERE key = ?1",
    "SELECT 1 FROM prefs WHERE key = ?1",
    "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
    "INSERT INTO prefs (key, kind, value) SELECT ?2, kind, value FROM prefs WHERE key = ?1 "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
    "SELECT key FROM prefs ORDER BY key",
};

// A zero-length blob needs a non-null pointer, or SQLite binds NULL.
const char* bytes_ptr(std::string_view s) { return s.data() ? s.data() : ""; }

}  // namespace

struct PrefStore::Impl {
    std::filesystem::path file;
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt[kStmtCount] = {};
    int lock_fd = -1;
    std::string last_error;

    ~Impl() {
        for (sqlite3_stmt*& s : stmt) {
            sqlite3_finalize(s);
            s = nullptr;
        }
        if (db) sqlite3_close_v2(db);
        if (lock_fd >= 0) close(lock_fd);  // releases the lock
    }

    std::string db_error() const { return db ? sqlite3_errmsg(db) : "out of memory"; }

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

    // Looks up `key`; on a hit calls `read(kind, stmt)` while the row is current.
    template <class F>
    PrefStore::Read lookup(std::string_view key, F&& read) {
        sqlite3_stmt* s = stmt[kGet];
        PrefStore::Read result = PrefStore::Read::Failed;
        if (bind_key(s, key)) {
            const int rc = sqlite3_step(s);
            if (rc == SQLITE_ROW) {
                result = PrefStore::Read::Found;
                read(sqlite3_column_int(s, 0), s);
            } else if (rc == SQLITE_DONE) {
                result = PrefStore::Read::Missing;
            } else {
                last_error = "preference store: read failed: " + db_error();
                eng::log_error(last_error);
            }
        } else {
            last_error = "preference store: cannot bind key";
        }
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return result;
    }
};

namespace {

std::string read_string_column(sqlite3_stmt* s) {
    const void* data = sqlite3_column_blob(s, 1);
    const int n = sqlite3_column_bytes(s, 1);
    if (!data || n <= 0) return {};
    return std::string(static_cast<const char*>(data), static_cast<std::size_t>(n));
}

float read_float_column(sqlite3_stmt* s) {
    // SQLite stores NaN as NULL.
    if (sqlite3_column_type(s, 1) == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(sqlite3_column_double(s, 1));
}

int read_int_column(sqlite3_stmt* s) {
    return eng::sat_int(sqlite3_column_int64(s, 1));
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
        if (sqlite3_prepare_v3(impl->db, kStmtSql[i], -1, SQLITE_PREPARE_PERSISTENT, &impl->stmt[i],
                               nullptr) != SQLITE_OK) {
            error = "preference store " + where + " has an unexpected layout (" + impl->db_error() + ")";
            return nullptr;
        }
    }
    return std::unique_ptr<PrefStore>(new PrefStore(std::move(impl)));
}

PrefStore::PrefStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
PrefStore::~PrefStore() = default;

int PrefStore::get_int(std::string_view key, int def) {
    int out = def;
    impl_->lookup(key, [&](int kind, sqlite3_stmt* s) {
        if (kind == kInt) out = read_int_column(s);
    });
    return out;
}

float PrefStore::get_float(std::string_view key, float def) {
    float out = def;
    impl_->lookup(key, [&](int kind, sqlite3_stmt* s) {
        if (kind == kFloat) out = read_float_column(s);
    });
    return out;
}

std::string PrefStore::get_string(std::string_view key, std::string_view def) {
    std::string out(def);
    impl_->lookup(key, [&](int kind, sqlite3_stmt* s) {
        if (kind == kString) out = read_string_column(s);
    });
    return out;
}

std::optional<PrefValue> PrefStore::get(std::string_view key) {
    std::optional<PrefValue> out;
    impl_->lookup(key, [&](int kind, sqlite3_stmt* s) {
        if (kind == kInt) {
            out = read_int_column(s);
        } else if (kind == kFloat) {
            out = read_float_column(s);
        } else if (kind == kString) {
            out = read_string_column(s);
        }
    });
    return out;
}

PrefStore::Read PrefStore::read(std::string_view key, PrefValue& out) {
    bool known = true;
    const Read r = impl_->lookup(key, [&](int kind, sqlite3_stmt* s) {
        if (kind == kInt) {
            out = read_int_column(s);
        } else if (kind == kFloat) {
            out = read_float_column(s);
        } else if (kind == kString) {
            out = read_string_column(s);
        } else {
            known = false;
        }
    });
    if (r == Read::Found && !known) {
        // A kind this game never writes: keep it as its bytes.
        impl_->last_error = "preference store: entry of unknown kind";
        out = std::string();
    }
    return r;
}

std::optional<std::vector<std::string>> PrefStore::keys() {
    sqlite3_stmt* s = impl_->stmt[kKeys];
    std::vector<std::string> out;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        const void* data = sqlite3_column_blob(s, 0);
        const int n = sqlite3_column_bytes(s, 0);
        out.emplace_back(data && n > 0 ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(n))
                                       : std::string());
    }
    sqlite3_reset(s);
    if (rc != SQLITE_DONE) {
        impl_->last_error = "preference store: read failed: " + impl_->db_error();
        eng::log_error(impl_->last_error);
        return std::nullopt;
    }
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
    return true;
}

bool PrefStore::has(std::string_view key) {
    sqlite3_stmt* s = impl_->stmt[kHas];
    bool found = false;
    if (impl_->bind_key(s, key)) found = sqlite3_step(s) == SQLITE_ROW;
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    return found;
}

bool PrefStore::set_int(std::string_view key, int value) {
    sqlite3_stmt* s = impl_->stmt[kSet];
    if (!impl_->bind_key(s, key) || sqlite3_bind_int(s, 2, kInt) != SQLITE_OK ||
        sqlite3_bind_int64(s, 3, value) != SQLITE_OK) {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        impl_->last_error = "preference store: cannot bind value";
        return false;
    }
    return impl_->run_write(s, "write");
}

bool PrefStore::set_float(std::string_view key, float value) {
    sqlite3_stmt* s = impl_->stmt[kSet];
    const int brc = std::isnan(value) ? sqlite3_bind_null(s, 3)
                                      : sqlite3_bind_double(s, 3, static_cast<double>(value));
    if (!impl_->bind_key(s, key) || sqlite3_bind_int(s, 2, kFloat) != SQLITE_OK || brc != SQLITE_OK) {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        impl_->last_error = "preference store: cannot bind value";
        return false;
    }
    return impl_->run_write(s, "write");
}

bool PrefStore::set_string(std::string_view key, std::string_view value) {
    sqlite3_stmt* s = impl_->stmt[kSet];
    if (!impl_->bind_key(s, key) || sqlite3_bind_int(s, 2, kString) != SQLITE_OK ||
        sqlite3_bind_blob64(s, 3, bytes_ptr(value), value.size(), SQLITE_TRANSIENT) != SQLITE_OK) {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        impl_->last_error = "preference store: cannot bind value (too large?)";
        eng::log_error(impl_->last_error);
        return false;
    }
    return impl_->run_write(s, "write");
}

bool PrefStore::remove(std::string_view key) {
    sqlite3_stmt* s = impl_->stmt[kRemove];
    if (!impl_->bind_key(s, key)) {
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return false;
    }
    return impl_->run_write(s, "delete");
}

bool PrefStore::remove_all() { return impl_->run_write(impl_->stmt[kRemoveAll], "delete all"); }

const std::filesystem::path& PrefStore::file() const { return impl_->file; }
const std::string& PrefStore::last_error() const { return impl_->last_error; }

}  // namespace plat
