#pragma once

// A rule book over a fixture record and small fixture tables built in code.
// Text rows 0..1300 read "L<id>" (language table) and "I<id>" (information
// table), so a test can see which text a rule picked.

#include <gtest/gtest.h>

#include <string>

#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "engine/random.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"

namespace fixture_b {

inline RefWeapons weapon(int star, int damage, float at_speed = 1.0f) {
    RefWeapons w;
    w.W_STAR = star;
    w.W_DAMAGE = damage;
    w.W_AT_SPEED = at_speed;
    return w;
}

inline RefSkin skin(int star) {
    RefSkin s;
    s.S_STAR = star;
    return s;
}

inline RefZombie zombie(int rare = 1) {
    RefZombie z;
    z.ZOMBIE_RARE = rare;
    return z;
}

class RulesB : public ::testing::Test {
 protected:
    DataTableManager tables;
    GameData gd;
    eng::Random random{12345};
    UnlockLevels unlock;
    bool drop2x = false;
    double gold = 0.0;
    int break_min_rare = 0;
    DataBaseScript db{make_env()};
    DataBaseScript_Eq eq{db};

    RulesB() {
        for (int id = 0; id <= 1300; ++id) {
            RefLanguage l;
            l.EN = "L" + std::to_string(id);
            tables.refLanguage.insert(id, l);
            RefInforText t;
            t.EN = "I" + std::to_string(id);
            tables.refInforText.insert(id, t);
        }
        // Every skin slot the totals read must exist: the hero's skin 1 and
        // the mercenaries' skins 2 and 3 (a new game's slots).
        for (int s = 1; s <= 3; ++s) tables.refSkin.insert(s, skin(1));
        tables.refWeapons.insert(1, weapon(1, 100));
        tables.refBase.insert(1, RefBase{});
        // Collection rows are looked up for every row number up to the
        // family's count; a test that uses a family sets its count.
        db.MAX_MONCL_INDEX = 0;
        db.MAX_MATCL_INDEX = 0;
        db.MAX_WP_CL_INDEX = 0;
        db.MAX_SKIN_PIECE_CL_INDEX = 0;
        db.MAX_SKIN_COLLECT = 0;
        gd.Skin_Equiped = 1;
        gd.Friend_Equiped = {2, 3, 0};
        gd.Weapon_Equiped = {1, 1, 1};
        gd.Weapon_Friend_Equiped = {1, 1, 1};
        gd.Selected_Map_Number = 1;
    }

    RuleEnv make_env() {
        RuleEnv env;
        env.use_record(gd);
        env.tables = &tables;
        env.random = &random;
        env.unlock = &unlock;
        env.event_drop2x = [this] { return drop2x; };
        env.wallet_gold = [this] { return gold; };
        env.pref_int = [this](std::string_view key) { return key == "BREAK_MIN_RARE" ? break_min_rare : 0; };
        return env;
    }

    // Replaces a table row (fixture tables are rebuilt freely).
    template <class T, class R>
    static void put(T& table, int id, const R& row) {
        T fresh{table.name()};
        for (int k : table.ids()) {
            if (k != id) fresh.insert(k, table.at(k));
        }
        fresh.insert(id, row);
        table.swap_rows(fresh);
    }
};

}  // namespace fixture_b
