/*
 * Sets up a battle from the stored mode and stage, then feeds it enemies and decides when it is
 * won. awake() validates the rows and templates first, so the spawn code can index its lists
 * without checking again; a failure there sends the player back to the lobby. update() then runs
 * either the event clock or the spawn timer, and only while the battle UI is in its game state.
 * Deaths come back as messages and move the counters or clear the stage. Out_Enemy, the spawn
 * counter, picks the wave or the ladder row.
 */
#include "modes/Mission_Manager.hpp"

#include <algorithm>

#include "combat/TrackingManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/PrefKeys.hpp"
#include "engine/log.hpp"
#include "engine/random.hpp"
#include "engine/saturate.hpp"
#include "engine/world.hpp"
#include "lobby/StartupScenes.hpp"
#include "modes/Battle_Types.hpp"
#include "modes/GameScript_Hunting.hpp"
#include "modes/GameScript_UI_Hunting.hpp"
#include "platform/prefs.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"

eng::Instance<Mission_Manager> Mission_Manager::instance;

namespace {

// A boss comes in above the walking line; the others spread over a band.
constexpr float kBossLift = 2.1f;
constexpr float kSpreadMax = 1.17f;

}  // namespace

Mission_Manager::Mission_Manager() {
    on_message("Die_Monster", &Mission_Manager::Die_Monster);
    on_message("Death_Egg", &Mission_Manager::Death_Egg);
    on_message("Build_Egg_Next", &Mission_Manager::Build_Egg_Next);
    on_message("Build_Orbs_Next", &Mission_Manager::Build_Orbs_Next);
}

// The bonus, mode and stage must be read before setup(), which depends on all three. With no
// preference store, mode and stage both fall back to 0.
void Mission_Manager::awake() {
    registration_.enter(world(), this);
    if (const DataBaseScript* book = DataBaseScript::instance) {
        Event_Time_Persent =
            rule_safe::call([book] { return book->Get_Total_Added_Event_Time(); }, 0, "battle: event time bonus");
    }
    plat::PrefStore* prefs = world().services().get<plat::PrefStore>();
    MODE = prefs != nullptr ? prefs->get_int(pref_keys::kMode) : 0;
    STAGE_NUMBER = prefs != nullptr ? prefs->get_int(pref_keys::kStage) : 0;
    const DataTableManager* tables = DataTableManager::Instance;
    if (tables == nullptr) {
        fail("no content tables");
        return;
    }
    setup(*tables);
}

void Mission_Manager::on_destroy() { registration_.leave(); }

// Only the first failure is logged and loads the lobby; later ones return at once and keep the
// first reason. It does not stop its caller, so each setup step has to test Setup_Failed before
// going on.
void Mission_Manager::fail(const std::string& why) {
    if (Setup_Failed) return;
    Setup_Failed = true;
    Setup_Error = why;
    Start_Hunting = false;
    eng::log_error("battle: mode " + std::to_string(MODE) + " stage " + std::to_string(STAGE_NUMBER) +
                   " cannot be set up (" + why + "); back to the lobby, nothing saved");
    world().load_scene(scenes::kToLobby);
}

// Returns the template's name, or an empty string after calling fail(). The number must be in
// range, its entry filled in, and the name known to the world.
std::string Mission_Manager::need_template(const std::vector<std::string>& list, int n, const char* what) {
    if (n < 0 || n >= static_cast<int>(list.size()) || list[static_cast<std::size_t>(n)].empty() ||
        !world().has_template(list[static_cast<std::size_t>(n)])) {
        fail(std::string("no template for ") + what + " " + std::to_string(n));
        return {};
    }
    return list[static_cast<std::size_t>(n)];
}

void Mission_Manager::setup(const DataTableManager& tables) {
    switch (MODE) {
        case battle::M0: setup_hunting(tables); break;
        case battle::M1_BOSSRAID: setup_boss_raid(tables); break;
        case battle::M2_DEFENSE: setup_defence(); break;
        case battle::M3_EVENT: setup_event(); break;
        case battle::M4_ADV: setup_adventure(tables); break;
        default: fail("unknown mode"); return;
    }
    // A failed setup may have left the map numbers unset, so nothing is shown for it.
    if (Setup_Failed) return;
    show_map();
    if (MODE == battle::M3_EVENT) {
        for (std::size_t i = 0; i < UI_TEXT_EVENT.size(); ++i) {
            // Only the text whose position equals the stage number stays visible.
            if (eng::Node* n = UI_TEXT_EVENT[i].get(world())) n->set_active(static_cast<int>(i) == STAGE_NUMBER);
        }
    }
}

