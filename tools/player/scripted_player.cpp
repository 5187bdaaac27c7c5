#include "tools/player/scripted_player.hpp"

#include <algorithm>

#include "app/scenes.hpp"
#include "combat/GamePlay_Scene.hpp"
#include "combat/GameScript_GSM.hpp"
#include "data/DataBoot.hpp"
#include "data/DataManager.hpp"
#include "data/DataStreamManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "data/PrefKeys.hpp"
#include "engine/audio.hpp"
#include "engine/font_library.hpp"
#include "engine/input.hpp"
#include "engine/physics_world.hpp"
#include "engine/pressable.hpp"
#include "engine/world.hpp"
#include "lobby/State_Manager.hpp"
#include "lobby/Time_Manager_Main.hpp"
#include "modes/Battle_Scene.hpp"
#include "modes/GameScript_Hunting.hpp"
#include "modes/Mission_Manager.hpp"
#include "platform/prefs.hpp"
#include "progression/GameScript_UI_Weapon.hpp"
#include "rules/DataBaseScript.hpp"
#include "ui/button.hpp"
#include "ui/ui_system.hpp"
#include "ui/widget.hpp"

namespace player {
namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kFramesPerSecond = 60;
constexpr int kShoppingEvery = 5 * kFramesPerSecond;   // a round of shopping every five seconds
constexpr int kPopupCheckEvery = 6;                    // a tenth of a second
constexpr double kComeBackPower = 1.2;                 // a lost stage is tried again at a fifth more power
constexpr double kComeBackMinutes = 5.0;               // or after this long, whatever the power
constexpr double kRepeatModeMinutes = 6.0;             // defence and event are played again after this
constexpr double kHuntingEvery = 6.0;                  // minutes: hunting comes before the other modes then
constexpr double kLobbyBetweenBattles = 2.0;           // minutes in the lobby after a battle (levels come there)
constexpr int kBattleFrameLimit = 60 * 60 * 6;         // six minutes: no stage lasts longer
constexpr std::int64_t kClockStartMs = 1767258000000;  // 2026-01-01 09:00 UTC: the game's clock at frame 0

const std::string kFrame = "GameScript_UI/UI_0_NORMAL/";
const std::string kMenus = kFrame + "UI_ON_OFF_1/";
std::string bottom(int n) { return kFrame + "Bottom_Bar/BTN_BOT_" + std::to_string(n); }
std::string menu(int n) { return kMenus + "UI_1_" + std::to_string(n); }

// The bottom buttons the player uses.
enum Bottom { kHero = 0, kWeapon = 1, kBase = 3, kBattle = 5, kQuest = 7, kOptions = 8 };

// Popups that hold the gate or cover the field, with the button that closes them.
const char* const kPopupCloses[] = {
    "GameScript_UI/UI_6_REWARD/UI_6_REWARD_Body/Content/BTN_CLOSE",
    "GameScript_UI/UI_1_TUTORIAL/UI_1_TUTORIAL_Body/Content/Tutorial_Pages/BTN_END",
};

// Active nodes below `n`, with their paths, depth first.
template <typename F>
void walk(eng::Node* n, std::string& path, const F& f) {
    const std::size_t mark = path.size();
    if (!path.empty()) path += '/';
    path += n->name();
    f(n, path);
    for (eng::Node* c : n->children())
        if (c->active_self() && !c->is_destroyed()) walk(c, path, f);
    path.resize(mark);
}

bool pressable_now(eng::Node* n) {
    auto* w = n->get<ui::Widget>();
    if (w == nullptr || n->get<eng::Pressable>() == nullptr || !w->shown()) return false;
    if (auto* b = n->get<ui::Button>()) return b->interactable();
    return true;
}

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// ---- the session

Session::Session(std::uint64_t seed, std::filesystem::path profile, std::filesystem::path content)
    : profile_(std::move(profile)) {
    std::filesystem::remove_all(profile_);
    std::filesystem::create_directories(profile_);
    std::string error;
    prefs_ = plat::PrefStore::open(profile_ / "prefs.sqlite", error);
    if (!prefs_) throw std::runtime_error("scripted player: cannot open the store: " + error);
    prefs_->start_writer();
    fonts_ = std::make_unique<eng::FontLibrary>();
    world_ = std::make_unique<eng::World>();
    world_->services().set<eng::FontLibrary>(fonts_.get());
    world_->random().seed(seed);
    world_->services().set<plat::PrefStore>(prefs_.get());
    ui::UiSystem& ui_system = ui::UiSystem::install(*world_);
    eng::install_physics(*world_);
    eng::LaunchOptions& launch = world_->launch();
    launch.content_dir = content.empty() ? std::filesystem::path(IDLE_SOURCE_DIR) / "content" : content;
    launch.profile_dir = profile_;
    launch.seed = seed;
    launch.headless = true;
    // A new player who has agreed to the terms and seen the story.
    prefs_->set_int(pref_keys::kGdprCountyAgree, 1);
    prefs_->set_int(pref_keys::kTutorial, 1);
    app::register_scenes(*world_);
    audio_ = eng::make_audio(*world_, {.silent = true});
    ui_system.play_sound = [this](std::string_view clip) { audio_->play(clip); };
    world_->build(app::create_long_lived_managers);
    if (world_->quit_requested()) throw std::runtime_error("scripted player: the content does not load");
    if (auto* stream = world_->services().get<DataStreamManager>())
        clock_hooks_ += stream->hooks().now_unix.fill([this] { return clock_ms() / 1000; });
    world_->load_scene_now("0_Logo");  // the new game is made here
    step();
    world_->load_scene_now(combat_scene::kSceneName);
    step();
}

Session::~Session() {
    clock_hooks_.reset();  // while the timers it filled are there
    audio_.reset();        // before the world whose services it leaves
    world_.reset();
    prefs_.reset();
    std::filesystem::remove_all(profile_);
}

std::int64_t Session::clock_ms() const { return kClockStartMs + frames_ * 1000 / kFramesPerSecond; }

void Session::step() {
    // Each lobby brings its own time keeper: it gets the game's clock too.
    if (Time_Manager_Main* tm = Time_Manager_Main::instance; tm != nullptr && !tm->device_clock)
        tm->device_clock = [this] { return clock_ms(); };
    world_->step(kDt);
    ++frames_;
}

GameData* Session::record() const {
    DataManager* keeper = world_->services().get<DataManager>();
    return keeper != nullptr ? &keeper->gameData : nullptr;
}

void Session::finish() { data_boot::finish_run(*world_, true); }

// ---- the player

const char* strategy_name(Strategy s) {
    switch (s) {
        case Strategy::attentive: return "attentive";
        case Strategy::cheap: return "cheap";
        case Strategy::tapper: return "tapper";
        case Strategy::rusher: return "rusher";
    }
    return "attentive";
}

bool strategy_from_name(const std::string& name, Strategy& out) {
    for (Strategy s : kStrategies) {
        if (name == strategy_name(s)) {
            out = s;
            return true;
        }
    }
    return false;
}

ScriptedPlayer::ScriptedPlayer(Session& session, Strategy strategy) : s_(session), strategy_(strategy) {}

// Gold a minute in the lobby over the last ten minutes of play (all of
// them when the last ten were nearly all battles), counted to now.
double ScriptedPlayer::lobby_income() const {
    constexpr long long kFramesPerMinute = 60LL * kFramesPerSecond;
    std::size_t from = lobby_gold_.size() >= 10 ? lobby_gold_.size() - 10 : 0;
    if (from < lobby_frames_.size() && lobby_frames_total_ - lobby_frames_[from] < kFramesPerMinute) from = 0;
    const double gold = lobby_gold_total_ - (from < lobby_gold_.size() ? lobby_gold_[from] : 0.0);
    const long long frames = lobby_frames_total_ - (from < lobby_frames_.size() ? lobby_frames_[from] : 0);
    return frames > 0 ? gold * double(kFramesPerMinute) / double(frames) : 0;
}

bool ScriptedPlayer::shown(const std::string& path) const {
    eng::Node* n = s_.world().find_path(path);
    if (n == nullptr) return false;
    auto* w = n->get<ui::Widget>();
    return w == nullptr || w->shown();
}

bool ScriptedPlayer::press(const std::string& path) {
    eng::Node* n = s_.world().find_path(path);
    if (n == nullptr || !pressable_now(n)) return false;
    n->get<eng::Pressable>()->press();
    return true;
}

// Presses every pressable button below `under` whose path ends with
// `suffix`, one frame after each press so the screen refills.
int ScriptedPlayer::press_each(const std::string& under, const std::string& suffix, int limit) {
    eng::Node* root = s_.world().find_path(under);
    if (root == nullptr) return 0;
    std::vector<std::string> paths;
    std::string path = under.substr(0, under.rfind('/') == std::string::npos ? 0 : under.rfind('/'));
    walk(root, path, [&](eng::Node* n, const std::string& p) {
        if (ends_with(p, suffix) && pressable_now(n)) paths.push_back(p);
    });
    int pressed = 0;
    for (const std::string& p : paths) {
        if (pressed >= limit) break;
        if (press(p)) {
            ++pressed;
            frames(1);
        }
    }
    return pressed;
}

bool ScriptedPlayer::open_menu(int n) {
    if (shown(menu(n))) return true;  // a new level opened it already
    if (!press(bottom(n))) return false;
    frames(1);
    return shown(menu(n));
}

void ScriptedPlayer::close_menu(int n) {
    press(menu(n) + "/BTN_CLOSE");
    frames(1);
}

void ScriptedPlayer::tab(const std::string& path) {
    if (press(path)) frames(1);
}

void ScriptedPlayer::frames(int n) {
    for (int i = 0; i < n; ++i) {
        if (s_.world().scene_name() == combat_scene::kSceneName) ++lobby_frames_total_;
        s_.step();
        ++frame_;
    }
}

void ScriptedPlayer::note(const std::string& what) {
    deeds_.push_back({s_.minutes(), what});
    if (minute_deeds_.find(what) == std::string::npos) {
        if (!minute_deeds_.empty()) minute_deeds_ += ", ";
        minute_deeds_ += what;
    }
}

int ScriptedPlayer::level() const {
    const GameScript_GSM* gsm = GameScript_GSM::instance;
    if (gsm != nullptr) return gsm->LV;
    const GameData* gd = s_.record();
    return gd != nullptr ? gd->playerLevel : 0;
}

double ScriptedPlayer::power() const {
    const GameData* gd = s_.record();
    return gd != nullptr ? gd->Power : 0;
}

std::array<int, kModes> ScriptedPlayer::best() const {
    std::array<int, kModes> b{};
    const GameData* gd = s_.record();
    if (gd == nullptr) return b;
    b[0] = gd->Maxstageclear[0];
    b[1] = gd->Maxstageclear[1];
    b[2] = gd->Score_BaseDefense;
    b[3] = gd->Clear_Event[1];
    for (std::size_t i = 1; i < gd->Bool_Advanturer.size(); ++i)
        if (gd->Bool_Advanturer[i]) b[4] = int(i);
    return b;
}

void ScriptedPlayer::play(double max_minutes, const std::function<bool()>& stop) {
    while (s_.minutes() < max_minutes) {
        if (stop && stop()) return;
        frame();
    }
}

void ScriptedPlayer::frame() {
    // The minute's row, written as the minute ends.
    while (s_.minutes() >= next_row_minute_) {
        const GameScript_GSM* gsm = GameScript_GSM::instance;
        Row r;
        r.minute = next_row_minute_;
        r.level = level();
        r.power = power();
        r.gold = gsm != nullptr ? gsm->Now_Gold() : 0;
        r.gems = gsm != nullptr ? gsm->Now_Gem() : 0;
        r.best = best();
        r.bought = minute_deeds_;
        r.won = won_;
        r.lost = lost_;
        rows_.push_back(r);
        lobby_gold_.push_back(lobby_gold_total_);
        lobby_frames_.push_back(lobby_frames_total_);
        minute_deeds_.clear();
        ++next_row_minute_;
    }
    if (s_.world().scene_name() == combat_scene::kSceneName) {
        // The lobby's income: what the wallet gains here, battles aside.
        if (const GameScript_GSM* gsm = GameScript_GSM::instance) {
            const double gold = gsm->Now_Gold();
            if (gold > last_gold_) lobby_gold_total_ += gold - last_gold_;
            last_gold_ = gold;
        }
        lobby_turn();
    } else {
        frames(1);  // a loading scene on its way
    }
}

void ScriptedPlayer::lobby_turn() {
    if (frame_ % kPopupCheckEvery == 0 && close_popups()) return;
    if (!auto_on_) {
        // Tap the field to fire (the tap window takes fifteen a second).
        if (frame_ % 4 == 0) {
            const eng::Vec2 p{360.0f, 560.0f};
            s_.world().input().feed_pointer_move(p);
            s_.world().input().feed_pointer_down(p);
            s_.world().input().feed_pointer_up(p);
        }
        if (level() >= 1 && open_menu(kOptions)) {
            press(menu(kOptions) + "/UI_9_IN_0/Content/BTN_AUTO_OFF");
            frames(1);
            close_menu(kOptions);
            auto* prefs = s_.world().services().get<plat::PrefStore>();
            auto_on_ = prefs != nullptr && prefs->get_int(pref_keys::kAutoOff, 0) == 1;
            if (auto_on_) note("auto fire");
        }
    }
    if (frame_ >= next_shopping_) {
        next_shopping_ = frame_ + kShoppingEvery;
        shopping_round();
        if (battles_) maybe_battle();
    }
    frames(1);
}

bool ScriptedPlayer::close_popups() {
    bool closed = false;
    for (const char* path : kPopupCloses) {
        if (press(path)) {
            frames(1);
            closed = true;
        }
    }
    // A popup of its own (a draw's result, a reward) closes by its close button.
    std::vector<std::string> popups;
    for (eng::Node* r : s_.world().roots()) {
        if (r->active_self() && !r->is_destroyed() && r->name().rfind("Popup_", 0) == 0)
            popups.push_back(r->name() + "/Btn_Close");
    }
    for (const std::string& p : popups) {
        if (press(p)) {
            frames(1);
            closed = true;
        }
    }
    return closed;
}

void ScriptedPlayer::shopping_round() {
    close_popups();
    if (!State_Manager::gate_open()) return;  // something modal is up: wait for it
    spent_this_round_ = false;
    spend_stat_points();
    hero_upgrades();
    base_upgrades();
    weapons();
    claims();
}

void ScriptedPlayer::spend_stat_points() {
    const GameScript_GSM* gsm = GameScript_GSM::instance;
    if (gsm == nullptr || gsm->Now_Sp() <= 0 || !open_menu(kHero)) return;
    tab(menu(kHero) + "/UI_1_IN_Sprite_0");
    tab(menu(kHero) + "/UI_1_IN_0/UI_1_1_IN_Sprite_0");
    const std::string button = menu(kHero) + "/UI_1_IN_0/UI_1_1_IN_0/Content/Ability_0/Btn_Upgrade";
    int spent = 0;
    for (int sp = gsm->Now_Sp(); sp > 0 && press(button); sp = gsm->Now_Sp()) {
        frames(1);
        if (gsm->Now_Sp() >= sp) break;  // refused: the ability is at its cap
        ++spent;
    }
    if (spent > 0) note("stat x" + std::to_string(spent));
    close_menu(kHero);
}

// Gold on the hero: the gold abilities, then skills to learn and raise.
void ScriptedPlayer::hero_upgrades() {
    const GameScript_GSM* gsm = GameScript_GSM::instance;
    if (strategy_ == Strategy::tapper) return;  // gold only on the lure
    if (gsm == nullptr || !open_menu(kHero)) return;
    const int limit = spends_once() ? 1 : 1 << 30;
    double gold = gsm->Now_Gold();
    tab(menu(kHero) + "/UI_1_IN_Sprite_0");
    tab(menu(kHero) + "/UI_1_IN_0/UI_1_1_IN_Sprite_1");
    if (press_each(menu(kHero) + "/UI_1_IN_0/UI_1_1_IN_1", "/Btn_Upgrade", limit) > 0 && gsm->Now_Gold() < gold) {
        note("ability");
        spent_this_round_ = true;
    }
    gold = gsm->Now_Gold();
    tab(menu(kHero) + "/UI_1_IN_Sprite_1");
    if (!(spends_once() && spent_this_round_) && shown(menu(kHero) + "/UI_1_IN_1")) {
        tab(menu(kHero) + "/UI_1_IN_1/UI_1_2_IN_Sprite_0");
        if (press_each(menu(kHero) + "/UI_1_IN_1", "/Btn_Learn", limit) == 0 || !spends_once())
            press_each(menu(kHero) + "/UI_1_IN_1", "/Btn_Upgrade", limit);
        if (gsm->Now_Gold() < gold) {
            note("skill");
            spent_this_round_ = true;
        }
    }
    close_menu(kHero);
}

// The base menu: the lure, the mercenaries and the drones.
void ScriptedPlayer::base_upgrades() {
    GameScript_GSM* gsm = GameScript_GSM::instance;
    if (gsm == nullptr || (spends_once() && spent_this_round_) || !open_menu(kBase)) return;
    double gold = gsm->Now_Gold();
    const std::string base = menu(kBase);
    // The lure: the next lure when it can be had, else a level of the one on.
    tab(base + "/UI_4_IN_Sprite_2");
    if (GameData* gd = s_.record(); gd != nullptr && shown(base + "/UI_4_IN_2")) {
        const std::string lures = base + "/UI_4_IN_2/UI_4_3_IN_0/Content/Zombie_Lure_List/Grid/Zombie_Lure_";
        // The lure on the field: the best one owned is the one to raise.
        int top = 1;
        for (int z = 1; z < int(gd->Zombie_Attract_Bool.size()); ++z)
            if (gd->Zombie_Attract_Bool[std::size_t(z)]) top = z;
        const int level_before = gd->Zombie_Attract_Lv[std::size_t(top)];
        if (press(lures + std::to_string(top + 1) + "/Btn_Buy")) {
            frames(1);
            if (gd->Zombie_Attract_Bool[std::size_t(top + 1)]) {
                note("lure " + std::to_string(top + 1));
                ++top;
            }
        } else {
            const int presses = spends_once() ? 1 : 10;
            for (int i = 0; i < presses && press(lures + std::to_string(top) + "/Btn_Upgrade"); ++i) frames(1);
            if (gd->Zombie_Attract_Lv[std::size_t(top)] > level_before)
                note("lure " + std::to_string(top) + " lv " + std::to_string(gd->Zombie_Attract_Lv[std::size_t(top)]));
        }
        if (gsm->MonsterNumb != top && press(lures + std::to_string(top) + "/Btn_Sel_off")) {
            frames(1);
            if (!open_menu(kBase)) return;  // choosing a lure closes the menu
        }
    }
    if (gsm->Now_Gold() < gold) spent_this_round_ = true;
    gold = gsm->Now_Gold();
    tab(base + "/UI_4_IN_Sprite_0");
    if (strategy_ != Strategy::tapper && !(spends_once() && spent_this_round_) && shown(base + "/UI_4_IN_0")) {
        const int limit = spends_once() ? 1 : 1 << 30;
        tab(base + "/UI_4_IN_0/UI_4_1_IN_Sprite_0");
        if (press_each(base + "/UI_4_IN_0/UI_4_1_IN_0", "/Btn_Hire", limit) > 0 && gsm->Now_Gold() < gold) {
            note("mercenary");
            spent_this_round_ = true;
        }
        gold = gsm->Now_Gold();
        const int gems = gsm->Now_Gem();
        tab(base + "/UI_4_IN_0/UI_4_1_IN_Sprite_2");
        if (!(spends_once() && spent_this_round_)) {
            press_each(base + "/UI_4_IN_0/UI_4_1_IN_2", "/Btn_Buy", limit);
            if (gsm->Now_Gold() < gold || gsm->Now_Gem() < gems) {
                note("drone");
                spent_this_round_ = true;
            }
        }
        if (!(spends_once() && spent_this_round_)) press_each(base + "/UI_4_IN_0/UI_4_1_IN_2", "/Btn_Upgrade", limit);
    }
    close_menu(kBase);
}

// The weapon menu: the best weapon equipped and upgraded, spares broken.
void ScriptedPlayer::weapons() {
    GameData* gd = s_.record();
    GameScript_GSM* gsm = GameScript_GSM::instance;
    if (strategy_ == Strategy::tapper) return;  // never opens the weapons
    if (gd == nullptr || gsm == nullptr || !open_menu(kWeapon)) return;
    GameScript_UI_Weapon* screen = GameScript_UI_Weapon::instance;
    if (screen == nullptr) {
        close_menu(kWeapon);
        return;
    }
    const std::string body = menu(kWeapon) + "/UI_1_1_Body/Content/";
    tab(menu(kWeapon) + "/UI_2_IN_Sprite_0");  // the hero's weapons
    // A weapon's worth: its damage over its seconds a shot, the figures the
    // weapon's page shows, at the upgrade the player can reach with it: from
    // its level, a step for each stone of its kind held at the chance the
    // upgrade panel shows (one attempt a stone), up to the level where the
    // chance is gone or the cap. A gun just won at +0 is judged by what it
    // becomes, not by what it is before its first stone.
    const DataBaseScript* book = DataBaseScript::instance;
    const DataTableManager* tables = DataTableManager::Instance;
    auto worth = [&](int w, int plus, bool any_stones = false) {
        const RefWeapons* row = tables != nullptr ? tables->refWeapons.try_get(w) : nullptr;
        if (row == nullptr || book == nullptr || row->W_AT_SPEED <= 0) return 0.0;
        double stones = any_stones ? 1e12 : gsm->Now_Material(book->GetMat_Break_Weapon_Index(row->W_STAR));
        for (; plus < book->Get_Max_Lv_Weapon(w); ++plus) {
            const int chance = book->Upgrade_Chance_With_Bonus(book->GetWeapon_Upgrade_Persent(row->W_STAR, plus));
            if (chance <= 0) break;
            const double attempts = std::max(1.0, 10000.0 / double(chance));
            if (attempts > stones) break;
            stones -= attempts;
        }
        return double(book->GetDamage_Weapons(w, plus)) / double(row->W_AT_SPEED);
    };
    auto slot_worth = [&](int slot) {
        return worth(gd->Weapon_Inven[std::size_t(slot)], gd->Weapon_Inven_Plus[std::size_t(slot)]);
    };
    auto pick = [&](int slot) {
        s_.world().send(&screen->node(), "select_weapon", slot);
        frames(1);
    };
    // The best weapon the player owns, equipped.
    const double in_hand = worth(gd->Weapon_Equiped[0], gd->Weapon_Equiped_Plus[0]);
    int best_slot = 0;
    for (int slot = 1; slot < 100; ++slot) {
        if (gd->Weapon_Inven[std::size_t(slot)] == 0 || slot_worth(slot) <= in_hand) continue;
        if (best_slot == 0 || slot_worth(slot) > slot_worth(best_slot)) best_slot = slot;
    }
    if (best_slot != 0) {
        pick(best_slot);
        if (press(body + "BTN_EQUIP")) {
            frames(1);
            note("equip gun " + std::to_string(gd->Weapon_Equiped[0]));
        }
    }
    // Spare weapons broken for stones: those that even at their cap (the
    // last level with a chance) give less than the one in hand can reach
    // (not locked). A spare that could grow past it waits for its stones.
    const double now_in_hand = worth(gd->Weapon_Equiped[0], gd->Weapon_Equiped_Plus[0]);
    int broken = 0;
    for (int slot = 1; slot < 100; ++slot) {
        const int w = gd->Weapon_Inven[std::size_t(slot)];
        if (w == 0 || gd->Weapon_Inven_Locked[std::size_t(slot)] ||
            worth(w, gd->Weapon_Inven_Plus[std::size_t(slot)], true) >= now_in_hand)
            continue;
        pick(slot);
        if (press(body + "BTN_SELL")) {
            frames(1);
            if (press(menu(kWeapon) + "/UI_2_BREAK_1/Content/BTN_BREAK_END")) ++broken;
            frames(1);
            press_each(menu(kWeapon), "/BTN_CLOSE_BREAK");
        }
    }
    if (broken > 0) note("break x" + std::to_string(broken));
    // The weapon in hand upgraded with the stones held.
    pick(0);
    const int plus_before = gd->Weapon_Equiped_Plus[0];
    if (press(body + "BTN_UPGRADE")) {
        frames(1);
        for (int i = 0; i < 20 && press(menu(kWeapon) + "/UI_2_BREAK_2/Content/BTN_UU_UPGRADE"); ++i) {
            frames(1);
            close_popups();
        }
        press_each(menu(kWeapon), "/BTN_CLOSE_BREAK");
    }
    if (gd->Weapon_Equiped_Plus[0] > plus_before) note("gun +" + std::to_string(gd->Weapon_Equiped_Plus[0]));
    close_menu(kWeapon);
}

// The guide quest on the field, the quest menu's quests and gifts, the check-in.
void ScriptedPlayer::claims() {
    if (strategy_ == Strategy::tapper) return;  // never opens the quests
    if (press(kFrame + "UI_ON_OFF_0/FastQuest/Panel/UI_INVENS_OPEN/BTN_REWARD_ON")) {
        frames(1);
        note("guide quest");
        close_popups();
    }
    const GameScript_GSM* gsm = GameScript_GSM::instance;
    if (gsm != nullptr && open_menu(kQuest)) {
        const double gold = gsm->Now_Gold();
        const int gems = gsm->Now_Gem();
        for (int t = 0; t < 3; ++t) {
            tab(menu(kQuest) + "/UI_8_IN_Sprite_" + std::to_string(t));
            press_each(menu(kQuest) + "/UI_8_IN_" + std::to_string(t), "/Btn_Reward");
            close_popups();
        }
        if (gsm->Now_Gold() > gold || gsm->Now_Gem() > gems) note("quest reward");
        close_menu(kQuest);
    }
    for (int t = 0; t < 2; ++t) {
        if (!press(kFrame + "UI_ON_OFF_0/Lobby_Event/BTN_TAP_" + std::to_string(t))) continue;
        frames(1);
        if (press(kMenus + "UI_1_12/UI_INVEN_12_1/Content/Panel_Check_7/BTN_GET")) {
            frames(1);
            note("check-in");
            close_popups();
        }
        press(kMenus + "UI_1_12/BTN_CLOSE");
        frames(1);
    }
}

// ---- battles

int ScriptedPlayer::next_stage(int mode) const {
    const std::array<int, kModes> b = best();
    switch (mode) {
        case 0: return b[0] + 1;
        case 1: return b[1] + 1;
        case 4: return b[4] + 1;
        default: return 1;
    }
}

int ScriptedPlayer::tickets(int mode) const {
    const GameScript_GSM* gsm = GameScript_GSM::instance;
    if (gsm == nullptr) return 0;
    switch (mode) {
        case 0: return gsm->OCCUPATION_TICKET;
        case 1: return gsm->RAIDTICKET;
        case 2: return gsm->DEFENSE_TICKET;
        case 3: return gsm->EVENT_TICKET;
        default: return 1;  // the adventure takes none
    }
}

void ScriptedPlayer::maybe_battle() {
    if (!State_Manager::gate_open()) return;
    // A mode never played comes first (it has just unlocked), then hunting
    // (the stages to climb) when its last battle is six minutes old, then the
    // mode played longest ago.
    std::array<int, kModes> order{0, 1, 2, 3, 4};
    const double now_minute = s_.minutes();
    // The cheap player takes the modes in turn alone; the rusher puts
    // hunting first always.
    const auto key = [&](int m) {
        const double t = last_try_minute_[std::size_t(m)];
        if (t < 0) return -2000.0;
        if (m == 0 && strategy_ == Strategy::rusher) return -1000.0;
        if (m == 0 && strategy_ != Strategy::cheap && now_minute - t >= kHuntingEvery) return -1000.0;
        return t;
    };
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
    const double last = battle_log_.empty() ? -100.0 : battle_log_.back().minute;
    for (const int mode : order) {
        const double now = s_.minutes();
        const bool first_try = last_try_minute_[std::size_t(mode)] < 0;
        if (strategy_ == Strategy::rusher && mode != 0 && !first_try)
            continue;  // hunting alone, once each mode was tried
        const double pause = strategy_ == Strategy::rusher ? kRusherLobbyMinutes : kLobbyBetweenBattles;
        if (!first_try && now - last < pause) continue;
        if (tickets(mode) == 0) continue;  // the header shows none: its entry would do nothing
        const int stage = next_stage(mode);
        const bool repeating = mode == 2 || mode == 3;
        if (repeating) {
            if (now - last_try_minute_[std::size_t(mode)] < kRepeatModeMinutes) continue;
        } else if (strategy_ == Strategy::rusher && lost_stage_[std::size_t(mode)] == stage &&
                   losses_[std::size_t(mode)] >= 1 && level() <= lost_level_[std::size_t(mode)] &&
                   now - last < kRusherComeBackMinutes) {
            continue;  // lost with nothing changed since: back at a new level, or later
        } else if (lost_stage_[std::size_t(mode)] == stage && losses_[std::size_t(mode)] >= 2 &&
                   power() < lost_power_[std::size_t(mode)] * kComeBackPower &&
                   now - last_try_minute_[std::size_t(mode)] < kComeBackMinutes) {
            continue;  // moved on: back when stronger
        }
        if (!run_battle(mode, stage)) continue;
        const Battle& last = battle_log_.back();
        if (!last.won && !repeating && losses_[std::size_t(mode)] == 1 && strategy_ != Strategy::rusher) {
            shopping_round();  // a loss is retried once, after spending what it has
            run_battle(mode, stage);
        }
        return;  // one battle (and its retry) a round
    }
}

bool ScriptedPlayer::play_battle(int mode) {
    // What a new level put up first: its popup, and the gate it holds.
    for (int i = 0; i < 60 && (close_popups() || !State_Manager::gate_open()); ++i) frames(1);
    return run_battle(mode, next_stage(mode));
}

bool ScriptedPlayer::run_battle(int mode, int stage) {
    if (!open_menu(kBattle)) return false;
    const std::string battle = menu(kBattle);
    const std::string mode_tab = battle + "/UI_6_IN_Sprite_" + std::to_string(mode);
    eng::Node* tab_node = s_.world().find_path(mode_tab);
    if (tab_node == nullptr || !pressable_now(tab_node)) {
        close_menu(kBattle);
        return false;
    }
    tab(mode_tab);
    if (unlocked_at_[std::size_t(mode)] < 0) unlocked_at_[std::size_t(mode)] = s_.minutes();
    const std::string in = battle + "/UI_6_IN_" + std::to_string(mode);
    bool entered = false;
    const std::string row = "Stage_" + std::to_string(stage) + "/BTN_ENTER";
    switch (mode) {
        case 0:
            for (int page = 0; page < 10 && !entered; ++page) {
                tab(in + "/UI_6_1_IN_Sprite_" + std::to_string(page));
                entered = press_each(in + "/UI_6_1_IN_" + std::to_string(page), "/" + row) > 0;
            }
            break;
        case 1: entered = press_each(in, "/" + row) > 0; break;
        case 2: entered = press(in + "/Content/Basedefense/BTN_GO_M2"); break;
        case 3: entered = press(in + "/Content/Event_1/BTN_GO_M3"); break;
        case 4:
            tab(in + "/UI_Sprite_Tap_Inven_5_4_0");
            entered = press_each(in, "/Adv_" + std::to_string(stage) + "/BTN_ENTER") > 0;
            break;
        default: break;
    }
    if (!entered) {
        close_menu(kBattle);
        return false;
    }
    // An entry the launcher refuses shows nothing: a second on, the player
    // sees the lobby still there and closes the menu (kills made with a menu
    // open level up only at the next kill without one, and then once).
    for (int i = 0; i < kFramesPerSecond && s_.world().scene_name() == combat_scene::kSceneName; ++i) frames(1);
    if (s_.world().scene_name() == combat_scene::kSceneName) {
        close_menu(kBattle);
        return false;
    }
    last_try_minute_[std::size_t(mode)] = s_.minutes();
    const double income = lobby_income();
    // The launcher loads the battle through its loading scene.
    for (int i = 0; i < 60 * 30 && s_.world().scene_name() != modes::kBattleScene; ++i) frames(1);
    if (s_.world().scene_name() != modes::kBattleScene) return false;
    const std::array<int, kModes> before = best();
    bool ended = false;
    int fence = 0;
    int attempt = 0;  // this attempt's score: defence kills, event targets broken
    for (int i = 0; i < kBattleFrameLimit && !ended; ++i) {
        frames(1);
        ended = shown("UI Root/UI_CLEAR_END") || shown("UI Root/UI_OVER_END");
        if (const GameScript_Hunting* keeper = GameScript_Hunting::instance; keeper != nullptr && keeper->Max_Hp > 0)
            fence = keeper->Player_Hp * 10 / keeper->Max_Hp;
        if (const GameScript_Hunting* keeper = GameScript_Hunting::instance; keeper != nullptr && mode == 3)
            attempt = keeper->BREAK_EGG;
        if (const Mission_Manager* mission = Mission_Manager::instance; mission != nullptr && mode == 2)
            attempt = mission->Killed_Enemy;
    }
    // Through the result to the reward screen and out; what the battle paid
    // is its keeper's gold, twice when the result was doubled.
    double paid = 0;
    const auto read_paid = [&] {
        if (const GameScript_Hunting* keeper = GameScript_Hunting::instance)
            paid = double(keeper->GET_GOLD) * (keeper->Bool_Getted_2x ? 2 : 1);
    };
    for (int i = 0; i < 60 * 10 && (read_paid(), !press("UI Root/UI_REWARD/BTN_EXIT")); ++i) frames(1);
    for (int i = 0; i < 60 * 30 && s_.world().scene_name() != combat_scene::kSceneName; ++i) frames(1);
    frames(2);
    const std::array<int, kModes> after = best();
    Battle b;
    b.minute = s_.minutes();
    b.mode = mode;
    b.stage = stage;
    b.level = level();
    b.power = power();
    b.fence_left = std::max(fence, 0);
    b.gold = paid;
    // The battle's gold is not the lobby's.
    if (const GameScript_GSM* gsm = GameScript_GSM::instance) last_gold_ = gsm->Now_Gold();
    b.lobby_gold_per_minute = income;
    b.minutes = b.minute - last_try_minute_[std::size_t(mode)];
    switch (mode) {
        case 0:
        case 1:
        case 4: b.won = after[std::size_t(mode)] > before[std::size_t(mode)]; break;
        case 2:
            b.score = attempt;
            b.won = after[2] > 0;
            break;
        case 3:
            b.score = attempt;
            b.won = attempt > 0;
            break;
        default: break;
    }
    battle_log_.push_back(b);
    static const char* const kNames[kModes] = {"hunting", "raid", "defence", "event", "adventure"};
    note(std::string(kNames[mode]) + " " + std::to_string(stage) + (b.won ? " won" : " lost"));
    if (b.won) {
        ++won_;
        losses_[std::size_t(mode)] = 0;
    } else {
        ++lost_;
        if (lost_stage_[std::size_t(mode)] != stage) losses_[std::size_t(mode)] = 0;
        lost_stage_[std::size_t(mode)] = stage;
        ++losses_[std::size_t(mode)];
        lost_power_[std::size_t(mode)] = power();
        lost_level_[std::size_t(mode)] = level();
    }
    return true;
}

}  // namespace player
