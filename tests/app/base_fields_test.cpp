// Every base of the base table shows its own field in the lobby: chosen
// through the base menu's handler, the drawn frame holds that base's
// background (the field behind the hero changes when the backgrounds are
// lifted off), and no "no background" error is logged.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <string>

#include "combat/GameScript_GSM.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "engine/node.hpp"
#include "engine/render_image.hpp"
#include "engine/screenshot.hpp"
#include "engine/world.hpp"
#include "tests/engine/error_capture.hpp"
#include "tests/support/lobby_walk.hpp"

namespace {

// The part of the field that lies open in the lobby: above the ground,
// between the hero's longest gun and the zombie, below the side shortcuts'
// captions.
constexpr int kLeft = 360, kRight = 470, kTop = 700, kBottom = 860;

// Share of the field's pixels that differ between two frames.
double changed_share(const eng::Image& a, const eng::Image& b) {
    int changed = 0, all = 0;
    for (int y = kTop; y < kBottom; ++y) {
        for (int x = kLeft; x < kRight; ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(a.width) + x) * 4;
            int d = 0;
            for (int c = 0; c < 3; ++c) d += std::abs(a.rgba[i + c] - b.rgba[i + c]);
            if (d > 24) ++changed;
            ++all;
        }
    }
    return all > 0 ? static_cast<double>(changed) / all : 0.0;
}

TEST(BaseFields, EveryBaseOfTheTableShowsItsFieldOnTheDrawnFrame) {
    lobby_walk::LobbyWalk lobby([](GameData& r) { r.Map_Unlock.fill(true); });
    ASSERT_TRUE(lobby.ready()) << lobby.report();
    eng::World& world = lobby.world();
    const DataTableManager* tables = DataTableManager::Instance;
    ASSERT_NE(tables, nullptr);
    eng::Node* maps = world.find_path("Maps");
    ASSERT_NE(maps, nullptr);
    eng::Node* frame = world.find_path("GameScript_UI");
    ASSERT_NE(frame, nullptr);
    int bases = 0;
    for (const int b : tables->refBase.ids()) {
        SCOPED_TRACE("base " + std::to_string(b));
        ++bases;
        enginetest::ErrorCapture errors;
        world.send(frame, "toselect_base", b);
        lobby.frames(120);  // the backdrop's darkening plays out
        ASSERT_NE(GameScript_GSM::instance, nullptr);
        EXPECT_EQ(GameScript_GSM::instance->Map_Numb, b);
        EXPECT_EQ(lobby.record().Selected_Map_Number, b);
        eng::Image field, bare;
        ASSERT_TRUE(eng::capture_world(world, field));
        maps->set_active(false);
        ASSERT_TRUE(eng::capture_world(world, bare));
        maps->set_active(true);
        ASSERT_EQ(field.width, 720);
        ASSERT_GE(field.height, kBottom);
        EXPECT_GT(changed_share(field, bare), 0.9) << "the field of base " << b << " is not drawn";
        for (const std::string& e : errors.errors) ADD_FAILURE() << e;
    }
    EXPECT_GE(bases, 8);
}

}  // namespace
