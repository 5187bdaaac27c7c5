// After the lobby's warm-up, a skin draw's or fusion's row result makes no
// art and no text when shown, whichever skins it holds: the shop page's
// hidden labels had the warm-up make every skin's name at each row's cell
// size, and the popups' hint and art.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataTableManager.hpp"
#include "engine/node.hpp"
#include "engine/render_software.hpp"
#include "engine/render_warm_up.hpp"
#include "engine/world.hpp"
#include "progression/Draw_Templates.hpp"
#include "tests/support/lobby_walk.hpp"

namespace {

TEST(SkinResultsAhead, AfterTheWarmUpARowOfAnySkinsMakesNoArtAndNoText) {
    lobby_walk::LobbyWalk lobby;
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    eng::World& w = lobby.world();
    auto owned = std::make_unique<eng::SoftwareRenderer>();
    eng::SoftwareRenderer& renderer = *owned;
    w.set_renderer(std::move(owned));
    lobby.frames(2);
    eng::Node* warm_node = w.find("RenderWarmUp");
    const eng::RenderWarmUp* warm = warm_node != nullptr ? warm_node->get<eng::RenderWarmUp>() : nullptr;
    ASSERT_NE(warm, nullptr) << "the lobby starts its warm-up";
    for (int i = 0; i < 5000 && warm->passes() == 0; ++i) lobby.frames(1);
    ASSERT_EQ(warm->passes(), 1);

    ASSERT_NE(DataTableManager::Instance, nullptr);
    const std::vector<int>& skins = DataTableManager::Instance->refSkin.ids();
    ASSERT_GT(skins.size(), 10u);
    using namespace draw_templates;
    struct Row {
        const char* name;
        const char* message;
        std::size_t cells;
    };
    const Row rows[] = {{kSkin11, "SetWeapon_10x", 11},
                        {kSkin55, "SetWeapon_50x", 55},
                        {kMix5, "SetWeapon_5x", 5},
                        {kMix11, "SetWeapon_5x", 11},
                        {kMix55, "SetWeapon_50x", 55}};
    for (const Row& row : rows) {
        // Rows of the skins in turn, until every skin was in one.
        for (std::size_t first = 0; first < skins.size(); first += row.cells) {
            std::vector<int> shown(row.cells);
            for (std::size_t i = 0; i < row.cells; ++i) shown[i] = skins[(first + i) % skins.size()];
            const std::size_t texts = renderer.texts_made(), art = renderer.art_texture_count();
            eng::Node* popup = w.instantiate(row.name, {});
            ASSERT_NE(popup, nullptr) << row.name;
            w.send(popup, row.message, shown);
            lobby.frames(2);
            EXPECT_EQ(renderer.texts_made(), texts) << row.name << " from skin " << skins[first];
            EXPECT_EQ(renderer.art_texture_count(), art) << row.name << " from skin " << skins[first];
            popup->destroy();
            lobby.frames(1);
        }
    }
}

}  // namespace
