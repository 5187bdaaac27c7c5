/*
 * Runs the hub's modal popups from start to removal and fills their widgets. A popup closes the
 * input gate when it starts, unless leaves_gate holds, and a tap, the timer or the back key then
 * ends in DesThis, which does its closing once. Number messages turn a level or weapon number into
 * texts, colours and sprite names, with a fallback for each rule lookup and missing widgets
 * skipped.
 */
#include "combat/Hub_Popups.hpp"

#include "combat/EffectManager.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/UI_EQ.hpp"
#include "data/DataTableManager.hpp"
#include "engine/input.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {

void set_gate(bool open) { GameScript_GSM::shared_hooks().set_input_gate(open); }
}  // namespace

// ---------------------------------------------------------------- frame

Hub_Popup::Hub_Popup() { on_message("DesThis", &Hub_Popup::DesThis); }

// leaves_gate is asked here and again in DesThis, so InHunting or Bool_10x must be set before this
// step and stay as it is: a change in between would leave the gate closed or open one this popup
// never closed.
void Hub_Popup::start() {
    if (!leaves_gate()) set_gate(false);
    if (wait_time() > 0.0f) start_routine(WaitDelete(), "WaitDelete");
}

void Hub_Popup::update() {
    if (closes_on_back() && world().input().back_pressed()) DesThis();
}

eng::Routine Hub_Popup::WaitDelete() {
    co_await eng::wait_seconds(wait_time());
    DesThis();
}

void Hub_Popup::DesThis() {
    if (closed_) return;
    closed_ = true;
    if (EffectManager* fx = EffectManager::instance) {
        if (click_sound()) fx->AudioPlay_Click(0);
        else fx->AudioPlay(0);
    }
    // The gate opens before close_work, so closing work that shuts it again has the last word; the
    // node goes last because close_work still reads the popup's fields.
    if (!leaves_gate()) set_gate(true);
    close_work();
    node().destroy();
}

// ---------------------------------------------------------------- level-up

UI_LV_Up::UI_LV_Up() { on_message("GetNum_", &UI_LV_Up::GetNum_); }

// lv_ins is the level being left: 4 shows LV.4 -> LV.5, and the ticket note and unlock texts are
// looked up for 5.
void UI_LV_Up::GetNum_(int lv_ins) {
    Numb_now = lv_ins;
    Numb_next = lv_ins + 1;
    SetUI();
}

void UI_LV_Up::SetUI() {
    if (ui::Label* l = Label_value.get(world())) {
        l->set_text("LV." + std::to_string(Numb_now) + " ->  [99ff00]LV." + std::to_string(Numb_next));
    }
    const DataBaseScript* book = DataBaseScript::instance;
    if (eng::Node* note = Label_Map_All_Charge.get(world())) {
        note->set_active(false);
        // Without the rule book the threshold is 0, so the note shows for a level of 0 or more.
        const int hunting = book != nullptr ? book->env().unlock_levels().LV_HUNTING_BTN : 0;
        if (Numb_next >= hunting) note->set_active(true);
    }
    // Emptied first, so a failed lookup or a list shorter than three shows no text of an earlier
    // call.
    getstring_ = {};
    if (book != nullptr) {
        const std::vector<std::string> texts = rule_safe::call(
            [&] { return book->Get_Unlock_String_By_Level(Numb_next); }, std::vector<std::string>{}, "unlock texts");
        for (std::size_t i = 0; i < getstring_.size() && i < texts.size(); ++i) getstring_[i] = texts[i];
    }
    // A level without an unlock leaves its lines out.
    for (std::size_t i = 0; i < Label_Unlock_Data.size(); ++i) {
        if (ui::Label* l = Label_Unlock_Data[i].get(world())) {
            l->set_text(getstring_[i]);
            l->node().set_active(!getstring_[i].empty());
        }
    }
}

void UI_LV_Up::close_work() { GameScript_GSM::shared_hooks().lv_up_closed(Numb_next); }

// ---------------------------------------------------------------- blueprint

UI_WP_Blueprint::UI_WP_Blueprint() { on_message("GetNum_", &UI_WP_Blueprint::GetNum_); }

void UI_WP_Blueprint::GetNum_(int w) {
    Numb = w;
    const DataBaseScript* book = DataBaseScript::instance;
    const DataTableManager* tables = DataTableManager::Instance;
    // A weapon the tables don't know leaves the template's pictures and name as they were, though
    // Numb already holds it.
    if (book == nullptr || tables == nullptr || !tables->refWeapons.contains(w)) return;
    const int star = tables->refWeapons.at(w).W_STAR;
    const ui::Color c = book->Get_Color_Star(star);
    if (ui::Label* l = Label_Name.get(world())) {
        l->set_color(c);
        l->set_text(rule_safe::call([&] { return book->GetName_Weapons(w); }, std::string{}, "weapon name"));
    }
    if (ui::Sprite* s = Sprite_Glow.get(world())) s->set_color(ui::Color{c.r, c.g, c.b, 0.25f});
    if (ui::Sprite* s = Sprite_Zombie.get(world())) s->set_sprite_name("g" + std::to_string(w));
    if (ui::Sprite* s = Sprite_BluePrint.get(world())) {
        const int paper =
            rule_safe::call([&] { return book->Get_Material_Index_Blueprint_Star(star); }, 0, "white paper");
        s->set_sprite_name("m_" + std::to_string(paper) + "_2");
    }
}

// ---------------------------------------------------------------- one item

void UI_Eq_Draw::Set_Eq(int eq_type, int eq_index, int eq_numb) {
    Eq_Type = eq_type;
    Eq_Index = eq_index;
    Eq_Numb = eq_numb;
    if (eng::Node* c = Cell.get(world())) {
        if (UI_EQ* cell = c->get<UI_EQ>()) cell->SetUI(eq_type, eq_index, eq_numb);
    }
}
