// Nothing a player reads on the battle-modes menu's tabs and on the battle's
// result covers something else: a mode tab's ticket mark lies clear of its
// red dot, caption and lock; a reward cell's count never lies over its picture;
// the result's plates carry no number marks and no sprite draws without a name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/art_atlas.hpp"
#include "lobby/GameScript_UI_Tabs.hpp"
#include "lobby/Redon_Frame.hpp"
#include "lobby/Redon_Lobby.hpp"
#include "modes/Result_Cells.hpp"
#include "rules/RuleSettings.hpp"
#include "scene_fixture.hpp"
#include "tests/lobby/drawn_boxes.hpp"
#include "tests/modes/dungeon_fixture.hpp"
#include "ui/button.hpp"

namespace {

using drawn_boxes::describe;
using drawn_boxes::overlap;

// The lobby with its red dots and the battle-modes menu, as the game orders them.
struct Marked_Menu : frame_test::Lobby {
    Marked_Menu()
        : frame_test::Lobby(
              {lobby::lobby_widgets_part(), lobby::build_red_dots_part, dungeon_frame::build_dungeon_part}) {
        modes_boot::create_modes_managers(*world);
        lobby::connect_combat_hooks(*world);
    }
};

TEST(ModeTabs, EachTicketMarkLiesClearOfTheTabsDotCaptionAndLock) {
    // One level short of the boss raid its tab shows the lock; level 99 opens
    // every mode. A new game holds every ticket: each open mode's dot is lit.
    for (bool all_open : {false, true}) {
        Marked_Menu m;
        const UnlockLevels& u = GameScript_UI::unlock_levels();
        ASSERT_GT(u.LV_HUNTING_2_TAP_BOSS - 1, u.LV_HUNTING_BTN);
        const int level = all_open ? 99 : u.LV_HUNTING_2_TAP_BOSS - 1;
        SCOPED_TRACE(level);
        m.record().playerLevel = level;
        GameScript_UI& ui = m.open();
        ui.selectbot(5);
        m.frames(2);
        auto& tabs = ui.tab_buttons(Tab_Group::UI_6_IN);
        ASSERT_GE(tabs.size(), 4u);
        int dots = 0;
        int locks = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            eng::Node& tab = tabs[i].get(*m.world)->node();
            eng::Node* mark = tab.find_child("Ticket_Mark");
            ASSERT_NE(mark, nullptr);
            ASSERT_TRUE(mark->active_in_hierarchy());
            const ui::Sprite& ticket = *mark->get<ui::Sprite>();
            for (const ui::Widget* other : drawn_boxes::shown_marks(tab)) {
                // The tab's plate and the lock's shade lie under everything on the tab.
                if (other == &ticket || &other->node() == &tab || other->node().name() == "Shade") continue;
                if (other->node().name() == Redon_Lobby::kDotName) ++dots;
                if (other->node().name() == "Icon") ++locks;
                EXPECT_FALSE(overlap(ticket, *other)) << describe(*other);
            }
        }
        int locked = 0;
        for (int need : {u.LV_HUNTING_2_TAP_BOSS, u.LV_HUNTING_3_TAP_BASEDEFENSE, u.LV_HUNTING_4_TAP_EVENT}) {
            if (level < need) ++locked;
        }
        EXPECT_EQ(locks, locked);
        EXPECT_EQ(dots, 4 - locked);
    }
}

struct Result : scene_test::Battle {
    // A hunting clear with a found weapon and a few materials, on its result.
    void clear_with_rewards() {
        enter(battle::M0, 1);
        play();
        results().GetWeapon(7);
        for (int mat : {0, 3, 12, 25}) results().Get_Materials(mat, 12345);
        screen().GameClear();
        seconds(GameScript_UI_Hunting::kEndWait + 0.05f);
    }
    eng::Node& reward() { return *screen().UI_REWARD.get(*world); }
};

// Plates are what other marks lie on: the shade, the board, a cell's frames
// and the buttons.
bool plate(const ui::Widget& w) {
    const std::string& n = w.node().name();
    return n == "Shade" || n == "Board" || n.rfind("Frame_", 0) == 0 || w.node().get<ui::Button>() != nullptr;
}

TEST(ResultMarks, NoCountNameOrIconOfTheResultLiesOverAnother) {
    Result t;
    t.clear_with_rewards();
    ASSERT_TRUE(t.shown(t.screen().UI_GETWEAPON));
    std::vector<ui::Widget*> marks = drawn_boxes::shown_marks(t.reward());
    std::erase_if(marks, [](const ui::Widget* w) { return plate(*w); });
    ASSERT_GT(marks.size(), 10u);
    std::vector<std::string> found;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        for (std::size_t j = i + 1; j < marks.size(); ++j) {
            if (overlap(*marks[i], *marks[j])) found.push_back(describe(*marks[i]) + " over " + describe(*marks[j]));
        }
    }
    EXPECT_TRUE(found.empty()) << found.size() << " overlaps, first: " << found.front();
    // The doubled reward redraws the counts in the same places.
    t.world->send(&t.screen().node(), "toreward2x");
    Material_Loot* cell = t.screen().UI_OB_REWARD_MATERIAL[0].get(*t.world)->get<Material_Loot>();
    EXPECT_EQ(cell->Material_Numb.get(*t.world)->text(), "+24,690");
    EXPECT_FALSE(overlap(*cell->Material_Numb.get(*t.world), *cell->Material_Icon.get(*t.world)));
}

TEST(ResultMarks, PlatesCarryNoNumberMarksAndEverySpriteHasAPicture) {
    for (bool clear : {true, false}) {
        SCOPED_TRACE(clear);
        Result t;
        t.enter(battle::M0, 1);
        t.play();
        t.results().Get_Materials(3, 2);
        if (clear) t.screen().GameClear();
        else t.screen().GameOver();
        t.seconds(GameScript_UI_Hunting::kEndWait + 0.05f);
        int plates = 0;
        for (const ui::Widget* w : drawn_boxes::shown_marks(t.reward())) {
            const auto* s = dynamic_cast<const ui::Sprite*>(w);
            if (s == nullptr) continue;
            EXPECT_FALSE(s->sprite_name().empty()) << s->node().name();
            const eng::ArtFamily family = eng::art_family(s->sprite_name());
            if (family != eng::ArtFamily::Button && family != eng::ArtFamily::Frame) continue;
            ++plates;
            // A number in a plate's name is drawn as pips on it.
            EXPECT_FALSE(eng::art_number(s->sprite_name()).has_value()) << s->node().name() << " " << s->sprite_name();
        }
        EXPECT_GE(plates, 5);  // the exit, retry, next and doubling buttons and a cell's frame
    }
}

TEST(ResultMarks, ACellWhoseRuleNamesNoPictureShowsNone) {
    Result t;
    t.clear_with_rewards();
    Eq_Loot* cell = t.screen().UI_OB_ARRAY_GET_WEAPON.get(*t.world);
    ASSERT_TRUE(cell->Sprite_Eq.get(*t.world)->shown());
    cell->SetUI_Eq(5, 1, 0);  // a kind the rule book has no picture for
    EXPECT_FALSE(cell->Sprite_Eq.get(*t.world)->shown());
    cell->SetUI_Eq(1, 7, 0);
    EXPECT_EQ(cell->Sprite_Eq.get(*t.world)->sprite_name(), "g7");
    EXPECT_TRUE(cell->Sprite_Eq.get(*t.world)->shown());
}

}  // namespace
