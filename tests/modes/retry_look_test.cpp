// The battle result's "Retry" and "Next" with no ticket of the mode left:
// their handler stays silent, so both keep the half alpha and wear the
// unavailable look, holding the tap; with a ticket left both are whole and
// answer. After a loss in base defence and the event, and after a clear.

#include <gtest/gtest.h>

#include <string>

#include "data/PrefKeys.hpp"
#include "scene_fixture.hpp"
#include "ui/button.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

namespace {

using scene_test::Battle;
namespace b = battle;

bool takes_taps(eng::Node& n) {
    bool any = false;
    for (ui::Widget* w : n.get_all<ui::Widget>()) {
        if (!w->hit_target() || dynamic_cast<ui::Tap_Catcher*>(w) != nullptr) continue;
        any = true;
        if (!w->shown() || !w->interactive()) return false;
    }
    return any;
}

TEST(RetryLook, WithoutATicketLeftRetryAndNextAreUnavailableAndSilent) {
    struct Case {
        const char* what;
        int mode, stage;
        int GameData::*ticket;
        bool clear;
        bool spends;  // the result spends the battle's ticket (a lost event does not)
    };
    const Case cases[] = {{"base defence, lost", b::M2_DEFENSE, 0, &GameData::DefenseTicket, false, true},
                          {"event, lost", b::M3_EVENT, 1, &GameData::EventTicket, false, false},
                          {"hunting, cleared", b::M0, 1, &GameData::OccupationTicket, true, true}};
    for (const Case& c : cases) {
        for (bool left : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (left ? ", a ticket left" : ", no ticket left"));
            Battle t;
            t.record().*c.ticket = (left ? 1 : 0) + (c.spends ? 1 : 0);
            t.enter(c.mode, c.stage);
            t.seconds(GameScript_UI_Hunting::kStartWait + 0.05f);
            if (c.clear) {
                t.screen().GameClear();
            } else {
                t.screen().GameOver();
            }
            t.seconds(GameScript_UI_Hunting::kEndWait + 0.05f);
            int shown = 0;
            for (const auto& ref : t.results().Sprite_Btn_Alpha_Next_Restart) {
                ui::Sprite* s = ref.get(*t.world);
                ASSERT_NE(s, nullptr);
                EXPECT_FLOAT_EQ(s->color().a, left ? 1.0f : 0.5f) << s->node().name();
                EXPECT_EQ(s->shows_unavailable(), !left) << s->node().name();
                if (!s->node().active_in_hierarchy()) continue;  // "Next" where the mode has none
                ++shown;
                EXPECT_EQ(takes_taps(s->node()), left) << s->node().name();
            }
            EXPECT_GE(shown, 1) << "Retry is shown";
            t.world->send(&t.screen().node(), "torestart");
            EXPECT_EQ(t.world->pending_scene(), left ? scenes::kToBattle : "") << "the handler's answer";
        }
    }
}

}  // namespace
