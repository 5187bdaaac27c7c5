#include "platform/prefs.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/log.hpp"
#include "temp_dir.hpp"
#include "tests/platform/prefs_blocker.hpp"

namespace {

class PrefStoreTest : public ::testing::Test {
protected:
    std::filesystem::path db() const { return dir.path() / "prefs.db"; }
    std::unique_ptr<plat::PrefStore> open_store() {
        std::string error;
        auto s = plat::PrefStore::open(db(), error);
        EXPECT_TRUE(s) << error;
        return s;
    }
    plat_test::TempDir dir;
};

std::string read_file(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(PrefStoreTest, TypedValuesMissingKeysAndTypeMismatch) {
    auto s = open_store();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->get_int("none"), 0);
    EXPECT_EQ(s->get_float("none"), 0.0f);
    EXPECT_EQ(s->get_string("none"), "");
    EXPECT_EQ(s->get_int("none", 7), 7);
    EXPECT_FALSE(s->has("none"));
    EXPECT_FALSE(s->get("none").has_value());

    ASSERT_TRUE(s->set_int("i", -42));
    ASSERT_TRUE(s->set_float("f", 0.1f));
    ASSERT_TRUE(s->set_string("s", "hello"));
    EXPECT_EQ(s->get_int("i"), -42);
    EXPECT_EQ(s->get_float("f"), 0.1f);
    EXPECT_EQ(s->get_string("s"), "hello");
    EXPECT_EQ(s->get("i"), plat::PrefValue(-42));
    EXPECT_EQ(s->get("s"), plat::PrefValue(std::string("hello")));

    // A read of another type gives the caller's default, not a conversion.
    EXPECT_EQ(s->get_int("f", 5), 5);
    EXPECT_EQ(s->get_int("s"), 0);
    EXPECT_EQ(s->get_float("i", 2.5f), 2.5f);
    EXPECT_EQ(s->get_string("i", "d"), "d");

    // Writing another type replaces the entry and its type.
    ASSERT_TRUE(s->set_string("i", "now text"));
    EXPECT_EQ(s->get_int("i", -1), -1);
    EXPECT_EQ(s->get_string("i"), "now text");
}

TEST_F(PrefStoreTest, ExtremeValuesRoundTrip) {
    auto s = open_store();
    ASSERT_TRUE(s);
    const int ints[] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), 0};
    for (int v : ints) {
        ASSERT_TRUE(s->set_int("i", v));
        EXPECT_EQ(s->get_int("i"), v);
    }
    const float floats[] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min(), -0.0f,
                            std::numeric_limits<float>::infinity(), 1.0f / 3.0f};
    for (float v : floats) {
        ASSERT_TRUE(s->set_float("f", v));
        EXPECT_EQ(std::bit_cast<uint32_t>(s->get_float("f")), std::bit_cast<uint32_t>(v)) << v;
    }
    ASSERT_TRUE(s->set_float("f", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_TRUE(std::isnan(s->get_float("f")));
    EXPECT_TRUE(s->has("f"));

    std::string big(2 * 1024 * 1024, '\0');
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7);
    ASSERT_TRUE(s->set_string("big", big));
    EXPECT_EQ(s->get_string("big"), big);
    ASSERT_TRUE(s->set_string("empty", ""));
    EXPECT_TRUE(s->has("empty"));
    EXPECT_EQ(s->get_string("empty", "def"), "");
}

TEST_F(PrefStoreTest, ByteKeysWithNulAndControlCharactersStayDistinctAcrossReopen) {
    // The save entry's name: MD5("gameData") decoded leniently as UTF-8.
    const std::string save_name = "\x3e\x40\xEF\xBF\xBD\x4f\x65\x4b\x5d\xEF\xBF\xBD\x13\x54\x49" +
                                  std::string(1, '\0') + "\xEF\xBF\xBD\x53\xEF\xBF\xBD\xEF\xBF\xBD";
    const std::string nul_a = std::string("k\0a", 3);
    const std::string nul_b = std::string("k\0b", 3);
    {
        auto s = open_store();
        ASSERT_TRUE(s);
        ASSERT_TRUE(s->set_string(save_name, "save text"));
        ASSERT_TRUE(s->set_int(nul_a, 1));
        ASSERT_TRUE(s->set_int(nul_b, 2));
        ASSERT_TRUE(s->set_int("k", 3));
        ASSERT_TRUE(s->set_int("", 4));
        ASSERT_TRUE(s->set_int("'; DROP TABLE prefs; --", 5));
    }
    auto s = open_store();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->get_string(save_name), "save text");
    EXPECT_FALSE(s->has(save_name.substr(0, 15)));  // the part before U+0000 is another key
    EXPECT_EQ(s->get_int(nul_a), 1);
    EXPECT_EQ(s->get_int(nul_b), 2);
    EXPECT_EQ(s->get_int("k"), 3);
    EXPECT_EQ(s->get_int(""), 4);
    EXPECT_EQ(s->get_int("'; DROP TABLE prefs; --"), 5);
}

