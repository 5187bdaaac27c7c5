#pragma once
// The font of each language for the table-driven labels. A font here is the
// language index whose face the label draws with (the engine picks the CJK
// face per language); Font_UI is a setting on the scene object.

#include <vector>

#include "engine/behaviour.hpp"
#include "engine/instance.hpp"

namespace eng {
class World;
}
namespace ui {
class Label;
}

class FontManager : public eng::Behaviour {
public:
    static eng::Instance<FontManager> Instance;

    std::vector<int> Font_UI{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

    // Creation step: registers, and makes the text lookups read an
    // out-of-range "Language" as English.
    void awake() override;
    void on_destroy() override;

    // Entry `index` of Font_UI; entry 0 (or language 0) when it has none.
    int font(int index) const;

    // The preference "Language"; out of 0..9 (or no store) it reads as 0, English.
    static int language(eng::World& world);
    // Sets the label's font to entry `index` of the manager's list (the
    // language index itself while no manager exists).
    static void apply_font(ui::Label& label, int index);

private:
    eng::Registration<FontManager> registration_;
};
