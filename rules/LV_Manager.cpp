#include "rules/LV_Manager.hpp"

#include <cstdint>

#include "rules/RuleMath.hpp"

LV_Manager* LV_Manager::instance = nullptr;

int LV_Manager::Need_Exp(int lv_now) {
    const std::int64_t lv = lv_now;
    return rules::sat_int(rules::sat_add64(rules::sat_mul64(10, rules::sat_mul64(lv, lv)), 2));
}
