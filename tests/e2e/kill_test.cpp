// SIGKILL during headless lobby play, many times on one profile: at random
// moments, and aimed inside the store's write transactions (the saves'
// writer thread appending to the write-ahead log). After every kill the save
// is read by a decoder written here from the stored format alone (SQLite
// row, MD5 entry name, Base64, two-key Triple DES, JSON), and the play time
// it holds never goes back, nor more than one autosave interval behind what
// the run had shown; the game then opens the profile again.

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "run_binary.hpp"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr double kAutosaveSeconds = 15.0;  // the lobby's autosave interval
constexpr double kDt = 0.1;                // tenth-second frames keep the runs light

// ---- the independent decoder ----

std::string md5(const std::string& bytes) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(bytes.data(), bytes.size(), out, &n, EVP_md5(), nullptr);
    return std::string(reinterpret_cast<char*>(out), n);
}

// The digest as UTF-8 text, each byte outside a valid sequence as U+FFFD.
std::string lenient_utf8(const std::string& b) {
    std::string out;
    for (std::size_t i = 0; i < b.size();) {
        const auto c = static_cast<unsigned char>(b[i]);
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        bool ok = len != 0 && i + len <= b.size();
        for (std::size_t k = 1; ok && k < len; ++k) ok = (static_cast<unsigned char>(b[i + k]) >> 6) == 2;
        if (ok) {
            out.append(b, i, len);
            i += len;
        } else {
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
}

std::optional<std::string> base64(const std::string& text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out(text.size() / 4 * 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0) return std::nullopt;
    std::size_t pad = 0;
    while (pad < 2 && pad < text.size() && text[text.size() - 1 - pad] == '=') ++pad;
    out.resize(static_cast<std::size_t>(n) - pad);
    return out;
}

std::optional<std::string> tdes_decrypt(const std::string& key16, const std::string& cipher) {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    std::string out(cipher.size() + 8, '\0');
    int a = 0, b = 0;
    const bool ok = EVP_DecryptInit_ex(ctx, EVP_des_ede_ecb(), nullptr,
                                       reinterpret_cast<const unsigned char*>(key16.data()), nullptr) == 1 &&
                    EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &a,
                                      reinterpret_cast<const unsigned char*>(cipher.data()),
                                      static_cast<int>(cipher.size())) == 1 &&
                    EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + a, &b) == 1;
    EVP_CIPHER_CTX_free(ctx);
    if (!ok) return std::nullopt;
    out.resize(static_cast<std::size_t>(a + b));
    return out;
}

// The save record in `profile`, or an error text. Reads a copy (the database
// and its write-ahead log), so what the kill left stays for the game itself
// to recover.
struct Decoded {
    json record;
    std::string error;
    bool backups = false;  // an unreadable save was set aside
};

