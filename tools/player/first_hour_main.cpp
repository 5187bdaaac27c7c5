// Plays a new game for an hour of game time with the scripted player, once
// per seed, and prints the timeline as plain lines that
// tools/first_hour.py turns into the table and the picture:
//
//   seed S STRATEGY
//   unlock HUNT RAID DEFENCE EVENT ADV      (the levels the modes open at)
//   defence LO HI LO HI ...                 (base defence's zombies by block of 20 spawns)
//   row MINUTE LEVEL POWER GOLD GEMS HUNT RAID DEFENCE EVENT ADV WON LOST | DEEDS
//   battle MINUTE MODE STAGE WON LEVEL POWER FENCE SCORE GOLD LOBBY_GOLD_A_MINUTE LENGTH
//   deed MINUTE TEXT
//
// Usage: first_hour [--help] [--minutes M] [--content DIR] [--strategy NAME|all] SEED...
// (the strategies: attentive, the default, cheap, tapper, rusher; all plays
// each of them on every seed). --help prints the usage and exits 0. A bad
// argument, or a TMPDIR that names no folder (unset or empty means /tmp),
// exits 2 with its message. The
// profiles live in one temporary folder (tools/player/temp_profiles.hpp),
// removed at the end, on SIGINT, SIGTERM and SIGHUP (the run then stops at
// its next frame and dies of the signal), and at the next start after a kill.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "modes/Mission_Manager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleEnv.hpp"
#include "rules/RuleSettings.hpp"
#include "tools/player/first_hour_args.hpp"
#include "tools/player/scripted_player.hpp"
#include "tools/player/temp_profiles.hpp"

namespace {

volatile std::sig_atomic_t g_signal = 0;

extern "C" void on_signal(int sig) { g_signal = sig; }

bool stopped() { return g_signal != 0; }

void print_run(std::uint64_t seed, player::Strategy strategy, const player::ScriptedPlayer& p) {
    std::cout << "seed " << seed << " " << player::strategy_name(strategy) << "\n";
    if (const DataBaseScript* book = DataBaseScript::instance) {
        const UnlockLevels& u = book->env().unlock_levels();
        std::printf("unlock %d %d %d %d %d\n", u.LV_HUNTING_BTN, u.LV_HUNTING_2_TAP_BOSS,
                    u.LV_HUNTING_3_TAP_BASEDEFENSE, u.LV_HUNTING_4_TAP_EVENT, u.LV_HUNTING_5_TAP_RANKUP);
    }
    // The rule book's defence ladder, block by block to its last row (from spawn 161).
    std::printf("defence");
    for (int block = 0; block < 9; ++block) {
        const Mission_Manager::Ladder_Row row = Mission_Manager::Defence_Ladder(block * 20 + 1);
        std::printf(" %d %d", row.lo, row.hi);
    }
    std::printf("\n");
    for (const player::Row& r : p.rows()) {
        std::printf("row %d %d %.0f %.0f %d %d %d %d %d %d %d %d | %s\n", r.minute, r.level, r.power, r.gold, r.gems,
                    r.best[0], r.best[1], r.best[2], r.best[3], r.best[4], r.won, r.lost, r.bought.c_str());
    }
    for (const player::Battle& b : p.battles()) {
        std::printf("battle %.2f %d %d %d %d %.0f %d %d %.0f %.0f %.2f\n", b.minute, b.mode, b.stage, b.won ? 1 : 0,
                    b.level, b.power, b.fence_left, b.score, b.gold, b.lobby_gold_per_minute, b.minutes);
    }
    for (const player::Deed& d : p.deeds()) std::printf("deed %.2f %s\n", d.minute, d.what.c_str());
    std::fflush(stdout);
}

int play_all(const player::First_Hour_Args& args, const player::Temp_Profiles& profiles) {
    for (const player::Strategy strategy : args.strategies)
        for (const std::uint64_t seed : args.seeds) {
            if (stopped()) return 1;
            player::Session session(
                seed, profiles.profile(std::string(player::strategy_name(strategy)) + "_" + std::to_string(seed)),
                args.content);
            player::ScriptedPlayer p(session, strategy);
            p.play(args.minutes, stopped);
            if (stopped()) return 1;
            print_run(seed, strategy, p);
            session.finish();
        }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    player::First_Hour_Args args;
    std::string error;
    if (!player::parse_first_hour_args(std::vector<std::string>(argv + 1, argv + argc), args, error)) {
        std::cerr << "first_hour: " << error << "\n" << player::kFirstHourUsage << "\n";
        return 2;
    }
    if (args.help) {
        std::cout << player::kFirstHourUsage << "\n";
        return 0;
    }
    std::filesystem::path temp;
    if (!player::temp_folder(std::getenv("TMPDIR"), temp, error)) {
        std::cerr << "first_hour: " << error << "\n";
        return 2;
    }
    for (const int sig : {SIGINT, SIGTERM, SIGHUP}) std::signal(sig, on_signal);
    eng::set_log_sink([](eng::LogLevel, std::string_view) {});  // the game's log is not the timeline
    int status = 0;
    {
        const player::Temp_Profiles profiles(temp);
        if (!profiles.ok()) {
            std::cerr << "first_hour: " << profiles.error() << "\n";
            return 1;
        }
        try {
            status = play_all(args, profiles);
        } catch (const std::exception& e) {
            std::cerr << "first_hour: " << e.what() << "\n";
            status = 1;
        }
    }  // the profiles are gone here
    if (const int sig = g_signal; sig != 0) {
        std::signal(sig, SIG_DFL);
        std::raise(sig);
    }
    return status;
}
