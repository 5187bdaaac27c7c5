/*
 * Fills in toast and message widgets from plain numbers and text. Widget references are looked up
 * anew in every setter, so a missing widget is skipped and the rest are still set. The message
 * label and the material toast are reached by named messages, while the weapon-break toast is
 * filled by two direct calls, one for its weapon half and one for its material half.
 */
#include "combat/Labels.hpp"

#include "engine/world.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "rules/RuleSafe.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

Label_Message::Label_Message() { on_message("SetLabelMessage", &Label_Message::SetLabelMessage); }

void Label_Message::SetLabelMessage(const std::string& text) {
    if (ui::Label* l = Label_This.get(world())) l->set_text(text);
}

void Label_break_wp::setwp(int index, int numb) {
    const DataBaseScript* book = DataBaseScript::instance;
    const DataBaseScript_Eq* eq = DataBaseScript_Eq::instance;
    ui::Color c = ui::Color::white();
    if (book != nullptr && eq != nullptr) {
        // White is both the starting colour and the fallback handed to the rule call, so the toast
        // still gets a colour without the rule tables.
        c = rule_safe::call([&] { return book->Get_Color_Star(eq->Get_Rare_Weapon(index)); }, c, "break toast colour");
    }
    if (ui::Sprite* s = Sprite_Wp.get(world())) s->set_sprite_name("g" + std::to_string(index));
    if (ui::Label* l = Label_Wp_Numb.get(world())) {
        l->set_text("+" + std::to_string(numb));
        l->set_color(c);
    }
    if (ui::Sprite* s = Sprite_Wp_Color_Bg.get(world())) s->set_color(c);
}

void Label_break_wp::setmat(int index, int numb) {
    const DataBaseScript* book = DataBaseScript::instance;
    ui::Color c = ui::Color::white();
    if (book != nullptr) c = rule_safe::call([&] { return book->Get_Color_Material(index); }, c, "break toast colour");
    if (ui::Sprite* s = Sprite_Mat.get(world())) s->set_sprite_name("m_" + std::to_string(index));
    if (ui::Label* l = Label_This.get(world())) {
        l->set_text("+" + std::to_string(numb));
        l->set_color(c);
    }
    if (ui::Sprite* s = Sprite_Color_Bg.get(world())) s->set_color(c);
}

Label_getmat::Label_getmat() { on_message("setmat", &Label_getmat::setmat); }

void Label_getmat::setmat(const std::vector<int>& getdata) {
    // A message with fewer than two numbers is dropped before either widget changes; {4, 12} shows
    // "m_4" and "+12".
    if (getdata.size() < 2) return;
    if (ui::Sprite* s = Sprite_Mat.get(world())) s->set_sprite_name("m_" + std::to_string(getdata[0]));
    if (ui::Label* l = Label_This.get(world())) l->set_text("+" + std::to_string(getdata[1]));
}
