/*
 * Starts the built game as a separate process and judges it only from outside: by its exit status,
 * its two output streams and the files it leaves. Command-line arguments choose the scene, seed,
 * frame time and profile, and scripts arrive through standard input. Two runs on one temporary
 * profile show what passes between processes through the stored files alone. Throughout, status 2
 * means a run refused for its arguments, settings or content folder, and status 1 a run that
 * failed on its preference store or on a script line.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "run_binary.hpp"

using e2e::read_bytes;
using e2e::run_game;
using e2e::TempDir;

namespace {

// The one-second wait outlasts the button's half second, so the button's "done" line is printed
// before the board's lines and the expected order is fixed. The quotes keep "hello there" together
// as one argument.
const char* const kButtonScript =
    "# press, let the button settle, then talk to the board\n"
    "press Canvas/ButtonA\n"
    "wait 1\n"
    "send Canvas/Board Say \"hello there\"\n"
    "send Canvas/Board Count 3\n"
    "scene\n"
    "gate\n";

// The caller passes the profile in, so repeated runs share one store and differ only in the seed.
e2e::RunResult run_buttons(const TempDir& profile, const std::string& seed) {
    return e2e::run_script(profile, kButtonScript, {"--scene", "Test_Buttons", "--seed", seed});
}

// The roll printed by the button, e.g. "... roll 557".
std::string roll_of(const std::string& out) {
    // For "ButtonA done at frame 30 roll 557" the match is at 24, the number starts six characters
    // on at 30 and the line ends at 33, so 33 - 24 - 6 = 3 characters are taken. Without a closing
    // newline the count is huge and substr stops at the end of the text. An empty result means
    // that no roll was printed.
    const auto at = out.find(" roll ");
    return at == std::string::npos ? std::string() : out.substr(at + 6, out.find('\n', at) - at - 6);
}

}  // namespace

TEST(E2eBinary, HeadlessRunForSixtyFramesExitsCleanly) {
    TempDir profile;
    // No script is given, so the frame limit is what ends this run.
    const auto r = run_game({"--headless", "--frames", "60", "--profile", profile.path().string()});
    EXPECT_EQ(r.exit_code, 0) << r.err;
}

TEST(E2eBinary, ScriptedButtonRunPrintsTheSameLinesForTheSameSeed) {
    TempDir profile;
    const auto first = run_buttons(profile, "7");
    ASSERT_EQ(first.exit_code, 0) << first.err;
    const std::string roll = roll_of(first.out);
    ASSERT_FALSE(roll.empty()) << first.out;
    // The roll is cut from this same output and put back in, so this comparison fixes every other
    // character but not the roll's value; the second run with the same seed checks that. Frame 30
    // is half a second at 60 frames per second.
    EXPECT_EQ(first.out,
              "ButtonA pressed 1 at frame 0\n"
              "ButtonA done at frame 30 roll " +
                  roll +
                  "\n"
                  "Board says hello there\n"
                  "Board counts 3\n"
                  "scene Test_Buttons\n"
                  "gate open LOBBY\n");
    const auto again = run_buttons(profile, "7");
    // The second run uses the profile the first one left, so equal output also shows that the
    // press count starts again at 1 and that nothing stored changes the roll.
    EXPECT_EQ(again.out, first.out);
    // Another seed draws another roll (these two seeds are known to differ).
    const auto other = run_buttons(profile, "8");
    EXPECT_NE(roll_of(other.out), roll);
}

TEST(E2eBinary, PreferencesWrittenByAScriptAreReadBackInTheNextRun) {
    TempDir profile;
    // A script named "-" is read from standard input, which is the second argument of run_game.
    const auto set = run_game({"--headless", "--profile", profile.path().string(), "--script", "-"},
                              "pref set Tutorial 1\npref set Name \"a b\"\npref set Speed 0.123456789\n");
    ASSERT_EQ(set.exit_code, 0) << set.err;
    const auto get = run_game({"--headless", "--profile", profile.path().string(), "--script", "-"},
                              "pref get Tutorial\npref get Name\npref get Speed\npref get Missing\n");
    EXPECT_EQ(get.exit_code, 0) << get.err;
    // The type shown follows from how the value was written: a whole number is an int, a decimal a
    // float, other text a string. The float keeps single precision, so 0.123456789 comes back as
    // 0.12345679. Asking for a key that was never set prints "unset" and is no error, as the exit
    // status 0 above shows.
    EXPECT_EQ(
        get.out,
        "pref Tutorial = 1 (int)\npref Name = a b (string)\npref Speed = 0.12345679 (float)\npref Missing unset\n");
}

TEST(E2eBinary, BadScriptLinesExitNonZeroNamingTheLine) {
    TempDir profile;
    struct Case {
        std::string script;
        std::string message;
    };
    // Lines count from 1. The cases are a command that does not exist, a node that does not exist,
    // and a node that exists but cannot be pressed; each message names the line that failed, not
    // the first or last of the script.
    const std::vector<Case> cases = {
        {"log fine\nfly away\n", "stdin line 2: unknown command 'fly'"},
        {"frames 2\npress Canvas/Nothing\nlog never\n", "stdin line 2: press: no active node 'Canvas/Nothing'"},
        {"press Canvas/Board\n", "stdin line 1: press: 'Canvas/Board' has no button"},
    };
    for (const auto& c : cases) {
        const auto r = run_game(
            {"--headless", "--scene", "Test_Buttons", "--profile", profile.path().string(), "--script", "-"}, c.script);
        EXPECT_EQ(r.exit_code, 1) << c.script;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // Only the second script contains this word, after its failing press. Finding it in the
        // output would mean the script went on past the error.
        EXPECT_EQ(r.out.find("never"), std::string::npos);
    }
}

TEST(E2eBinary, BadCommandLinesExitWithUsageErrors) {
    TempDir profile;
    // The cases go from errors in the arguments alone (unknown option, missing value, no number, a
    // frame time of zero) to values that are well formed but name a scene or script that cannot be
    // used. All must give the same status.
    const std::vector<std::vector<std::string>> cases = {
        {"--no-such-option"},
        {"--frames"},
        {"--frames", "ten"},
        {"--dt", "0"},
        {"--headless", "--profile", profile.path().string(), "--scene", "No_Such_Scene"},
        {"--headless", "--profile", profile.path().string(), "--script", (profile.path() / "missing.txt").string()},
        {"--headless", "--profile", profile.path().string(), "--script", profile.path().string()},
    };
    for (const auto& args : cases) {
        const auto r = run_game(args);
        EXPECT_EQ(r.exit_code, 2) << args[0];
        EXPECT_FALSE(r.err.empty());
    }
    // The loop asks only for some message. The folder case runs again to check its wording, since
    // Linux lets a folder be opened for reading and fails only at the read, which could otherwise
    // pass for an empty script.
    const auto folder =
        run_game({"--headless", "--profile", profile.path().string(), "--script", profile.path().string()});
    EXPECT_NE(folder.err.find("is a folder"), std::string::npos) << folder.err;

    // An argument's control characters come back escaped: none can start a
    // line that looks like the game's own or drive the terminal.
    const std::string fake = "x\n[error] fake\x1b[31m\u202e";
    // The same text goes through each option that repeats its value in an error, because each of
    // them builds its own message. It holds no slash, so joined to the profile path it stays a
    // single file name.
    const std::vector<std::vector<std::string>> echoed = {
        {"--no-such" + fake},
        {"--frames", fake},
        {"--seconds", fake},
        {"--dt", fake},
        {"--seed", fake},
        {"--headless", "--profile", profile.path().string(), "--scene", fake},
        {"--headless", "--profile", profile.path().string(), "--script", (profile.path() / fake).string()},
        {"--headless", "--profile", profile.path().string(), "--content", (profile.path() / fake).string()},
    };
    for (const auto& args : echoed) {
        const auto r = run_game(args);
        EXPECT_EQ(r.exit_code, 2) << args.back();
        // These three look for the raw newline, escape character and right-to-left override. The
        // fourth check wants the same text with visible backslashes, so dropping the characters,
        // or the whole argument, would not pass either.
        EXPECT_EQ(r.err.find("\n[error] fake"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("\u202e"), std::string::npos) << r.err;
        EXPECT_NE(r.err.find("x\\n[error] fake\\x1b[31m\\u202e"), std::string::npos) << r.err;
    }
}

// An empty save passphrase would read no save (the player's save would go to
// a backup): refused before the profile's store is opened or made. A key the
// settings file gives twice is named.
TEST(E2eBinary, AnEmptyPassphraseIsRefusedBeforeTheStoreAndARepeatedSettingIsNamed) {
    TempDir profile;
    // Only white space, or a text that shows nothing, is as empty: also the
    // Hangul fillers, the blank braille pattern, a mark on nothing, variation
    // selectors, controls and NUL (which a settings file can hold).
    for (const char* blank :
         {R"("")", R"("   ")", R"(" \t\r\n ")", R"("\u00a0")", R"("\u3000")", R"("\u200b")",
          R"(" \u00a0\u3000\u200b\u2060\ufeff ")", R"("\u3164")", R"("\u115f")", R"("\uffa0")", R"("\u2800")",
          R"("\u034f")", R"("\ufe0f")", R"("\udb40\udd00")", R"("\u0001")", R"("\u007f")", R"("\u009f")", R"("\u0000")",
          R"("\u3164\u0000\u2800\u034f\ufe0f\udb40\udd00\u0001\u009f ")"}) {
        profile.write("settings.json", std::string(R"({"save_passphrase":)") + blank + R"(,"sntp_port":123})");
        const auto r = run_game({"--headless", "--frames", "5", "--profile", profile.path().string()});
        EXPECT_EQ(r.exit_code, 2) << blank;
        EXPECT_NE(r.err.find("'save_passphrase' is empty"), std::string::npos) << blank << r.err;
        // All rounds share this profile, so a store made by one of them would still be there to
        // fail the rounds after it.
        EXPECT_FALSE(std::filesystem::exists(profile.path() / "prefs.sqlite")) << blank;
    }
    {
        // The settings file is emptied to an object without a passphrase, so the refusal can come
        // only from the environment variable. The variable is set until the end of this block.
        e2e::ScopedEnv env({{"IDLE_SHOOTER_SAVE_PASSPHRASE", ""}});
        profile.write("settings.json", "{}");
        const auto from_env = run_game({"--headless", "--frames", "5", "--profile", profile.path().string()});
        EXPECT_EQ(from_env.exit_code, 2) << from_env.err;
    }
    {
        // Bytes that are no UTF-8 are refused too, and the message shows none of them.
        e2e::ScopedEnv env({{"IDLE_SHOOTER_SAVE_PASSPHRASE",
                             "S\xe9"
                             "CRET\xff"}});
        // The literal above is split after \xe9 because the C that follows is a hex digit and
        // would be read as part of the escape.
        const auto broken = run_game({"--headless", "--frames", "5", "--profile", profile.path().string()});
        EXPECT_EQ(broken.exit_code, 2) << broken.err;
        EXPECT_NE(broken.err.find("'save_passphrase' is not valid UTF-8"), std::string::npos) << broken.err;
        // CRET is the readable part of the value, so finding it would mean that the message
        // repeats the passphrase.
        EXPECT_EQ(broken.err.find("CRET"), std::string::npos) << broken.err;
    }
    EXPECT_FALSE(std::filesystem::exists(profile.path() / "prefs.sqlite"));

    profile.write("settings.json", R"({"sntp_port":123,"sntp_port":124})");
    const auto twice = run_game({"--headless", "--frames", "5", "--profile", profile.path().string()});
    // A repeated key is reported but does not stop the start, unlike an empty passphrase.
    EXPECT_EQ(twice.exit_code, 0) << twice.err;
    EXPECT_NE(twice.err.find("'sntp_port' is given more than once"), std::string::npos) << twice.err;

    // A visible character among the fillers is a passphrase (a fresh profile: it reads no save of the default).
    TempDir other;
    other.write("settings.json", R"({"save_passphrase":"\u3164K\u2800\u034f\u0000"})");
    const auto visible = run_game({"--headless", "--frames", "5", "--profile", other.path().string()});
    EXPECT_EQ(visible.exit_code, 0) << visible.err;
    EXPECT_TRUE(std::filesystem::exists(other.path() / "prefs.sqlite"));
}

// A settings file that exists and does not read whole would drop the chosen
// passphrase, shelve the save and start a new game: the run refuses to
// start (status 2, one line naming the file and what is wrong), and neither
// the store nor the save is touched. Mended, the file reads the same save.
TEST(E2eBinary, ASettingsFileThatCannotBeReadStopsTheStartAndKeepsTheSave) {
    TempDir profile;
    const std::string good = R"({"save_passphrase":"MY OWN PASS","sntp_port":123})";
    profile.write("settings.json", good);
    const auto first = e2e::run_script(profile, "frames 60\ndump-save\n");
    ASSERT_EQ(first.exit_code, 0) << first.err;
    const auto store = profile.path() / "prefs.sqlite";
    // The whole store is kept as bytes, so that any write by a refused run shows later, even one
    // that leaves the save's meaning the same.
    const std::string stored = read_bytes(store);
    ASSERT_FALSE(stored.empty());
    // The names are sorted because a directory iterator gives them in no fixed order. Only names
    // count, so settings.json as a folder still gives the same list.
    const auto listing = [&] {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(profile.path()))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    };
    const auto files = listing();
    const std::string settings = (profile.path() / "settings.json").string();
    // An empty text marks the folder case. The oversized text is valid JSON followed by 1 MiB of
    // spaces, so its size is the only reason to refuse it.
    const struct {
        const char* kind;
        std::string text;
        std::string why;
    } cases[] = {
        {"unreadable bytes", "{\"save_passphrase\":\"MY OWN \xff PASS\"}", ": malformed JSON"},
        {"over the size cap", "{\"save_passphrase\":\"MY OWN PASS\"}" + std::string(1024 * 1024, ' '), "too large"},
        {"no JSON", "save_passphrase = MY OWN PASS", ": malformed JSON"},
        {"no object", R"(["MY OWN PASS"])", " is not a JSON object"},
        {"a trailing comma", R"({"save_passphrase":"MY OWN PASS",})", ": malformed JSON"},
        {"one bad value among good ones", R"({"save_passphrase":"MY OWN PASS","language":null,"sntp_port":123})",
         ": 'language' is not a string, number or boolean"},
        {"a folder", "", ": cannot read"},
    };
    for (const auto& c : cases) {
        // remove_all clears the path whether it holds a file or a folder. After the loop it also
        // removes the folder of the last case, which would otherwise block writing the good file
        // back.
        std::filesystem::remove_all(settings);
        if (c.text.empty()) {
            std::filesystem::create_directory(settings);
        } else {
            profile.write("settings.json", c.text);
        }
        const auto r = run_game({"--headless", "--frames", "30", "--profile", profile.path().string()});
        EXPECT_EQ(r.exit_code, 2) << c.kind << r.err;
        EXPECT_NE(r.err.find("idle_shooter: settings file " + settings), std::string::npos) << c.kind << r.err;
        EXPECT_NE(r.err.find(c.why), std::string::npos) << c.kind << r.err;
        // Exactly one newline means that one line was printed, with no follow-up errors from later
        // start-up steps.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.kind << r.err;
        EXPECT_EQ(r.err.find("MY OWN"), std::string::npos) << c.kind << r.err;  // the secret is not shown
        EXPECT_EQ(read_bytes(store), stored) << c.kind;
        EXPECT_EQ(listing(), files) << c.kind;
    }
    std::filesystem::remove_all(settings);
    profile.write("settings.json", good);
    const auto mended = e2e::run_script(profile, "frames 5\ndump-save\n");
    ASSERT_EQ(mended.exit_code, 0) << mended.err;
    EXPECT_EQ(mended.err.find("cannot be read"), std::string::npos) << mended.err;
    // The same save played on, not a new game's.
    const double played = e2e::dumped_json(first.out)["Infor_Total_Playtime"].get<double>();
    // The first run's 60 frames make about one second, while the mended run's 5 frames make about
    // 0.08. A new game could therefore not exceed the first total; only the old save played on
    // can.
    EXPECT_GT(played, 0.5);
    EXPECT_GT(e2e::dumped_json(mended.out)["Infor_Total_Playtime"].get<double>(), played);
}

TEST(E2eBinary, HelpListsTheOptionsAndScriptCommands) {
    const auto r = run_game({"--help"});
    EXPECT_EQ(r.exit_code, 0);
    for (const char* word : {"--headless",
                             "--frames N",
                             "--seconds S",
                             "--dt SECONDS",
                             "--seed N",
                             "--profile DIR",
                             "--content DIR",
                             "--scene NAME",
                             "--script FILE",
                             "--version",
                             "--debug",
                             "wait SECONDS",
                             "press NODE/PATH",
                             "pref set|get",
                             "gate",
                             "send NODE/PATH MESSAGE",
                             "dump-save",
                             "table NAME [ID]",
                             "restore-backup",
                             "wallet",
                             "screenshot FILE",
                             "key NAME",
                             "tree [NODE/PATH]"}) {
        EXPECT_NE(r.out.find(word), std::string::npos) << word;
    }
    const auto v = run_game({"--version"});
    // rfind from position 0 matches only at the very start, so this tests a prefix and leaves the
    // version number open.
    EXPECT_EQ(v.out.rfind("idle_shooter ", 0), 0u);
}

TEST(E2eBinary, WithoutHeadlessItSaysSoAndStillRuns) {
    TempDir profile;
    const auto r = run_game({"--frames", "3", "--profile", profile.path().string()});
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_NE(r.out.find("No window: running headless."), std::string::npos);
}

TEST(E2eBinary, MissingContentFolderFailsBeforeTheProfileIsTouched) {
    TempDir profile;
    // The profile is a subfolder that does not exist yet, so its absence afterwards shows that the
    // content folder is checked before the profile is made.
    const auto r = run_game({"--headless", "--frames", "5", "--profile", (profile.path() / "p").string(), "--content",
                             (profile.path() / "no_content").string()});
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.err.find("no content folder at"), std::string::npos) << r.err;
    EXPECT_FALSE(std::filesystem::exists(profile.path() / "p"));
}

TEST(E2eBinary, CorruptOrLockedPreferenceStoreIsRefusedAndLeftAsItWas) {
    TempDir profile;
    const auto first =
        run_game({"--headless", "--profile", profile.path().string(), "--script", "-"}, "pref set Tutorial 1\n");
    ASSERT_EQ(first.exit_code, 0) << first.err;
    const auto db = profile.path() / "prefs.sqlite";
    const std::string saved = read_bytes(db);

    // Another running copy holds the profile.
    const int fd = ::open((db.string() + ".lock").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
    const auto locked = run_game({"--headless", "--frames", "5", "--profile", profile.path().string()});
    ::close(fd);
    EXPECT_EQ(locked.exit_code, 1);
    EXPECT_NE(locked.err.find("in use by another running copy"), std::string::npos) << locked.err;
    EXPECT_EQ(read_bytes(db), saved);

    std::string garbage(4096, '\0');
    // The bytes follow a fixed pattern, 17, 148, 23 and so on (279 wraps to 23), so every run of
    // the test writes the same ones. The first is not the "S" that opens an SQLite file's header,
    // so this cannot be taken for a database.
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<char>(i * 131 + 17);
    profile.write("prefs.sqlite", garbage);
    const auto corrupt = run_game({"--headless", "--frames", "5", "--profile", profile.path().string()});
    EXPECT_EQ(corrupt.exit_code, 1);
    EXPECT_NE(corrupt.err.find("cannot open the preference store"), std::string::npos) << corrupt.err;
    // The refused file must stay byte for byte as it was, neither repaired nor replaced by a new
    // store.
    EXPECT_EQ(read_bytes(db), garbage);
}

TEST(E2eBinary, FrameTimeAndSecondsLimitShapeTheRun) {
    TempDir profile;
    // 0.1 s frames: the button's half-second wait ends at frame 5; the run stops
    // after 2 s of frame time although the script would wait longer.
    const auto r = run_game({"--headless", "--scene", "Test_Buttons", "--dt", "0.1", "--seconds", "2", "--profile",
                             profile.path().string(), "--script", "-"},
                            "press Canvas/ButtonA\nframes 1000\nlog never\n");
    // Reaching the time limit is a normal end even with the script unfinished: 2 s is 20 frames of
    // 0.1 s, and the script asks for 1000.
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out.rfind("ButtonA pressed 1 at frame 0\nButtonA done at frame 5 roll ", 0), 0u) << r.out;
    EXPECT_EQ(r.out.find("never"), std::string::npos);
}

TEST(E2eBinary, KeyCommandDeliversKeysAsTheWindowDoes) {
    TempDir profile;
    const auto r = e2e::run_script(profile,
                                   "key Escape\n"
                                   "key a\n"
                                   "key Left\n"
                                   "key F12\n"
                                   "key F11\n",
                                   {"--scene", "Test_Buttons"});
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // The whole output is compared, so a key delivered twice, out of order or not at all fails.
    // Escape arrives as "back" and not as a key going down and up.
    EXPECT_EQ(r.out,
              "Keys: back\n"
              "Keys: A down and up\n"
              "Keys: Left down and up\n"
              "Keys: F12 down and up\n"
              "Keys: F11 down and up\n");
    // F12 is the window's screenshot key: without a window it still writes one.
    int shots = 0;
    for (const auto& e : std::filesystem::directory_iterator(profile.path())) {
        const std::string name = e.path().filename().string();
        if (name.rfind("screenshot_", 0) == 0) {
            ++shots;
            EXPECT_GT(e2e::png_data_size(e.path()), 0u) << name;
        }
    }
    // Exactly one picture: F12 writes it, and the other keys, F11 included, write none.
    EXPECT_EQ(shots, 1);
    EXPECT_NE(r.err.find("F11: no window"), std::string::npos) << r.err;

    // An unknown key name ends the run with status 1, like other bad script lines, while F11
    // without a window is only reported.
    const auto bad = e2e::run_script(profile, "key Enter\n", {"--scene", "Test_Buttons"});
    EXPECT_EQ(bad.exit_code, 1);
    EXPECT_NE(bad.err.find("key: unknown key 'Enter'"), std::string::npos) << bad.err;
}
