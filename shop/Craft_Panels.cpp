/*
 * Fills the build panel for the robot chosen on the frame: picture, stars, stats, three materials
 * and the gold price. SetUI_Data does the reading and drawing in one pass, from the robot table,
 * the wallet and the rule book, and leaves what it read in the panel's public fields. It runs from
 * start, from later enabling and from the frame's SetUI_Robot_Panel hook, which also redraws the
 * robot rows so their selectors match the new choice.
 */
#include "shop/Craft_Panels.hpp"

#include <string>

#include "combat/GameScript_GSM.hpp"
#include "data/DataTableManager.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "progression/Recipe_Price.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/NumberFormat.hpp"
#include "rules/RuleSafe.hpp"
#include "rules/Set_Star_Grade.hpp"
#include "shop/Craft_Rows.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

namespace {

const ui::Color kGreen = ui::Color::from_bytes(153, 255, 0);
const ui::Color kYellow = ui::Color::from_bytes(255, 230, 0);
const ui::Color kRed = ui::Color::from_bytes(255, 0, 0);

std::string pct(int v) { return std::to_string(v) + "%"; }

void set_label(eng::World& w, const ui::WidgetRef<ui::Label>& ref, const std::string& text) {
    if (ui::Label* l = ref.get(w)) l->set_text(text);
}

void set_stars(eng::World& w, const std::array<ui::WidgetRef<ui::Sprite>, 5>& stars, int n) {
    // All five slots are renamed on each call, so nothing is left over from the robot shown
    // before.
    const std::array<std::string, 5> names = Set_Star_Grade::star_sprites(n);
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (ui::Sprite* s = stars[i].get(w)) s->set_sprite_name(names[i]);
    }
}

struct Need {
    int index;
    int held;
    int need;
};

// A recipe's three materials, held against needed.
std::array<Need, 3> needs(const RefWeaponCommon& row, const GameScript_GSM& gsm) {
    // The order matters: entry i here drives Label_Need_M[i], Sprite_M[i] and Sprite_M_Flame[i].
    return {{{row.W_M1_INDEX, gsm.Now_Material(row.W_M1_INDEX), row.W_M1_NUMB},
             {row.W_M2_INDEX, gsm.Now_Material(row.W_M2_INDEX), row.W_M2_NUMB},
             {row.W_M3_INDEX, gsm.Now_Material(row.W_M3_INDEX), row.W_M3_NUMB}}};
}

}  // namespace

// ---------------------------------------------------------------- robot panel

void Craft_Enable_Robot::start() {
    // A robot row's selector turns the panel to its robot while the page
    // shows; the rows' selectors follow at once (the chosen one unavailable).
    if (GameScript_UI* frame = GameScript_UI::instance)
        handles_ += frame->screens().SetUI_Robot_Panel.fill([this] {
            SetUI_Data();
            for (const NodeRef& r : Robot_Rows)
                if (eng::Node* n = r.get(world()))
                    if (auto* row = n->get<Btn_Robot_Craft>()) row->SetUI();
        });
    SetUI_Data();
    StartBool = true;
}

void Craft_Enable_Robot::on_enable() {
    // An enabling that comes before start draws nothing; start makes the first draw itself once
    // the hook is in place.
    if (StartBool) SetUI_Data();
}

void Craft_Enable_Robot::SetUI_Data() {
    eng::World& w = world();
    GameScript_UI* frame = GameScript_UI::instance;
    GameScript_GSM* gsm = GameScript_GSM::instance;
    const DataBaseScript* book = DataBaseScript::instance;
    const DataTableManager* tables = DataTableManager::Instance;
    // The whole draw is skipped when a source is missing, so the panel keeps its last contents
    // instead of showing half a robot.
    if (frame == nullptr || gsm == nullptr || book == nullptr || tables == nullptr) return;
    const RefRobot* row = tables->refRobot.try_get(frame->Craft_Selected_Robot_Number);
    if (row == nullptr) return;
    weapon_index = frame->Craft_Selected_Robot_Number;
    star_this = row->W_STAR;
    const ui::Color star_colour = book->Get_Color_Star(star_this);
    if (ui::Sprite* s = Sprite_Weapon.get(w)) s->set_sprite_name(book->Get_Sprite_Name_Robot(weapon_index));
    set_stars(w, Stars, star_this);
    for (const auto& f : Sprite_Frame_Robot) {
        if (ui::Sprite* s = f.get(w)) s->set_color(star_colour);
    }
    if (ui::Label* l = Label_Name.get(w)) {
        l->set_text(book->Get_Name_Robot(weapon_index));
        l->set_color(star_colour);
    }
    // The damage, attack speed, pass and double-shot members are read after this call, so it must
    // stay ahead of the labels below; otherwise they would show the previous robot's figures.
    screen_kit::take_weapon_figures(*this, *row);
    const int hero = rule_safe::call([&] { return book->Get_Total_Damage(); }, 0, "robot panel damage");
    // damage is a percentage of the hero's total: 150 with a total of 2000 gives 3000. If the
    // total falls back to 0, the result is 1, the lowest value final_damage returns.
    Robot_Damage = craft_rows::final_damage(damage, hero);
    set_label(w, Label_Damage,
              DataBaseScript::Get_String_Number_Gold(damage) + " [009BFF][" + std::to_string(Robot_Damage) + "]");
    set_label(w, Label_AT_Speed, rules::format_shortest(attack_speed));
    set_label(w, Label_Pass, pct(pass));
    set_label(w, Label_Doubleshot_Per, pct(doubleshot_persent));
    const std::array<Need, 3> m = needs(*row, *gsm);
    m1_index = m[0].index, m2_index = m[1].index, m3_index = m[2].index;
    now_m1 = m[0].held, now_m2 = m[1].held, now_m3 = m[2].held;
    need_now_m1 = m[0].need, need_now_m2 = m[1].need, need_now_m3 = m[2].need;
    for (std::size_t i = 0; i < 3; ++i) {
        const Need& n = m[i];
        // Holding exactly the needed amount is enough: 5 held of 5 is green at full alpha, 4 of 5
        // is red at half.
        const bool short_of = n.held < n.need;
        if (ui::Label* l = Label_Need_M[i].get(w)) {
            l->set_text(DataBaseScript::Get_String_Number_Gold(n.held) + " / " +
                        DataBaseScript::Get_String_Number_Gold(n.need));
            l->set_color(short_of ? kRed : kGreen);
        }
        if (ui::Sprite* s = Sprite_M[i].get(w)) s->set_sprite_name("m_" + std::to_string(n.index));
        if (ui::Sprite* s = Sprite_M_Flame[i].get(w)) s->set_alpha(short_of ? 0.5f : 1.0f);
    }
    now_gold = gsm->Now_Gold();
    need_gold = row->W_CRAFT_PRICE;
    // The colour compares gold alone; whether the button can be pressed is decided separately by
    // can_pay below.
    if (ui::Label* l = Label_Price_Craft.get(w)) {
        l->set_text(DataBaseScript::Get_String_Number_Gold(need_gold));
        l->set_color(now_gold >= need_gold ? kYellow : kRed);
    }
    // Short of a price a build does nothing: the button takes no taps then
    // (the handler's own price and test).
    bool_CanBuy = gsm->can_pay(recipe_price(*row, 1));
    if (ui::Sprite* s = Sprite_CRAFT_BTN_Flame.get(w)) ui::set_pressable(s->node(), bool_CanBuy, 0.5f, s);
}
