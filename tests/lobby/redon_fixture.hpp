#pragma once
// The red-dot rules over the shipped tables and rule book and a "quiet"
// record: a level-100 player for whom no rule holds (everything claimed,
// owned, maxed or running), so a test changes one thing and sees exactly the
// dots of the rule it woke.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "data/GameData.hpp"
#include "engine/random.hpp"
#include "lobby/Redon_Rules.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "tests/combat/wallet_fixture.hpp"

namespace redon_fixture {

using Dot = std::pair<int, int>;  // (flag array, index)

class Rules : public ::testing::Test {
public:
    GameData gd;
    eng::Random random{3};
    RuleSettings settings = shipped_rule_settings();
    double gold = 0.0;  // the wallet, as both the inputs and the rule book see it
    DataBaseScript db{make_env(), settings.limits};
    DataBaseScript_Eq eq{db};
    std::array<bool, 20> buff{};
    Redon_Inputs in;
    Redon_Flags flags;
    Redon_Memo* memo = nullptr;  // lit() evaluates with it when set

    Rules() { make_quiet(); }

    RuleEnv make_env() {
        RuleEnv env;
        env.use_record(gd);
        env.tables = &wallet_fixture::shipped_tables();
        env.random = &random;
        env.unlock = &settings.unlock;
        env.wallet_gold = [this] { return gold; };
        return env;
    }
    const DataTableManager& tables() const { return wallet_fixture::shipped_tables(); }
    const UnlockLevels& unlock() const { return settings.unlock; }

    void make_quiet() {
        gd = GameData{};
        gd.apply_new_game_values();
        gd.playerLevel = 100;
        gd.sp = 0;
        gd.Ability_Lv[7] = db.MAXLV_SURVIVOR_ABILITY(7);
        gd.Ability_Lv[9] = db.MAXLV_SURVIVOR_ABILITY(9);
        gd.Skill_Unlock.fill(true);
        gd.Friend_Unlock.fill(true);
        for (int z = 1; z <= 10; ++z) {
            gd.Zombie_Attract_Bool[static_cast<std::size_t>(z)] = true;
            gd.Zombie_Attract_Lv[static_cast<std::size_t>(z)] = 10;
        }
        for (auto* pack : {&gd.GOALPACK_1_END, &gd.GOALPACK_2_END, &gd.GOALPACK_3_END, &gd.GOALPACK_4_END,
                           &gd.GOALPACK_3_FREE_END, &gd.GOALPACK_4_FREE_END})
            pack->fill(true);
        gd.Skin_Ticket = 0;
        gd.Maxstageclear[4] = 1;
        gd.Weapon_Book_Reward = gd.Weapon_Book;
        gd.Zombie_Book_Reward = gd.Zombie_Book;
        gd.Skin_Book_Reward = gd.Skin_Book;
        gd.Unlock_Weapon.fill(false);
        gold = 0.0;
        buff.fill(true);
        in = Redon_Inputs{};
        in.record = &gd;
        in.book = &db;
        in.eq = &eq;
        in.buff_bool = &buff;
        in.weapon_collection_tabs = 5;
        in.skin_collection_tabs = 5;
    }

    // Every lit flag, in array then index order.
    std::vector<Dot> lit() {
        in.gold = gold;
        EXPECT_TRUE(Redon_Evaluate(in, flags, memo));
        std::vector<Dot> out;
        for (int a = 0; a < kRedonArrayCount; ++a)
            for (int k = 0; k < Redon_Flags::kFlags; ++k)
                if (flags.get(a, k)) out.emplace_back(a, k);
        return out;
    }
};

inline std::string describe(const std::vector<Dot>& dots) {
    std::string s;
    for (const auto& [a, k] : dots) s += std::string(redon_array_name(a)) + "[" + std::to_string(k) + "] ";
    return s.empty() ? "(none)" : s;
}

}  // namespace redon_fixture