Decoded decode_profile(const fs::path& profile, const fs::path& scratch) {
    Decoded d;
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-journal"})
        if (fs::exists(profile / name)) fs::copy_file(profile / name, scratch / name);
    sqlite3* db = nullptr;
    if (sqlite3_open((scratch / "prefs.sqlite").string().c_str(), &db) != SQLITE_OK) {
        d.error = "cannot open the store";
        sqlite3_close(db);
        return d;
    }
    const std::string entry = lenient_utf8(md5("gameData"));
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &st, nullptr);
    std::optional<std::string> value;
    while (st != nullptr && sqlite3_step(st) == SQLITE_ROW) {
        const std::string key(static_cast<const char*>(sqlite3_column_blob(st, 0)),
                              static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
        if (key.rfind("gameData_unreadable_", 0) == 0) d.backups = true;
        if (key == entry) {
            const auto* v = static_cast<const char*>(sqlite3_column_blob(st, 1));
            value = std::string(v ? v : "", static_cast<std::size_t>(sqlite3_column_bytes(st, 1)));
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    if (!value) {
        d.error = "no save entry";
        return d;
    }
    const auto cipher = base64(*value);
    const auto plain = cipher ? tdes_decrypt(md5("KODRAVELMU"), *cipher) : std::nullopt;
    if (!plain) {
        d.error = "the entry does not decode";
        return d;
    }
    d.record = json::parse(*plain, nullptr, false);
    if (!d.record.is_object()) d.error = "the entry is not a JSON object";
    return d;
}

// ---- the runs ----

// Play time of the last whole record the run printed (dump-save prints the
// record in memory); -1 before the first.
double last_printed_playtime(const std::string& out) {
    double t = -1;
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        if (in.eof() || line.empty() || line.front() != '{') continue;  // a line still being written
        const json r = json::parse(line, nullptr, false);
        if (r.is_object() && r.contains("Infor_Total_Playtime")) t = r["Infor_Total_Playtime"].get<double>();
    }
    return t;
}

std::vector<std::string> lobby_args(const e2e::TempDir& profile, const fs::path& script) {
    std::ostringstream dt;
    dt << kDt;
    return {"--headless", "--dt",         dt.str(),
            "--scene",    "GamePlay",     "--seconds",
            "100000",     "--profile",    profile.path().string(),
            "--script",   script.string()};
}

// Until the run has printed a record with at least `at_least` seconds of play
// (the lobby is playing); false if it ended. Waiting on the play time, not on
// the clock, keeps the runs' progress the same on a slow or busy machine.
bool wait_until_playing(e2e::RunningGame& game, double& printed, double at_least = 0) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (std::chrono::steady_clock::now() < until) {
        printed = last_printed_playtime(game.out_so_far());
        if (printed >= at_least) return true;
        if (::kill(game.pid(), 0) != 0) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

std::uint32_t be32(const std::string& b, std::size_t at) {
    return (std::uint32_t(static_cast<unsigned char>(b[at])) << 24) |
           (std::uint32_t(static_cast<unsigned char>(b[at + 1])) << 16) |
           (std::uint32_t(static_cast<unsigned char>(b[at + 2])) << 8) |
           std::uint32_t(static_cast<unsigned char>(b[at + 3]));
}

// True when the write-ahead log ends inside a transaction: its last frame of
// the current generation (the header's salts) is not a commit frame (a
// commit frame stores the database size after it; the others store 0).
bool log_ends_inside_a_transaction(const fs::path& wal) {
    std::ifstream in(wal, std::ios::binary);
    const std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 32) return false;
    const std::uint32_t page = be32(b, 8), salt1 = be32(b, 16), salt2 = be32(b, 20);
    if (page < 512 || page > 65536) return false;
    bool last_was_commit = true;
    for (std::size_t at = 32; at + 24 + page <= b.size(); at += 24 + page) {
        if (be32(b, at + 8) != salt1 || be32(b, at + 12) != salt2) break;  // an older generation's frame
        last_was_commit = be32(b, at + 4) != 0;
    }
    return !last_was_commit;
}

// Stops the game (every thread at once) at a write to the log; when the log
// then ends inside a transaction, kills it there, else lets it go on, until
// `tries` writes were looked at. True when the kill left a transaction
// unfinished.
bool kill_inside_a_write(e2e::RunningGame& game, const fs::path& profile, std::mt19937& rng) {
    const int fd = inotify_init1(IN_CLOEXEC);
    inotify_add_watch(fd, profile.c_str(), IN_MODIFY);
    const fs::path wal = profile / "prefs.sqlite-wal";
    // Some writes are let through untouched, so the stops fall at different
    // places of a transaction.
    std::bernoulli_distribution look(0.5);
    bool inside = false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    alignas(inotify_event) char buf[8192];
    while (!inside && std::chrono::steady_clock::now() < until) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        const ssize_t n = ::read(fd, buf, sizeof buf);
        bool log_written = false;
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
            at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            if (e->len && std::string(e->name) == "prefs.sqlite-wal") log_written = true;
        }
        if (!log_written || !look(rng)) continue;
        game.signal(SIGSTOP);
        inside = log_ends_inside_a_transaction(wal);
        if (!inside) game.signal(SIGCONT);
    }
    ::close(fd);
    game.signal(SIGKILL);
    game.finish();
    return inside;
}

// One profile killed again and again; each kill's save is checked as it is
// left. Random and aimed kills are two tests so that they run side by side.
class KillRuns {
public:
    enum class Aim { Random, InsideAWrite };

    KillRuns() {
        EXPECT_EQ(e2e::run_script(profile_, "pref set GDPR_COUNTY_AGREE 1\npref set Tutorial 1\npref set autooff 1\n")
                      .exit_code,
                  0);
        std::string script;
        for (int i = 0; i < 400; ++i) script += "wait 3\ndump-save\n";
        play_ = profile_.write("play.txt", script);
    }

