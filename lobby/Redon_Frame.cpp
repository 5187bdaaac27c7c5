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
    struct Row {
        int array;
        Tab_Group group;  // its tab buttons are named <buttons>_<i>
    };
    const Row rows[] = {
        {RED_0, Tab_Group::UI_1_IN},
        {RED_0_0, Tab_Group::UI_1_1_IN},
        {RED_0_1, Tab_Group::UI_1_2_IN},
        {RED_0_2, Tab_Group::UI_1_3_IN},
        {RED_0_3, Tab_Group::UI_0_3_EQ_TAP},
        {RED_3_BASE, Tab_Group::UI_4_IN},
        {RED_3_0_SUPPORT, Tab_Group::UI_4_1_IN},
        {RED_3_1_BASE, Tab_Group::UI_4_2_IN},
        {RED_4, Tab_Group::UI_5_IN},
        {RED_4_0, Tab_Group::UI_5_1_IN},
        {RED_4_3, Tab_Group::UI_5_4_IN},
        {RED_5_DUNGEON, Tab_Group::UI_6_IN},
        {RED_6_BOOK, Tab_Group::UI_7_IN},
        {RED_9_CRAFT, Tab_Group::UI_10_IN},
        {RED_11_COLLECTION, Tab_Group::UI_11_IN},
        {RED_11_1, Tab_Group::UI_11_IN_1_MONCL},
        {RED_11_2, Tab_Group::UI_INVEN_11_2},
        {RED_11_4, Tab_Group::UI_INVEN_11_4},
        {RED_11_5, Tab_Group::UI_INVEN_11_5},
        {RED_12_EVENT, Tab_Group::UI_INVEN_12},
        {RED_12_0, Tab_Group::UI_INVEN_12_0},
        {RED_13_PRO, Tab_Group::UI_INVEN_13},
        {RED_13_1, Tab_Group::UI_INVEN_13_1},
        {RED_13_2, Tab_Group::UI_INVEN_13_2},
        {RED_13_3, Tab_Group::UI_INVEN_13_3},
    };
    for (const Row& r : rows) {
        const Tab_Def& d = tab_def(r.group);
        if (d.buttons != nullptr) dots->attach_dots(root, r.array, d.buttons, d.count);
    }
    dots->connect_frame_locks();
}

}  // namespace lobby

void Redon_Lobby::connect_frame_locks() {
    handles_ += check_btn_unlock.fill([] {
        if (GameScript_UI* ui = GameScript_UI::instance) ui->Check_Btn_Unlock();
    });
}
