// Plays a new game for an hour of game time with the scripted player, once
// per seed, and prints the timeline as plain lines that
// tools/first_hour.py turns into the table and the picture:
//
//   seed S STRATEGY
//   unlock HUNT RAID DEFENCE EVENT ADV      (the levels the modes open at)
//   row MINUTE LEVEL POWER GOLD GEMS HUNT RAID DEFENCE EVENT ADV WON LOST | DEEDS
//   battle MINUTE MODE STAGE WON LEVEL POWER FENCE SCORE GOLD LOBBY_GOLD_A_MINUTE LENGTH
//   deed MINUTE TEXT
//
// Usage: first_hour [--minutes M] [--content DIR] [--strategy NAME|all] SEED...
// (the strategies: attentive, the default, cheap, tapper, rusher; all plays
// each of them on every seed).

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/log.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleEnv.hpp"
#include "rules/RuleSettings.hpp"
#include "tools/player/scripted_player.hpp"

int main(int argc, char** argv) {
    double minutes = 60;
    std::filesystem::path content;
    std::vector<unsigned long long> seeds;
    std::vector<player::Strategy> strategies;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--minutes" && i + 1 < argc) {
            minutes = std::atof(argv[++i]);
        } else if (a == "--content" && i + 1 < argc) {
            content = argv[++i];
        } else if (a == "--strategy" && i + 1 < argc) {
            const std::string name = argv[++i];
            player::Strategy s{};
            if (name == "all") {
                strategies.assign(std::begin(player::kStrategies), std::end(player::kStrategies));
            } else if (player::strategy_from_name(name, s)) {
                strategies.push_back(s);
            } else {
                std::cerr << "first_hour: no strategy \"" << name << "\"\n";
                return 2;
            }
        } else if (!a.empty() && a.find_first_not_of("0123456789") == std::string::npos) {
            seeds.push_back(std::stoull(a));
        } else {
            std::cerr << "usage: first_hour [--minutes M] [--content DIR] [--strategy NAME|all] SEED...\n";
            return 2;
        }
    }
    if (seeds.empty()) seeds = {1, 2, 3};
    if (strategies.empty()) strategies = {player::Strategy::attentive};
    eng::set_log_sink([](eng::LogLevel, std::string_view) {});  // the game's log is not the timeline
    for (const player::Strategy strategy : strategies)
        for (unsigned long long seed : seeds) {
            const auto dir = std::filesystem::temp_directory_path() /
                             ("first_hour_" + std::to_string(seed) + "_" + std::to_string(::getpid()));
            player::Session session(seed, dir, content);
            player::ScriptedPlayer p(session, strategy);
            p.play(minutes);
            std::cout << "seed " << seed << " " << player::strategy_name(strategy) << "\n";
            if (const DataBaseScript* book = DataBaseScript::instance) {
                const UnlockLevels& u = book->env().unlock_levels();
                std::printf("unlock %d %d %d %d %d\n", u.LV_HUNTING_BTN, u.LV_HUNTING_2_TAP_BOSS,
                            u.LV_HUNTING_3_TAP_BASEDEFENSE, u.LV_HUNTING_4_TAP_EVENT, u.LV_HUNTING_5_TAP_RANKUP);
            }
            for (const player::Row& r : p.rows()) {
                std::printf("row %d %d %.0f %.0f %d %d %d %d %d %d %d %d | %s\n", r.minute, r.level, r.power, r.gold,
                            r.gems, r.best[0], r.best[1], r.best[2], r.best[3], r.best[4], r.won, r.lost,
                            r.bought.c_str());
            }
            for (const player::Battle& b : p.battles()) {
                std::printf("battle %.2f %d %d %d %d %.0f %d %d %.0f %.0f %.2f\n", b.minute, b.mode, b.stage,
                            b.won ? 1 : 0, b.level, b.power, b.fence_left, b.score, b.gold, b.lobby_gold_per_minute,
                            b.minutes);
            }
            for (const player::Deed& d : p.deeds()) std::printf("deed %.2f %s\n", d.minute, d.what.c_str());
            std::fflush(stdout);
            session.finish();
        }
    return 0;
}