TEST_F(PrefStoreTest, RemoveAndRemoveAllPersist) {
    {
        auto s = open_store();
        ASSERT_TRUE(s);
        ASSERT_TRUE(s->set_int("a", 1));
        ASSERT_TRUE(s->set_int("b", 2));
        ASSERT_TRUE(s->set_string("c", "3"));
        ASSERT_TRUE(s->remove("a"));
        EXPECT_TRUE(s->remove("never written"));
        EXPECT_FALSE(s->has("a"));
        EXPECT_TRUE(s->has("b"));
    }
    {
        auto s = open_store();
        ASSERT_TRUE(s);
        EXPECT_FALSE(s->has("a"));
        EXPECT_EQ(s->get_int("b"), 2);
        ASSERT_TRUE(s->remove_all());
        EXPECT_FALSE(s->has("b"));
        EXPECT_FALSE(s->has("c"));
        ASSERT_TRUE(s->set_int("after", 9));  // still usable after a delete-all
    }
    auto s = open_store();
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->has("b"));
    EXPECT_EQ(s->get_int("after"), 9);
}

// A second connection to the store's file, as another program would open it.
struct OtherConnection {
    sqlite3* db = nullptr;
    explicit OtherConnection(const std::filesystem::path& file) {
        EXPECT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
        // The store's writer thread may be committing just then: wait for it
        // as another program would, instead of failing at once.
        sqlite3_busy_timeout(db, 10000);
    }
    ~OtherConnection() { sqlite3_close(db); }
    void exec(const char* sql) {
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    }
    // The stored int of `key`, or -1 when there is no such row.
    long long stored_int(const std::string& key) {
        sqlite3_stmt* s = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &s, nullptr), SQLITE_OK);
        sqlite3_bind_blob(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        const long long v = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : -1;
        sqlite3_finalize(s);
        return v;
    }
};

// A commit is in the write-ahead log when the call returns (another
// connection sees it); the last close folds the log into the file and
// removes it, so the profile is one file between runs.
TEST_F(PrefStoreTest, AWriteIsCommittedAtOnceAndTheFileIsWholeAfterClose) {
    auto s = open_store();
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->set_int("durable", 41));
    {
        OtherConnection other(db());
        EXPECT_EQ(other.stored_int("durable"), 41);
    }
    EXPECT_TRUE(std::filesystem::exists(db().string() + "-wal"));
    s.reset();
    EXPECT_FALSE(std::filesystem::exists(db().string() + "-wal"));
    EXPECT_NE(read_file(db()).find("durable"), std::string::npos);
}

// With other copies of the game locked out, the store reads what it holds in
// memory: a change another program makes to the file while it is open is not
// seen until the next open (or a read() of that entry).
TEST_F(PrefStoreTest, ReadsComeFromMemoryAndEveryWriteReachesTheFileAtOnce) {
    auto s = open_store();
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->set_int("a", 1));
    ASSERT_TRUE(s->set_string("s", "kept"));
    OtherConnection other(db());
    EXPECT_EQ(other.stored_int("a"), 1);
    other.exec(
        "UPDATE prefs SET value = 2 WHERE key = CAST('a' AS BLOB);"
        "DELETE FROM prefs WHERE key = CAST('s' AS BLOB);"
        "INSERT INTO prefs (key, kind, value) VALUES (CAST('new' AS BLOB), 0, 5);");
    EXPECT_EQ(s->get_int("a"), 1);
    EXPECT_EQ(s->get("a"), plat::PrefValue(1));
    EXPECT_EQ(s->get_string("s"), "kept");
    EXPECT_TRUE(s->has("s"));
    EXPECT_FALSE(s->has("new"));
    EXPECT_EQ(s->get_int("new", -1), -1);
    EXPECT_EQ(s->keys(), (std::vector<std::string>{"a", "s"}));

    // A write is seen by the next read and is in the file when it returns.
    ASSERT_TRUE(s->set_int("a", 3));
    EXPECT_EQ(s->get_int("a"), 3);
    EXPECT_EQ(other.stored_int("a"), 3);
    ASSERT_TRUE(s->copy("a", "b"));
    EXPECT_EQ(s->get("b"), plat::PrefValue(3));
    EXPECT_EQ(other.stored_int("b"), 3);

    // read() asks the file, and what it finds is what later reads give.
    plat::PrefValue value;
    EXPECT_EQ(s->read("new", value), plat::PrefStore::Read::Found);
    EXPECT_EQ(value, plat::PrefValue(5));
    EXPECT_EQ(s->get_int("new"), 5);
    EXPECT_EQ(s->read("s", value), plat::PrefStore::Read::Missing);
    EXPECT_FALSE(s->has("s"));
    s.reset();
    s = open_store();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->get_int("a"), 3);
    EXPECT_EQ(s->get_int("new"), 5);
    EXPECT_FALSE(s->has("s"));
}

