#pragma once
// A two-label bar of the saved gold and gems: it shows the save record, not
// the lobby's working wallet, so it changes when the wallet is saved.

#include <string>

#include "engine/behaviour.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
}

class UI_TOPFORM : public eng::Behaviour {
public:
    ui::WidgetRef<ui::Label> LABEL_GOLD, LABEL_GEM;

    void update() override;

private:
    // The texts are rebuilt only when the saved values change.
    double shown_gold_ = -1.0;
    int shown_gem_ = -1;
    bool shown_ = false;
};

namespace lobby {
// Plain digits, no grouping and no exponent, as few as read back the same.
std::string plain_number(double value);
}  // namespace lobby
