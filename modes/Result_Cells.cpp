/*
 * Fills the reward cells from the battle's results and the rule books. The two loot cells redraw
 * whenever they are enabled, finding out what to show and handing it to a drawing method that can
 * also be called directly; the item cell is drawn only on request. Book lookups go through
 * rule_safe::call with a fallback value, and widget links are resolved at each draw, so an absent
 * one is skipped.
 */
#include "modes/Result_Cells.hpp"

#include <string>

#include "data/DataTableManager.hpp"
#include "engine/world.hpp"
#include "modes/GameScript_Hunting.hpp"
#include "modes/GameScript_UI_Hunting.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "rules/RuleSafe.hpp"
#include "rules/Set_Star_Grade.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {

void paint(eng::World& w, const std::array<ui::WidgetRef<ui::Sprite>, 2>& frames, ui::Color c) {
    for (const auto& f : frames) {
        if (ui::Sprite* s = f.get(w)) s->set_color(c);
    }
}

}  // namespace

void Eq_Loot::SetUI_Eq(int kind, int index, int count) {
    const DataBaseScript_Eq* eq = DataBaseScript_Eq::instance;
    if (eq != nullptr) {
        star_this = rule_safe::call([&] { return eq->Get_Rare_Equipment(kind, index); }, 1, "reward cell rarity");
        const std::string icon =
            rule_safe::call([&] { return eq->Get_Sprite_Name_Equipment(kind, index); }, std::string{}, "reward cell");
        if (ui::Sprite* s = Sprite_Eq.get(world())) {
            s->set_sprite_name(icon);
            s->set_enabled(!icon.empty());  // no picture rather than a stand-in badge
        }
        paint(
            world(), Frame_Bg,
            rule_safe::call([&] { return eq->Get_Color_Equipment(kind, index); }, ui::Color::white(), "reward colour"));
    }
    // From here on the book is not needed: number, stars and count are drawn without it, with
    // star_this keeping its earlier value.
    if (ui::Label* l = Label_no.get(world())) l->set_text("no." + std::to_string(index));
    if (Star_Set != nullptr) Star_Set->SetStar(star_this);
    if (ui::Label* l = Eq_Have_Numb.get(world())) l->set_text(count > 0 ? "+" + std::to_string(count) : "");
}

// inven_numb is a position, not a material: with mat_ins_in holding 4 and 9, position 1 draws
// material 9. It must be set before the cell is enabled; a position outside the list leaves the
// cell as it was.
void Material_Loot::SetUI() {
    const GameScript_UI_Hunting* ui = GameScript_UI_Hunting::instance;
    if (ui == nullptr || inven_numb < 0 || inven_numb >= static_cast<int>(ui->mat_ins_in.size())) return;
    SetUI_Material(ui->mat_ins_in[static_cast<std::size_t>(inven_numb)]);
}

void Material_Loot::SetUI_Material(int m) {
    // Guards the index into GET_MATERIAL below.
    if (m < 0 || m >= GameScript_Hunting::kMaterials) return;
    const GameScript_Hunting* h = GameScript_Hunting::instance;
    // Read afresh at each draw, which is how a changed count reaches the cell.
    const int count = h != nullptr ? h->GET_MATERIAL[static_cast<std::size_t>(m)] : 0;
    if (ui::Sprite* s = Material_Icon.get(world())) s->set_sprite_name("m_" + std::to_string(m));
    const DataBaseScript* book = DataBaseScript::instance;
    if (ui::Label* l = Material_Numb.get(world())) {
        const std::string n = book != nullptr ? rule_safe::call([&] { return book->Get_String_Number_Gold(count); },
                                                                std::to_string(count), "reward count")
                                              : std::to_string(count);
        l->set_text("+" + n);
    }
    if (book != nullptr) {
        paint(world(), Flame_Bg,
              rule_safe::call([&] { return book->Get_Color_Material(m); }, ui::Color::white(), "material colour"));
    }
}

// Without a found weapon the cell keeps its present look; it does not hide itself.
void Material_Loot_Weapon::SetUI() {
    const GameScript_Hunting* h = GameScript_Hunting::instance;
    if (h == nullptr || !h->weapon_get_bool) return;
    SetUI_Weapon(h->getweapon_index);
}

void Material_Loot_Weapon::SetUI_Weapon(int w) {
    const DataTableManager* tables = DataTableManager::Instance;
    const RefWeapons* row = tables != nullptr ? tables->refWeapons.try_get(w) : nullptr;
    // Set before the frames and stars below, which both use it. A weapon without a table row
    // counts as one star and still gets its picture name and number.
    star_this = row != nullptr ? row->W_STAR : 1;
    if (ui::Sprite* s = Material_Icon.get(world())) s->set_sprite_name("g" + std::to_string(w));
    if (const DataBaseScript* book = DataBaseScript::instance) {
        paint(world(), Flame_Bg,
              rule_safe::call([&] { return book->Get_Color_Star(star_this); }, ui::Color::white(), "weapon colour"));
    }
    if (ui::Label* l = Label_no.get(world())) l->set_text("no." + std::to_string(w));
    if (Star_Set != nullptr) Star_Set->SetStar(star_this);
}