// Another program holding the write lock (as a full disk or a folder made
// read-only would, every write fails): each write returns false, after the
// store's wait, and leaves both what the store reads and the file as they were.
TEST_F(PrefStoreTest, AFailedWriteLeavesTheValuesReadAndTheFileAsTheyWere) {
    auto s = open_store();
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->set_int("a", 1));
    ASSERT_TRUE(s->set_float("f", 0.5f));
    ASSERT_TRUE(s->set_string("s", "kept"));
    {
        OtherConnection other(db());
        other.exec("BEGIN IMMEDIATE");
        EXPECT_FALSE(s->set_int("a", 2));
        EXPECT_FALSE(s->last_error().empty());
        EXPECT_FALSE(s->set_float("f", 9.0f));
        EXPECT_FALSE(s->set_string("s", "lost"));
        EXPECT_FALSE(s->set_int("new", 7));
        EXPECT_FALSE(s->copy("a", "copied"));
        EXPECT_FALSE(s->remove("a"));
        EXPECT_FALSE(s->remove_all());
        EXPECT_EQ(s->get_int("a"), 1);
        EXPECT_EQ(s->get_float("f"), 0.5f);
        EXPECT_EQ(s->get_string("s"), "kept");
        EXPECT_FALSE(s->has("new"));
        EXPECT_FALSE(s->has("copied"));
        other.exec("ROLLBACK");
    }
    s.reset();
    s = open_store();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->get_int("a"), 1);
    EXPECT_EQ(s->get_float("f"), 0.5f);
    EXPECT_EQ(s->get_string("s"), "kept");
    EXPECT_FALSE(s->has("new"));
    EXPECT_FALSE(s->has("copied"));
}

plat::PrefStore::Job make_entry(std::string key, std::string value) {
    return [key, value](plat::PrefStore::Entries& out, std::string&) {
        out.emplace_back(key, value);
        return true;
    };
}

plat::PrefStore::Outcome outcome_of(const std::vector<plat::PrefStore::Result>& results, std::uint64_t job) {
    for (const auto& r : results)
        if (r.job == job) return r.outcome;
    ADD_FAILURE() << "no result for job " << job;
    return plat::PrefStore::Outcome::Failed;
}

// Staged values are read at once and written with the next background job;
// a job asked for while another waits replaces it; only the writer's commit
// puts a job's entries in the file.
TEST_F(PrefStoreTest, BackgroundJobsCommitWithTheStagedValuesAndANewerOneReplacesAWaitingOne) {
    auto s = open_store();
    ASSERT_TRUE(s);
    s->start_writer();
    Blocker blocker;
    const auto blocked = s->write_in_background(blocker.job());
    blocker.wait_started();
    s->stage("ct", 7);
    EXPECT_EQ(s->get_int("ct"), 7);
    const auto older = s->write_in_background(make_entry("entry", "older"));
    const auto newer = s->write_in_background(make_entry("entry", "newer"));
    OtherConnection other(db());
    EXPECT_EQ(other.stored_int("ct"), -1);  // not written while the writer is held
    EXPECT_TRUE(s->background_busy());
    EXPECT_FALSE(s->has("entry"));
    blocker.release();
    EXPECT_TRUE(s->flush());
    EXPECT_FALSE(s->background_busy());
    const auto results = s->take_results();
    EXPECT_EQ(results.size(), 3u);
    EXPECT_EQ(outcome_of(results, blocked), plat::PrefStore::Outcome::Written);
    EXPECT_EQ(outcome_of(results, older), plat::PrefStore::Outcome::Replaced);
    EXPECT_EQ(outcome_of(results, newer), plat::PrefStore::Outcome::Written);
    EXPECT_EQ(s->get_string("entry"), "newer");
    EXPECT_EQ(other.stored_int("ct"), 7);
    s.reset();
    s = open_store();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->get_string("entry"), "newer");
    EXPECT_EQ(s->get_int("ct"), 7);
}

