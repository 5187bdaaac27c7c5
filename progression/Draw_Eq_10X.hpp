#pragma once
// The item rows of the accessory, stone and kind-18 draws (11 or 55 item
// cells, no timed close) and the per-rarity stone counts of the 220 gold
// stone draw. The feedback hub spawns them by template name.

#include <array>
#include <vector>

#include "progression/Draw_Popup.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
}
class UI_Eq_Draw;

class Draw_Eq_10X : public Draw_Popup {
public:
    static constexpr int kMaxCells = 55;
    std::vector<ui::WidgetRef<UI_Eq_Draw>> Invens;
    std::array<int, kMaxCells> EQ_TYPE{}, EQ_INDEX{}, EQ_NUMB{};

    Draw_Eq_10X();
    // Kinds, indexes and counts of equal length.
    void Set_Array(const std::vector<int>& eq_type, const std::vector<int>& eq_index, const std::vector<int>& eq_numb);
    // The hub's message: the three arrays one after the other in one.
    void Set_Array_Joined(const std::vector<int>& joined);
    bool inside() const override { return false; }
};

class Draw_Stone_220X : public Draw_Popup {
public:
    std::array<ui::WidgetRef<ui::Label>, 5> Label_GetNum;

    Draw_Stone_220X();
    void SetStone_220x(const std::vector<int>& stones);
    const std::array<int, 5>& counts() const { return counts_; }
    bool inside() const override { return false; }

protected:
    bool tap_sound() const override { return false; }

private:
    std::array<int, 5> counts_{};
};
