// The first_hour program and tools/first_hour.py as command-line tools: a bad
// argument or input exits 2 with a message (never an abort or a traceback),
// a run ended by a signal removes its profiles, and a start removes the
// folders of runs that were killed outright, but no live run's folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tools/player/first_hour_args.hpp"
#include "tools/player/temp_profiles.hpp"

namespace fs = std::filesystem;

namespace {

// Runs the built program and the Python script as child processes and compares their exit status
// and captured streams with what is expected; the argument parser and the profile folder code are
// also called directly in this process. A test's Scratch folder holds the captured output and is
// the child's TMPDIR in most runs. start forks and execs, wait_status reaps, and run joins the two
// and then reads the output back, after the child has ended. The signal tests call start
// themselves because they must act on a live child, and wait_for_profile tells them when it has
// got far enough.
const std::string kFirstHour = IDLE_BINARY_DIR "/tools/player/first_hour";
const std::string kScript = IDLE_SOURCE_DIR "/tools/first_hour.py";

// A folder of its own for each test, as the temporary folder of the runs.
struct Scratch {
    fs::path dir;
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "first_hour_cli_XXXXXX").string();
        // mkdtemp writes the final name over the X characters in the buffer it is given, so the
        // pattern has to be a writable string and not a literal.
        dir = ::mkdtemp(pattern.data());
    }
    // Captured output goes with the folder, so a test has to read it while its Scratch is alive.
    // remove_all deletes a symbolic link itself, not the folder it points to.
    ~Scratch() { fs::remove_all(dir); }
    // Goes by the name's prefix alone, so a file or a link called first_hour_something counts too.
    // The order is whatever the directory iterator gives.
    std::vector<fs::path> run_folders() const {
        std::vector<fs::path> out;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().rfind("first_hour_", 0) == 0) out.push_back(e.path());
        return out;
    }
};

