/*
 * Builds the red dots component on the frame's node and attaches its dots to the bottom buttons,
 * the shortcuts and every tab row that has a button prefix, then links the rechecks to the frame's
 * level locks.
 */
#include "lobby/Redon_Frame.hpp"

#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/Redon_Lobby.hpp"

namespace lobby {

void build_red_dots_part(eng::World& /*world*/, GameScript_UI& ui) {
    eng::Node& root = ui.node();
    auto* dots = root.add<Redon_Lobby>();
    // Menu numbers: the bottom bar 0..9, then the shortcuts of 11, 12, 13.
    dots->attach_dots(root, RED_BTN,
                      {"BTN_BOT_0", "BTN_BOT_1", "BTN_BOT_2", "BTN_BOT_3", "BTN_BOT_4", "BTN_BOT_5", "BTN_BOT_6",
                       "BTN_BOT_7", "BTN_BOT_8", "BTN_BOT_9", "", "BTN_COLLECTION", "BTN_EVENT", "BTN_PROFICIENCY"});
    for (int a = 0; a < kRedonArrayCount; ++a) {
        Tab_Group row{};
        // Arrays without a tab row, RED_BTN among them, are passed over here; RED_BTN got its dots
        // above.
        if (!redon_tab_row(a, row)) continue;
        const Tab_Def& d = tab_def(row);
        if (d.buttons != nullptr) dots->attach_dots(root, a, d.buttons, d.count);
    }
    dots->connect_frame_locks();
}

}  // namespace lobby

void Redon_Lobby::connect_frame_locks() {
    // The frame is looked up at each call and not captured, so a frame that has gone is simply
    // skipped.
    handles_ += check_btn_unlock.fill([] {
        if (GameScript_UI* ui = GameScript_UI::instance) ui->Check_Btn_Unlock();
    });
}
