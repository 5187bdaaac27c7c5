// A new player's levels 1 to 40 in the built lobby, each reached by
// experience as a kill brings it: what each level-up popup announces opens at
// that level, the bottom buttons that open at a level are exactly the ones
// its popup names, no tab or draw button opens before the menu that holds
// it, and the menu a closed popup jumps to is open, on an open tab.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "combat/GameScript_GSM.hpp"
#include "combat/Hub_Popups.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "engine/input.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/State_Manager.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/LV_Manager.hpp"
#include "tests/support/lobby_walk.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {

using lobby_walk::LobbyWalk;

// A lockable control of the frame: a tab or a draw button, and the menu whose
// panel holds it.
struct Control {
    std::string name;
    ui::Button* button = nullptr;
    eng::Node* lock = nullptr;
    int menu = -1;
};

bool is_open(const ui::Button* b, const eng::Node* lock) {
    return b != nullptr && b->interactable() && (lock == nullptr || !lock->active_self());
}

int menu_holding(GameScript_UI& ui, eng::World& w, const eng::Node* n) {
    for (const eng::Node* p = n; p != nullptr; p = p->parent()) {
        for (int m = 0; m < GameScript_UI::kMenus; ++m)
            if (ui.UI_1[static_cast<std::size_t>(m)].get(w) == p) return m;
    }
    return -1;
}

std::vector<Control> lockable_controls(GameScript_UI& ui, eng::World& w) {
    std::vector<Control> out;
    const auto add = [&](std::string name, const ui::WidgetRef<ui::Button>& b, const NodeRef& lock) {
        Control c{std::move(name), b.get(w), lock.get(w), -1};
        if (c.button != nullptr) c.menu = menu_holding(ui, w, &c.button->node());
        out.push_back(c);
    };
    for (int i = 0; i < GameScript_UI::kLockedTabs; ++i)
        add("tab " + std::to_string(i), ui.BTN_TAP_COLLIDER[static_cast<std::size_t>(i)],
            ui.BTN_TAP_LOCKIMG[static_cast<std::size_t>(i)]);
    add("kind-18 tab", ui.BTN_TAP_COLLIDER_0_3_EQUIPMENT, ui.BTN_TAP_LOCKIMG_0_3_EQUIPMENT);
    add("adventurer-rank tab", ui.BTN_TAP_COLLIDER_0_3_1_HUNTERRANK, ui.BTN_TAP_LOCKIMG_0_3_1_HUNTERRANK);
    add("adventure tab", ui.BTN_TAP_COLLIDER_5_4_RANKUP, ui.BTN_TAP_LOCKIMG_5_4_RANKUP);
    for (std::size_t k = 0; k < ui.BTN_LOCK_COLLIDER_DRAWS_GOLD.size(); ++k)
        add("draw " + std::to_string(k), ui.BTN_LOCK_COLLIDER_DRAWS_GOLD[k], ui.BTN_LOCK_LOCKIMG_DRAWS_GOLD[k]);
    return out;
}

// Tabs of BTN_TAP_COLLIDER by what they hold.
constexpr int kSkillTab = 0, kLureTab = 1, kBossTab = 3, kDefenceTab = 4, kEventTab = 5, kSupportTab = 6;

// What one level's popup announces, as the controls and rules it names.
struct Announced {
    std::set<int> bottoms;    // bottom buttons
    std::set<int> new_tabs;   // tabs of BTN_TAP_COLLIDER that open here
    std::set<int> open_tabs;  // tabs that must be open here (they may have opened before)
    int skill = -1;           // a skill whose unlock level this is
    int supporter_kind = -1;  // 0 a mercenary, 1 a robot, whose unlock level this is
    std::string unknown;      // a text this test does not know
};

