// The lobby header's icons and numbers lie apart however long the numbers
// grow: no text runs back over the icon it follows, nor into its neighbour.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/GameScript_GSM.hpp"
#include "combat/UI_Lobby_Header.hpp"
#include "drawn_boxes.hpp"
#include "frame_fixture.hpp"
#include "ui/progress_bar.hpp"

namespace {

using drawn_boxes::describe;
using drawn_boxes::overlap;

TEST(HeaderMarks, NoIconOrNumberOfTheHeaderLiesOverAnother) {
    frame_test::Lobby lobby;
    lobby.record().sp = 0;
    GameScript_UI& ui = lobby.open();
    UI_Lobby_Header* header = ui.Header.get(*lobby.world);
    ASSERT_NE(header, nullptr);
    GameScript_GSM& gsm = *GameScript_GSM::instance;
    eng::World& w = *lobby.world;

    // The short numbers of a new game, then the longest a player meets: stat
    // points to spend (the badge blinks), hundreds of billions of gold, a
    // full ticket clock, four-digit bonuses.
    for (bool long_numbers : {false, true}) {
        SCOPED_TRACE(long_numbers);
        if (long_numbers) {
            gsm.GetGold_Double(999999999999.0);
            gsm.GetGem_no_Save(999999999);
            for (int i = 0; i < 1234; ++i) gsm.Plus_Sp();
            gsm.SetUI_Material();
            header->SetUI_Lv(14654, 0, 999999999999.0);
            for (auto* l : {&header->Label_Ticket_Occupation, &header->Label_Ticket_Boss, &header->Label_Ticket_Defense,
                            &header->Label_Ticket_Event}) {
                l->get(w)->set_text("10 / 10 (14:59)");
            }
            for (std::size_t k = 1; k < header->Label_Pro_Damup.size(); ++k) {
                header->Label_Pro_Damup[k].get(w)->set_text("+1,234%");
            }
        }
        lobby.frames(1);
        std::vector<ui::Widget*> marks = drawn_boxes::shown_marks(header->node());
        // The header's backdrop and the plates under the bonus labels lie under marks by design.
        std::erase_if(marks, [](const ui::Widget* m) {
            return m->node().name() == "Header_Back" || m->node().name().starts_with("Back_Pro_");
        });
        ASSERT_GT(marks.size(), 20u);
        // The experience bar is a mark too; its percent is meant to lie on it.
        ui::ProgressBar* bar = header->Bar_Exp.get(w);
        marks.push_back(bar);
        const ui::Label* percent = header->Label_Exp.get(w);
        std::vector<std::string> found;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            for (std::size_t j = i + 1; j < marks.size(); ++j) {
                if (marks[j] == bar && marks[i] == percent) continue;
                if (overlap(*marks[i], *marks[j])) {
                    found.push_back(describe(*marks[i]) + " over " + describe(*marks[j]));
                }
            }
        }
        EXPECT_TRUE(found.empty()) << found.size() << " overlaps, first: " << found.front();
    }
    EXPECT_EQ(header->Label_Sp.get(w)->text(), "1234");
}

}  // namespace
