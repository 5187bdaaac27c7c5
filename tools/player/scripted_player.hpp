#pragma once
// A scripted player for balance measures: a new game played in-process
// through the game's own interface, as an attentive new player would play
// it. It presses the lobby's buttons by node path (a button that is hidden or
// disabled is not pressed, as a player could not press it), reads what the
// header and the save show, and decides from that alone:
//
//   - taps the field until the first level, then switches auto fire on in
//     the options (the option is there from the start);
//   - closes the popups it did not open (level-up, rewards, notices);
//   - every few seconds does one round of shopping: stat points on base
//     damage, the next lure level or the next lure, mercenaries, drones,
//     skills, the gold ability; equips the best weapon it owns (judged at
//     the upgrade its stones reach), upgrades it with the stones it holds
//     and breaks the spares that even at their cap fall short of it; claims
//     the guide quest, the quests, the gifts and the check-in;
//   - enters each battle mode when it unlocks and the header shows a ticket
//     for it (a refused entry closes the menu), hunting again whenever its
//     last hunting battle is six minutes old and the other modes in turn,
//     and after a battle spends two minutes in the lobby before the next
//     (levels come there); a lost battle is retried once
//     after a round of shopping, then the player moves on and comes back
//     when its power has grown by a fifth or five minutes have passed.
//
// Three other kinds of player play through the same presses:
//
//   - cheap: its stat points as the attentive player, then one gold press a
//     round rather than all it can pay, tried from the cheapest kinds up
//     (the gold ability, a skill, a lure level or the next lure, a
//     mercenary, a drone), and every mode in turn as it unlocks, hunting
//     no sooner than the others;
//   - tapper: auto fire, every stat point on attack, gold only on the lure;
//     never opens the weapons, the skills or the quests;
//   - rusher: spends as the cheap player does and plays hunting next after
//     a minute in the lobby (the other modes once, when they unlock); a
//     stage it lost it enters again at a new level or five minutes on.
//
// Everything runs on the world's fixed headless step, so a seed gives the
// same hour every time.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/hook.hpp"

namespace eng {
class World;
class Node;
class FontLibrary;
class Audio;
}  // namespace eng
namespace plat {
class PrefStore;
}
struct GameData;

namespace player {

inline constexpr int kModes = 5;  // hunting, boss raid, base defence, event, adventure

// The rusher after a battle: this long in the lobby before the next, and a
// stage it lost is entered again at a new level or this long after the loss.
inline constexpr double kRusherLobbyMinutes = 1.0;
inline constexpr double kRusherComeBackMinutes = 5.0;

enum class Strategy { attentive, cheap, tapper, rusher };
inline constexpr Strategy kStrategies[] = {Strategy::attentive, Strategy::cheap, Strategy::tapper, Strategy::rusher};
const char* strategy_name(Strategy s);
// The strategy of that name; false when there is none.
bool strategy_from_name(const std::string& name, Strategy& out);

// One battle as the player saw it end.
struct Battle {
    double minute = 0;  // game time when the battle ended
    int mode = 0;
    int stage = 0;
    bool won = false;
    int level = 0;
    double power = 0;
    int fence_left = 0;                // the fence's HP left, in tenths of its full HP
    int score = 0;                     // this attempt: base defence kills, event targets broken
    double gold = 0;                   // what the battle paid (its result's gold, doubled when it was)
    double lobby_gold_per_minute = 0;  // the lobby's income a minute there, over the ten minutes before it
    double minutes = 0;                // its length, from the entry to the lobby again
};

// The state once a minute.
struct Row {
    int minute = 0;
    int level = 0;
    double power = 0;
    double gold = 0;
    int gems = 0;
    std::array<int, kModes> best{};  // best hunting and raid stage, defence score, event 1 clears, adventure rank
    std::string bought;              // what was bought, claimed or won in that minute
    int won = 0, lost = 0;           // battles so far
};

// Something bought, claimed or won, with its game time.
struct Deed {
    double minute = 0;
    std::string what;
};

// The game as the binary runs it headless, in this process: a new profile,
// the preference store with its writer, every scene and manager.
class Session {
public:
    // The shipped tables unless `content` names another folder of them.
    Session(std::uint64_t seed, std::filesystem::path profile, std::filesystem::path content = {});
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    eng::World& world() { return *world_; }
    void step();  // one headless frame
    double minutes() const { return double(frames_) / 3600.0; }
    // The game's clock: a fixed start plus the frames played, in Unix
    // milliseconds. The timers, gifts and check-in read it instead of the
    // machine's clock, so a seed plays the same hour however fast it runs.
    std::int64_t clock_ms() const;
    GameData* record() const;  // the keeper's live record
    void finish();             // the run's last save, waited for

private:
    std::filesystem::path profile_;
    std::unique_ptr<eng::FontLibrary> fonts_;
    std::unique_ptr<plat::PrefStore> prefs_;
    std::unique_ptr<eng::World> world_;
    std::unique_ptr<eng::Audio> audio_;
    long long frames_ = 0;
    eng::HookHandles clock_hooks_;
};

class ScriptedPlayer {
public:
    explicit ScriptedPlayer(Session& session, Strategy strategy = Strategy::attentive);