void Mission_Manager::setup_hunting(const DataTableManager& tables) {
    const RefStage* s = tables.refStage.try_get(STAGE_NUMBER);
    if (s == nullptr) {
        fail("no hunting stage row");
        return;
    }
    Lv_Map = s->STAGE_LV;
    Num_Map = s->STAGE_BG_MAP;
    Obstacle_Index = s->STAGE_OBSTACLE;
    Default_Term = Term_MakeZombie = s->STAGE_TERM;
    // The spread is a tenth of the stage's interval: a term of 2.0 gives gaps between 1.8 and 2.2
    // seconds of timer time.
    Default_Term_Plus = 0.1f * s->STAGE_TERM;
    BOSS_INDEX = {s->STAGE_B1_INDEX, s->STAGE_B2_INDEX, s->STAGE_B3_INDEX};
    BOSS_Num = {s->STAGE_B1_NUM, s->STAGE_B2_NUM, s->STAGE_B3_NUM};
    ENEMY_INDEX_Normal = {s->STAGE_M1_INDEX, s->STAGE_M2_INDEX, s->STAGE_M3_INDEX};
    ENEMY_Num_Normal = {s->STAGE_M1_NUM, s->STAGE_M2_NUM, s->STAGE_M3_NUM};
    ENEMY_INDEX_Speacial = {s->STAGE_M1_SP_INDEX, s->STAGE_M2_SP_INDEX, s->STAGE_M3_SP_INDEX};
    ENEMY_Persent_Speacial = {s->STAGE_M1_SP_PERSENT, s->STAGE_M2_SP_PERSENT, s->STAGE_M3_SP_PERSENT};
    for (int w = 0; w < kWaves; ++w) {
        const auto i = static_cast<std::size_t>(w);
        if (BOSS_Num[i] < 0 || ENEMY_Num_Normal[i] < 0) {
            fail("negative wave count");
            return;
        }
        // A wave without a boss may hold any boss index, as neither this check nor the spawn code
        // uses it when the count is 0.
        BOSS_BOOL[i] = BOSS_Num[i] != 0;
        if (BOSS_BOOL[i]) {
            if (!tables.refZombie_Boss.contains(BOSS_INDEX[i])) fail("no boss row " + std::to_string(BOSS_INDEX[i]));
            need_template(OB_BOSS, BOSS_INDEX[i], "boss");
        }
        if (ENEMY_Num_Normal[i] > 0) {
            // A 0 % special chance still wins one draw in 101: both kinds are needed.
            for (int kind : {ENEMY_INDEX_Normal[i], ENEMY_INDEX_Speacial[i]}) {
                if (!tables.refZombie.contains(kind)) fail("no zombie row " + std::to_string(kind));
                need_template(OB_ENEMY, kind, "zombie");
            }
        }
        if (Setup_Failed) return;
    }
    // Wave ends are counted in 64 bits: a damaged sheet could hold any count.
    const std::int64_t w1 = std::int64_t{ENEMY_Num_Normal[0]} + BOSS_Num[0];
    // Each end includes the waves before it. With 10, 12 and 15 zombies and one boss per wave, the
    // ends are 11, 24 and 40.
    const std::int64_t w2 = w1 + ENEMY_Num_Normal[1] + BOSS_Num[1];
    const std::int64_t w3 = w2 + ENEMY_Num_Normal[2] + BOSS_Num[2];
    // At least one enemy is required, and the upper limit also makes the narrowing to int below
    // lossless.
    if (w3 <= 0 || w3 > 100000) {
        fail("wave counts " + std::to_string(w3));
        return;
    }
    W1_MAX = static_cast<int>(w1);
    W2_MAX = static_cast<int>(w2);
    W3_MAX = static_cast<int>(w3);
    Max_Enemy = W3_MAX;
    Out_Enemy = Remain_Enemy = 0;
    Now_Wave = 0;
    Start_Hunting = true;
}

