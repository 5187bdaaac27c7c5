// A kill's drops lie on the lobby's field until they collect themselves
// (gold after 1 s, a material after 10 s). A run that ends cleanly one frame
// after a kill keeps what the same run keeps when it goes on, the hero no
// longer firing, for twelve seconds more, whichever way it ends.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "run_binary.hpp"

namespace {

const std::vector<std::string> kLobby = {"--dt", "0.1", "--scene", "GamePlay"};

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The frame of the last kill in the first `frames` of a new game with auto
// fire on, from a `wallet` line after every frame (0: none).
int last_kill_frame(int frames) {
    e2e::TempDir profile;
    std::string script = "pref set autooff 1\n";
    for (int i = 0; i < frames; ++i) script += "frames 1\nwallet\n";
    const auto r = e2e::run_script(profile, script, kLobby);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    std::istringstream lines(r.out);
    int frame = 0, last = 0;
    double kills = 0;
    for (std::string l; std::getline(lines, l);) {
        const auto at = l.find(" kills ");
        if (!l.starts_with("wallet gold ") || at == std::string::npos) continue;
        ++frame;
        const double k = std::stod(l.substr(at + 7));
        if (k > kills) last = frame;
        kills = k;
    }
    return last;
}

// What a kill's drops go into, as the next run reads the save.
struct Kept {
    double gold = 0, kills = 0;
    int gem = 0;
    plat::Json materials, weapons;
    bool operator==(const Kept&) const = default;
};

Kept kept(const e2e::TempDir& profile) {
    const plat::Json s = e2e::dumped_json(e2e::run_script(profile, "dump-save\n").out);
    if (!s.is_object()) return {};
    return {s["Gold_New"].get<double>(), s["Infor_KillMonster"].get<double>(), s["gem"].get<int>(), s["Item_Material"],
            s["Weapon_Inven"]};
}

std::string describe(const Kept& k) {
    return "gold " + std::to_string(k.gold) + " kills " + std::to_string(k.kills) + " gem " + std::to_string(k.gem) +
           " materials " + k.materials.dump() + " weapons " + k.weapons.dump();
}

TEST(E2ePickupsAtEnd, ACleanEndOneFrameAfterAKillKeepsWhatTheFieldHolds) {
    const int kill = last_kill_frame(300);
    ASSERT_GT(kill, 0) << "no kill in 30 s";
    const int end = kill + 1;
    // Up to the kill, then the hero stops firing: nothing more is earned.
    const std::string to_kill = "pref set autooff 1\nframes " + std::to_string(kill) + "\npref set autooff 0\n";

    e2e::TempDir reference;
    ASSERT_EQ(e2e::run_script(reference, to_kill + "wait 12\n", kLobby).exit_code, 0);
    const Kept want = kept(reference);
    ASSERT_GT(want.kills, 0);

    // A signal, a closed window and these all leave the frame loop at its
    // top and end through the same last save; a headless run cannot be held
    // at one frame for a signal to come there, so the signals are not here.
    struct End {
        const char* how;
        std::vector<std::string> args;
        std::string script;
    };
    const std::vector<End> ends = {
        {"the script's end", kLobby, to_kill + "frames 1\n"},
        {"the script's quit", kLobby, to_kill + "frames 1\nquit\n"},
        {"a frame limit", with(kLobby, {"--frames", std::to_string(end)}), to_kill + "wait 100000\n"},
        {"a time limit", with(kLobby, {"--seconds", std::to_string(end * 0.1)}), to_kill + "wait 100000\n"},
        {"the options' quit", kLobby, to_kill + "frames 1\nsend GameScript_UI toexit\nwait 100000\n"},
    };
    for (const End& e : ends) {
        SCOPED_TRACE(e.how);
        e2e::TempDir profile;
        const auto r = e2e::run_script(profile, e.script, e.args);
        ASSERT_EQ(r.exit_code, 0) << r.err;
        const Kept got = kept(profile);
        EXPECT_EQ(got, want) << "kept " << describe(got) << "\nwant " << describe(want);
    }
}

}  // namespace
