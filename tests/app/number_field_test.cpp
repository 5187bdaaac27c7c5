// Floating numbers stay on the field: in the lobby of a level-99 player and
// of a new one, the biggest numbers there are (six digits, the last hit's
// popping red among them), made wherever a hit can land, never put their ink
// on a drawn caption ("Abilities" above all) or a button ("Bonus buff",
// "Free gifts"), through their pop and their whole rise. Measured on the
// drawn frame: the pixels the numbers change (the frame with them against
// the same frame without them) inside each caption's text and each
// button's plate.

#include <gtest/gtest.h>

#include <string>

#include "lobby/GameScript_UI.hpp"
#include "tests/app/number_ink.hpp"
#include "tests/support/lobby_walk.hpp"

namespace {

using lobby_walk::LobbyWalk;

// Where a lobby zombie walks and is hit: from where it stops to the right
// edge, from the ground to over its head.
std::string numbers_over_the_interface(LobbyWalk& lobby) {
    return number_ink::big_numbers_over(lobby.world(), lobby.ui().node(), {0.5f, -1.5f}, {3.5f, 1.5f},
                                        [&](int frames) { lobby.frames(frames); });
}

TEST(NumberField, BigNumbersOfALevel99LobbyCoverNoCaptionOrButton) {
    LobbyWalk lobby;
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    lobby.frames(240);  // faded in, the fight on
    EXPECT_EQ(numbers_over_the_interface(lobby), "");
}

TEST(NumberField, BigNumbersOfANewPlayersLobbyCoverNoCaptionOrButton) {
    LobbyWalk lobby = LobbyWalk::new_player(20);  // the gifts' buttons shown
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    lobby.frames(240);
    EXPECT_EQ(numbers_over_the_interface(lobby), "");
}

}  // namespace
