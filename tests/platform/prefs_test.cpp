#include "platform/prefs.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "temp_dir.hpp"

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

TEST_F(PrefStoreTest, WriteIsOnDiskBeforeTheStoreCloses) {
    auto s = open_store();
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->set_string("durable", "yes"));
    // With a rollback journal the committed row is in the main file itself.
    EXPECT_NE(read_file(db()).find("durable"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(db().string() + "-journal"));
}

// A second connection to the store's file, as another program would open it.
struct OtherConnection {
    sqlite3* db = nullptr;
    explicit OtherConnection(const std::filesystem::path& file) {
        EXPECT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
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

// A journal that cannot be created fails every write (as a full disk or a
// folder made read-only would): each one returns false and leaves both what
// the store reads and the file as they were.
TEST_F(PrefStoreTest, AFailedWriteLeavesTheValuesReadAndTheFileAsTheyWere) {
    auto s = open_store();
    ASSERT_TRUE(s);
    ASSERT_TRUE(s->set_int("a", 1));
    ASSERT_TRUE(s->set_float("f", 0.5f));
    ASSERT_TRUE(s->set_string("s", "kept"));
    const std::filesystem::path journal = db().string() + "-journal";
    ASSERT_TRUE(std::filesystem::create_directory(journal));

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

    std::filesystem::remove(journal);
    s.reset();
    s = open_store();
    ASSERT_TRUE(s);
    EXPECT_EQ(s->get_int("a"), 1);
    EXPECT_EQ(s->get_float("f"), 0.5f);
    EXPECT_EQ(s->get_string("s"), "kept");
    EXPECT_FALSE(s->has("new"));
    EXPECT_FALSE(s->has("copied"));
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