// A raid has a single boss, placed here during setup; update() spawns nothing in this mode. The
// reward fields are only copied from the row.
void Mission_Manager::setup_boss_raid(const DataTableManager& tables) {
    const RefStage_BR* s = tables.refStage_B.try_get(STAGE_NUMBER);
    if (s == nullptr) {
        fail("no boss-raid stage row");
        return;
    }
    Lv_Map = s->STAGE_LV;
    Num_Map = s->STAGE_BG_MAP;
    Obstacle_Index = s->STAGE_OBSTACLE;
    Get_Alien = s->STAGE_GET_ALIEN;
    Mat_Index = s->STAGE_MAT_INDEX;
    Mat_Persent = s->STAGE_MAT_PERSENT;
    WP_Index = s->STAGE_WEAPON_INDEX;
    WP_Persent = s->STAGE_WEAPON_PERSENT;
    ETC_Index = s->STAGE_ETC_INDEX;
    ETC_Persent = s->STAGE_ETC_PERSENT;
    BossRaid_Index = s->STAGE_BOSS_INDEX;
    Default_Term = 0.1f;
    Default_Term_Plus = 0.01f;
    Term_MakeZombie = 0.1f;
    const std::string boss = need_template(OB_BOSS_RAID, BossRaid_Index, "raid boss");
    if (Setup_Failed) return;
    // The level goes out only if the boss was really created.
    if (eng::Node* b = place(boss, Pos_Enemy_BossRaid.get(world()), {})) world().send(b, "SET_LV", Lv_Map);
}

void Mission_Manager::setup_defence() {
    plat::PrefStore* prefs = world().services().get<plat::PrefStore>();
    const int def_lv = prefs != nullptr ? prefs->get_int(pref_keys::kDefLv) : 0;
    const int def_num = prefs != nullptr ? prefs->get_int(pref_keys::kDefMonNum) : 0;
    // The cap keeps the + 1 below far from overflow.
    if (def_lv < 0 || def_num < 0 || def_num > 1000000) {
        fail("defence start " + std::to_string(def_lv) + "/" + std::to_string(def_num));
        return;
    }
    Lv_Map = def_lv;
    // Out_Enemy is the number of the next spawn, counted from 1, while Killed_Enemy counts those
    // already credited. A start at 1000 spawns number 1001 first with 1000 kills on the clock.
    Out_Enemy = def_num + 1;
    Killed_Enemy = def_num;
    Num_Map = 1;
    Obstacle_Index = 1;
    Default_Term = Term_MakeZombie = 1.0f;
    Default_Term_Plus = 0.1f;
    // Every ladder row this run can reach needs its boss and its zombies.
    const DataTableManager* tables = DataTableManager::Instance;
    int last_boss = 0;
    // These are the last spawn numbers of the ladder's bands, and 161 stands for everything after
    // 160. A start at 45 makes Out_Enemy 46, so 20 and 40 are skipped and checking begins at 60.
    // If the bands in Defence_Ladder change, this list must change with them, or a spawn could
    // index a template nobody checked.
    for (int n : {20, 40, 60, 80, 100, 120, 140, 160, 161}) {
        if (n < Out_Enemy && n != 161) continue;
        const Ladder_Row row = Defence_Ladder(n);
        // Neighbouring entries can share a row, as 100 and 120 do; its boss is then checked once.
        if (row.boss != last_boss) {
            if (tables != nullptr && !tables->refZombie_Boss.contains(row.boss))
                fail("no boss row " + std::to_string(row.boss));
            need_template(OB_BOSS, row.boss, "boss");
            last_boss = row.boss;
        }
        for (int k = row.lo; k <= row.hi && !Setup_Failed; ++k) {
            if (tables != nullptr && !tables->refZombie.contains(k)) fail("no zombie row " + std::to_string(k));
            need_template(OB_ENEMY, k, "zombie");
        }
        if (Setup_Failed) return;
    }
    Start_Hunting = true;
}

