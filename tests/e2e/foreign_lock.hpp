#pragma once
// Another program holding a profile's write lock while it lives, as a
// second process would: the binary's writer waits on it or gives up.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <optional>
#include <string>
#include <string_view>

#include "run_binary.hpp"

namespace e2e {

struct ForeignLock {
    sqlite3* db = nullptr;
    explicit ForeignLock(const TempDir& profile) {
        EXPECT_EQ(sqlite3_open((profile.path() / "prefs.sqlite").string().c_str(), &db), SQLITE_OK);
        sqlite3_busy_timeout(db, 10000);
        EXPECT_EQ(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    }
    ForeignLock(const ForeignLock&) = delete;
    ForeignLock& operator=(const ForeignLock&) = delete;
    ~ForeignLock() { release(); }
    void release() {
        if (db == nullptr) return;
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(db);
        db = nullptr;
    }
    // An entry as the file holds it now (nullopt: none).
    std::optional<std::string> stored(std::string_view key) const {
        sqlite3_stmt* s = nullptr;
        std::optional<std::string> out;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = CAST(?1 AS BLOB)", -1, &s, nullptr);
        const std::string k(key);
        sqlite3_bind_text(s, 1, k.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(s) == SQLITE_ROW) {
            const auto* v = static_cast<const char*>(sqlite3_column_blob(s, 0));
            out = std::string(v ? v : "", static_cast<std::size_t>(sqlite3_column_bytes(s, 0)));
        }
        sqlite3_finalize(s);
        return out;
    }
};

}  // namespace e2e
