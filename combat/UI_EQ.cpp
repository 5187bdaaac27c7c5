/*
 * Fills an item cell from a kind, index and count, and plays animation clips at once or after a
 * delay. The SetUI methods look up icon, colour and rarity in the equipment rules and write them
 * to whichever widgets resolve, so a cell may lack parts. SetUI_Wp and SetUI_Material clear
 * Bool_Active for an empty item, and Wait_Active reads that flag when its delay ends to decide
 * whether the content appears. UI_MOVE and UI_MOVE_Wait both end in play_ui_clip.
 */
#include "combat/UI_EQ.hpp"

#include "engine/anim_legacy.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "rules/RuleSafe.hpp"
#include "rules/Set_Star_Grade.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {

std::string gold_text(int n) {
    const DataBaseScript* book = DataBaseScript::instance;
    if (book == nullptr) return std::to_string(n);
    return rule_safe::call([&] { return book->Get_String_Number_Gold(static_cast<double>(n)); }, std::to_string(n),
                           "item cell count");
}

}  // namespace

void UI_EQ::set_icon(int kind, int index) {
    const DataBaseScript_Eq* eq = DataBaseScript_Eq::instance;
    // Without the equipment rules the cell keeps the icon and frame colour it already had.
    if (eq == nullptr) return;
    const std::string icon =
        rule_safe::call([&] { return eq->Get_Sprite_Name_Equipment(kind, index); }, std::string{}, "item cell icon");
    const ui::Color c =
        rule_safe::call([&] { return eq->Get_Color_Equipment(kind, index); }, ui::Color::white(), "item cell colour");
    if (ui::Sprite* s = Sprite_Eq.get(world())) s->set_sprite_name(icon);
    for (auto& f : Sprite_Frames) {
        if (ui::Sprite* s = f.get(world())) s->set_color(c);
    }
}

void UI_EQ::set_stars(int n) {
    // Star_Ob is a plain pointer and cannot tell whether its behaviour still exists, so the node
    // it lives on must resolve first.
    if (Star_Ob != nullptr && Star_Node.get(world()) != nullptr) Star_Ob->SetStar(n);
}

void UI_EQ::SetUI(int eq_type, int eq_index, int eq_numb) {
    const DataBaseScript_Eq* eq = DataBaseScript_Eq::instance;
    Star_Ins = eq != nullptr
                   ? rule_safe::call([&] { return eq->Get_Rare_Equipment(eq_type, eq_index); }, 1, "item cell rarity")
                   : 1;
    ui::Label* no = Label_No.get(world());
    if (no != nullptr) no->set_text("no." + std::to_string(eq_index));
    set_icon(eq_type, eq_index);
    if (ui::Label* numb = Label_Numb.get(world())) {
        // Cleared first, so a reused cell given a count of zero or less does not keep the previous
        // count.
        numb->set_text("");
        if (eq_numb > 0) numb->set_text("+" + gold_text(eq_numb));
    }
    set_stars(Star_Ins);
    eng::Node* stars = Star_Node.get(world());
    // These cases come after the general fill because they undo parts of it: 99 drops both number
    // and stars, 15 only the number, 0 only the stars.
    if (eq_type == 99) {
        if (no != nullptr) no->set_text("");
        if (stars != nullptr) stars->set_active(false);
    } else if (eq_type == 15) {
        if (no != nullptr) no->set_text("");
    } else if (eq_type == 0) {
        if (stars != nullptr) stars->set_active(false);
    }
}

void UI_EQ::SetUI_Wp(int eq_index, int /*eq_numb*/) {
    if (eq_index <= 0) {
        Bool_Active = false;
        return;
    }
    const DataBaseScript_Eq* eq = DataBaseScript_Eq::instance;
    Star_Ins =
        eq != nullptr ? rule_safe::call([&] { return eq->Get_Rare_Equipment(1, eq_index); }, 1, "item cell rarity") : 1;
    if (ui::Label* no = Label_No.get(world())) no->set_text("no." + std::to_string(eq_index));
    set_icon(1, eq_index);
    set_stars(Star_Ins);
}

void UI_EQ::SetUI_Material(int index, int numb) {
    if (numb <= 0) {
        Bool_Active = false;
        return;
    }
    set_icon(0, index);
    if (ui::Label* no = Label_No.get(world())) no->set_text("no." + std::to_string(index));
    if (ui::Label* l = Label_Numb.get(world())) l->set_text("+" + gold_text(numb));
}

void UI_EQ::SetUI_Numb(int numb) {
    if (numb <= 0) return;
    set_icon(99, 0);  // the gold cell shows the coin
    if (ui::Label* l = Label_Numb.get(world())) l->set_text("+" + gold_text(numb));
}

void UI_EQ::toActive_Time(float time_active) {
    Active_Time = time_active;
    // Active_Time must be set before this, as the routine takes its delay from the field.
    start_routine(Wait_Active(), "Wait_Active");
}

eng::Routine UI_EQ::Wait_Active() {
    if (eng::Node* n = OB_ACTIVE.get(world())) n->set_active(false);
    co_await eng::wait_seconds(Active_Time);
    // The node is looked up again because it may have gone during the wait. Bool_Active is read
    // only now, so a SetUI_Material call with a count of 0 made during the delay still keeps the
    // content hidden.
    if (eng::Node* n = OB_ACTIVE.get(world()); n != nullptr && Bool_Active) n->set_active(true);
}

void UI_EQ::toDeactive_This() {
    if (eng::Node* n = OB_ACTIVE.get(world())) n->set_active(false);
}

void play_ui_clip(eng::Node& node, const std::string& clip, float speed) {
    if (auto* anim = node.get<eng::LegacyAnimation>()) {
        anim->stop();
        anim->set_speed(speed);
        // An unknown clip name leaves the animation stopped, since whatever was playing has
        // already been halted above.
        if (anim->has_clip(clip)) anim->play(clip);
    }
}

void UI_MOVE::on_enable() {
    if (Bool_PlayWhenEnabled) StarAnimation();
}

void UI_MOVE::StarAnimation() {
    // Zero, the field's default, counts as unset and becomes normal speed.
    if (Animation_Speed == 0.0f) Animation_Speed = 1.0f;
    Animation_Name = Animation_Move;
    play_ui_clip(node(), Animation_Name, Animation_Speed);
}

void UI_MOVE_Wait::on_enable() { start_routine(Wait_Play(), "Wait_Play"); }

eng::Routine UI_MOVE_Wait::Wait_Play() {
    if (eng::Node* n = OB_ACTIVE.get(world())) n->set_active(false);
    co_await eng::wait_seconds(WaitTime);
    // The content is shown before the clip starts; the clip itself runs on this component's own
    // node, not on OB_ACTIVE.
    if (eng::Node* n = OB_ACTIVE.get(world())) n->set_active(true);
    if (Animation_Speed == 0.0f) Animation_Speed = 1.0f;
    Animation_Name = Animation_Move;
    play_ui_clip(node(), Animation_Name, Animation_Speed);
}
