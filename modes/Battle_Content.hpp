#pragma once
// The battle scene's own content: the looks and strike settings of every
// walking-enemy template (one row per zombie kind, one per hunting boss),
// the maps and the obstacle sets. Shipped as CSV in content/ (written by
// tools/gen_content.py, described in docs/CONTENT.md), loaded once, read-only
// afterwards. Loading is all-or-nothing: a bad row throws TableLoadError
// naming file, line and column, and nothing is kept.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "data/Table.hpp"
#include "engine/instance.hpp"
#include "engine/render_types.hpp"

// One walking-enemy template: its picture, hit area and strike.
struct Enemy_Template_Row {
    std::string LOOK;     // the picture's sprite name
    float BODY_W = 2.2f;  // hit area and picture, world units
    float BODY_H = 2.6f;
    float ATTACK_RANGE = -5.4f;  // world x that, plus 2.4, is its attack line
    int DAMAGE = 1;              // one strike on the wall
    bool RANGED = false;         // strikes with a projectile instead of a swing
    float SHOT_SPEED = 0.0f;     // the projectile's speed, world units a second
    bool SUPER_ARMOR = false;    // refuses every status
    eng::Rgba TINT{};            // the picture's colour
};

// One raid or adventure boss: its picture, numbers, phase clocks and shots
// (entry 0 attack 1, entry 1 attack 2).
struct Raid_Boss_Row {
    std::string LOOK;
    float BODY_W = 3.2f;
    float BODY_H = 3.8f;
    float HP = 1.0f;  // the base the stage level multiplies
    float SHIELD = 0.0f;
    std::array<float, 3> WAIT{};  // phases 0, 1, 2 in clock seconds
    std::array<float, 3> AS{};    // attacks 1 and 2 (clock seconds), melee wind-up (game seconds)
    float MOVE_SPEED = 0.6f;
    float ATTACK_RANGE = 0.3f;  // world x of the melee line
    int MELEE_DAMAGE = 1;
    std::array<float, 2> SHOT_SPEED{};
    std::array<int, 2> SHOT_DAMAGE{};
    std::array<int, 2> SHOT_HP{};  // percent of the boss's full HP
    std::array<bool, 2> SHOT_DOWN{};
    bool DROP = true;
    bool SUPER_ARMOR = false;
    eng::Rgba TINT{};
};

// One event target: an egg (KIND 0) or an orb (KIND 1), number NUMBER of its
// kind's list, the first target of event stage STAGE (0: of none), followed
// by number NEXT of the same list.
struct Event_Target_Row {
    int KIND = 0;
    int NUMBER = 1;
    int STAGE = 0;
    float HP = 5000.0f;
    int TERM_DROP = 1000;
    int MAT_INDEX = 0;
    int STONE_PERSENT = 0;
    int NEXT = 1;
    bool SUPER_ARMOR = false;
    std::string LOOK;
    eng::Rgba TINT{};
};

// One battlefield backdrop.
struct Battle_Map_Row {
    std::string NAME;
    eng::Rgba SKY{};
    eng::Rgba GROUND{};
};

// One set of up to three obstacle pieces on the field (x 0 and y 0: no piece).
struct Battle_Obstacle_Row {
    std::string LOOK;
    std::array<float, 3> X{};
    std::array<float, 3> Y{};
};

class Battle_Content {
public:
    static eng::Instance<Battle_Content> instance;  // the loaded content of a running game

    Table<Enemy_Template_Row> zombies{"Enemy_Template"};
    Table<Enemy_Template_Row> bosses{"Enemy_Template_Boss"};
    Table<Battle_Map_Row> maps{"Battle_Map"};
    Table<Battle_Obstacle_Row> obstacles{"Battle_Obstacle"};
    Table<Raid_Boss_Row> raid_bosses{"Enemy_Template_Raid"};
    Table<Raid_Boss_Row> adventure_bosses{"Enemy_Template_Adv"};
    Table<Event_Target_Row> event_targets{"Enemy_Template_Event"};

    static constexpr const char* kZombieFile = "Enemy_Template.csv";
    static constexpr const char* kBossFile = "Enemy_Template_Boss.csv";
    static constexpr const char* kMapFile = "Battle_Map.csv";
    static constexpr const char* kObstacleFile = "Battle_Obstacle.csv";
    static constexpr const char* kRaidFile = "Enemy_Template_Raid.csv";
    static constexpr const char* kAdventureFile = "Enemy_Template_Adv.csv";
    static constexpr const char* kEventFile = "Enemy_Template_Event.csv";
    static constexpr std::size_t kFiles = 7;

    // Loads the seven files from `dir`. Throws TableLoadError (nothing changed).
    void load_folder(const std::filesystem::path& dir);
    // The same from texts (file name -> CSV text); a file not given stays empty.
    void load_texts(const std::array<std::pair<std::string_view, std::string_view>, kFiles>& texts);
};