// The event is played against a clock: its length is fixed here from the bonus read in awake(),
// and the first target is placed at once. Unlike the raid, no level is sent to it.
void Mission_Manager::setup_event() {
    Time_EventMode = Event_Mode_Time(Event_Time_Persent);
    Time_Stream_EventMode = 0.0f;
    Num_Map = STAGE_NUMBER == 2 ? 25 : 24;
    Obstacle_Index = 1;
    const std::string first = need_template(OB_BOSS_EVNET, STAGE_NUMBER, "event target");
    if (Setup_Failed) return;
    place(first, Pos_Enemy_BossRaid.get(world()), {});
}

// Works like the boss raid, with its own stage table and boss templates: one boss is placed during
// setup and its death clears the stage.
void Mission_Manager::setup_adventure(const DataTableManager& tables) {
    const RefStage_M4* s = tables.refStage_M4.try_get(STAGE_NUMBER);
    if (s == nullptr) {
        fail("no adventure stage row");
        return;
    }
    Lv_Map = s->STAGE_LV;
    Num_Map = s->STAGE_BG_MAP;
    Obstacle_Index = s->STAGE_OBSTACLE;
    BossRaid_Index = s->STAGE_BOSS_INDEX;
    Default_Term = 0.1f;
    Default_Term_Plus = 0.01f;
    Term_MakeZombie = 0.1f;
    const std::string boss = need_template(OB_BOSS_M4, BossRaid_Index, "adventure boss");
    if (Setup_Failed) return;
    if (eng::Node* b = place(boss, Pos_Enemy_BossRaid.get(world()), {})) world().send(b, "SET_LV", Lv_Map);
}

// Hides every map and obstacle set before showing the chosen pair, so whatever the scene had
// active does not stay on. A missing entry is only logged and the battle goes on; an empty list is
// skipped silently.
void Mission_Manager::show_map() {
    for (const NodeRef& r : OB_MAP) {
        if (eng::Node* n = r.get(world())) n->set_active(false);
    }
    for (const NodeRef& r : OB_OBSTACLE) {
        if (eng::Node* n = r.get(world())) n->set_active(false);
    }
    const auto show = [&](const std::vector<NodeRef>& list, int i, const char* what) {
        if (list.empty()) return;
        eng::Node* n =
            i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].get(world()) : nullptr;
        if (n == nullptr) {
            eng::log_error(std::string("battle: no ") + what + " " + std::to_string(i));
            return;
        }
        n->set_active(true);
    };
    show(OB_MAP, Num_Map, "map");
    show(OB_OBSTACLE, Obstacle_Index, "obstacle set");
}

void Mission_Manager::start() {
    // Only hunting has waves to draw, and their limits are filled in only when setup succeeded.
    if (MODE == battle::M0 && !Setup_Failed) redraw_wave_bar();
}

void Mission_Manager::update() {
    if (Setup_Failed) return;
    GameScript_UI_Hunting* ui = GameScript_UI_Hunting::instance;
    // Both clocks stand still outside the game state, so time spent there neither spawns enemies
    // nor uses up the event.
    if (ui == nullptr || ui->State_Game_Hunting != battle::GAME) return;
    if (MODE == battle::M3_EVENT) {
        if (Eventmode_End) return;
        Time_Stream_EventMode += world().clock().dt();
        if (Time_Stream_EventMode >= Time_EventMode) {
            // Set before the call so that later updates return early and the clear is reported
            // once.
            Eventmode_End = true;
            ui->GameClear();
        }
        return;
    }
    if (!Start_Hunting || (MODE != battle::M0 && MODE != battle::M2_DEFENSE)) return;
    // Player_X_Speed scales the timer: at 2 a one-second interval passes in half a second, and at
    // 0 spawning stops.
    Term_Stream += world().clock().dt() * Player_X_Speed;
    if (Term_Stream >= Term_MakeZombie) {
        Spawn_Step();
        // Starts again from zero, not from the remainder, so one long frame makes at most one
        // spawn.
        Term_Stream = 0.0f;
    }
}

void Mission_Manager::Spawn_Step() {
    if (!Start_Hunting) return;
    if (MODE == battle::M0) spawn_hunting();
    if (MODE == battle::M2_DEFENSE) spawn_defence();
}

