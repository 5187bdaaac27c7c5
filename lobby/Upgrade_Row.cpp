#include "lobby/Upgrade_Row.hpp"

#include "engine/world.hpp"

void Upgrade_Row::refill() {
    Stream_Time = 0.0f;
    SetUI();
}

void Upgrade_Row::start() {
    StartBool = true;
    refill();
}

void Upgrade_Row::on_enable() {
    if (StartBool) refill();
}

void Upgrade_Row::update() {
    if (!timed) return;
    Stream_Time += world().clock().dt();
    if (Stream_Time > Time_Repeat) refill();
}