// A file that can't be opened reads as an empty string, not as an error.
std::string read_file(const fs::path& p) {
    std::ifstream f(p);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Starts `argv` with TMPDIR set to `tmp` (unset when null), its standard
// error into `err` and its standard output into `out`.
pid_t start(const std::vector<std::string>& argv, const char* tmp, const fs::path& err,
            const fs::path& out_file = "/dev/null") {
    const pid_t pid = ::fork();
    // The environment and the descriptors are changed after the fork, in the child, so the test
    // process keeps its own TMPDIR and streams.
    if (pid == 0) {
        if (tmp != nullptr) {
            ::setenv("TMPDIR", tmp, 1);
        } else {
            ::unsetenv("TMPDIR");
        }
        // O_TRUNC matters because run reuses the same file names: without it, the tail of a longer
        // earlier message could remain behind a shorter one.
        const int out = ::open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int fd = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, 1);
        ::dup2(fd, 2);
        // The pointers borrow from argv's strings, which stay alive until execv replaces the
        // process. execv does not search PATH, so argv's first entry must be a path.
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    // The parent alone gets here: the child has become the program or left with 127. _exit skips
    // the exit handlers copied from the test process, and a failed exec then shows as a wrong exit
    // code.
    return pid;
}

// Blocks until the child ends, with no time limit, and returns the raw wait status, which callers
// decode with the W... macros.
int wait_status(pid_t pid) {
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

struct Outcome {
    // The raw wait status, not the exit code: on Linux an exit with 2 is stored as 512, so it must
    // go through WIFEXITED and WEXITSTATUS.
    int status;
    std::string err;
    std::string out;
};

// The output lands in s.dir whatever tmp is, so a run with an unusable TMPDIR can still be read.
// The file names are fixed, so two runs must not share a Scratch at the same time.
Outcome run(const std::vector<std::string>& argv, const Scratch& s, const char* tmp) {
    const fs::path err = s.dir / "stderr.txt";
    const fs::path out = s.dir / "stdout.txt";
    const int status = wait_status(start(argv, tmp, err, out));
    return {status, read_file(err), read_file(out)};
}
// With the Scratch itself as TMPDIR, a profile folder the run leaves behind shows up in
// run_folders.
Outcome run(const std::vector<std::string>& argv, const Scratch& s) { return run(argv, s, s.dir.c_str()); }

TEST(FirstHourArgs, ReadsGoodArgumentsAndNamesTheFirstBadOne) {
    Scratch s;
    const std::string none = (s.dir / "none").string();
    const std::string minutes = "--minutes needs a number of minutes above 0 and at most 1440, not ";
    const std::string seed = "a seed is a whole number from 0 to 18446744073709551615, not ";
    // The rows sit on both sides of the limits: 18446744073709551615 is the largest 64-bit
    // unsigned value and is accepted, one more is refused. The row with an escape character
    // expects it spelled out as text in the message.
    const struct {
        std::vector<std::string> args;
        std::string error;  // empty: accepted
    } cases[] = {
        {{}, ""},
        {{"--minutes", "0.5", "--strategy", "all", "0", "18446744073709551615"}, ""},
        {{"--content", s.dir.string()}, ""},
        {{"18446744073709551616"}, seed + "'18446744073709551616'"},
        {{"99999999999999999999"}, seed + "'99999999999999999999'"},
        {{"--minutes", "inf"}, minutes + "'inf'"},
        {{"--minutes", "1e9"}, minutes + "'1e9'"},
        {{"--minutes", "nan"}, minutes + "'nan'"},
        {{"--minutes", "-5"}, minutes + "'-5'"},
        {{"--minutes", "abc"}, minutes + "'abc'"},
        {{"--minutes", "0"}, minutes + "'0'"},
        {{"--minutes", "1440.5"}, minutes + "'1440.5'"},
        {{"--minutes", "5x"}, minutes + "'5x'"},
        {{"--minutes"}, "option --minutes needs a value"},
        {{"--content", none}, "no content folder at '" + none + "'"},
        {{"--content", ""}, "no content folder at ''"},
        {{"--content"}, "option --content needs a value"},
        {{"--strategy", "lazy"}, "no strategy \"lazy\""},
        {{"-5"}, "unknown argument '-5'"},
        {{"1", "--bogus\x1b[2J"}, "unknown argument '--bogus\\x1b[2J'"},
        {{"--help"}, ""},
        {{"-h", "7"}, ""},
    };
    for (const auto& c : cases) {
        player::First_Hour_Args a;
        std::string error;
        // The return value must be true exactly for the rows with an empty error, and the next
        // check compares the whole message, so an accepted row must also leave error empty.
        EXPECT_EQ(player::parse_first_hour_args(c.args, a, error), c.error.empty()) << testing::PrintToString(c.args);
        EXPECT_EQ(error, c.error) << testing::PrintToString(c.args);
    }

    // The table shows what is accepted; from here on the parsed values are checked. 0.5 has an
    // exact binary form, so comparing it with EXPECT_EQ is sound.
    player::First_Hour_Args a;
    std::string error;
    ASSERT_TRUE(player::parse_first_hour_args({"--minutes", "0.5", "--strategy", "all", "0", "18446744073709551615"}, a,
                                              error));
    EXPECT_EQ(a.minutes, 0.5);
    EXPECT_EQ(a.seeds, (std::vector<std::uint64_t>{0, 18446744073709551615ULL}));
    // "all" is checked by count against kStrategies, so adding a strategy there needs no change
    // here.
    EXPECT_EQ(a.strategies.size(), std::size(player::kStrategies));
    // No arguments at all gives the defaults: 60 minutes, seeds 1 to 3 and the attentive strategy.
    player::First_Hour_Args d;
    ASSERT_TRUE(player::parse_first_hour_args({}, d, error));
    EXPECT_EQ(d.minutes, 60);
    EXPECT_EQ(d.seeds, (std::vector<std::uint64_t>{1, 2, 3}));
    EXPECT_EQ(d.strategies, (std::vector<player::Strategy>{player::Strategy::attentive}));
    EXPECT_FALSE(d.help);
    player::First_Hour_Args h;
    ASSERT_TRUE(player::parse_first_hour_args({"--minutes", "5", "--help"}, h, error));
    EXPECT_TRUE(h.help);
}

// The temporary folder as mkdtemp's callers read TMPDIR: unset or empty is
// /tmp; a name that is no folder (missing, a file, a dangling link) is an
// error naming it, and the program exits 2 with that one line before it
// makes anything. --help prints the usage on standard output and exits 0,
// whatever TMPDIR holds.
TEST(FirstHourProfiles, TheTemporaryFolderIsTmpDirOrSlashTmpAndAnythingElseIsAnError) {
    Scratch s;
    const std::string file = (s.dir / "a_file").string();
    std::ofstream(file) << "x";
    const std::string missing = (s.dir / "missing").string();
    const std::string dangling = (s.dir / "dangling").string();
    // The target is never created, so the link exists while the folder behind it does not. It is
    // expected to get the same message as a missing name, not the one for a file.
    fs::create_symlink(s.dir / "nowhere", dangling);
    const std::string dir = s.dir.string();
    // The table keeps bare pointers into the strings above, so those must outlive it and stay
    // unmodified.
    const struct {
        const char* tmpdir;
        const char* folder;  // null: refused
        const char* message;
    } cases[] = {
        {nullptr, "/tmp", ""},
        {"", "/tmp", ""},
        {dir.c_str(), dir.c_str(), ""},
        {missing.c_str(), nullptr, "first_hour: TMPDIR names no folder: '"},
        {dangling.c_str(), nullptr, "first_hour: TMPDIR names no folder: '"},
        {file.c_str(), nullptr, "first_hour: TMPDIR names a file, not a folder: '"},
    };
    for (const auto& c : cases) {
        const std::string name = c.tmpdir == nullptr ? "unset" : "'" + std::string(c.tmpdir) + "'";
        SCOPED_TRACE(name);
        fs::path folder;
        std::string error;
        EXPECT_EQ(player::temp_folder(c.tmpdir, folder, error), c.folder != nullptr);
        // Accepted values are checked through temp_folder alone. Starting the program for the
        // unset and empty cases would put its profiles in /tmp, outside the Scratch.
        if (c.folder != nullptr) {
            EXPECT_EQ(folder, fs::path(c.folder));
            EXPECT_EQ(error, "");
            continue;
        }
        EXPECT_NE(error.find(c.tmpdir), std::string::npos) << error;
        // The arguments are valid, so TMPDIR is the one thing the program can refuse.
        const Outcome o = run({kFirstHour, "--minutes", "1", "1"}, s, c.tmpdir);
        ASSERT_TRUE(WIFEXITED(o.status)) << "status " << o.status << " " << o.err;
        EXPECT_EQ(WEXITSTATUS(o.status), 2) << o.err;
        // rfind with position 0 matches at the start only, so nothing may be printed before the
        // message.
        EXPECT_EQ(o.err.rfind(c.message, 0), 0u) << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
        EXPECT_EQ(o.out, "");
        EXPECT_TRUE(fs::is_regular_file(file));
    }
    EXPECT_TRUE(s.run_folders().empty());
    // The cast gives the null entry the type const char*; with a bare nullptr the list's element
    // type could not be deduced.
    for (const char* tmp : {static_cast<const char*>(nullptr), "", missing.c_str(), file.c_str(), dir.c_str()}) {
        for (const char* help : {"--help", "-h"}) {
            const Outcome o = run({kFirstHour, help}, s, tmp);
            ASSERT_TRUE(WIFEXITED(o.status)) << help << " status " << o.status;
            EXPECT_EQ(WEXITSTATUS(o.status), 0) << help << o.err;
            EXPECT_EQ(o.out, std::string(player::kFirstHourUsage) + "\n");
            EXPECT_EQ(o.err, "");
        }
    }
    EXPECT_TRUE(s.run_folders().empty());
}

TEST(FirstHourArgs, TheProgramExitsTwoWithTheMessageAndLeavesNoFolder) {
    Scratch s;
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"99999999999999999999"}, "first_hour: a seed is a whole number from 0 to 18446744073709551615"},
        {{"--content", "/nonexistent/content"}, "first_hour: no content folder at '/nonexistent/content'"},
        {{"--minutes", "inf"}, "first_hour: --minutes needs a number of minutes above 0"},
        {{"--minutes", "nan", "1"}, "first_hour: --minutes needs a number of minutes above 0"},
        {{"--strategy"}, "first_hour: option --strategy needs a value"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> argv{kFirstHour};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const Outcome o = run(argv, s);
        // WEXITSTATUS means something only after a normal exit, so an abort or another signal must
        // stop the test here.
        ASSERT_TRUE(WIFEXITED(o.status)) << testing::PrintToString(c.args) << " status " << o.status;
        EXPECT_EQ(WEXITSTATUS(o.status), 2) << testing::PrintToString(c.args);
        EXPECT_NE(o.err.find(c.message), std::string::npos) << o.err;
        // A bad argument also prints the usage, unlike a bad TMPDIR, which gets a single line.
        EXPECT_NE(o.err.find(player::kFirstHourUsage), std::string::npos) << o.err;
    }
    EXPECT_TRUE(s.run_folders().empty());
}

