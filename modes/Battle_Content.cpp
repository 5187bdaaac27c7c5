/*
 * Reads the seven battle tables from text into typed rows and refuses bad content as a whole.
 * load_folder reads the files and hands them to load_texts, which picks a parser by file name.
 * Each parser goes through parse, which fixes the column count and refuses an empty table, and
 * checks its fields against ranges. Rows are collected in a separate Battle_Content and swapped in
 * only after every table has passed, so a TableLoadError leaves the current tables as they were.
 */
#include "modes/Battle_Content.hpp"

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/Csv_Table.hpp"
#include "data/DataTableManager.hpp"
#include "platform/file_io.hpp"

eng::Instance<Battle_Content> Battle_Content::instance;

namespace {

using csv::Row;

// A colour RRGGBB.
eng::Rgba colour(const Row& row, int c) {
    const std::string_view s = row.field(c);
    auto hex = [](char ch) -> int {
        if (ch >= '0' && ch <= '9') return ch - '0';
        if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
        if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
        return -1;
    };
    std::uint8_t v[3] = {};
    // The length is settled first, since the loop indexes up to s[5]. A wrong length skips the
    // loop, and a bad digit, for which hex gives -1, ends it.
    bool ok = s.size() == 6;
    for (std::size_t i = 0; ok && i < 3; ++i) {
        const int hi = hex(s[2 * i]), lo = hex(s[2 * i + 1]);
        ok = hi >= 0 && lo >= 0;
        v[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    if (!ok) row.fail(c, "is not a colour RRGGBB");
    return {v[0], v[1], v[2], 255};
}

// Every battle table has exactly its columns, ids from 1 to 100,000, and at least one row.
template <class R, class Fill>
void parse(Table<R>& table, std::string_view text, std::string_view file, std::size_t columns, Fill fill) {
    csv::read_table(table, text, file, csv::Table_Shape{columns, true, 1, 100000}, fill);
    if (table.empty()) throw TableLoadError(std::string(file), 0, -1, "the table has no rows");
}

// Serves both the zombie and the boss file, so a new column has to be added to both.
void parse_enemies(Table<Enemy_Template_Row>& t, std::string_view text, std::string_view file) {
    parse(t, text, file, 10, [](const Row& row, Enemy_Template_Row& r) {
        r.LOOK = row.text(1);
        r.BODY_W = row.real(2, 0.1f, 20.0f);
        r.BODY_H = row.real(3, 0.1f, 20.0f);
        r.ATTACK_RANGE = row.real(4, -50.0f, 50.0f);
        r.DAMAGE = row.integer(5, 0, 1000000);
        r.RANGED = row.flag(6);
        r.SHOT_SPEED = row.real(7, 0.0f, 100.0f);
        // A melee row may leave the speed at 0, which the range above admits; a ranged one needs a
        // moving shot.
        if (r.RANGED && r.SHOT_SPEED <= 0.0f) row.fail(7, "must be above 0 for a ranged enemy");
        r.SUPER_ARMOR = row.flag(8);
        r.TINT = colour(row, 9);
    });
}

void parse_maps(Table<Battle_Map_Row>& t, std::string_view text, std::string_view file) {
    parse(t, text, file, 4, [](const Row& row, Battle_Map_Row& r) {
        r.NAME = row.text(1);
        r.SKY = colour(row, 2);
        r.GROUND = colour(row, 3);
    });
}

void parse_obstacles(Table<Battle_Obstacle_Row>& t, std::string_view text, std::string_view file) {
    parse(t, text, file, 8, [](const Row& row, Battle_Obstacle_Row& r) {
        r.LOOK = row.text(1);
        // The three positions are stored as x, y pairs: k = 0 reads columns 2 and 3, k = 1 reads 4
        // and 5, k = 2 reads 6 and 7, which completes the 8 columns.
        for (int k = 0; k < 3; ++k) {
            r.X[static_cast<std::size_t>(k)] = row.real(2 + 2 * k, -50.0f, 50.0f);
            r.Y[static_cast<std::size_t>(k)] = row.real(3 + 2 * k, -50.0f, 50.0f);
        }
    });
}

// Serves the raid and the adventure file, which therefore share one layout of 26 columns.
void parse_raid_bosses(Table<Raid_Boss_Row>& t, std::string_view text, std::string_view file) {
    parse(t, text, file, 26, [](const Row& row, Raid_Boss_Row& r) {
        r.LOOK = row.text(1);
        r.BODY_W = row.real(2, 0.1f, 20.0f);
        r.BODY_H = row.real(3, 0.1f, 20.0f);
        // Hit points start at 1, while the shield may be 0.
        r.HP = row.real(4, 1.0f, 1.0e9f);
        r.SHIELD = row.real(5, 0.0f, 1.0e9f);
        for (int k = 0; k < 3; ++k) r.WAIT[static_cast<std::size_t>(k)] = row.real(6 + k, 0.0f, 600.0f);
        // An interval of 0 would fire a shot every frame.
        for (int k = 0; k < 3; ++k) r.AS[static_cast<std::size_t>(k)] = row.real(9 + k, 0.05f, 600.0f);
        r.MOVE_SPEED = row.real(12, 0.0f, 50.0f);
        r.ATTACK_RANGE = row.real(13, -50.0f, 50.0f);
        r.MELEE_DAMAGE = row.integer(14, 0, 1000000);
        // Each of the two shots takes four columns: 15 to 18 for the first, 19 to 22 for the
        // second. DROP therefore follows at 23, and a further shot field would move it and all
        // columns after it.
        for (int j = 0; j < 2; ++j) {
            const auto i = static_cast<std::size_t>(j);
            r.SHOT_SPEED[i] = row.real(15 + 4 * j, 0.1f, 100.0f);
            r.SHOT_DAMAGE[i] = row.integer(16 + 4 * j, 0, 1000000);
            r.SHOT_HP[i] = row.integer(17 + 4 * j, 0, 100);
            r.SHOT_DOWN[i] = row.flag(18 + 4 * j);
        }
        r.DROP = row.flag(23);
        r.SUPER_ARMOR = row.flag(24);
        r.TINT = colour(row, 25);
    });
}

// Checks each row's ranges first, then the links between rows, which can be judged only once the
// whole table is read.
void parse_event_targets(Table<Event_Target_Row>& t, std::string_view text, std::string_view file) {
    parse(t, text, file, 12, [](const Row& row, Event_Target_Row& r) {
        r.KIND = row.integer(1, 0, 1);
        r.NUMBER = row.integer(2, 1, 1000);
        r.STAGE = row.integer(3, 0, 2);
        r.HP = row.real(4, 1.0f, 1.0e9f);
        r.TERM_DROP = row.integer(5, 1, 1000000000);
        r.MAT_INDEX = row.integer(6, 0, 1000);
        r.STONE_PERSENT = row.integer(7, 0, 10000);
        r.NEXT = row.integer(8, 1, 1000);
        r.SUPER_ARMOR = row.flag(9);
        r.LOOK = row.text(10);
        r.TINT = colour(row, 11);
    });
    // Each kind's numbers are distinct and every successor exists in its
    // list; each event stage has exactly one first target.
    std::array<int, 3> firsts{};
    for (int id : t.ids()) {
        const Event_Target_Row& r = t.at(id);
        bool next_found = false;
        for (int other : t.ids()) {
            const Event_Target_Row& o = t.at(other);
            // Numbers need to differ only within a kind: number 1 may exist once for kind 0 and
            // once for kind 1. The id test keeps a row from clashing with itself.
            if (other != id && o.KIND == r.KIND && o.NUMBER == r.NUMBER) {
                throw TableLoadError(std::string(file), 0, 2, "number " + std::to_string(r.NUMBER) + " is given twice");
            }
            // The row itself is not left out here, so a target may name its own number as its
            // successor and repeat.
            next_found = next_found || (o.KIND == r.KIND && o.NUMBER == r.NEXT);
        }
        if (!next_found) {
            throw TableLoadError(std::string(file), 0, 8,
                                 "id " + std::to_string(id) + " names no successor " + std::to_string(r.NEXT));
        }
        // The range of column 3 keeps STAGE within 0 to 2, so it can index the three counters.
        ++firsts[static_cast<std::size_t>(r.STAGE)];
    }
    // Stage 0 is not checked: any number of rows may carry it, as they are nobody's first target.
    if (firsts[1] != 1 || firsts[2] != 1) {
        throw TableLoadError(std::string(file), 0, 3, "each event stage needs exactly one first target");
    }
}

}  // namespace

// Accepts the tables in any order, each known by its file name. An entry with an empty name is
// skipped, and a table that is not given ends up empty after the swap, not with its old rows.
void Battle_Content::load_texts(const std::array<std::pair<std::string_view, std::string_view>, kFiles>& texts) {
    Battle_Content fresh;
    for (const auto& [file, text] : texts) {
        if (file == kZombieFile) {
            parse_enemies(fresh.zombies, text, file);
        } else if (file == kBossFile) {
            parse_enemies(fresh.bosses, text, file);
        } else if (file == kMapFile) {
            parse_maps(fresh.maps, text, file);
        } else if (file == kObstacleFile) {
            parse_obstacles(fresh.obstacles, text, file);
        } else if (file == kRaidFile) {
            parse_raid_bosses(fresh.raid_bosses, text, file);
        } else if (file == kAdventureFile) {
            parse_raid_bosses(fresh.adventure_bosses, text, file);
        } else if (file == kEventFile) {
            parse_event_targets(fresh.event_targets, text, file);
        } else if (!file.empty()) {
            // An unknown name is an error, so a misspelt file name cannot pass as a missing table.
            throw TableLoadError(std::string(file), 0, -1, "is not a battle content table");
        }
    }
    // Nothing is swapped before this point, because any parser above may throw. A new table needs
    // its swap here as well as its branch above, or its rows are lost with fresh.
    zombies.swap_rows(fresh.zombies);
    bosses.swap_rows(fresh.bosses);
    maps.swap_rows(fresh.maps);
    obstacles.swap_rows(fresh.obstacles);
    raid_bosses.swap_rows(fresh.raid_bosses);
    adventure_bosses.swap_rows(fresh.adventure_bosses);
    event_targets.swap_rows(fresh.event_targets);
}

// Needs all seven files: one that cannot be read, or exceeds the size cap, throws with its path
// before any table is parsed.
void Battle_Content::load_folder(const std::filesystem::path& dir) {
    // Owns the file contents. The views in named point into these strings, so they must stay
    // unchanged until load_texts returns.
    std::array<std::string, kFiles> texts;
    const std::array<const char*, kFiles> files = {kZombieFile, kBossFile,      kMapFile,  kObstacleFile,
                                                   kRaidFile,   kAdventureFile, kEventFile};
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::filesystem::path p = dir / files[i];
        std::string error;
        std::optional<std::string> text = plat::read_file_capped(p, MADUtils::kMaxCsvBytes, error);
        if (!text) throw TableLoadError(p.string(), 0, -1, error);
        texts[i] = std::move(*text);
    }
    std::array<std::pair<std::string_view, std::string_view>, kFiles> named;
    for (std::size_t i = 0; i < kFiles; ++i) named[i] = {files[i], texts[i]};
    load_texts(named);
}