// A commit that fails writes none of its entries nor of the staged values;
// those stay staged (still read) and go with the next job. A job that fails
// to make its entries commits nothing either.
TEST_F(PrefStoreTest, AFailedBackgroundCommitWritesNothingAndKeepsTheStagedValuesForTheNext) {
    auto s = open_store();
    ASSERT_TRUE(s);
    s->start_writer();
    ASSERT_TRUE(s->set_string("entry", "old"));
    ASSERT_TRUE(s->flush());  // the writer idle before the other program takes the lock
    s->take_results();
    s->stage("ct", 5);
    {
        OtherConnection other(db());
        other.exec("BEGIN IMMEDIATE");
        const auto failed = s->write_in_background(make_entry("entry", "new"));
        EXPECT_FALSE(s->flush());
        const auto results = s->take_results();
        ASSERT_EQ(results.size(), 2u);  // the job, and the flush's own try of the staged value
        EXPECT_EQ(outcome_of(results, failed), plat::PrefStore::Outcome::Failed);
        EXPECT_FALSE(results[0].error.empty());
        other.exec("ROLLBACK");
    }
    EXPECT_EQ(s->get_string("entry"), "old");
    EXPECT_EQ(s->get_int("ct"), 5);
    const auto refused = s->write_in_background([](plat::PrefStore::Entries& out, std::string& error) {
        out.emplace_back("entry", std::string("half made"));
        error = "cannot encrypt";
        return false;
    });
    EXPECT_FALSE(s->flush());  // the refused job; the staged value went on its own
    auto results = s->take_results();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(outcome_of(results, refused), plat::PrefStore::Outcome::Failed);
    EXPECT_EQ(results[0].error, "cannot encrypt");
    {
        OtherConnection other(db());
        EXPECT_EQ(other.stored_int("ct"), 5);
    }
    s->write_in_background(make_entry("entry", "newer"));
    EXPECT_TRUE(s->flush());
    s.reset();
    s = open_store();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->get_string("entry"), "newer");
    EXPECT_EQ(s->get_int("ct"), 5);
}

// The file sees the owner's writes in the order it made them: a write goes
// in after the background jobs asked for before it (staged while the writer
// runs), and replaces a value staged before it. Closing the store writes
// what is still staged.
TEST_F(PrefStoreTest, DirectWritesComeAfterEarlierBackgroundJobsAndCloseWritesTheStagedValues) {
    auto s = open_store();
    ASSERT_TRUE(s);
    s->start_writer();
    Blocker blocker;
    s->write_in_background(blocker.job());
    blocker.wait_started();
    s->write_in_background(make_entry("k", "from the job"));
    std::thread release([&blocker] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        blocker.release();
    });
    ASSERT_TRUE(s->set_string("k", "direct"));  // staged: the writer puts it after both jobs
    EXPECT_EQ(s->get_string("k"), "direct");
    release.join();
    EXPECT_TRUE(s->flush());
    EXPECT_FALSE(s->background_busy());
    EXPECT_EQ(s->get_string("k"), "direct");
    {
        OtherConnection other(db());
        sqlite3_stmt* q = nullptr;
        ASSERT_EQ(
            sqlite3_prepare_v2(other.db, "SELECT value FROM prefs WHERE key = CAST('k' AS BLOB)", -1, &q, nullptr),
            SQLITE_OK);
        ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(sqlite3_column_blob(q, 0)),
                              static_cast<std::size_t>(sqlite3_column_bytes(q, 0))),
                  "direct");
        sqlite3_finalize(q);
    }
    s->stage("st", 1);
    ASSERT_TRUE(s->set_int("st", 2));
    s->stage("left", 3);
    s.reset();
    s = open_store();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->get_string("k"), "direct");
    EXPECT_EQ(s->get_int("st"), 2);
    EXPECT_EQ(s->get_int("left"), 3);
}

