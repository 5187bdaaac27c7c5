#pragma once
// The buy and upgrade handlers of the lobby menus (abilities, skills, zombie
// lures, mercenaries, drones, robot towers, bases, crafted materials), on the
// lobby frame's node so the rows' integer buttons reach them by name.
//
// Each handler looks its item up, checks the item number, the save's ranges
// and the cap, then the balance, and only then pays: a refused press changes
// nothing, saves nothing and plays nothing. After paying it changes the save
// record, saves through the wallet, refreshes the open menu and plays its
// feedback.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "combat/GameScript_GSM.hpp"
#include "engine/behaviour.hpp"

class DataBaseScript;
struct GameData;

class Upgrade_Actions : public eng::Behaviour {
public:
    Upgrade_Actions();

    // Abilities (ability number), by the currency of their row.
    void toupgrade_ability_LV(int ab);
    void toupgrade_ability(int ab);
    void toupgrade_ability_Gem(int ab);
    void toupgrade_ability_Gold(int ab);
    void toupgrade_ability_Material(int ab);
    void toupgrade_ability_Sliver(int ab);
    void toupgrade_ability_Pupple(int ab);
    // Skills (skill 0..3) and skill-upgrade slots (0..7).
    void tolearn_skill(int sk);
    void toupgrade_skill(int slot);
    // Zombie lures (lure number).
    void tobuy_zombie(int z);
    void toselect_zombie(int z);
    void toupgrade_zombie(int z);
    // Lure `z` is owned (or the plain lure 0) and a zombie is on the field to
    // give way: what "Select" needs, read by its handler and by its look.
    static bool select_ready(const eng::World& w, int z);
    // Mercenaries (0, 1).
    void tohire(int m);
    void tohire_on(int m);
    // Drones (from 1).
    void tobuy_drone(int d);
    void todrone_on(int d);
    void todrone_upgrade(int d);
    // Robot towers (0..3).
    void torobot_on(int r);
    void torobot_upgrade(int r);
    void torobot_craft(int r);
    // Bases (base number).
    void tobuy_base(int b);
    void toselect_base(int b);
    // Materials.
    void tocraft_material(int m);
    void tocraft_material_numb(int m, int n);
    // What `n` crafts of material recipe `m` cost (gold, then the source
    // material; none for a recipe the rules do not know), and whether the
    // wallet pays it: the rule of the craft buttons' handler and their look.
    static std::optional<std::array<GSM_Price, 2>> craft_cost(int m, int n, int* product = nullptr);
    static bool craft_ready(int m, int n);
    void craft_btn(int c);

    // What each paying row's handler charges now, tested by the wallet's
    // can_pay for its look; none where the handler refuses before the wallet
    // (bought already, at its cap, locked, unpriced). The ability's price is
    // in the currency of the handler its row sends (upgrade_abilities).
    static std::optional<GSM_Price> ability_price(int ab);
    static std::optional<GSM_Price> skill_learn_price(int sk);
    static std::optional<GSM_Price> skill_upgrade_price(int slot);
    static std::optional<GSM_Price> lure_buy_price(int z);
    static std::optional<GSM_Price> lure_upgrade_price(int z);
    static std::optional<GSM_Price> hire_price(int m);
    static std::optional<GSM_Price> drone_buy_price(int d);
    static std::optional<GSM_Price> drone_upgrade_price(int d);
    static std::optional<GSM_Price> robot_upgrade_price(int r);
    static std::optional<GSM_Price> base_buy_price(int b);
    // The wallet pays `price` (none: the handler refuses).
    static bool payable(const std::optional<GSM_Price>& price);

private:
    static std::optional<GSM_Price> ability_price(int ab, GSM_Price::In how, int mat);
    // The material an ability of the material kind is paid in; -1 refused.
    static int ability_material(int ab);
    // The common ability road: checks, then the purchase in `how` (material
    // `mat`): a level (and a stat point with `stat_point`), the save with the
    // hero, then `refresh`.
    bool upgrade_ability(int ab, GSM_Price::In how, int mat, bool stat_point, const std::function<void()>& refresh);
    // The refresh of most ability rows: buttons, sound, and the row's effect.
    static std::function<void()> ability_refresh(int ab, bool effect);
    // The lure selection; false (nothing done) with no zombie on the field.
    bool select_zombie(int z);
    void base_shown();
    bool ready(GameScript_GSM*& g, GameData*& gd, const DataBaseScript*& book) const;
};
