/*
 * Computes the experience a player level needs, using saturating 64-bit steps before clamping to
 * int.
 */
#include "rules/LV_Manager.hpp"

#include <cstdint>

#include "engine/saturate.hpp"

eng::Instance<LV_Manager> LV_Manager::instance;

int LV_Manager::Need_Exp(int lv_now) {
    const std::int64_t lv = lv_now;
    return eng::sat_int(eng::sat_add64(eng::sat_mul64(10, eng::sat_mul64(lv, lv)), 2));
}