// With the writer running, a preference write never waits for the disk: it
// is read at once and committed by the writer in the owner's order with the
// saves. While another program holds the write lock every commit fails; the
// log names the keys, the values stay staged, each later flush tries them
// again, and once the lock goes they all land, the last value of each key.
TEST_F(PrefStoreTest, WritesRefusedByALockStayReadableAndLandInOrderOnceItGoes) {
    std::vector<std::string> errors;
    const eng::LogSink previous = eng::set_log_sink([&errors](eng::LogLevel level, std::string_view text) {
        if (level == eng::LogLevel::Error) errors.emplace_back(text);
    });
    auto s = open_store();
    ASSERT_TRUE(s);
    s->start_writer();
    {
        OtherConnection other(db());
        other.exec("BEGIN IMMEDIATE");
        EXPECT_TRUE(s->set_int("a", 1));
        s->write_in_background([](plat::PrefStore::Entries& out, std::string&) {
            out.emplace_back("a", 10);
            out.emplace_back("save", std::string("first"));
            return true;
        });
        EXPECT_TRUE(s->set_int("a", 2));  // asked for after the save: it wins
        EXPECT_TRUE(s->set_float("f", 0.25f));
        EXPECT_TRUE(s->set_string("s", "text"));
        EXPECT_EQ(s->get_int("a"), 2);
        EXPECT_EQ(s->get_float("f"), 0.25f);
        EXPECT_EQ(s->get_string("s"), "text");
        EXPECT_FALSE(s->flush());
        EXPECT_FALSE(s->flush());  // tried again, refused again
        std::vector<std::string> left = s->unwritten_keys();
        EXPECT_EQ(left, (std::vector<std::string>{"a", "f", "s"}));
        bool named = false;
        for (const std::string& e : errors) named = named || (e.find("'a', 'f', 's' not written") != std::string::npos);
        EXPECT_TRUE(named) << (errors.empty() ? std::string("no error logged") : errors.back());
        EXPECT_EQ(other.stored_int("a"), -1);
        other.exec("ROLLBACK");
    }
    s->take_results();  // the refused save, told to its owner
    EXPECT_TRUE(s->set_int("b", 3));
    EXPECT_TRUE(s->flush());
    EXPECT_TRUE(s->unwritten_keys().empty());
    {
        OtherConnection other(db());
        EXPECT_EQ(other.stored_int("a"), 2);
        EXPECT_EQ(other.stored_int("b"), 3);
    }
    s.reset();
    s = open_store();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->get_int("a"), 2);
    EXPECT_EQ(s->get_float("f"), 0.25f);
    EXPECT_EQ(s->get_string("s"), "text");
    EXPECT_FALSE(s->has("save"));  // a refused job is not kept: its owner asks for the next save
    EXPECT_EQ(s->get_int("b"), 3);
    eng::set_log_sink(previous);
}

// Polls `done` for up to ten seconds: a bound for a hung writer, not a speed limit.
template <class Done>
bool eventually(Done done) {
    for (int i = 0; i < 2000; ++i) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return done();
}

// Asking for background writes never signals the writer: with nothing
// waiting for the disk, it finds a job, a staged value and a preference
// write on its own and commits them, in the owner's order.
TEST_F(PrefStoreTest, WritesAskedForWithNoFlushLandOnTheirOwnAndAskingSignalsNothing) {
    auto s = open_store();
    ASSERT_TRUE(s);
    s->start_writer();
    s->stage("before", 2);
    s->write_in_background([](plat::PrefStore::Entries& out, std::string&) {
        out.emplace_back("before", 1);
        out.emplace_back("ct", 1);
        out.emplace_back("save", std::string("snapshot"));
        return true;
    });
    s->stage("ct", 4);
    ASSERT_TRUE(s->set_int("after", 9));
    EXPECT_EQ(s->writer_wakes(), 0u);
    OtherConnection other(db());
    EXPECT_TRUE(eventually([&] { return !s->background_busy() && other.stored_int("after") == 9; }));
    EXPECT_TRUE(s->has("save"));
    EXPECT_EQ(other.stored_int("before"), 1);  // staged before the job: its entry comes after
    EXPECT_EQ(other.stored_int("ct"), 4);      // staged after it: goes in after its entry
    EXPECT_EQ(s->get_int("before"), 1);
    EXPECT_EQ(s->get_int("ct"), 4);
    const auto results = s->take_results();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].outcome, plat::PrefStore::Outcome::Written);
    EXPECT_EQ(s->writer_wakes(), 0u);
}

