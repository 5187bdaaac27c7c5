#pragma once
// The lobby frame's forty tab groups, in the order the redraw handles them:
// for each, its state field, its pages and buttons, its look, the handler
// the tab buttons send, whether that handler acts again on the selected tab,
// how many tabs it has and where its tab row sits (a menu panel, or a page of
// another group).

#include <array>
#include <cstddef>

inline constexpr int kTabGroups = 40;

enum class Tab_Group : int {
    UI_1_IN,
    UI_1_1_IN,
    UI_1_2_IN,
    UI_1_3_IN,
    UI_0_3_EQ_TAP,
    UI_2_IN,
    UI_2_IN_STATE_BREAK,
    UI_3_IN,
    UI_3_1_IN,
    UI_3_1_2_IN,
    UI_3_1_2_1_IN,
    UI_4_IN,
    UI_4_1_IN,
    UI_4_2_IN,
    UI_4_3_IN,
    UI_5_IN,
    UI_5_1_IN,
    UI_5_4_IN,
    UI_6_IN,
    UI_6_1_IN,
    UI_INVEN_5_4,
    UI_7_IN,
    UI_8_IN,
    Inven_7_2,
    UI_9_IN,
    Inven_8_0_Setting,
    UI_10_IN,
    UI_10_2_IN,
    UI_INVEN_10_BAG,
    UI_11_IN,
    UI_11_IN_1_MONCL,
    UI_INVEN_11_2,
    UI_INVEN_11_4,
    UI_INVEN_11_5,
    UI_INVEN_12,
    UI_INVEN_12_0,
    UI_INVEN_13,
    UI_INVEN_13_1,
    UI_INVEN_13_2,
    UI_INVEN_13_3,
};

// Colour look: the selected button tinted green, the rest grey. Sprite look:
// the selected button "Btn_Green_On", the rest "Btn_Gray_Off".
enum class Tab_Look { None, Colour, Sprite };

// A caption of a tab button: a language text id, or one of these.
inline constexpr int kCaptionNumber = 0;  // the tab's number (index + 1)
inline constexpr int kCaptionStar = -1;   // the tab's star count (index + 1)
// kCaptionInfo + id: an information-table text (the skills' names live there).
inline constexpr int kCaptionInfo = 1'000'000;

// host_page of a row that every page of its host group holds: the one row
// and its pages sit in whichever of those pages is shown.
inline constexpr int kEveryPage = -2;

struct Tab_Def {
    Tab_Group group;
    const char* state;    // the state field's name
    const char* pages;    // node names "<pages>_<i>"; nullptr: the group has no pages
    const char* buttons;  // node names "<buttons>_<i>"; nullptr: no buttons
    Tab_Look look;
    const char* handler;  // the named message its buttons send (with the tab index)
    bool always_acts;     // acts even on the tab already selected
    int count;            // tabs (pages and buttons)
    int host_menu;        // the menu panel the row sits in, or -1
    int host_group;       // else the group (index into the table) ...
    int host_page;        // ... and its page the row sits in (or kEveryPage)
    const char* screen;   // the behaviour that builds the pages' content
    std::array<int, 10> captions;
};

// The table, indexed by Tab_Group.
const std::array<Tab_Def, kTabGroups>& tab_defs();
inline const Tab_Def& tab_def(Tab_Group g) { return tab_defs()[static_cast<std::size_t>(g)]; }
