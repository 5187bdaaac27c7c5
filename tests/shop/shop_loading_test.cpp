// The shop's loading overlay on the real lobby frame: both names of the pair
// cover the lobby with top layer 3 and take it away again, and the frame's
// redraw follows each change.

#include <gtest/gtest.h>

#include "shop/Shop_Frame.hpp"
#include "shop/Shop_Script.hpp"
#include "tests/progression/screen_fixture.hpp"

namespace {

struct ShopLobby : screen_test::Screens {
    ShopLobby() : screen_test::Screens({shop::build_shop_part}) {}
};

TEST(ShopLoading, BothPairsShowAndHideTheLoadingLayer) {
    ShopLobby lobby;
    lobby.open();
    Shop_Script* shop = Shop_Script::instance;
    ASSERT_NE(shop, nullptr);
    using Step = void (Shop_Script::*)();
    const std::pair<Step, Step> pairs[] = {{&Shop_Script::to_Loading_Start, &Shop_Script::to_Loading_End},
                                           {&Shop_Script::TOLOADING, &Shop_Script::TOLOADING_END}};
    for (const auto& [show, hide] : pairs) {
        ASSERT_EQ(lobby.shown_layer(), 0);
        (shop->*show)();
        EXPECT_EQ(lobby.ui().UI_0_STATE, 3);
        EXPECT_EQ(lobby.shown_layer(), 3);
        lobby.frames(1);
        EXPECT_EQ(lobby.shown_layer(), 3);
        (shop->*hide)();
        EXPECT_EQ(lobby.ui().UI_0_STATE, 0);
        EXPECT_EQ(lobby.shown_layer(), 0);
    }
}

TEST(ShopLoading, TheOverlayIsReachedByNamedMessage) {
    ShopLobby lobby;
    lobby.open();
    eng::Node& host = Shop_Script::instance->node();
    EXPECT_TRUE(lobby.world->send(&host, "to_Loading_Start"));
    EXPECT_EQ(lobby.shown_layer(), 3);
    EXPECT_TRUE(lobby.world->send(&host, "to_Loading_End"));
    EXPECT_EQ(lobby.shown_layer(), 0);
}

}  // namespace