// Creates a template at a node's position plus an offset, turned like this manager's own node.
// Without a node the offset counts from the origin. Returns null when nothing was made, so callers
// must test the result before sending it messages.
eng::Node* Mission_Manager::place(const std::string& name, eng::Node* at, eng::Vec2 plus) {
    if (name.empty()) return nullptr;
    const eng::Vec2 base = at != nullptr ? at->position() : eng::Vec2{};
    eng::Node* n = world().instantiate(name, base + plus);
    if (n == nullptr) {
        eng::log_error("battle: template " + name + " made nothing");
        return nullptr;
    }
    n->set_rotation(node().rotation());
    last_spawn_ = n;
    return n;
}

void Mission_Manager::spawn_hunting() {
    eng::Random& rnd = world().random();
    const float r = rnd.range(0.0f, kSpreadMax);
    Pos_Plus = {0.0f, r};
    // The first step after the last enemy switches the spawner off.
    if (Out_Enemy >= W3_MAX) {
        Start_Hunting = false;
    } else {
        // Out_Enemy counts from 0 here. With ends 11, 24 and 40, spawns 0 to 10 belong to the
        // first wave, 11 to 23 to the second and 24 to 39 to the third.
        const int wave = Out_Enemy < W1_MAX ? 0 : (Out_Enemy < W2_MAX ? 1 : 2);
        const auto w = static_cast<std::size_t>(wave);
        const int wave_end = wave == 0 ? W1_MAX : (wave == 1 ? W2_MAX : W3_MAX);
        Now_Wave = wave;
        eng::Node* e = nullptr;
        int kind = 0;
        // Bosses take the last places of their wave: with an end of 24 and one boss, spawn 23 is
        // the boss. A boss count of 0 makes this condition false for the whole wave.
        if (Out_Enemy >= wave_end - BOSS_Num[w]) {
            Pos_Plus = {0.0f, kBossLift};
            kind = BOSS_INDEX[w];
            e = place(OB_BOSS[static_cast<std::size_t>(kind)], Pos_Enemy.get(world()), Pos_Plus);
        } else {
            const int a = rnd.range(0, 101);  // 0 to 100, both included
            // With a chance of 30, draws 0 to 30 pick the special kind, which is 31 of 101.
            kind = a <= ENEMY_Persent_Speacial[w] ? ENEMY_INDEX_Speacial[w] : ENEMY_INDEX_Normal[w];
            e = place(OB_ENEMY[static_cast<std::size_t>(kind)], Pos_Enemy.get(world()), Pos_Plus);
        }
        if (e != nullptr) {
            world().send(e, "SET_NUMB", kind);
            world().send(e, "SET_LV", Lv_Map);
        }
    }
    Out_Enemy = eng::sat_add(Out_Enemy, 1);
    Remain_Enemy = eng::sat_add(Remain_Enemy, 1);
    next_interval();
    redraw_wave_bar();
}

// Maps a spawn number to its boss and the inclusive range of zombie kinds; number 45 gives boss 3
// and kinds 3 to 7. The tests run upwards, so the first limit not exceeded wins and the last row
// has no end.
Mission_Manager::Ladder_Row Mission_Manager::Defence_Ladder(int n) {
    // Spawns 101 to 120 keep the row before them.
    if (n <= 20) return {1, 1, 4};
    if (n <= 40) return {2, 2, 5};
    if (n <= 60) return {3, 3, 7};
    if (n <= 80) return {4, 4, 9};
    if (n <= 120) return {5, 5, 11};
    if (n <= 140) return {6, 6, 13};
    if (n <= 160) return {7, 7, 19};
    return {8, 8, 34};
}

float Mission_Manager::Event_Mode_Time(int persent) {
    // In float, so a 17 % bonus adds 10.2 s rather than a whole 10.
    return 60.0f + 60.0f * static_cast<float>(persent) / 100.0f;
}