    // One run, killed as asked; then the save as the kill left it.
    void kill_once(Aim aim) {
        e2e::RunningGame game(lobby_args(profile_, play_));
        double printed = -1;
        if (aim == Aim::Random && runs_ % 3 == 0) {
            // Blind: anywhere from the start-up on.
            std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 1200)(rng_)));
            printed = last_printed_playtime(game.out_so_far());
            game.signal(SIGKILL);
            game.finish();
        } else {
            // Every third run plays past an autosave before its kill, so the
            // runs together surely store progress.
            const double at_least = aim == Aim::Random && runs_ % 3 == 1 ? stored_ + kAutosaveSeconds + 3 : 0;
            ASSERT_TRUE(wait_until_playing(game, printed, at_least)) << game.finish().err;
            if (aim == Aim::InsideAWrite) {
                if (kill_inside_a_write(game, profile_.path(), rng_)) ++unfinished_;
            } else {
                std::this_thread::sleep_for(
                    std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 800)(rng_)));
                printed = std::max(printed, last_printed_playtime(game.out_so_far()));
                game.signal(SIGKILL);
                game.finish();
            }
        }
        ++runs_;
        const Decoded d = decode_profile(profile_.path(), scratch_.path() / "copy");
        ASSERT_TRUE(d.error.empty()) << d.error;
        EXPECT_FALSE(d.backups);
        const double now = d.record["Infor_Total_Playtime"].get<double>();
        EXPECT_GE(now, stored_);  // never back
        if (printed >= 0) {
            EXPECT_GE(now, printed - kAutosaveSeconds - 2 * kDt) << "printed " << printed;
        }
        stored_ = now;
    }

    // The profile opens (rolling back what a kill left unfinished) and plays on.
    void opens_and_plays_on() {
        const auto next = e2e::run_script(profile_, "frames 5\nsave-summary\n");
        ASSERT_EQ(next.exit_code, 0) << next.err;
        EXPECT_EQ(next.err.find("cannot be read"), std::string::npos) << next.err;
        const Decoded after = decode_profile(profile_.path(), scratch_.path() / "copy");
        ASSERT_TRUE(after.error.empty()) << after.error;
        EXPECT_FALSE(after.backups);
        EXPECT_GE(after.record["Infor_Total_Playtime"].get<double>(), stored_);
    }

    int unfinished() const { return unfinished_; }
    double stored() const { return stored_; }

private:
    e2e::TempDir profile_, scratch_;
    fs::path play_;
    std::mt19937 rng_{20261218};
    int runs_ = 0;
    int unfinished_ = 0;  // kills that left a transaction half written
    double stored_ = 0;   // play time of the save before each run
};

TEST(E2eKill, SigkillAtRandomMomentsNeverLosesMoreThanOneAutosave) {
    KillRuns runs;
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE("run " + std::to_string(i));
        ASSERT_NO_FATAL_FAILURE(runs.kill_once(KillRuns::Aim::Random));
    }
    EXPECT_GT(runs.stored(), 2 * kAutosaveSeconds);  // the runs did play and save
    runs.opens_and_plays_on();
}

TEST(E2eKill, SigkillInsideTheStoresWritesLeavesTheLastCommittedSave) {
    KillRuns runs;
    for (int i = 0; i < 10 && runs.unfinished() < 4; ++i) {
        SCOPED_TRACE("run " + std::to_string(i));
        ASSERT_NO_FATAL_FAILURE(runs.kill_once(KillRuns::Aim::InsideAWrite));
    }
    EXPECT_GE(runs.unfinished(), 4) << "too few kills landed inside a write";
    runs.opens_and_plays_on();
}

// A writer killed between its temporary file and the rename leaves
// "NAME.PID-N.tmp" beside the file (in the profile or the shared cloud
// folder): the next start clears those of the game's own files whose
// process is gone, and leaves a live writer's (another copy of the game
// writing into the shared folder) and every other file.
TEST(E2eKill, AKilledWritersTemporaryFilesAreClearedAtTheNextStart) {
    e2e::TempDir root;
    const fs::path profile = root.path() / "profile";
    const fs::path cloud = root.path() / "cloud";
    fs::create_directories(profile);
    fs::create_directories(cloud);
    { std::ofstream(profile / "settings.json") << R"({"game_services_shared_dir":")" + cloud.string() + R"("})"; }
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const std::string dead = std::to_string(child);
    const std::string alive = std::to_string(::getpid());
    const std::vector<fs::path> cleared = {
        profile / ("game_services.json." + dead + "-0.tmp"),
        profile / ("screenshot_20261220_101500.png." + dead + "-4.tmp"),
        cloud / ("cloud_slot.slot." + dead + "-1.tmp"),
        cloud / ("cloud_slot.slot.json." + dead + "-2.tmp"),
    };
    const std::vector<fs::path> kept = {
        cloud / ("cloud_slot.slot." + alive + "-0.tmp"),
        profile / ("notes.txt." + dead + "-0.tmp"),
        cloud / ("photo.jpg." + dead + "-0.tmp"),
    };
    for (const auto& p : cleared) std::ofstream(p) << "cut short";
    for (const auto& p : kept) std::ofstream(p) << "not the game's to clear";
    const auto r = e2e::run_game({"--headless", "--frames", "5", "--profile", profile.string()});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    for (const auto& p : cleared) EXPECT_FALSE(fs::exists(p)) << p;
    for (const auto& p : kept) EXPECT_TRUE(fs::exists(p)) << p;
}

}  // namespace