// A writer whose looks are further apart than any test lasts: every wait
// for the disk (a flush, a read of the file behind a job, the close) still
// wakes it and finds everything asked for before it written; none waits for
// its next look. A removal is staged: it waits for nothing.
TEST_F(PrefStoreTest, EveryWaitForTheDiskWakesTheWriterAtOnce) {
    auto s = open_store();
    ASSERT_TRUE(s);
    s->start_writer(std::chrono::hours(24), std::chrono::hours(24));
    s->write_in_background(make_entry("save", "first"));
    ASSERT_TRUE(s->set_int("a", 1));
    EXPECT_TRUE(s->flush());
    {
        OtherConnection other(db());
        EXPECT_EQ(other.stored_int("a"), 1);
    }
    EXPECT_EQ(s->get_string("save"), "first");
    const std::uint64_t after_flush = s->writer_wakes();
    EXPECT_GE(after_flush, 1u);

    s->write_in_background(make_entry("gone", "soon"));
    EXPECT_TRUE(s->remove("gone"));  // after the job that made it
    EXPECT_FALSE(s->has("gone"));
    EXPECT_EQ(s->writer_wakes(), after_flush);
    ASSERT_TRUE(s->set_int("b", 2));
    plat::PrefValue v;
    EXPECT_EQ(s->read("save", v), plat::PrefStore::Read::Found);  // behind the job
    EXPECT_EQ(v, plat::PrefValue(std::string("first")));
    EXPECT_GT(s->writer_wakes(), after_flush);

    s->write_in_background(make_entry("save", "last"));
    s->stage("c", 3);
    s.reset();  // the close flushes, then stops the idle writer
    s = open_store();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->get_string("save"), "last");
    EXPECT_EQ(s->get_int("c"), 3);
    EXPECT_FALSE(s->has("gone"));
}

// Reads are served from memory: only the load at open and read() ask the file.
TEST_F(PrefStoreTest, OnlyTheOpenAndReadAskTheFile) {
    auto s = open_store();
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->set_int("a", 1));
    const std::uint64_t at_open = s->file_reads();
    EXPECT_EQ(at_open, 1u);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(s->get_int("a"), 1);
        EXPECT_FALSE(s->has("b"));
        EXPECT_EQ(s->get_string("b", "x"), "x");
    }
    EXPECT_EQ(s->file_reads(), at_open);
    plat::PrefValue v;
    EXPECT_EQ(s->read("a", v), plat::PrefStore::Read::Found);
    EXPECT_EQ(s->file_reads(), at_open + 1);
}

TEST_F(PrefStoreTest, SecondOpenOfTheSameProfileIsRefusedUntilTheFirstCloses) {
    auto first = open_store();
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->set_int("x", 1));
    std::string error;
    EXPECT_EQ(plat::PrefStore::open(db(), error), nullptr);
    EXPECT_NE(error.find("in use by another running copy"), std::string::npos) << error;
    EXPECT_EQ(first->get_int("x"), 1);
    first.reset();
    EXPECT_NE(plat::PrefStore::open(db(), error), nullptr) << error;
}

