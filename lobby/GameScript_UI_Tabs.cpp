/*
 * Holds the fixed description of the lobby's tab groups, one row each: the names of its state
 * field, pages, buttons and handler, its look, its number of tabs, where it sits and its captions.
 * Two small builders make the rows, one for groups that sit directly in a menu and one for groups
 * nested in a page of another group. The order of the rows matters, because a group's number
 * doubles as its index, and a compile-time check enforces it. Other code reads the finished table
 * through tab_defs and cannot change it.
 */
#include "lobby/GameScript_UI_Tabs.hpp"

#include "data/text_ids.hpp"

namespace {

using G = Tab_Group;
using L = Tab_Look;
namespace t = text_ids::lang;
namespace i = text_ids::info;
// N and S take the place of a text id in a row's captions, for tabs labelled by number or by star.
// They are kept to one letter so that long rows such as the ten stage pages stay readable.
constexpr int N = kCaptionNumber;
constexpr int S = kCaptionStar;
// Marks a menu, host or host page that a row does not have. Being negative, it lies below every
// row index, so a row without a host passes the order check, even row 0.
constexpr int kNone = -1;

// The number of a group, used both to store a row's host and to compare a row with its place in
// the table.
constexpr int gi(G g) { return static_cast<int>(g); }

// A top-level row of menu m, or a row inside page p of group h.
constexpr Tab_Def menu_row(G g, const char* state, const char* pages, const char* buttons, L look, const char* handler,
                           bool always, int count, int menu, const char* screen, std::array<int, 10> captions) {
    // The two kNone values are host_group and host_page: a menu row names its menu directly and
    // has no host.
    return {g, state, pages, buttons, look, handler, always, count, menu, kNone, kNone, screen, captions};
}
constexpr Tab_Def sub_row(G g, const char* state, const char* pages, const char* buttons, L look, const char* handler,
                          bool always, int count, G host, int host_page, const char* screen,
                          std::array<int, 10> captions) {
    // Here the menu is kNone instead, so a nested row's menu is found by following its hosts.
    // UI_3_1_2_1_IN leads to UI_3_1_2_IN, then to UI_3_1_IN, which names menu 2.
    return {g, state, pages, buttons, look, handler, always, count, kNone, gi(host), host_page, screen, captions};
}

// To add a group, put its row at the place its enumerator has in Tab_Group, after its host. Menu
// numbers do not always match the names: UI_5_IN is menu 4 and UI_10_IN is menu 9, but UI_11_IN is
// menu 11. Host pages count from 0, so UI_5_4_IN sits in the shop's fourth tab, and kEveryPage
// replaces the number where each page of the host carries the row. Pages, buttons, handler and
// screen may be null, so readers must test them. Captions hold ten entries; a shorter list leaves
// the rest zero.
constexpr std::array<Tab_Def, kTabGroups> kDefs = {{
    // Hero: 0 abilities, 1 skills, 2 accessories, 3 equipment.
    menu_row(G::UI_1_IN, "UI_1_IN_STATE", "UI_1_IN", "UI_1_IN_Sprite", L::Colour, "SelectInven_1_in", false, 4, 0,
             "GameScript_UI_Hero", {t::UI_ABILITIES, t::SKILL, t::UI_ACCESSORIES, t::UI_EQUIPMENT}),
    sub_row(G::UI_1_1_IN, "UI_1_1_IN_STATE", "UI_1_1_IN", "UI_1_1_IN_Sprite", L::Sprite, "SelectInven_1_1_in", false, 3,
            G::UI_1_IN, 0, "GameScript_UI_Ability", {t::TAB_STAT_POINTS, t::TAB_GEMS_GOLD, t::TAB_BONUSES}),
    sub_row(
        G::UI_1_2_IN, "UI_1_2_IN_STATE", "UI_1_2_IN", "UI_1_2_IN_Sprite", L::Sprite, "SelectInven_1_2_in", false, 4,
        G::UI_1_IN, 1, "GameScript_UI_Skill",
        {kCaptionInfo + i::SKILL_0, kCaptionInfo + i::SKILL_1, kCaptionInfo + i::SKILL_2, kCaptionInfo + i::SKILL_3}),
    sub_row(G::UI_1_3_IN, "UI_1_3_IN_STATE", "UI_1_3_IN", "UI_1_3_IN_Sprite", L::Sprite, "SelectInven_1_3_in", false, 2,
            G::UI_1_IN, 2, "GameScript_Accessories", {t::UI_ACCESSORIES, t::TAB_JEWELS}),
    sub_row(G::UI_0_3_EQ_TAP, "UI_STATE_0_3_EQ_TAP", "UI_0_3_EQ_TAP", "UI_Sprite_Tap_0_3_EQ_TAP", L::Sprite,
            "totap_0_3", false, 2, G::UI_1_IN, 3, "GameScript_UI_Equipment", {t::UI_EQUIPMENT, t::UI_ADV_RANK}),
    // Weapon screen: owner buttons only, and the sub-panels 0 none .. 3 special-ability change.
    menu_row(G::UI_2_IN, "UI_2_IN_STATE", nullptr, "UI_2_IN_Sprite", L::Colour, "SelectInven_2_in", false, 3, 1,
             nullptr, {t::HERO, t::TAB_MERCENARY_1, t::TAB_MERCENARY_2}),
    menu_row(G::UI_2_IN_STATE_BREAK, "UI_2_IN_STATE_BREAK", "UI_2_BREAK", nullptr, L::None, nullptr, true, 4, 1,
             "GameScript_UI_Weapon", {}),
    // Skin screen: owner buttons, then the list and merge tabs; every rarity
    // page of the merge tab holds the size tabs and their panels.
    menu_row(G::UI_3_IN, "UI_3_IN_STATE", nullptr, "UI_3_IN_Sprite", L::Colour, "SelectInven_3_in", false, 3, 2,
             nullptr, {t::HERO, t::TAB_MERCENARY_1, t::TAB_MERCENARY_2}),
    menu_row(G::UI_3_1_IN, "UI_3_1_IN_STATE", "UI_3_1_IN", "UI_3_1_IN_Sprite", L::Sprite, "SelectInven_3_1_in", false,
             2, 2, "GameScript_UI_Skin", {t::UI_SKINS, t::UI_MERGE}),
    sub_row(G::UI_3_1_2_IN, "UI_3_1_2_IN_STATE", "UI_3_1_2_IN", "UI_3_1_2_IN_Sprite", L::Colour, "SelectInven_3_1_2_in",
            false, 4, G::UI_3_1_IN, 1, nullptr, {S, S, S, S}),
    sub_row(G::UI_3_1_2_1_IN, "UI_3_1_2_1_IN_STATE", "UI_3_1_2_1_IN", "UI_3_1_2_1_IN_Sprite", L::Colour,
            "SelectInven_3_1_2_1_in", false, 4, G::UI_3_1_2_IN, kEveryPage, "GameScript_UI_Skin", {N, N, N, N}),
    // Base: 0 supporters, 1 bases, 2 zombie lures.
    menu_row(G::UI_4_IN, "UI_4_IN_STATE", "UI_4_IN", "UI_4_IN_Sprite", L::Colour, "SelectInven_4_in", false, 3, 3,
             "GameScript_UI_Base", {t::UI_SUPPORTERS, t::UI_BASE, t::ZOMBIE_LURE}),
    sub_row(G::UI_4_1_IN, "UI_4_1_IN_STATE", "UI_4_1_IN", "UI_4_1_IN_Sprite", L::Sprite, "SelectInven_4_1_in", false, 3,
            G::UI_4_IN, 0, "GameScript_UI_Friends", {t::MERCENARY, t::ROBOT, t::UI_DRONES}),
    sub_row(G::UI_4_2_IN, "UI_4_2_IN_STATE", "UI_4_2_IN", "UI_4_2_IN_Sprite", L::Sprite, "SelectInven_4_2_in", false, 2,
            G::UI_4_IN, 1, "GameScript_UI_Base", {t::TAB_BASES_1, t::TAB_BASES_2}),
    // The lures: one page, whose list holds a row for every lure of the table.
    sub_row(G::UI_4_3_IN, "UI_4_3_IN_STATE", "UI_4_3_IN", nullptr, L::None, nullptr, false, 1, G::UI_4_IN, 2, nullptr,
            {}),
    // Shop.
    menu_row(G::UI_5_IN, "UI_5_IN_STATE", "UI_5_IN", "UI_5_IN_Sprite", L::Colour, "SelectInven_5_in", false, 4, 4,
             "Shop_Script", {t::UI_GEMS, t::PACKAGE, t::UI_FREE, t::DRAW}),
    sub_row(G::UI_5_1_IN, "UI_5_1_IN_STATE", "UI_5_1_IN", "UI_5_1_IN_Sprite", L::Sprite, "SelectInven_5_1_in", false, 3,
            G::UI_5_IN, 0, "Shop_Script", {t::TAB_TICKETS, t::TAB_STAT_RESET, t::TAB_WAREHOUSE}),
    sub_row(G::UI_5_4_IN, "UI_5_4_IN_STATE", "UI_5_4_IN", "UI_5_4_IN_Sprite", L::Sprite, "SelectInven_5_4_in", false, 6,
            G::UI_5_IN, 3, "Shop_Script",
            {t::SHOP_GOLD_DRAW, t::UI_SKINS, t::TAB_STONES, t::UI_EQUIPMENT, t::UI_ACCESSORIES, t::SHOP2_BLUEPRINTS}),
    // Battle modes: 0 hunting, 1 boss raid, 2 base defence, 3 event, 4 adventure.
    menu_row(G::UI_6_IN, "UI_6_IN_STATE", "UI_6_IN", "UI_6_IN_Sprite", L::Colour, "SelectInven_6_in", false, 5, 5,
             "Lobby_Dungeon_Manager",
             {t::MODE_HUNTING, t::BOSS_RAID, t::MODE_BASE_DEFENCE, t::EVENT, t::MODE_ADVENTURE}),
    sub_row(G::UI_6_1_IN, "UI_6_1_IN_STATE", "UI_6_1_IN", "UI_6_1_IN_Sprite", L::Sprite, "SelectInven_6_1_in", false,
            10, G::UI_6_IN, 0, "Lobby_Dungeon_Manager", {N, N, N, N, N, N, N, N, N, N}),
    sub_row(G::UI_INVEN_5_4, "UI_STATE_5_4_ADV", "UI_INVEN_5_4", "UI_Sprite_Tap_Inven_5_4", L::Sprite, "totap_5_4",
            true, 2, G::UI_6_IN, 4, "Lobby_Dungeon_Manager", {N, N}),
    // Books: 0 weapons, 1 zombies, 2 skins, 3 the weapon information.
    menu_row(G::UI_7_IN, "UI_7_IN_STATE", "UI_7_IN", "UI_7_IN_Sprite", L::Colour, "SelectInven_7_in", false, 4, 6,
             "GameScript_UI_Book", {t::WEAPON, t::UI_ZOMBIES, t::UI_SKINS, t::UI_INFO}),
    // Quests.
    menu_row(G::UI_8_IN, "UI_8_IN_STATE", "UI_8_IN", "UI_8_IN_Sprite", L::Colour, "SelectInven_8_in", false, 3, 7,
             "Quest_Script", {t::UI_ACHIEVEMENTS, t::UI_QUEST_GIFT, t::UI_QUEST_DAILY}),
    sub_row(G::Inven_7_2, "UIState_7_2", "Inven_7_2", "Sprite_Tap_7_2", L::Sprite, "totap_7_2", true, 2, G::UI_7_IN, 2,
            "GameScript_UI_Book", {N, N}),
    // Options.
    menu_row(G::UI_9_IN, "UI_9_IN_STATE", "UI_9_IN", "UI_9_IN_Sprite", L::Colour, "SelectInven_9_in", false, 2, 8,
             "Game_Option", {t::UI_OPTIONS, t::UI_INFO}),
    sub_row(G::Inven_8_0_Setting, "UIState_8_0", "Inven_8_0_Setting", "Sprite_Tap_8_0_Setting", L::Sprite, "totap_8_0",
            true, 2, G::UI_8_IN, 0, "Quest_Script", {t::UI_QUEST_RECORDS, t::UI_QUEST_GROWTH}),
    // Craft (menu 9).
    menu_row(G::UI_10_IN, "UI_10_IN_STATE", "UI_10_IN", "UI_10_IN_Sprite", L::Colour, "SelectInven_10_in", false, 4, 9,
             "GameScript_Craft", {t::UI_MATERIALS, t::WEAPON, t::UI_DEVELOP, t::SHOP2_CRAFTING}),
    sub_row(G::UI_10_2_IN, "UI_10_2_IN_STATE", "UI_10_2_IN", "UI_10_2_IN_Sprite", L::Sprite, "SelectInven_10_2_in",
            false, 2, G::UI_10_IN, 2, "GameScript_Craft", {t::UI_RECIPE, t::UI_WEAPON_SOULS}),
    sub_row(G::UI_INVEN_10_BAG, "UI_STATE_10_BAG", "UI_INVEN_10_BAG", "Sprite_Tap_Inven_10_Bag", L::Colour, "totap_10",
            false, 2, G::UI_10_IN, 0, "GameScript_Material", {N, N}),
    // Collection (menu 11): 0 the summaries, 1 zombies, 2 materials, 3 skin sets, 4 weapons, 5 skins.
    menu_row(G::UI_11_IN, "UI_11_IN_STATE", "UI_11_IN", "UI_11_IN_Sprite", L::Colour, "SelectInven_11_in", true, 6, 11,
             "Lobby_Collection",
             {t::UI_ALL_COLLECTIONS, t::UI_ZOMBIES, t::UI_MATERIALS, t::UI_SKIN_SETS, t::WEAPON, t::UI_SKINS}),
    sub_row(G::UI_11_IN_1_MONCL, "UI_11_IN_1_MONCL_STATE", "UI_11_IN_1_MONCL", "UI_11_IN_1_MONCL_Sprite", L::Sprite,
            "SelectInven_11_in_Monster", true, 5, G::UI_11_IN, 1, "Lobby_Collection", {S, S, S, S, S}),
    sub_row(G::UI_INVEN_11_2, "UI_STATE_11_2", "UI_INVEN_11_2", "Sprite_Tap_11_2", L::Sprite, "totap_11_2", true, 5,
            G::UI_11_IN, 2, "Lobby_Collection", {S, S, S, S, S}),
    sub_row(G::UI_INVEN_11_4, "UI_STATE_11_4", "UI_INVEN_11_4", "UI_Sprite_Tap_11_4", L::Sprite, "totap_11_4", true, 5,
            G::UI_11_IN, 4, "Lobby_Collection", {S, S, S, S, S}),
    sub_row(G::UI_INVEN_11_5, "UI_STATE_11_5", "UI_INVEN_11_5", "UI_Sprite_Tap_11_5", L::Sprite, "totap_11_5", true, 5,
            G::UI_11_IN, 5, "Lobby_Collection", {S, S, S, S, S}),
    // Event (menu 12): 0 level packs and passes, 1 check-in.
    menu_row(G::UI_INVEN_12, "UI_STATE_12", "UI_INVEN_12", "Sprite_Tap_Inven_12", L::Colour, "totap_12", false, 2, 12,
             "Check_7", {t::PACKAGE, t::DAILY_BONUS}),
    sub_row(G::UI_INVEN_12_0, "UI_STATE_12_0", "UI_INVEN_12_0", "Sprite_Tap_Inven_12_0", L::Sprite, "totap_12_0", true,
            2, G::UI_INVEN_12, 0, "Shop_Script", {N, N}),
    // Proficiency (menu 13): tab k shows the sub-tabs of kind k + 1.
    menu_row(G::UI_INVEN_13, "UI_STATE_13", "UI_INVEN_13", "Sprite_Tap_Inven_13", L::Colour, "totap_13", true, 3, 13,
             "Lobby_Collection", {t::WEAPON, t::UI_SKINS, t::UI_ZOMBIES}),
    sub_row(G::UI_INVEN_13_1, "UI_STATE_13_1", "UI_INVEN_13_1", "Sprite_Tap_Inven_13_1", L::Sprite, "totap_13_1", true,
            5, G::UI_INVEN_13, 0, "Lobby_Collection", {S, S, S, S, S}),
    sub_row(G::UI_INVEN_13_2, "UI_STATE_13_2", "UI_INVEN_13_2", "Sprite_Tap_Inven_13_2", L::Sprite, "totap_13_2", true,
            6, G::UI_INVEN_13, 1, "Lobby_Collection", {S, S, S, S, S, S}),
    sub_row(G::UI_INVEN_13_3, "UI_STATE_13_3", "UI_INVEN_13_3", "Sprite_Tap_Inven_13_3", L::Sprite, "totap_13_3", true,
            4, G::UI_INVEN_13, 2, "Lobby_Collection", {S, S, S, S}),
}};

// Proves two rules: row i describes group number i, and a host comes before the rows inside it. It
// is constexpr so that the static_assert below can run it during the build, at no cost when the
// game runs.
constexpr bool table_in_order() {
    // Inside this loop i is the row counter and hides the namespace alias i used for the skill
    // captions above.
    for (int i = 0; i < kTabGroups; ++i) {
        // Catches a row left out or swapped. Without the UI_1_3_IN row, for example, UI_0_3_EQ_TAP
        // would move up to index 3 while its own number is 4, and the check would fail there.
        if (gi(kDefs[static_cast<std::size_t>(i)].group) != i) return false;
        // A row sits in a page of a group drawn before it.
        if (kDefs[static_cast<std::size_t>(i)].host_group >= i) return false;
    }
    return true;
}
// A misplaced row stops the build instead of showing up as a tab that uses another group's pages.
// One pass from front to back can rely on this and meet each host before the rows inside it.
static_assert(table_in_order(), "tab table rows follow Tab_Group and hosts come first");

}  // namespace

// Hands out the table itself, not a copy. It has static storage, so the reference stays valid for
// the whole run, and the row of a group is found by using the group's number as the index.
const std::array<Tab_Def, kTabGroups>& tab_defs() { return kDefs; }
