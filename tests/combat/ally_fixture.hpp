#pragma once
// The allies over the hero fixture's record, tables, rule book and recording
// shot templates, with table rows of made-up figures for exact results.

#include <functional>
#include <string>

#include "combat/Ally_Env.hpp"
#include "data/TableRecords.hpp"
#include "tests/combat/hero_fixture.hpp"

namespace ally_fixture {

class Allies : public hero_fixture::Hero {
protected:
    static constexpr int kWeapon = 150;  // rows the tests add (beyond the shipped ones)
    static constexpr int kSkin = 150;

    Ally_Env make_ally_env() {
        Ally_Env e;
        e.record = [this] { return &gd; };
        e.book = db.get();
        e.eq = eq.get();
        e.tables = &tables;
        e.prefs = prefs.get();
        return e;
    }

    // Adds weapon `id` as a copy of weapon 1 changed by edit.
    void add_weapon(int id, const std::function<void(RefWeapons&)>& edit) {
        RefWeapons w = tables.refWeapons.at(1);
        edit(w);
        ASSERT_TRUE(tables.refWeapons.insert(id, w));
    }
    void add_skin(int id, const std::function<void(RefSkin&)>& edit) {
        RefSkin s = tables.refSkin.at(1);
        edit(s);
        ASSERT_TRUE(tables.refSkin.insert(id, s));
    }
    // The hero's total damage made exactly `damage` by its equipped gun: the
    // gun's figure is taken down by whatever the new game's bonuses add.
    void hero_damage(int damage, int weapon_id) {
        const int plus = db->Get_Total_Damage_Plus();
        const int percent = db->Get_Total_Damage_Persent();
        int base = (damage - plus) * 100 / (100 + percent);
        while (base + base * percent / 100 + plus < damage) ++base;
        add_weapon(weapon_id, [&](RefWeapons& w) { w.W_DAMAGE = base; });
        gd.Weapon_Equiped[0] = weapon_id;
        gd.Weapon_Equiped_Plus[0] = 0;
    }

    // Packets the recorded bullets got, in order ("SET_DAMAGE d p c").
    std::vector<std::string> packets() const {
        std::vector<std::string> out;
        for (const std::string& e : log) {
            if (e.rfind("SET_DAMAGE", 0) == 0) out.push_back(e);
        }
        return out;
    }
};

}  // namespace ally_fixture