// Waits (a bounded number of polls) for the run to have made its profile.
bool wait_for_profile(const Scratch& s) {
    // 6000 polls 10 ms apart make at least 60 seconds. A child that ends early is not noticed, so
    // the full wait is spent before false comes back.
    for (int i = 0; i < 6000; ++i) {
        for (const fs::path& f : s.run_folders())
            if (fs::exists(f / "attentive_1" / "prefs.sqlite")) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(FirstHourProfiles, ASignalEndsTheRunAndRemovesItsProfiles) {
    for (const int sig : {SIGINT, SIGTERM}) {
        Scratch s;
        // 1440 is the longest run the parser accepts, chosen so that the run is still going when
        // the signal arrives.
        const pid_t pid = start({kFirstHour, "--minutes", "1440", "1"}, s.dir.c_str(), s.dir / "stderr.txt");
        ASSERT_TRUE(wait_for_profile(s)) << read_file(s.dir / "stderr.txt");
        ::kill(pid, sig);
        const int status = wait_status(pid);
        // The process must be ended by the signal itself; a normal exit, even with a nonzero code,
        // does not pass.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << sig << " status " << status;
        EXPECT_TRUE(s.run_folders().empty()) << sig;
    }
}

TEST(FirstHourProfiles, AStartRemovesTheFoldersOfKilledRunsOnly) {
    Scratch s;
    // A run killed outright: its folder stays, its lock is free.
    const pid_t pid = start({kFirstHour, "--minutes", "1440", "1"}, s.dir.c_str(), s.dir / "stderr.txt");
    ASSERT_TRUE(wait_for_profile(s)) << read_file(s.dir / "stderr.txt");
    ::kill(pid, SIGKILL);
    // Reaping comes first because a dead process has its descriptors closed, which frees its lock.
    // Without the wait the folder could still look live.
    wait_status(pid);
    ASSERT_EQ(s.run_folders().size(), 1u);
    const fs::path killed = s.run_folders().front();

    // A live run's folder (this test holds its lock), one being made (no
    // lock yet), and a link by a run's name to a folder that is not one.
    const fs::path live = s.dir / "first_hour_live00";
    fs::create_directories(live / "attentive_1");
    // An flock belongs to the open file description, not to the process, so this lock also stands
    // against Temp_Profiles opening the same file from within this test.
    const int held = ::open((live / "lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    const fs::path making = s.dir / "first_hour_new000";
    fs::create_directories(making);
    const fs::path other = s.dir / "other";
    fs::create_directories(other);
    // The lock file here is held by nobody, so if the clean-up followed the link below it would
    // take this folder for a killed run's.
    std::ofstream(other / "lock") << "x";
    fs::create_directory_symlink(other, s.dir / "first_hour_link00");

    {
        // Construction does both jobs tested here: it clears the stale folders in s.dir and makes
        // a folder of its own.
        const player::Temp_Profiles mine(s.dir);
        ASSERT_TRUE(mine.ok()) << mine.error();
        EXPECT_FALSE(fs::exists(killed));
        EXPECT_TRUE(fs::exists(live / "attentive_1"));
        EXPECT_TRUE(fs::exists(making));
        EXPECT_TRUE(fs::exists(other / "lock"));
        EXPECT_TRUE(fs::is_symlink(s.dir / "first_hour_link00"));
        EXPECT_TRUE(fs::is_directory(mine.folder()));
        // Its own folder, with a live lock, survives another start.
        EXPECT_EQ(player::remove_stale_profiles(s.dir), 0);
        EXPECT_TRUE(fs::is_directory(mine.folder()));
        ::close(held);  // the live run ends without removing its folder
        // Closing the one descriptor freed the lock, so exactly one folder, live, has become
        // stale; mine and making must not be counted.
        EXPECT_EQ(player::remove_stale_profiles(s.dir), 1);
        EXPECT_FALSE(fs::exists(live));
        EXPECT_TRUE(fs::is_directory(mine.folder()));
    }
    // Of five names with the prefix, killed and live were cleaned up and mine was removed when its
    // block ended, which leaves 5 - 3 = 2.
    EXPECT_EQ(s.run_folders().size(), 2u);  // the one being made and the link
}

TEST(FirstHourScript, BadInputExitsTwoWithAMessageNotATraceback) {
    Scratch s;
    const fs::path empty = s.dir / "empty.txt";
    std::ofstream(empty).close();
    // The stream is a temporary, closed at the end of its statement, so the text is on disk before
    // the path is returned.
    const auto saved = [&](const std::string& name, const std::string& text) {
        std::ofstream(s.dir / name) << text;
        return (s.dir / name).string();
    };
    const std::string kRow = "seed 1 attentive\nrow 0 1 30 40 0 0 0 0 0 0 0 0 | \n";
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--binary", (s.dir / "no_such_program").string(), "--no-write"}, "cannot run"},
        {{"--from", (s.dir / "no_such_file").string(), "--no-write"}, "cannot read"},
        {{"--from", empty.string(), "--no-write"}, "no runs"},
        {{"--from", saved("seed_only.txt", "seed 1 attentive\n"), "--no-write"}, "has no minutes"},
        {{"--from", saved("cut_row.txt", "seed 1 attentive\nunlock 3 5 7 9 11\nrow 1 2 30"), "--no-write"},
         "line 3: 3 numbers, not 12"},
        {{"--from", saved("no_seed.txt", "row 1 2 30 40 0 0 0 0 0 0 0 0 | \n"), "--no-write"},
         "line 1: before the first seed line"},
        {{"--from", saved("cut_battle.txt", "seed 1 attentive\nbattle 2.5 0 1"), "--no-write"},
         "line 2: 3 numbers, not 10"},
        {{"--from", saved("bad_number.txt", "seed x attentive\n"), "--no-write"}, "line 1:"},
        // Figures float() reads but no report can: a gold of inf, a mode the game has not.
        {{"--from", saved("inf_gold.txt", kRow + "battle 1.5 0 1 1 2 30 9 0 inf 10 0.5\n"), "--no-write"},
         "line 3: 'inf' is not a finite number"},
        {{"--from", saved("nan_power.txt", "seed 1 attentive\nrow 0 1 nan 40 0 0 0 0 0 0 0 0 | \n"), "--no-write"},
         "line 2: 'nan' is not a finite number"},
        {{"--from", saved("no_defence.txt", kRow), "--no-write"}, "has no defence ladder"},
        {{"--from", saved("odd_defence.txt", kRow + "defence 1 4 2\n"), "--no-write"}, "line 3: 3 numbers, not pairs"},
        {{"--from", saved("mode_5.txt", kRow + "battle 1.5 5 1 1 2 30 9 0 10 10 0.5\n"), "--no-write"},
         "line 3: mode 5 is not one of 0 to 4"},
        {{"--from", saved("mode_minus.txt", kRow + "battle 1.5 -1 1 1 2 30 9 0 10 10 0.5\n"), "--no-write"},
         "line 3: mode -1 is not one of 0 to 4"},
        {{"--from", saved("binary.txt", std::string("seed 1 attentive\n\xff\xfe\n")), "--no-write"}, "cannot read"},
        {{"--seeds", "-1", "--no-write"}, "a seed is a whole number"},
    };
    for (const auto& c : cases) {
        // execv needs a path, so env is started by its own and looks up python3 in PATH.
        std::vector<std::string> argv{"/usr/bin/env", "python3", kScript};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const Outcome o = run(argv, s);
        ASSERT_TRUE(WIFEXITED(o.status)) << testing::PrintToString(c.args);
        EXPECT_EQ(WEXITSTATUS(o.status), 2) << testing::PrintToString(c.args) << o.err;
        EXPECT_NE(o.err.find(c.message), std::string::npos) << testing::PrintToString(c.args) << o.err;
        // An uncaught Python exception exits with 1 and already fails the check above; this one
        // also catches a traceback printed before an exit with 2.
        EXPECT_EQ(o.err.find("Traceback"), std::string::npos) << o.err;
    }
}

}  // namespace