Announced read_popup(const std::string& feature, const std::string& detail) {
    const DataTableManager& t = *DataTableManager::Instance;
    const auto lang = [&](int id) { return t.GetLanguageData(id); };
    const auto bracket = [](const std::string& s) { return "[" + s + "]"; };
    Announced a;
    if (feature.empty()) {
        if (!detail.empty()) a.unknown = "a detail without a feature: " + detail;
    } else if (feature == lang(3)) {
        a.bottoms = {0};
    } else if (feature == t.GetInfortextData(22)) {
        a.bottoms = {1};
    } else if (feature == lang(4)) {
        a.bottoms = {3};
        a.new_tabs = {kLureTab};
    } else if (feature == lang(86)) {
        a.open_tabs = {kSkillTab};
        for (int k = 0; k < 4; ++k)
            if (detail == bracket(t.GetInfortextData(271 + k))) a.skill = k;
        if (a.skill < 0) a.unknown = "skill " + detail;
    } else if (feature == lang(309) && detail == lang(24)) {
        a.bottoms = {2, 4};
    } else if (feature == lang(310) && (detail == bracket(lang(123)) || detail == bracket(lang(333)))) {
        a.open_tabs = {kSupportTab};
        a.supporter_kind = detail == bracket(lang(123)) ? 0 : 1;
    } else if (feature == lang(339) && detail == lang(19)) {
        a.bottoms = {5};
    } else if (feature == lang(339) && detail == bracket(lang(346))) {
        a.new_tabs = {kDefenceTab};
    } else if (feature == lang(339) && detail == bracket(lang(103))) {
        a.new_tabs = {kEventTab};
    } else if (feature == lang(339) && detail == bracket(lang(169))) {
        a.new_tabs = {kBossTab};
    } else {
        a.unknown = feature + " / " + detail;
    }
    a.open_tabs.insert(a.new_tabs.begin(), a.new_tabs.end());
    return a;
}

UI_LV_Up* live_level_up_popup(eng::World& w) {
    for (eng::Node* r : w.roots()) {
        if (r->is_destroyed()) continue;
        if (auto* p = r->get<UI_LV_Up>()) return p;
    }
    return nullptr;
}

std::string text_of(eng::World& w, const ui::WidgetRef<ui::Label>& ref) {
    const ui::Label* l = ref.get(w);
    return l != nullptr && l->node().active_in_hierarchy() ? l->text() : std::string();
}

