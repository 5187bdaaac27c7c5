#pragma once
// What a weapon or robot recipe costs: its gold and its three materials,
// times `times`. The build handlers pay it and their buttons' looks test it
// (a negative part or one too large to pay is refused by the wallet).

#include <array>

#include "combat/GameScript_GSM.hpp"

template <class Row>
std::array<GSM_Price, 4> recipe_price(const Row& row, int times) {
    const auto mat = [times](int m, int n) {
        return GSM_Price{.in = GSM_Price::In::Material, .amount = static_cast<double>(n) * times, .material = m};
    };
    return {GSM_Price{.in = GSM_Price::In::Gold, .amount = static_cast<double>(row.W_CRAFT_PRICE) * times},
            mat(row.W_M1_INDEX, row.W_M1_NUMB), mat(row.W_M2_INDEX, row.W_M2_NUMB), mat(row.W_M3_INDEX, row.W_M3_NUMB)};
}
