/*
 * Fills the odds view from the player's record and the rule book. SetUI does all the work and runs
 * once from start, then again each time the view is enabled, so the numbers are current whenever
 * it reappears. It reads the record without changing it, and every widget is optional: one that
 * does not resolve is skipped.
 */
#include "shop/UI_TB_VIEW.hpp"

#include <string>

#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "engine/world.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "rules/NumberFormat.hpp"
#include "rules/RuleSafe.hpp"
#include "ui/label.hpp"
#include "ui/progress_bar.hpp"
#include "ui/sprite.hpp"

void UI_TB_VIEW::start() {
    SetUI();
    StartBool = true;
}

void UI_TB_VIEW::on_enable() {
    // An enable that comes before start is ignored; start makes the first fill itself.
    if (StartBool) SetUI();
}

void UI_TB_VIEW::SetUI() {
    eng::World& w = world();
    DataManager* keeper = DataManager::Instance();
    const DataBaseScript* book = DataBaseScript::instance;
    const DataBaseScript_Eq* eq = DataBaseScript_Eq::instance;
    const DataTableManager* tables = DataTableManager::Instance;
    if (keeper == nullptr || !keeper->has_record() || book == nullptr) return;
    const GameData& gd = keeper->gameData;
    const int lv = gd.TB_DRAW_LV;
    const int cap = book->Max_Draw_Lv_Tb();
    const int exp = gd.TB_DRAW_EXP;
    const int need = book->Need_Exp_DRAW_TB(lv);
    const std::string level = "Level " + std::to_string(lv);
    // At the top level there is no next one to fill towards, so the bar is full and the count is
    // blank.
    if (lv >= cap) {
        if (ui::ProgressBar* b = Bar_Exp.get(w)) b->set_value(1.0f);
        if (ui::Label* l = Label_Draw_Lv.get(w)) l->set_text(level + " (MAX)");
        if (ui::Label* l = Label_Draw_Exp.get(w)) l->set_text("");
    } else {
        // A need of 0 or less shows a full bar and avoids the division; 30 of 120 gives 0.25, and
        // the clamp keeps surplus experience at 1.
        float ratio = need > 0 ? static_cast<float>(exp) / static_cast<float>(need) : 1.0f;
        ratio = ratio < 0.0f ? 0.0f : (ratio > 1.0f ? 1.0f : ratio);
        if (ui::ProgressBar* b = Bar_Exp.get(w)) b->set_value(ratio);
        if (ui::Label* l = Label_Draw_Lv.get(w)) l->set_text(level);
        if (ui::Label* l = Label_Draw_Exp.get(w)) l->set_text(std::to_string(exp) + " / " + std::to_string(need));
    }
    for (int k = 1; k <= kCells; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        // Rarities count from 1 and the widget arrays from 0, so rarity k fills cell k - 1.
        const int item = book->Get_TB_INDEX_By_Rare(k, lv);
        if (ui::Label* l = Label_Persent_Items[i].get(w)) {
            l->set_text(rules::format_shortest(book->Get_Draw_Tb_Persent(k)) + "%");
        }
        if (ui::Label* l = Label_No_Items[i].get(w)) l->set_text("no." + std::to_string(item));
        const RefTB* row = tables != nullptr ? tables->refTB.try_get(item) : nullptr;
        // A piece without a table row still gets a colour, that of rarity 1.
        const ui::Color c = book->Get_Color_Star(row != nullptr ? row->ITEM_RARE : 1);
        if (ui::Sprite* s = Sprite_Bg_Items[i].get(w)) s->set_color(c);
        if (ui::Sprite* s = Sprite_Round_Items[i].get(w)) s->set_color(c);
        if (ui::Sprite* s = Sprite_Icon_Items[i].get(w); s != nullptr && eq != nullptr) {
            s->set_sprite_name(
                rule_safe::call([&] { return eq->Get_Sprite_Name_Tb(item); }, std::string{}, "odds view icon"));
        }
    }
    if (ui::Label* l = Label_Mat29.get(w)) {
        l->set_text(book->Get_String_Number_Gold(static_cast<double>(gd.Item_Material[29])));
    }
}