    // Plays until `stop` says so (asked once a frame) or `max_minutes` of
    // game time have passed since the session started.
    void play(double max_minutes, const std::function<bool()>& stop = {});

    // Plays the next stage of the mode from the lobby now (the battle menu
    // must be open to the player); false when it could not be entered.
    bool play_battle(int mode);

    // Whether battles start by themselves during play (default on).
    void set_battles(bool on) { battles_ = on; }

    const std::vector<Row>& rows() const { return rows_; }
    const std::vector<Battle>& battles() const { return battle_log_; }
    const std::vector<Deed>& deeds() const { return deeds_; }
    // Level and minute at which each battle mode's menu first showed.
    const std::array<double, kModes>& unlocked_at() const { return unlocked_at_; }

    // Best results from the save: hunting and raid stage, defence score,
    // event 1 clears, adventure ranks cleared.
    std::array<int, kModes> best() const;
    int level() const;
    double power() const;

private:
    void frame();
    void lobby_turn();
    void shopping_round();
    bool close_popups();
    void spend_stat_points();
    void hero_upgrades();
    void base_upgrades();
    void weapons();
    void claims();
    void maybe_battle();
    int next_stage(int mode) const;
    int tickets(int mode) const;  // the mode's tickets as the lobby's header shows them
    bool run_battle(int mode, int stage);

    // The interface.
    bool press(const std::string& path);        // true when pressed
    bool shown(const std::string& path) const;  // active and shown
    int press_each(const std::string& under, const std::string& suffix, int limit = 1 << 30);
    bool open_menu(int bottom);
    void close_menu(int bottom);
    void tab(const std::string& path);
    void frames(int n);
    void note(const std::string& what);

    bool spends_once() const { return strategy_ == Strategy::cheap || strategy_ == Strategy::rusher; }
    double lobby_income() const;

    Session& s_;
    Strategy strategy_;
    bool battles_ = true;
    bool spent_this_round_ = false;  // the cheap and the rusher buy one thing a round
    // Gold taken in the lobby (not from battles) and frames spent there, by
    // minute, for the lobby's income a minute spent in it.
    std::vector<double> lobby_gold_;
    std::vector<long long> lobby_frames_;
    double lobby_gold_total_ = 0;
    long long lobby_frames_total_ = 0;
    double last_gold_ = 0;
    bool auto_on_ = false;
    long long frame_ = 0;
    long long next_shopping_ = 0;
    std::vector<Row> rows_;
    std::vector<Battle> battle_log_;
    std::vector<Deed> deeds_;
    std::string minute_deeds_;
    int next_row_minute_ = 0;
    int won_ = 0, lost_ = 0;
    std::array<double, kModes> unlocked_at_{-1, -1, -1, -1, -1};
    // Per mode: the stage that was lost, how often, and the power at the last loss.
    std::array<int, kModes> lost_stage_{};
    std::array<int, kModes> losses_{};
    std::array<double, kModes> lost_power_{};
    std::array<int, kModes> lost_level_{};
    std::array<double, kModes> last_try_minute_{-1, -1, -1, -1, -1};  // -1: never tried
};

}  // namespace player
