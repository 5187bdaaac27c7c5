/*
 * Fills both halves of a two-material popup from one message of four numbers. Icon and count come
 * straight from the message, while the tint needs both rule tables.
 */
#include "lobby/UI_Mat2.hpp"

#include <string>

#include "engine/log.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "rules/RuleSafe.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

UI_Mat2::UI_Mat2() { on_message("GetData_mat2", &UI_Mat2::GetData_mat2); }

void UI_Mat2::GetData_mat2(const std::vector<int>& getdatas) {
    // Checked before the loop, which reads up to index 3 without further tests.
    if (getdatas.size() != 4) {
        eng::log_error("UI_Mat2: expected four numbers, got " + std::to_string(getdatas.size()));
        return;
    }
    const DataBaseScript* book = DataBaseScript::instance;
    const DataBaseScript_Eq* eq = DataBaseScript_Eq::instance;
    for (std::size_t m = 0; m < 2; ++m) {
        // Slot 0 reads entries 0 and 1, slot 1 reads entries 2 and 3.
        const int index = getdatas[m * 2];
        const int count = getdatas[m * 2 + 1];
        if (ui::Sprite* s = Sprite_Mat[m].get(world())) s->set_sprite_name("m_" + std::to_string(index));
        if (ui::Label* l = Label_Numbs[m].get(world())) l->set_text("+" + std::to_string(count));
        // Without the tables, icon and count still show and the tint stays as it was.
        if (book == nullptr || eq == nullptr) continue;
        const RuleColor c = rule_safe::call([&] { return book->Get_Color_Star(eq->Get_Rare_Material(index)); },
                                            RuleColor::white(), "material colour");
        if (ui::Sprite* s = Sprite_Frame[m].get(world())) s->set_color(c);
        if (ui::Sprite* s = Sprite_Bg[m].get(world())) s->set_color(c);
    }
}
