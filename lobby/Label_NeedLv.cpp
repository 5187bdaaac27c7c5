/*
 * Chooses the required level from the shared unlock table by Type_This, then writes it to the
 * label. The level is stored before the label is looked up, so need_level() is right even when no
 * label is attached.
 */
#include "lobby/Label_NeedLv.hpp"

#include <string>

#include "lobby/Lobby_Unlock.hpp"
#include "ui/label.hpp"

void Label_NeedLv::SetUI() {
    const UnlockLevels& u = lobby::unlock_levels();
    switch (Type_This) {
        case Type_State::TAP_BOSSRAID:
            Lv_Need = u.LV_HUNTING_2_TAP_BOSS;
            Active_Bool = true;
            break;
        case Type_State::TAP_BASEDEFENSE:
            Lv_Need = u.LV_HUNTING_3_TAP_BASEDEFENSE;
            Active_Bool = true;
            break;
        case Type_State::TAP_EVENT:
            Lv_Need = u.LV_HUNTING_4_TAP_EVENT;
            Active_Bool = true;
            break;
        case Type_State::TAP_M5_RANKUP:
            Lv_Need = u.LV_HUNTING_5_TAP_RANKUP;
            Active_Bool = true;
            break;
        // Active_Bool keeps its initial false here, which makes the text empty.
        default: break;
    }
    ui::Label* l = Label_This.get(world());
    if (l == nullptr) return;
    l->set_text(Active_Bool ? "Lv." + std::to_string(Lv_Need) : std::string());
}
