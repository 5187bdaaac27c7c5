#pragma once
// The game-services platform (sign-in, leaderboards, achievements, one
// cloud saved-game slot) and its local stand-in. Answers arrive later, on
// the owner's thread, from poll() (called once per frame), as a real
// platform's would.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plat {

struct SavedGameSlot {
    std::string name;
    bool open = false;
    int64_t modified_unix = 0;  // last modification, Unix seconds (0: never written)
};

struct LeaderboardEntry {
    int64_t score = 0;
    int rank = 0;
};

class GameServices {
public:
    using SlotDone = std::function<void(SavedGameSlot slot, std::string error)>;
    using ReadDone = std::function<void(SavedGameSlot slot, std::string bytes, std::string error)>;
    using ScoreDone = std::function<void(std::string board, std::optional<LeaderboardEntry> entry)>;
    using AchievementsDone = std::function<void(std::vector<std::string> unlocked)>;

    virtual ~GameServices() = default;

    virtual bool is_signed_in() const = 0;
    virtual void sign_in(std::function<void(bool ok)> done = {}) = 0;
    virtual std::string user_name() const = 0;
    virtual void sign_out() = 0;
    virtual void show_leaderboards(const std::string& board = {}) = 0;
    virtual void show_achievements() = 0;
    virtual void report_score(const std::string& board, int64_t score) = 0;
    virtual void unlock_achievement(const std::string& name) = 0;
    virtual void load_local_score(const std::string& board, ScoreDone done) = 0;
    // The achievements the signed-in player has unlocked (none while signed out).
    virtual void load_achievements(AchievementsDone done) = 0;
    virtual void open_saved_game(const std::string& name, SlotDone done) = 0;
    virtual void write_saved_game(const SavedGameSlot& slot, std::string bytes, SlotDone done) = 0;
    virtual void read_saved_game(const SavedGameSlot& slot, ReadDone done) = 0;
    // What write_saved_game does to the slot, as a call that may run on
    // another thread (a save writer's) and answers at once: true with the
    // slot's new modification time, or false with `error`. Empty when this
    // platform writes only through write_saved_game, or the slot cannot be
    // written now (signed out, not open).
    using SlotWriter = std::function<bool(const std::string& bytes, int64_t& modified_unix, std::string& error)>;
    virtual SlotWriter saved_game_writer(const SavedGameSlot& slot) {
        (void)slot;
        return {};
    }

    // Delivers the answers queued before this call; returns how many ran.
    virtual int poll() = 0;
};

// Local stand-in: leaderboards and achievements in the profile
// (game_services.json), the cloud slots in a folder shared by all profiles,
// so another profile can load what this one saved.
class LocalGameServices : public GameServices {
public:
    struct Options {
        std::filesystem::path profile_dir;  // leaderboards and achievements
        std::filesystem::path shared_dir;   // cloud slots
        std::string player_name = "Player";
        bool sign_in_fails = false;
        std::function<int64_t()> now_unix;  // default: the system clock
    };

    // Largest slot accepted (a save is tens of kilobytes).
    static constexpr std::size_t kMaxSlotBytes = 8u * 1024u * 1024u;

    explicit LocalGameServices(Options options);

    bool is_signed_in() const override { return signed_in_; }
    void sign_in(std::function<void(bool ok)> done = {}) override;
    std::string user_name() const override { return signed_in_ ? options_.player_name : std::string(); }
    void sign_out() override { signed_in_ = false; }
    void show_leaderboards(const std::string& board = {}) override;
    void show_achievements() override;
    void report_score(const std::string& board, int64_t score) override;
    void unlock_achievement(const std::string& name) override;
    void load_local_score(const std::string& board, ScoreDone done) override;
    void load_achievements(AchievementsDone done) override;
    void open_saved_game(const std::string& name, SlotDone done) override;
    void write_saved_game(const SavedGameSlot& slot, std::string bytes, SlotDone done) override;
    void read_saved_game(const SavedGameSlot& slot, ReadDone done) override;
    SlotWriter saved_game_writer(const SavedGameSlot& slot) override;
    int poll() override;

    // Best score of a board and whether an achievement is unlocked (as stored).
    std::optional<int64_t> best_score(const std::string& board) const;
    bool is_unlocked(const std::string& name) const;

    // A slot name is letters, digits, '_' and '-' (1..64): it becomes a file name.
    static bool valid_slot_name(const std::string& name);

private:
    int64_t now() const;
    std::filesystem::path slot_file(const std::string& name) const;
    void save_local_state() const;
    void load_local_state();

    Options options_;
    bool signed_in_ = false;
    std::deque<std::function<void()>> queue_;
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace plat
