#pragma once
// The kinds of the survivor's abilities, one table that the ability rows
// (lobby/Upgrade_Frame.cpp) and the upgrade handlers (lobby/Upgrade_Actions)
// both read: the handler a row's button sends, the price's icon, the name's
// text and whether a level also grants a stat point. A test checks that the
// table covers every ability once and that each handler exists.

#include "data/text_ids.hpp"

namespace upgrade_abilities {

// Where an ability's name comes from: a text of the information or the
// language table, one the row writes itself (None), or a text made from the
// ability's number (Material: the division damage of material ab - 10;
// Ticket: a ticketed mode's cap or refill time, abilities 25..32).
enum class Name_From { None, Info, Lang, Material, Ticket };

struct Ability_Kind {
    int first, last;      // the abilities of the row, inclusive
    const char* handler;  // Upgrade_Actions' handler that the row's button sends
    const char* icon;     // the price's icon; nullptr: the material icon "m_<ab - 10>"
    Name_From name_from;
    int name_id;  // the text id for Info and Lang
    bool grants_stat_point;
};

namespace t = text_ids::lang;
namespace i = text_ids::info;

inline constexpr const char* kBySp = "toupgrade_ability_LV";
inline constexpr const char* kByGem = "toupgrade_ability_Gem";
inline constexpr const char* kByGold = "toupgrade_ability_Gold";
inline constexpr const char* kByMaterial = "toupgrade_ability_Material";
inline constexpr const char* kBySilver = "toupgrade_ability_Sliver";
inline constexpr const char* kByPurple = "toupgrade_ability_Pupple";

inline constexpr Ability_Kind kAbilityKinds[] = {
    {0, 0, kBySp, "icon_stat_point", Name_From::Info, i::ABILITY_ATTACK, false},
    {1, 1, kBySp, "icon_stat_point", Name_From::Info, i::ABILITY_CRIT_CHANCE, false},
    {2, 2, kBySp, "icon_stat_point", Name_From::Info, i::ABILITY_CRIT_DAMAGE, false},
    {3, 3, kBySp, "icon_stat_point", Name_From::Info, i::ABILITY_DOUBLE_SHOT, false},
    {4, 4, kByGem, "Icon_Gem", Name_From::Info, i::STAT_BULLETS, false},
    {5, 5, kByGem, "Icon_Gem", Name_From::Info, i::STAT_RELOAD_SPEED, false},
    {6, 6, kByGem, "Icon_Gem", Name_From::Lang, t::ABILITY_TAP_SPEED, false},
    {7, 7, kByGold, "Icon_Gold", Name_From::Lang, t::ABILITY_STAT_POINT_GOLD, true},
    {8, 8, kByGem, "Icon_Gem", Name_From::Lang, t::ABILITY_STAT_POINT_GEM, true},
    {9, 9, kByGold, "Icon_Gold", Name_From::Info, i::STAT_DIVISION_DAMAGE, false},
    {10, 19, kByMaterial, nullptr, Name_From::Material, i::STAT_DIVISION_DAMAGE, false},
    {20, 20, kBySilver, "m_35", Name_From::Info, i::STAT_GOLD, false},
    {21, 21, kBySilver, "m_35", Name_From::Info, i::STAT_ITEM_DROP, false},
    {22, 22, kBySilver, "m_35", Name_From::Info, i::STAT_EXPERIENCE, false},
    {23, 23, kBySilver, "m_35", Name_From::Info, i::STAT_CHEST_DROP, false},
    {24, 24, kBySilver, "m_35", Name_From::Info, i::STAT_UPGRADE_SUCCESS, false},
    {25, 32, kBySilver, "m_35", Name_From::Ticket, 0, false},
    {33, 39, kByPurple, "m_39", Name_From::None, 0, false},
    {40, 40, kByPurple, "m_39", Name_From::Lang, t::WALL_HP, false},
    {41, 41, kByPurple, "m_39", Name_From::Lang, t::ABILITY_ENEMY_SPEED, false},
    {42, 42, kByPurple, "m_39", Name_From::Info, i::STAT_DAMAGE, false},
    {43, 43, kByPurple, "m_39", Name_From::Info, i::STAT_BULLETS, false},
    {44, 44, kByPurple, "m_39", Name_From::Lang, t::ABILITY_MERC_DAMAGE, false},
    {45, 45, kByPurple, "m_39", Name_From::Lang, t::ABILITY_MERC_BULLETS, false},
    {46, 46, kByPurple, "m_39", Name_From::Lang, t::ABILITY_ROBOT_DAMAGE, false},
    {47, 47, kByPurple, "m_39", Name_From::Lang, t::ABILITY_ROBOT_RATE, false},
    {48, 98, kByPurple, "m_39", Name_From::None, 0, false},
    {99, 99, kBySp, "icon_stat_point", Name_From::Info, i::ABILITY_ATTACK, false},
};

// Outside 0..99: no handler; the rows never show one, and the handlers refuse it.
inline constexpr Ability_Kind kNoAbility = {-1, -1, nullptr, nullptr, Name_From::None, 0, false};

// The kind of ability ab; the empty kind (no handler) outside 0..99.
constexpr const Ability_Kind& ability_kind(int ab) {
    for (const Ability_Kind& k : kAbilityKinds)
        if (ab >= k.first && ab <= k.last) return k;
    return kNoAbility;
}

}  // namespace upgrade_abilities