// Endless spawning: no count here stops it. Each multiple of kBossEvery is a boss, the rest are
// drawn evenly from the row's kinds.
void Mission_Manager::spawn_defence() {
    eng::Random& rnd = world().random();
    const int n = Out_Enemy;
    const Ladder_Row row = Defence_Ladder(n);
    const float r = rnd.range(0.0f, kSpreadMax);
    eng::Node* e = nullptr;
    int kind = 0;
    // Taken before the boss branch raises Lv_Map, so the boss comes at the current level and the
    // enemies after it one level higher.
    const int level = Lv_Map;
    if (n % kBossEvery == 0) {
        kind = row.boss;
        Pos_Plus = {0.0f, kBossLift};
        e = place(OB_BOSS[static_cast<std::size_t>(kind)], Pos_Enemy.get(world()), Pos_Plus);
        Lv_Map = eng::sat_add(Lv_Map, 1);
    } else {
        // The upper bound of range() is exclusive, hence the + 1 to let the row's highest kind
        // appear.
        kind = rnd.range(row.lo, row.hi + 1);
        Pos_Plus = {0.0f, r};
        e = place(OB_ENEMY[static_cast<std::size_t>(kind)], Pos_Enemy.get(world()), Pos_Plus);
    }
    if (e != nullptr) {
        world().send(e, "SET_NUMB", kind);
        world().send(e, "SET_LV", level);
    }
    Out_Enemy = eng::sat_add(Out_Enemy, 1);
    next_interval();
}

// Draws the gap afresh after each spawn, around Default_Term and not the previous gap, so the
// variation cannot build up. Defence, with 1.0 and 0.1, stays between 0.9 and 1.1.
void Mission_Manager::next_interval() {
    Term_Plus = world().random().range(-Default_Term_Plus, Default_Term_Plus);
    Term_MakeZombie = Default_Term + Term_Plus;
}

void Mission_Manager::redraw_wave_bar() {
    if (GameScript_UI_Hunting* ui = GameScript_UI_Hunting::instance) ui->SetUI_Bar_Wave();
}

void Mission_Manager::clear_stage() {
    if (GameScript_UI_Hunting* ui = GameScript_UI_Hunting::instance) ui->GameClear();
}

// What a death means depends on the mode. Hunting clears once the kills reach the stage total, 40
// in a stage of 40; a raid or adventure ends with its one boss; defence only counts. The event
// ignores deaths here, as its clock ends it.
void Mission_Manager::Die_Monster() {
    switch (MODE) {
        case battle::M0:
            Remain_Enemy = eng::sat_add(Remain_Enemy, -1);
            Killed_Enemy = eng::sat_add(Killed_Enemy, 1);
            if (Killed_Enemy >= Max_Enemy) clear_stage();
            break;
        case battle::M1_BOSSRAID:
        case battle::M4_ADV: clear_stage(); break;
        case battle::M2_DEFENSE: Killed_Enemy = eng::sat_add(Killed_Enemy, 1); break;
        default: break;
    }
}

void Mission_Manager::Kill_Enemy() {
    if (TrackingManager* t = TrackingManager::instance) t->TRK_KILL_ENEMY(1);
}

void Mission_Manager::Kill_Enemy_Boss() {
    if (TrackingManager* t = TrackingManager::instance) t->TRK_KILL_ENEMY_BOSS(1);
}

// The message's number is not used; the running total lives in GameScript_Hunting and sticks at
// the integer limit instead of wrapping.
void Mission_Manager::Death_Egg(int) {
    if (GameScript_Hunting* h = GameScript_Hunting::instance) h->BREAK_EGG = eng::sat_add(h->BREAK_EGG, 1);
}

// Places the numbered egg at the raid boss's spot, shifted by the current Pos_Plus. A bad number
// is logged and ignored; unlike a setup failure it does not end the battle.
void Mission_Manager::Build_Egg_Next(int number) {
    if (number < 0 || number >= static_cast<int>(OB_BOSS_EVENT_EGG.size())) {
        eng::log_error("battle: no egg template " + std::to_string(number));
        return;
    }
    place(OB_BOSS_EVENT_EGG[static_cast<std::size_t>(number)], Pos_Enemy_BossRaid.get(world()), Pos_Plus);
}

void Mission_Manager::Build_Orbs_Next(int number) {
    // The number arrives by message, so it is checked here; setup does not look at this list.
    if (number < 0 || number >= static_cast<int>(OB_BOSS_EVENT_ORBS.size())) {
        eng::log_error("battle: no orb template " + std::to_string(number));
        return;
    }
    place(OB_BOSS_EVENT_ORBS[static_cast<std::size_t>(number)], Pos_Enemy_BossRaid.get(world()), Pos_Plus);
}