TEST(UnlockLevels, LevelsOneToFortyOpenWhatTheirPopupsAnnounceAndJumpOnlyToOpenMenus) {
    // A new player's record, apart from the currencies the walk gives: no
    // supporter hired, no skill learned.
    LobbyWalk lobby([](GameData& r) {
        r.playerLevel = 0;
        r.playerExp = 0;
        for (auto& f : r.Friend_Unlock) f = false;
        for (auto& s : r.Skill_Unlock) s = false;
    });
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    eng::World& w = lobby.world();
    GameScript_UI& ui = lobby.ui();
    GameScript_GSM& gsm = *GameScript_GSM::instance;
    const DataBaseScript& book = *DataBaseScript::instance;
    ASSERT_EQ(gsm.LV, 0);
    const std::vector<Control> controls = lockable_controls(ui, w);
    for (const Control& c : controls) {
        ASSERT_NE(c.button, nullptr) << c.name;
        ASSERT_GE(c.menu, 0) << c.name << " lies in no menu";
    }

    const auto bottom_open = [&](int m) {
        if (m >= GameScript_UI::kBottomButtons) return true;  // the side shortcuts have no lock
        const auto k = static_cast<std::size_t>(m);
        return is_open(ui.BTN_BOT_COLLIDER[k].get(w), ui.BTN_BOT_LOCKIMG[k].get(w));
    };
    std::vector<bool> bottoms_before(GameScript_UI::kBottomButtons), tabs_before(controls.size());
    const auto take_state = [&] {
        for (int m = 0; m < GameScript_UI::kBottomButtons; ++m)
            bottoms_before[static_cast<std::size_t>(m)] = bottom_open(m);
        for (std::size_t i = 0; i < controls.size(); ++i)
            tabs_before[i] = is_open(controls[i].button, controls[i].lock);
    };
    take_state();

    std::vector<std::string> faults;
    std::vector<std::string> jumps;
    for (int level = 1; level <= 40; ++level) {
        const std::string at = "level " + std::to_string(level) + ": ";
        ASSERT_TRUE(lobby.close_menu()) << at << lobby.report();
        ASSERT_TRUE(State_Manager::gate_open()) << at;
        gsm.GetExp(LV_Manager::Need_Exp(gsm.LV) - gsm.EXP);
        ASSERT_EQ(gsm.LV, level);
        lobby.frames(1);
        UI_LV_Up* popup = live_level_up_popup(w);
        ASSERT_NE(popup, nullptr) << at << "no level-up popup";
        const Announced a =
            read_popup(text_of(w, popup->Label_Unlock_Data[1]), text_of(w, popup->Label_Unlock_Data[2]));
        if (!a.unknown.empty()) faults.push_back(at + "an announcement this test does not know: " + a.unknown);

        // The popup closes with the back key; its close jumps to what the level opened.
        w.input().feed_back();
        lobby.frames(2);
        ASSERT_EQ(live_level_up_popup(w), nullptr) << at << "the popup stayed";

        // Bottom buttons: the ones that open here are the ones announced.
        for (int m = 0; m < GameScript_UI::kBottomButtons; ++m) {
            const bool opened = bottom_open(m) && !bottoms_before[static_cast<std::size_t>(m)];
            const bool named = a.bottoms.count(m) > 0;
            if (opened && !named)
                faults.push_back(at + "menu " + LobbyWalk::menu_name(m) + " opens, and its popup does not name it");
            if (named && !opened)
                faults.push_back(at + "the popup names menu " + LobbyWalk::menu_name(m) + ", which does not open here");
            if (!bottom_open(m) && bottoms_before[static_cast<std::size_t>(m)])
                faults.push_back(at + "menu " + LobbyWalk::menu_name(m) + " locked again");
        }
        // Tabs and draw buttons: never open in a locked menu; the announced ones open here.
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Control& c = controls[i];
            const bool open = is_open(c.button, c.lock);
            if (open && !bottom_open(c.menu))
                faults.push_back(at + c.name + " is open in the locked menu " + LobbyWalk::menu_name(c.menu));
            const int tab = i < static_cast<std::size_t>(GameScript_UI::kLockedTabs) ? static_cast<int>(i) : -1;
            if (a.new_tabs.count(tab) > 0 && (!open || tabs_before[i]))
                faults.push_back(at + "the popup announces " + c.name + ", which does not open here");
            if (a.open_tabs.count(tab) > 0 && !open)
                faults.push_back(at + "the popup announces what " + c.name + " holds, and it is locked");
        }
        if (a.skill >= 0 && book.Get_Unlock_Skill_Numb(a.skill) != level)
            faults.push_back(at + "the popup announces skill " + std::to_string(a.skill) + ", which opens at " +
                             std::to_string(book.Get_Unlock_Skill_Numb(a.skill)));
        if (a.supporter_kind >= 0) {
            bool found = false;
            for (int k = 0; k < 4; ++k) found = found || book.Need_Level_Supporter(a.supporter_kind, k) == level;
            if (!found)
                faults.push_back(at + "the popup announces a " + (a.supporter_kind == 0 ? "mercenary" : "robot") +
                                 ", and none opens here");
        }

        // The jump: an open menu, on open tabs.
        if (ui.UI_1_STATE_BOOL) {
            const int m = ui.UI_1_STATE;
            jumps.push_back(std::to_string(level) + ":" + LobbyWalk::menu_name(m));
            if (!bottom_open(m)) faults.push_back(at + "jumps into the locked menu " + LobbyWalk::menu_name(m));
            for (const Control& c : controls) {
                if (c.menu == m && c.button->node().active_in_hierarchy() && !is_open(c.button, c.lock)) {
                    // Locked tabs may show; the selected one may not.
                    const auto* s = c.button->node().get<ui::Sprite>();
                    for (int g = 0; g < kTabGroups; ++g) {
                        auto& buttons = ui.tab_buttons(static_cast<Tab_Group>(g));
                        const int sel = ui.tab_state(static_cast<Tab_Group>(g));
                        if (s != nullptr && sel >= 0 && sel < static_cast<int>(buttons.size()) &&
                            buttons[static_cast<std::size_t>(sel)].get(w) == s)
                            faults.push_back(at + "jumps onto the locked " + c.name);
                    }
                }
            }
        }
        take_state();
    }
    EXPECT_THAT(faults, ::testing::IsEmpty());
    EXPECT_TRUE(lobby.problems().empty()) << lobby.report();
    // Every level the jump table knows jumped.
    EXPECT_THAT(jumps, ::testing::IsSupersetOf({"1:Hero", "4:Base", "5:Hero", "6:Shop", "8:Base", "9:Battle",
                                                "11:Battle", "12:Battle", "14:Battle", "16:Base", "19:Base"}));
}

}  // namespace
