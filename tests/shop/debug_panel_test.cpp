// The developer's buttons of a --debug run (the options' test panel with the
// full reset, the data layer's "Save" and "Delete") lie where no other
// control is, in every menu and tab of the whole lobby: a tap meant for a
// control never lands on a grant, a save or a deletion.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/scenes.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/GameScript_UI_Tabs.hpp"
#include "lobby/Game_Option_Frame.hpp"
#include "lobby/Lobby_Widgets_Frame.hpp"
#include "lobby/Redon_Frame.hpp"
#include "lobby/Services_Frame.hpp"
#include "lobby/UIEF_Frame.hpp"
#include "lobby/Upgrade_Frame.hpp"
#include "modes/Dungeon_Frame.hpp"
#include "modes/Dungeon_Launchers.hpp"
#include "modes/Event_Frame.hpp"
#include "progression/Book_Frame.hpp"
#include "progression/Collection_Frame.hpp"
#include "progression/Equipment_Frame.hpp"
#include "progression/Material_Frame.hpp"
#include "progression/Quest_Frame.hpp"
#include "progression/Skin_Frame.hpp"
#include "progression/Weapon_Craft_Frame.hpp"
#include "progression/Weapon_Screen_Layout.hpp"
#include "shop/Coupon_Frame.hpp"
#include "shop/Craft_Rows_Frame.hpp"
#include "shop/Shop_Draws_Frame.hpp"
#include "shop/Shop_Frame.hpp"
#include "tests/progression/screen_fixture.hpp"
#include "ui/button.hpp"
#include "ui/scroll_list.hpp"
#include "ui/text_input.hpp"
#include "ui/toggle.hpp"
#include "ui/ui_system.hpp"

namespace {

// The lobby as the game builds it, in a --debug run.
struct DebugLobby : screen_test::Screens {
    DebugLobby() : Screens(app::lobby_parts(), true) {
        // The tutorial seen, as a player who opens the menus has.
        prefs->set_int("Tutorial", 1);
    }

    // Every shown developer button.
    std::vector<ui::Button*> developer_buttons() {
        std::vector<ui::Button*> out;
        for (const char* name : {"Btn_Test_Save", "Btn_Test_Delete"}) {
            if (eng::Node* n = world->find(name)) out.push_back(n->get<ui::Button>());
        }
        if (eng::Node* panel = world->find("BTN_ON_TESTMODE")) {
            for (eng::Node* c : panel->children())
                if (c->active_in_hierarchy()) out.push_back(c->get<ui::Button>());
        }
        std::erase(out, nullptr);
        return out;
    }

    // The controls a tap would reach inside the developer buttons' boxes if
    // they were not there ("where: what" each).
    std::vector<std::string> covered(const std::string& where) {
        std::vector<std::string> found;
        std::vector<ui::Button*> dev = developer_buttons();
        std::vector<ui::Rect> boxes;
        for (ui::Button* b : dev) {
            boxes.push_back(b->rect());
            b->node().set_active(false);
        }
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const ui::Rect& r = boxes[i];
            // A grid over the box, just inside its edges.
            for (int ix = 0; ix < 5; ++ix) {
                for (int iy = 0; iy < 5; ++iy) {
                    const eng::Vec2 p{r.x + r.w * (static_cast<float>(ix) + 0.5f) / 5.0f,
                                      r.y + r.h * (static_cast<float>(iy) + 0.5f) / 5.0f};
                    ui::Widget* w = ui::hit_test(*world, p);
                    const bool control =
                        dynamic_cast<ui::Button*>(w) != nullptr || dynamic_cast<ui::TextInput*>(w) != nullptr ||
                        dynamic_cast<ui::Toggle*>(w) != nullptr || dynamic_cast<ui::ScrollList*>(w) != nullptr;
                    if (control) {
                        found.push_back(where + ": " + dev[i]->node().name() + " over " + w->node().name());
                        ix = iy = 5;
                    }
                }
            }
        }
        for (ui::Button* b : dev) b->node().set_active(true);
        return found;
    }
};

TEST(DebugPanel, NoDeveloperButtonLiesOverAnotherControlInAnyMenuOrTab) {
    DebugLobby lobby;
    GameScript_UI& ui = lobby.open();
    lobby.frames(2);
    ASSERT_EQ(lobby.developer_buttons().size(), 2u);  // Save and Delete, over every menu
    std::vector<std::string> found;
    int checked = 0;
    int panel_seen = 0;
    for (int menu = 0; menu < static_cast<int>(ui.UI_1.size()); ++menu) {
        if (!ui.UI_1[static_cast<std::size_t>(menu)].get(*lobby.world)) continue;
        ui.selectbot_Btn(menu);
        lobby.frames(2);
        for (const std::string& f : lobby.covered("menu " + std::to_string(menu))) found.push_back(f);
        ++checked;
        for (int g = 0; g < static_cast<int>(kTabGroups); ++g) {
            const Tab_Def& def = tab_def(static_cast<Tab_Group>(g));
            if (def.host_menu != menu && def.host_menu != -1) continue;
            for (int i = 0; i < def.count; ++i) {
                // A nested row's tab may close the menu: opened again for each.
                if (lobby.shown_menu() != menu) {
                    ui.selectbot_Btn(menu);
                    lobby.frames(1);
                }
                ui.select_tab(def.group, i);
                lobby.frames(1);
                const std::string where = "menu " + std::to_string(menu) + " " + def.state + " " + std::to_string(i);
                for (const std::string& f : lobby.covered(where)) found.push_back(f);
                ++checked;
                if (lobby.developer_buttons().size() > 2u) ++panel_seen;
            }
        }
    }
    EXPECT_GT(checked, 20);
    EXPECT_GT(panel_seen, 0) << "the options' test panel never showed";
    EXPECT_TRUE(found.empty()) << found.size() << " overlaps, first: " << found.front();
}

}  // namespace
