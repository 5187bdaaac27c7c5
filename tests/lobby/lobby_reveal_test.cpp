/*
 * Checks components that show the parts of a panel in timed steps, by switching the panel on and
 * sampling which parts are active. A test adds a component to the inactive holder, links its
 * parts, and lets the enable start the run. Samples are taken a little before and after the
 * changes, so a frame of rounding does not decide the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "lobby/UI_WaitActive.hpp"
#include "widget_fixture.hpp"

namespace {

// The holder starts inactive so that a run cannot begin before the parts are linked; w comes first
// because holder is made from it.
struct Reveal : ::testing::Test {
    widget_test::UiWorld w;
    eng::Node* holder = w.world.create("Panel");
    std::vector<eng::Node*> parts;

    Reveal() {
        holder->set_active(false);
        for (int i = 1; i <= 5; ++i) parts.push_back(w.world.create("Part_" + std::to_string(i), holder));
    }
    // Which parts show, e.g. "1-3-" for the first and third of four.
    std::string shown(std::size_t n) const {
        std::string s;
        for (std::size_t i = 0; i < n; ++i) s += parts[i]->active_self() ? static_cast<char>('1' + i) : '-';
        return s;
    }
    // The small margin keeps rounding in the summed clock from costing an extra frame.
    void until(double t) {
        while (w.world.clock().time() + 1e-9 < t) w.frame();
    }
    // Shown parts at each time, from the enable at time 0.
    std::vector<std::string> timeline(const std::vector<double>& at, std::size_t n) {
        const double t0 = w.world.clock().time();
        holder->set_active(true);
        std::vector<std::string> out;
        // Times must rise, since the clock only goes forward.
        for (double t : at) {
            until(t0 + t);
            out.push_back(shown(n));
        }
        return out;
    }
};

TEST_F(Reveal, FirstThenSecondThenNothing) {
    auto* r = holder->add<UI_WaitActive>();
    r->UI_FIRST = parts[0];
    r->UI_SEC = parts[1];
    EXPECT_EQ(timeline({0.0, 0.15, 2.05, 2.15, 4.05, 4.15}, 2),
              (std::vector<std::string>{"--", "1-", "1-", "-2", "-2", "--"}));
}

TEST_F(Reveal, ThreeOneAtATimeEndingEmptyOrOnTheThird) {
    for (bool end_noting : {false, true}) {
        holder->set_active(false);
        auto* r = holder->add<UI_WaitActive3>();
        r->UI_FIRST = parts[0];
        r->UI_SEC = parts[1];
        r->UI_THIRD = parts[2];
        r->End_Noting = end_noting;
        EXPECT_EQ(timeline({0.05, 0.15, 2.15, 4.15, 6.15}, 3),
                  (std::vector<std::string>{"---", "1--", "-2-", "--3", end_noting ? "--3" : "---"}))
            << end_noting;
        // The component stays on the holder, so without this it would run again at the next enable
        // and drive the same parts as the new one.
        r->set_enabled(false);
    }
}

TEST_F(Reveal, FourAddedOneByOneThenTheNewOneWhenThereIsOne) {
    auto* r = holder->add<UI_WaitActive_active>();
    r->UI_1 = parts[0];
    r->UI_2 = parts[1];
    r->UI_3 = parts[2];
    r->UI_4 = parts[3];
    parts[4]->set_active(false);
    r->UI_5_New = parts[4];
    // At a two-second pace the fifth part would show by 8.25 s; it is still hidden then and shows
    // by 9.25 s.
    EXPECT_EQ(timeline({0.1, 0.25, 2.25, 4.25, 6.25, 8.25, 9.25}, 5),
              (std::vector<std::string>{"-----", "1----", "12---", "123--", "1234-", "1234-", "12345"}));
    // Without a new one the run ends on its four.
    parts[4]->set_active(false);
    holder->set_active(false);
    r->UI_5_New = {};
    EXPECT_EQ(timeline({0.1, 9.25}, 5), (std::vector<std::string>{"-----", "1234-"}));
}

TEST_F(Reveal, EveryEnableStartsAgainAndSwitchingOffStops) {
    auto* r = holder->add<UI_WaitActive>();
    r->UI_FIRST = parts[0];
    r->UI_SEC = parts[1];
    EXPECT_EQ(timeline({2.15}, 2), (std::vector<std::string>{"-2"}));
    holder->set_active(false);
    EXPECT_EQ(timeline({0.05, 0.15, 2.05}, 2), (std::vector<std::string>{"--", "1-", "1-"}));
    r->set_enabled(false);  // the component alone switched off also stops it
    until(w.world.clock().time() + 5.0);
    // Had the run gone on, both parts would be hidden by now, as at the end of the first test.
    EXPECT_EQ(shown(2), "1-");
}

}  // namespace
