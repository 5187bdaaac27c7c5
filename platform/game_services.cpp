/*
 * Stands in for an online game service with local files: scores and achievements share one JSON
 * file in the profile folder, and each saved game has files in the shared folder. Requests that
 * answer through a callback wait in queue_ until poll() runs them in order, while scores and
 * unlocks are recorded at once. Both kinds depend on signed_in_, which a queued sign_in() sets.
 * saved_game_writer() is the way round the queue, giving a function that can write a slot from
 * another thread.
 */
#include "platform/game_services.hpp"

#include <chrono>
#include <map>
#include <memory>
#include <set>
#include <string_view>

#include "engine/file_atomic.hpp"
#include "engine/log.hpp"
#include "platform/file_io.hpp"
#include "platform/json.hpp"
#include "platform/profile_files.hpp"

namespace plat {
namespace {
// A slot's file in the shared folder, and its modification time beside it.
constexpr std::string_view kSlotEnd = ".slot";
// Added after the slot's own ending, so slot "main" has "main.slot" and "main.slot.json".
constexpr std::string_view kSlotMetaEnd = ".json";
}  // namespace

// The best score of each board and the unlocked names, held in memory as the working copy of the
// profile's JSON file.
struct LocalGameServices::State {
    std::map<std::string, int64_t> scores;
    std::set<std::string> achievements;
};

LocalGameServices::LocalGameServices(Options options)
    : options_(std::move(options)), state_(std::make_shared<State>()) {
    // What a copy of the game killed while writing left beside these files.
    if (!options_.profile_dir.empty())
        eng::remove_orphaned_temporaries(options_.profile_dir,
                                         [](std::string_view name) { return name == kGameServicesFileName; });
    if (!options_.shared_dir.empty())
        eng::remove_orphaned_temporaries(options_.shared_dir, [](std::string_view name) {
            // The endings come off in the reverse of the order they were added: "main.slot.json"
            // and "main.slot" both come down to "main". A name such as "notes.json" has no slot
            // ending and is refused.
            if (name.ends_with(kSlotMetaEnd)) name.remove_suffix(kSlotMetaEnd.size());
            if (!name.ends_with(kSlotEnd)) return false;
            name.remove_suffix(kSlotEnd.size());
            return valid_slot_name(std::string(name));
        });
    load_local_state();
}

// Seconds since the Unix epoch, from the clock in the options when one is set.
int64_t LocalGameServices::now() const {
    if (options_.now_unix) return options_.now_unix();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Slot names become file names, so only 1 to 64 ASCII letters, digits, '_' and '-' pass. Without
// '/' or '.', a name can neither point to another folder nor imitate the file endings.
bool LocalGameServices::valid_slot_name(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// Does not check the name; its callers run valid_slot_name first.
std::filesystem::path LocalGameServices::slot_file(const std::string& name) const {
    return options_.shared_dir / (name + std::string(kSlotEnd));
}

void LocalGameServices::sign_in(std::function<void(bool ok)> done) {
    // signed_in_ changes only when poll() runs this. A score reported before then is dropped, but
    // a slot request queued after the sign-in runs after it and sees the result.
    queue_.push_back([this, done = std::move(done)] {
        signed_in_ = !options_.sign_in_fails;
        if (!signed_in_) eng::log_warn("game services: sign-in failed (configured to fail)");
        if (done) done(signed_in_);
    });
}

void LocalGameServices::show_leaderboards(const std::string& board) {
    eng::log_info("game services: leaderboard screen" + (board.empty() ? std::string() : " " + board));
}

void LocalGameServices::show_achievements() { eng::log_info("game services: achievements screen"); }

void LocalGameServices::report_score(const std::string& board, int64_t score) {
    if (!signed_in_) return;
    // A board's first score is kept whatever its value, even 0 or less. After 100, a 90 changes
    // nothing and a 120 replaces it and is saved.
    auto [it, added] = state_->scores.try_emplace(board, score);
    if (!added && score <= it->second) return;  // nothing new to write (each write is flushed to disk)
    it->second = score;
    save_local_state();
}

void LocalGameServices::unlock_achievement(const std::string& name) {
    if (!signed_in_) return;
    // insert() reports whether the name was new, so unlocking it again costs no write.
    if (state_->achievements.insert(name).second) save_local_state();
}

void LocalGameServices::load_local_score(const std::string& board, ScoreDone done) {
    queue_.push_back([this, board, done = std::move(done)] {
        std::optional<LeaderboardEntry> entry;
        auto it = state_->scores.find(board);
        // The sign-in is tested when the answer is made, not when it was asked for. Without it, or
        // without a score, the entry stays empty.
        if (signed_in_ && it != state_->scores.end()) entry = LeaderboardEntry{it->second, 1};  // the only player
        if (done) done(board, entry);
    });
}

void LocalGameServices::load_achievements(AchievementsDone done) {
    queue_.push_back([this, done = std::move(done)] {
        std::vector<std::string> unlocked;
        // When not signed in the answer is an empty list, the same as for a player with nothing
        // unlocked.
        if (signed_in_) unlocked.assign(state_->achievements.begin(), state_->achievements.end());
        if (done) done(std::move(unlocked));
    });
}

void LocalGameServices::open_saved_game(const std::string& name, SlotDone done) {
    queue_.push_back([this, name, done = std::move(done)] {
        // Starts closed and is marked open only at the end, so the slot handed back with an error
        // is one that reading and writing will refuse.
        SavedGameSlot slot{name, false, 0};
        if (!signed_in_) return done(slot, "not signed in");
        if (!valid_slot_name(name)) return done(slot, "invalid slot name");
        std::error_code ec;
        std::filesystem::create_directories(options_.shared_dir, ec);
        if (ec) return done(slot, "cannot use the shared folder: " + ec.message());
        std::string error;
        // The time is optional: a new slot, or a time file that cannot be read or parsed, still
        // opens, with modified_unix left at 0.
        if (auto meta = read_file_capped(slot_file(name).string() + std::string(kSlotMetaEnd), 4096, error)) {
            if (auto j = json_parse(*meta);
                j && j->is_object() && j->contains("modified") && (*j)["modified"].is_number_integer())
                slot.modified_unix = (*j)["modified"].get<int64_t>();
        }
        slot.open = true;
        done(slot, {});
    });
}

namespace {
// The slot's bytes, then its modification time beside them.
bool write_slot(const std::filesystem::path& file, const std::string& bytes, int64_t now, int64_t& modified,
                std::string& error) {
    // The same limit read_saved_game uses, so what is accepted here can be read back.
    if (bytes.size() > LocalGameServices::kMaxSlotBytes) {
        error = "data too large";
        return false;
    }
    // The bytes go first, so a new time is not recorded for bytes that failed to be written.
    // `modified` changes only after both writes succeed.
    if (!write_file_atomic(file, bytes, error)) return false;
    Json meta = {{"modified", now}};
    if (!write_file_atomic(file.string() + std::string(kSlotMetaEnd), json_dump(meta), error)) return false;
    modified = now;
    return true;
}
}  // namespace

void LocalGameServices::write_saved_game(const SavedGameSlot& slot, std::string bytes, SlotDone done) {
    // The slot and bytes are held by the queued call, so the caller need not keep them until
    // poll().
    queue_.push_back([this, slot, bytes = std::move(bytes), done = std::move(done)]() mutable {
        SavedGameSlot out = slot;
        if (!signed_in_) return done(out, "not signed in");
        if (!slot.open || !valid_slot_name(slot.name)) return done(out, "the slot is not open");
        std::string error;
        if (!write_slot(slot_file(slot.name), bytes, now(), out.modified_unix, error)) return done(out, error);
        done(out, {});
    });
}

GameServices::SlotWriter LocalGameServices::saved_game_writer(const SavedGameSlot& slot) {
    // An empty function means no writer can be had. The sign-in and the slot are tested now, and
    // the returned function does not test them again.
    if (!signed_in_ || !slot.open || !valid_slot_name(slot.name)) return {};
    // Only copies: the writer thread touches nothing of this object.
    return [file = slot_file(slot.name), clock = options_.now_unix](const std::string& bytes, int64_t& modified,
                                                                    std::string& error) {
        // Repeats now() on the copied clock, because calling the method would need this object. A
        // clock set in the options therefore runs on the writer's thread.
        const int64_t t =
            clock
                ? clock()
                : std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                      .count();
        return write_slot(file, bytes, t, modified, error);
    };
}

// A slot never written and one that cannot be read both give empty bytes; only the error text
// tells them apart.
void LocalGameServices::read_saved_game(const SavedGameSlot& slot, ReadDone done) {
    queue_.push_back([this, slot, done = std::move(done)] {
        if (!signed_in_) return done(slot, {}, "not signed in");
        if (!slot.open || !valid_slot_name(slot.name)) return done(slot, {}, "the slot is not open");
        std::filesystem::path p = slot_file(slot.name);
        std::error_code ec;
        if (!std::filesystem::exists(p, ec)) return done(slot, {}, {});  // an empty slot
        std::string error;
        auto bytes = read_file_capped(p, kMaxSlotBytes, error);
        if (!bytes) return done(slot, {}, error);
        done(slot, std::move(*bytes), {});
    });
}

int LocalGameServices::poll() {
    // Only what was queued before this call: answers asked for by a callback
    // come next frame.
    std::size_t n = queue_.size();
    int ran = 0;
    // With three calls queued and the first adding a fourth, n stays 3 and the fourth waits. The
    // empty test covers a callback that itself calls poll() and uses up the queue.
    for (std::size_t i = 0; i < n && !queue_.empty(); ++i) {
        // Moved out and popped before it runs, since the call may add to the queue or poll it
        // again.
        auto fn = std::move(queue_.front());
        queue_.pop_front();
        fn();
        ++ran;
    }
    return ran;
}

// Reads the state directly, without the queue or a sign-in.
std::optional<int64_t> LocalGameServices::best_score(const std::string& board) const {
    auto it = state_->scores.find(board);
    if (it == state_->scores.end()) return std::nullopt;
    return it->second;
}

bool LocalGameServices::is_unlocked(const std::string& name) const { return state_->achievements.count(name) != 0; }

// Rewrites the whole file from memory each time. Without a profile folder the state lives in
// memory only, and after a failed write the values in memory stay.
void LocalGameServices::save_local_state() const {
    if (options_.profile_dir.empty()) return;
    Json j = {{"scores", Json::object()}, {"achievements", Json::array()}};
    for (const auto& [k, v] : state_->scores) j["scores"][k] = v;
    for (const auto& a : state_->achievements) j["achievements"].push_back(a);
    std::string error;
    if (!write_file_atomic(options_.profile_dir / kGameServicesFileName, json_dump(j), error))
        eng::log_error("game services: cannot store leaderboards: " + eng::outside_text(error));
}

void LocalGameServices::load_local_state() {
    if (options_.profile_dir.empty()) return;
    std::filesystem::path p = options_.profile_dir / kGameServicesFileName;
    std::error_code ec;
    // No file yet is the normal first run and is not logged, unlike one that exists but cannot be
    // read.
    if (!std::filesystem::exists(p, ec)) return;
    std::string error;
    // The cap is 1 << 20 = 1,048,576 bytes; a larger file is treated as unreadable.
    auto text = read_file_capped(p, 1u << 20, error);
    auto j = text ? json_parse(*text, &error) : std::nullopt;
    if (!j || !j->is_object()) {
        eng::log_error("game services: " + eng::outside_text(p.string()) + " is unreadable (" +
                       eng::outside_text(error) + "); starting empty");
        return;
    }
    // Each section and entry is checked for its type, so a wrong one is left out and the others
    // still load.
    if (auto s = j->find("scores"); s != j->end() && s->is_object())
        for (auto it = s->begin(); it != s->end(); ++it)
            if (it->is_number_integer()) state_->scores[it.key()] = it->get<int64_t>();
    if (auto a = j->find("achievements"); a != j->end() && a->is_array())
        for (const auto& e : *a)
            if (e.is_string()) state_->achievements.insert(e.get<std::string>());
}

}  // namespace plat
