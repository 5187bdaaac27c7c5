/*
 * Answers questions about an item given as a kind number and an index: icon, rarity, colour, owned
 * flag and the highest index of its kind. The methods switch on the kind and read the book's
 * limits, table rows and the save. Rarity is the step others build on, since colours are looked up
 * from the star and the random weapon draw filters by it. A kind that a switch does not list gets
 * a neutral answer (0, an empty name, star 1 or false) instead of an error.
 */
#include "rules/DataBaseScript_Eq.hpp"

#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "engine/random.hpp"
#include "rules/DataBaseScript.hpp"

eng::Instance<DataBaseScript_Eq> DataBaseScript_Eq::instance;

int DataBaseScript_Eq::Get_Max_Index_Eq(int kind) const {
    switch (kind) {
        case 1: return book_.MAX_WEAPON_INDEX;
        case 2: return book_.MAX_SKIN_INDEX;
        case 3: return book_.MAX_INDEX_ZOMBIE;
        case 13:
        case 18: return book_.MAX_TB_INDEX;
        case 19: return book_.MAX_ADV_RANK_INDEX;
        // A maximum of 0 makes loops that run from 1 to the maximum do nothing for such a kind.
        default: return 0;
    }
}

std::string DataBaseScript_Eq::Get_Sprite_Name_Equipment(int kind, int index) const {
    const std::string n = std::to_string(index);
    switch (kind) {
        case 0: return "m_" + n;
        case 1: return "g" + n;
        case 2: return "c_" + n;
        case 3: return "z" + n;
        case 13:
        // Kinds 13 and 18 share one icon set, so kind 13 with index 4 gives "eq_18_4".
        case 18: return "eq_18_" + n;
        case 15: return "acc_" + n;
        case 17: return "eq_17_" + n;
        case 19: return "eq_19_" + n;
        case 99:
            if (index == 0) return "Icon_Gold";
            if (index == 1) return "Icon_Gem";
            if (index == 2) return "Icon_Skinbox";
            return {};
        default: return {};
    }
}

std::string DataBaseScript_Eq::Get_Sprite_Name_Tb(int index) const { return Get_Sprite_Name_Equipment(13, index); }

std::string DataBaseScript_Eq::Get_Sprite_Name_Adv(int index) const { return Get_Sprite_Name_Equipment(19, index); }

int DataBaseScript_Eq::Get_Rare_Material(int index) const {
    // Indexes of 0 and below count as star 1 and never reach the table.
    if (index <= 0) return 1;
    return book_.material_row(index).S_STAR;
}

int DataBaseScript_Eq::Get_Rare_Weapon(int index) const {
    if (index <= 0) return 1;
    return book_.weapon_row(index).W_STAR;
}

int DataBaseScript_Eq::Get_Rare_Skin(int index) const {
    if (index <= 0) return 1;
    return book_.skin_row(index).S_STAR;
}

int DataBaseScript_Eq::Get_Rare_Equipment(int kind, int index) const {
    switch (kind) {
        case 0: return Get_Rare_Material(index);
        case 1: return Get_Rare_Weapon(index);
        case 2: return Get_Rare_Skin(index);
        case 3: return index <= 0 ? 1 : book_.zombie_row(index).ZOMBIE_RARE;
        case 13:
        case 18: return book_.env().tb().refTB.at(index).ITEM_RARE;
        case 15:
            // Kind 15 takes its star from the index range alone, with no table: 70 gives 5, 69
            // gives 4, and 49 or 90 gives 3.
            if (index >= 70 && index <= 89) return 5;
            if (index >= 50 && index <= 69) return 4;
            return 3;
        default: return 1;
    }
}

RuleColor DataBaseScript_Eq::Get_Color_Equipment(int kind, int index) const {
    if (kind == 99) {
        if (index == 0) return RuleColor::from_bytes(255, 235, 4);
        if (index == 1) return RuleColor::from_bytes(0, 255, 255);
        if (index == 2) return book_.Get_Color_Star(3);
        return RuleColor::white();
    }
    // Must come before the star lookup, which has no case for kind 19 and would colour every grade
    // as star 1.
    if (kind == 19) return book_.Get_Color_Advanturer_Grade(index);
    return book_.Get_Color_Star(Get_Rare_Equipment(kind, index));
}

bool DataBaseScript_Eq::Get_Eq_Unlocked(int kind, int index) const {
    switch (kind) {
        case 1: return rule_at(book_.env().gd().Weapon_Book, index, "Weapon_Book");
        case 2: return rule_at(book_.env().gd().Skin_Bool, index, "Skin_Bool");
        case 3: return rule_at(book_.env().gd().Zombie_Attract_Bool, index, "Zombie_Attract_Bool");
        default: return false;
    }
}

// Draws weapons until one has the wanted star, at most 9999 times. When none turns up, as with a
// star that no weapon has, it returns weapon 1 whatever its star, so callers can't rely on the
// result matching.
int DataBaseScript_Eq::Get_Index_Wp_by_Rare(int star) const {
    eng::Random& rnd = book_.env().rnd();
    const int top = Get_Max_Index_Eq(1) + 1;
    for (int i = 0; i < 9999; ++i) {
        const int w = rnd.range(1, top);
        if (Get_Rare_Weapon(w) == star) return w;
    }
    return 1;
}