TEST_F(PrefStoreTest, CorruptFileIsRefusedAndLeftAsItWas) {
    std::string garbage(8192, '\0');
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>(i * 31 + 7);
    {
        std::ofstream out(db(), std::ios::binary);
        out << garbage;
    }
    std::string error;
    EXPECT_EQ(plat::PrefStore::open(db(), error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_NE(error.find(db().string()), std::string::npos) << error;
    EXPECT_EQ(read_file(db()), garbage);
}

TEST_F(PrefStoreTest, DamagedDatabasePagesAreRefused) {
    {
        auto s = open_store();
        ASSERT_TRUE(s);
        for (int i = 0; i < 100; ++i) ASSERT_TRUE(s->set_string("key" + std::to_string(i), std::string(400, 'v')));
    }
    // Keep the valid header page, scribble over the pages of the table.
    std::string bytes = read_file(db());
    ASSERT_GT(bytes.size(), 3 * 4096u);
    for (std::size_t i = 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(0xA5);
    {
        std::ofstream out(db(), std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    std::string error;
    EXPECT_EQ(plat::PrefStore::open(db(), error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(read_file(db()), bytes);
}

TEST_F(PrefStoreTest, UncreatableLocationGivesAnError) {
    { std::ofstream(dir.path() / "plain_file") << "x"; }
    std::string error;
    EXPECT_EQ(plat::PrefStore::open(dir.path() / "plain_file" / "prefs.db", error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(plat::PrefStore::open(dir.path() / "missing" / "prefs.db", error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST(ProfileDir, OverrideThenXdgThenHome) {
    plat_test::TempDir dir;
    std::string error;
    const auto over = plat::profile_dir(dir.path() / "a" / "b", &error);
    ASSERT_TRUE(over.has_value()) << error;
    EXPECT_EQ(*over, dir.path() / "a" / "b");
    EXPECT_TRUE(std::filesystem::is_directory(*over));

    const char* old_xdg = std::getenv("XDG_DATA_HOME");
    const std::string saved_xdg = old_xdg ? old_xdg : "";
    const char* old_home = std::getenv("HOME");
    const std::string saved_home = old_home ? old_home : "";

    setenv("XDG_DATA_HOME", (dir.path() / "xdg").c_str(), 1);
    EXPECT_EQ(plat::profile_dir(), dir.path() / "xdg" / "idle_shooter");
    setenv("XDG_DATA_HOME", "relative/path", 1);  // ignored: not absolute
    setenv("HOME", (dir.path() / "home").c_str(), 1);
    EXPECT_EQ(plat::profile_dir(), dir.path() / "home" / ".local" / "share" / "idle_shooter");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "home" / ".local" / "share" / "idle_shooter"));

    if (old_xdg) setenv("XDG_DATA_HOME", saved_xdg.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    if (old_home) setenv("HOME", saved_home.c_str(), 1);
    else unsetenv("HOME");

    { std::ofstream(dir.path() / "file") << "x"; }
    EXPECT_FALSE(plat::profile_dir(dir.path() / "file", &error).has_value());
    EXPECT_NE(error.find("cannot create profile folder"), std::string::npos) << error;
}

}  // namespace

// With the writer running, a removal and a copy are staged like every other
// write: seen by reads at once, committed in order with the saves, kept and
// retried while another program holds the write lock, and never committed
// apart from a save asked for after them.
TEST_F(PrefStoreTest, RemoveAndCopyGoThroughTheWriterAndSurviveAForeignLock) {
    auto s = open_store();
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->set_string("list", "5,6"));
    ASSERT_TRUE(s->set_int("a", 1));
    s->start_writer();
    {
        OtherConnection other(db());
        other.exec("BEGIN IMMEDIATE");
        EXPECT_TRUE(s->remove("list"));
        EXPECT_TRUE(s->copy("a", "b"));
        EXPECT_FALSE(s->copy("never written", "c"));
        EXPECT_FALSE(s->has("list"));
        EXPECT_EQ(s->get_int("b"), 1);
        EXPECT_TRUE(s->is_staged("list"));
        s->write_in_background(make_entry("save", "granted"));
        EXPECT_FALSE(s->flush());
        const auto left = s->unwritten_keys();
        EXPECT_NE(std::find(left.begin(), left.end(), "list"), left.end());
        EXPECT_NE(std::find(left.begin(), left.end(), "b"), left.end());
        other.exec("ROLLBACK");
        // Nothing of it reached the file: neither the save nor the removal.
        EXPECT_EQ(other.stored_int("b"), -1);
        EXPECT_EQ(other.stored_int("save"), -1);
    }
    s->take_results();
    s->write_in_background(make_entry("save", "granted"));
    EXPECT_TRUE(s->flush());
    EXPECT_FALSE(s->is_staged("list"));
    EXPECT_TRUE(s->unwritten_keys().empty());
    s.reset();
    s = open_store();
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->has("list"));
    EXPECT_EQ(s->get_int("b"), 1);
    EXPECT_EQ(s->get_string("save"), "granted");
}

// A copy through the writer is of the entry exactly as stored, also of a
// kind this game never writes and of values its typed reads would change.
TEST_F(PrefStoreTest, AStagedCopyKeepsTheStoredBytesAndKind) {
    {
        auto s = open_store();
        ASSERT_TRUE(s);
        OtherConnection other(db());
        other.exec(
            "INSERT INTO prefs (key, kind, value) VALUES (CAST('odd' AS BLOB), 7, X'00FF10');"
            "INSERT INTO prefs (key, kind, value) VALUES (CAST('wide' AS BLOB), 0, 1099511627776);"
            "INSERT INTO prefs (key, kind, value) VALUES (CAST('text' AS BLOB), 2, 'as text');");
    }
    auto s = open_store();
    ASSERT_TRUE(s);
    s->start_writer();
    for (const char* key : {"odd", "wide", "text"}) ASSERT_TRUE(s->copy(key, std::string(key) + "_kept")) << key;
    ASSERT_TRUE(s->flush());
    OtherConnection other(db());
    for (const char* key : {"odd", "wide", "text"}) {
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(
            sqlite3_prepare_v2(other.db,
                               "SELECT a.kind = b.kind AND typeof(a.value) = typeof(b.value) AND a.value = b.value "
                               "FROM prefs a, prefs b WHERE a.key = CAST(?1 AS BLOB) AND b.key = CAST(?2 AS BLOB)",
                               -1, &st, nullptr),
            SQLITE_OK);
        const std::string kept = std::string(key) + "_kept";
        sqlite3_bind_text(st, 1, key, -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, kept.c_str(), -1, SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(st), SQLITE_ROW) << key;
        EXPECT_EQ(sqlite3_column_int(st, 0), 1) << key;
        sqlite3_finalize(st);
    }
}

// read() answers a staged key from memory and otherwise asks the file on a
// connection of its own: it never waits for a writer that sits in SQLite's
// busy wait on staged values while another program holds the write lock.
TEST_F(PrefStoreTest, AReadOfTheFileDoesNotWaitForStagedWritesHeldUpByAForeignLock) {
    auto s = open_store();
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->set_string("save", "stored"));
    s->start_writer(std::chrono::milliseconds(1), std::chrono::milliseconds(1));
    OtherConnection other(db());
    other.exec("BEGIN IMMEDIATE");
    ASSERT_TRUE(s->set_int("staged", 3));
    ASSERT_TRUE(eventually([&] { return s->background_busy(); }));  // the writer is in its busy wait
    plat::PrefValue v;
    EXPECT_EQ(s->read("save", v), plat::PrefStore::Read::Found);
    EXPECT_EQ(v, plat::PrefValue(std::string("stored")));
    EXPECT_TRUE(s->background_busy()) << "the read waited for the staged write";
    EXPECT_EQ(s->read("staged", v), plat::PrefStore::Read::Found);
    EXPECT_EQ(v, plat::PrefValue(3));
    ASSERT_TRUE(s->remove("save"));
    EXPECT_EQ(s->read("save", v), plat::PrefStore::Read::Missing);
    other.exec("ROLLBACK");
}

namespace {

// A change bound to the next job lands in one transaction with a job asked
// for after it, and never before: not with the writer's commit of the other
// staged values, not with a flush, not with a job asked for before it (even
// one the writer runs only later), not with a job that fails; a later write
// of the key stays bound. Without the writer a direct write of the key is
// held as well.
TEST_F(PrefStoreTest, AChangeBoundToTheNextJobLandsOnlyWithAJobAskedForAfterIt) {
    for (const bool writer : {true, false}) {
        SCOPED_TRACE(writer ? "with the writer" : "without the writer");
        auto s = open_store();
        ASSERT_TRUE(s);
        ASSERT_TRUE(s->set_string("list", "5,6"));
        ASSERT_TRUE(s->set_string("save", "none"));
        if (writer) s->start_writer();
        Blocker blocker;
        if (writer) {
            s->write_in_background(blocker.job());
            blocker.wait_started();
        }
        s->write_in_background(make_entry("save", "before the change"));  // asked for before it
        s->stage_with_next_job("list", std::string("6"));
        EXPECT_EQ(s->get_string("list"), "6");
        ASSERT_TRUE(s->set_int("other", 3));  // a staged value of its own
        if (writer) blocker.release();
        EXPECT_TRUE(s->flush());
        s->take_results();
        {
            OtherConnection other(db());
            EXPECT_EQ(other.stored_int("other"), 3);
        }
        auto stored = [this](const char* key) {
            sqlite3* c = nullptr;
            sqlite3_open(db().string().c_str(), &c);
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(c, "SELECT value FROM prefs WHERE key = CAST(?1 AS BLOB)", -1, &st, nullptr);
            sqlite3_bind_text(st, 1, key, -1, SQLITE_TRANSIENT);
            std::string v = "(none)";
            if (sqlite3_step(st) == SQLITE_ROW) {
                const auto* b = static_cast<const char*>(sqlite3_column_blob(st, 0));
                v.assign(b ? b : "", static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
            }
            sqlite3_finalize(st);
            sqlite3_close(c);
            return v;
        };
        EXPECT_EQ(stored("save"), "before the change");
        EXPECT_EQ(stored("list"), "5,6") << "not without a job asked for after it";
        EXPECT_EQ(s->unwritten_keys(), std::vector<std::string>{"list"});

        ASSERT_TRUE(s->set_string("list", "6,9"));  // a later write stays bound
        s->stage_with_next_job("list", std::string("9"));
        EXPECT_TRUE(s->flush());
        EXPECT_EQ(stored("list"), "5,6");
        {
            OtherConnection other(db());
            other.exec("BEGIN IMMEDIATE");
            s->write_in_background(make_entry("save", "refused"));
            EXPECT_FALSE(s->flush());
            s->take_results();
            other.exec("ROLLBACK");
        }
        EXPECT_EQ(stored("list"), "5,6") << "a failed job takes it with it";
        s->write_in_background(make_entry("save", "after the change"));
        EXPECT_TRUE(s->flush());
        EXPECT_EQ(stored("save"), "after the change");
        EXPECT_EQ(stored("list"), "9");
        EXPECT_TRUE(s->unwritten_keys().empty());

        s->stage_with_next_job("list", std::nullopt);  // a removal
        EXPECT_FALSE(s->has("list"));
        s->write_in_background(make_entry("save", "last"));
        EXPECT_TRUE(s->flush());
        EXPECT_EQ(stored("list"), "(none)");
        s.reset();
        std::filesystem::remove(db());
    }
}

}  // namespace
