// The numbered stage cell: its glow near the best stage, its lock past the
// next one, and a locked cell that sends nothing.

#include <gtest/gtest.h>

#include "dungeon_fixture.hpp"
#include "modes/BTN_STAGE.hpp"

namespace {

TEST(StageCell, TypeZeroWithBestTenGlowsFromSevenToElevenAndLocksTwelve) {
    dungeon_test::Dungeon d;
    d.record().Maxstageclear[0] = 10;
    d.record().Maxstageclear[1] = 10;
    GameScript_UI& ui = d.open();
    auto* rec = ui.node().add<dungeon_test::Launch_Recorder>();
    for (int type : {0, 1, 7}) {
        for (int n = 6; n <= 12; ++n) {
            eng::Node* cell = d.world->create("Cell_" + std::to_string(type) + "_" + std::to_string(n));
            eng::Node* active = d.world->create("Active", cell);
            eng::Node* locked = d.world->create("Locked", cell);
            eng::Node* glow = d.world->create("Glow", cell);
            glow->set_active(false);
            auto* c = cell->add<BTN_STAGE>();
            c->set_size({60.0f, 60.0f});
            c->type_this = type;
            c->num = n;
            c->BTN_ACTVIE = active;
            c->BTN_LOCKED = locked;
            c->OB_FLAME_GLOW = glow;
            c->set_target(&ui.node());
            c->functionName = "play_hunting";
            d.frames(1);
            const int best = type == 7 ? 0 : 10;
            const bool open = n <= best + 1;
            EXPECT_EQ(c->Active_This, open) << type << " " << n;
            EXPECT_EQ(active->active_self(), open);
            EXPECT_EQ(locked->active_self(), !open);
            const bool lit = type == 0 ? (n >= 7 && n <= 11) : type == 1 ? n == 11 : false;
            EXPECT_EQ(glow->active_self(), lit) << type << " " << n;
            c->press();
        }
    }
    // Type 0 and 1 send 6..11; type 7 counts nothing cleared: only cell
    // 1 would be open, so none of 6..12 sends.
    std::vector<std::string> want;
    for (int t = 0; t < 2; ++t) {
        for (int n = 6; n <= 11; ++n) want.push_back("play_hunting " + std::to_string(n));
    }
    EXPECT_EQ(rec->got, want);
}

}  // namespace
