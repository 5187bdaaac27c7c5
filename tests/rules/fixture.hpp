#pragma once

// A rule book over a fixture record and small tables built in code. Every
// text id 0..1300 reads "L<id>" (language table) and "I<id>" (information
// table), so a test sees which text a rule picked. Live values are plain
// members the test sets; the preference reader answers "gold_many" and
// "BREAK_MIN_RARE" from members too.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "data/PrefKeys.hpp"
#include "engine/random.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "rules/DataBaseScript_Etc.hpp"

namespace fixture {

class Rules : public ::testing::Test {
protected:
    DataTableManager tables;
    GameData gd;
    eng::Random random;
    UnlockLevels unlock;
    double wallet = 0.0;
    bool gold_buff = false;
    bool gold2x = false;
    bool drop2x = false;
    int gold_many = 0;
    int break_min_rare = 0;
    int saves = 0;
    DataBaseScript db{make_env()};
    DataBaseScript_Eq eq{db};
    DataBaseScript_Etc etc{db};

    Rules() : Rules(2024) {}
    explicit Rules(std::uint64_t seed) : random{seed} {
        for (int id = 0; id <= 1300; ++id) {
            RefLanguage l;
            l.EN = "L" + std::to_string(id);
            tables.refLanguage.insert(id, l);
            RefInforText t;
            t.EN = "I" + std::to_string(id);
            tables.refInforText.insert(id, t);
        }
    }

    RuleEnv make_env() {
        RuleEnv env;
        env.use_record(gd);
        env.tables = &tables;
        env.random = &random;
        env.unlock = &unlock;
        env.wallet_gold = [this] { return wallet; };
        env.gold_buff_active = [this] { return gold_buff; };
        env.event_gold2x = [this] { return gold2x; };
        env.event_drop2x = [this] { return drop2x; };
        env.pref_int = [this](std::string_view key) {
            if (key == pref_keys::kGoldMany) return gold_many;
            if (key == pref_keys::kBreakMinRare) return break_min_rare;
            return 0;
        };
        env.save_game = [this] { ++saves; };
        return env;
    }

    void add_weapon(int id, int star) {
        RefWeapons w;
        w.W_STAR = star;
        w.W_NAME = 500 + id;
        tables.refWeapons.insert(id, w);
    }
    void add_skin(int id, int star) {
        RefSkin s;
        s.S_STAR = star;
        s.S_NAME = 600 + id;
        tables.refSkin.insert(id, s);
    }
    void add_material(int id, int star) {
        RefMaterial m;
        m.S_STAR = star;
        m.S_NAME = 700 + id;
        tables.refMaterial.insert(id, m);
    }
    void add_zombie(int id, int hp, int rare = 1) {
        RefZombie z;
        z.ITEM_HP = hp;
        z.ZOMBIE_RARE = rare;
        z.Name_Int = 800 + id;
        tables.refZombie.insert(id, z);
    }
    void add_boss(int id, int hp) {
        RefZombie z;
        z.ITEM_HP = hp;
        tables.refZombie_Boss.insert(id, z);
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

}  // namespace fixture
