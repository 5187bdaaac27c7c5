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

    static constexpr const char* kZombieFile = "Enemy_Template.csv";
    static constexpr const char* kBossFile = "Enemy_Template_Boss.csv";
    static constexpr const char* kMapFile = "Battle_Map.csv";
    static constexpr const char* kObstacleFile = "Battle_Obstacle.csv";

    // Loads the four files from `dir`. Throws TableLoadError (nothing changed).
    void load_folder(const std::filesystem::path& dir);
    // The same from texts (file name -> CSV text); a file not given stays empty.
    void load_texts(const std::array<std::pair<std::string_view, std::string_view>, 4>& texts);
};
