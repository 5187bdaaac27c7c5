/*
 * Draws a stage cell from its number and the best cleared stage of its mode. SetUI also sets
 * Active_This, which can_send reads, so the look and the lock change together.
 */
#include "modes/BTN_STAGE.hpp"

#include "data/DataManager.hpp"
#include "data/GameData.hpp"
#include "modes/Row_Draw.hpp"

namespace rd = row_draw;

void BTN_STAGE::start() {
    Button_Message_Base::start();
    drawn_once_ = true;
    SetUI();
}

void BTN_STAGE::on_enable() {
    // The first draw belongs to start; later enables redraw here before the base class runs.
    if (drawn_once_) SetUI();
    Button_Message_Base::on_enable();
}

void BTN_STAGE::SetUI() {
    eng::World& w = world();
    const DataManager* keeper = DataManager::Instance();
    rd::text(w, Label_Stage, std::to_string(num));
    const int m = keeper != nullptr && type_this >= 0 && type_this <= 2
                      ? keeper->gameData.Maxstageclear[static_cast<std::size_t>(type_this)]
                      : 0;
    // With m = 10, stages 7 to 11 glow and 12 is the first locked one.
    if (type_this == 0) rd::show(w, OB_FLAME_GLOW, num >= m - 3 && num <= m + 1);
    if (type_this == 1 || type_this == 2) rd::show(w, OB_FLAME_GLOW, num == m + 1);
    const bool locked = num > m + 1;
    rd::show(w, BTN_ACTVIE, !locked);
    rd::show(w, BTN_LOCKED, locked);
    if (locked) rd::show(w, OB_FLAME_GLOW, false);
    Active_This = !locked;
}
