#pragma once
// The battle scene's spawner: sets the stage of the handed-over mode up from
// its table in the creation step, brings the opponents in while the battle
// is played (three waves in hunting, an endless ladder in base defence, one
// boss in boss raid and adventure, a chain of targets on a clock in the
// event), counts spawns and kills, and clears the stage.
//
// Enemies plug in as templates: the scene's parts fill the template lists
// (OB_ENEMY by zombie kind, OB_BOSS by boss kind, ...) with template names
// and the map lists with objects before the creation step runs. Every
// stage row, zombie, boss and template the stage needs is checked there: a
// missing one is logged and the battle goes back to the lobby without a
// result (Setup_Failed), so nothing is saved and no ticket spent.

#include <array>
#include <string>
#include <vector>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/instance.hpp"
#include "engine/vec2.hpp"

class DataTableManager;

class Mission_Manager : public eng::Behaviour {
public:
    static eng::Instance<Mission_Manager> instance;
    static constexpr int kWaves = 3;
    // Base defence spawns a boss every this many spawns.
    static constexpr int kBossEvery = 20;

    // ---- the stage ----
    int MODE = 0;
    int STAGE_NUMBER = 0;
    int Lv_Map = 0;
    int Num_Map = 0;
    int Obstacle_Index = 0;

    // ---- spawn clock ----
    float Default_Term = 0.1f;
    float Default_Term_Plus = 0.01f;
    float Term_Plus = 0.0f;
    float Term_MakeZombie = 0.1f;
    float Term_Stream = 0.0f;
    float Player_X_Speed = 1.0f;
    eng::Vec2 Pos_Plus;
    bool Start_Hunting = false;

    // ---- counters ----
    int Max_Enemy = 0;
    int Out_Enemy = 0;
    int Remain_Enemy = 0;
    int Killed_Enemy = 0;
    int W1_MAX = 0, W2_MAX = 0, W3_MAX = 0;
    int Now_Wave = 0;

    // ---- hunting's waves ----
    std::array<bool, kWaves> BOSS_BOOL{};
    std::array<int, kWaves> BOSS_INDEX{};
    std::array<int, kWaves> BOSS_Num{};
    std::array<int, kWaves> ENEMY_INDEX_Normal{};
    std::array<int, kWaves> ENEMY_INDEX_Speacial{};
    std::array<int, kWaves> ENEMY_Persent_Speacial{};
    std::array<int, kWaves> ENEMY_Num_Normal{};

    // ---- boss raid's drop data, read by the raid boss ----
    int Get_Alien = 0, Mat_Index = 0, Mat_Persent = 0, WP_Index = 0, WP_Persent = 0, ETC_Index = 0, ETC_Persent = 0;
    int BossRaid_Index = 0;

    // ---- event clock ----
    float Time_EventMode = 0.0f;
    float Time_Stream_EventMode = 0.0f;
    bool Eventmode_End = false;
    int Event_Time_Persent = 0;

    // ---- scene settings: templates by number, objects, spawn points ----
    std::vector<std::string> OB_ENEMY;            // walking enemies by zombie kind
    std::vector<std::string> OB_BOSS;             // hunting and defence bosses by boss kind
    std::vector<std::string> OB_BOSS_RAID;        // raid bosses by boss number
    std::vector<std::string> OB_BOSS_M4;          // adventure bosses by boss number
    std::vector<std::string> OB_BOSS_EVNET;       // first event target by event stage
    std::vector<std::string> OB_BOSS_EVENT_EGG;   // next eggs by number
    std::vector<std::string> OB_BOSS_EVENT_ORBS;  // next orbs by number
    std::vector<NodeRef> OB_MAP;                  // maps by map number
    std::vector<NodeRef> OB_OBSTACLE;             // obstacle sets by number
    std::vector<NodeRef> UI_TEXT_EVENT;           // a text per event stage
    NodeRef Pos_Enemy;                            // walking enemies come in here
    NodeRef Pos_Enemy_BossRaid;                   // bosses and event targets

    // ---- set-up result ----
    bool Setup_Failed = false;  // a reference the tables or templates lack: back to the lobby, no result
    std::string Setup_Error;

    Mission_Manager();

    // ---- engine steps ----
    void awake() override;
    void start() override;
    void update() override;
    void on_destroy() override;

    // ---- called by enemies and targets ----
    void Die_Monster();
    void Kill_Enemy();
    void Kill_Enemy_Boss();
    void Death_Egg(int kind);
    void Build_Egg_Next(int number);
    void Build_Orbs_Next(int number);

    // One spawn step of the mode, as the clock runs it (tests drive it too).
    void Spawn_Step();

    // Base defence's ladder for spawn number n: the boss kind of a 20th
    // spawn and the range (both ends included) of the normal kinds.
    struct Ladder_Row {
        int boss;
        int lo;
        int hi;
    };
    static Ladder_Row Defence_Ladder(int n);
    // The event's length for a bonus in percent, in float: 60 + 60 x p / 100.
    static float Event_Mode_Time(int persent);

    // The last placed enemy (nullptr once gone), for tests and tools.
    eng::Node* last_spawn() const { return last_spawn_.get(world()); }

private:
    void setup(const DataTableManager& tables);
    void setup_hunting(const DataTableManager& tables);
    void setup_boss_raid(const DataTableManager& tables);
    void setup_defence();
    void setup_event();
    void setup_adventure(const DataTableManager& tables);
    void show_map();
    void fail(const std::string& why);
    // The template name of entry n of a list, or empty (and a failed set-up)
    // when the list has none there.
    std::string need_template(const std::vector<std::string>& list, int n, const char* what);
    void spawn_hunting();
    void spawn_defence();
    eng::Node* place(const std::string& name, eng::Node* at, eng::Vec2 plus);
    void next_interval();
    void redraw_wave_bar();
    void clear_stage();

    NodeRef last_spawn_;
    eng::Registration<Mission_Manager> registration_;
};
