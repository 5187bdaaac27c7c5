/*
 * Fills one proficiency row and passes its level-up press on to Lobby_Collection. SETUI reads the
 * row's fixed data and its saved progress through the rule book, derives the bonus and the needs
 * of the current level, and paints the row as upgradable, capped or locked. Its last steps ask
 * Lobby_Collection whether the level-up can be paid, and toupgrade_eq acts on that stored answer,
 * so a press depends on the latest refill.
 */
#include "progression/BTN_WpPro.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "data/DataManager.hpp"
#include "data/text_ids.hpp"
#include "engine/saturate.hpp"
#include "engine/world.hpp"
#include "progression/Collection_View.hpp"
#include "progression/Lobby_Collection.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Etc.hpp"
#include "rules/RuleSafe.hpp"
#include "ui/label.hpp"
#include "ui/progress_bar.hpp"
#include "ui/sprite.hpp"

using namespace collection_view;
using screen_kit::set_shown;
using screen_kit::set_sprite;
using screen_kit::set_text;

BTN_WpPro::BTN_WpPro() {
    on_message("toupgrade_eq", &BTN_WpPro::toupgrade_eq);
    on_message("toenable_eq", &BTN_WpPro::toenable_eq);
    on_message("Change_Wp_Index", &BTN_WpPro::Change_Wp_Index);
}

eng::Node* BTN_WpPro::effect_anchor() const { return node_of(world(), Sprite_Mon_Frame[0]); }

void BTN_WpPro::Change_Wp_Index(int index) {
    // SCL_Numb, the number used for lookups and for the upgrade, is derived in SETUI, so changing
    // Numb has no effect until the refill that follows.
    Numb = index;
    SETUI();
}

void BTN_WpPro::toupgrade_eq() {
    if (!Bool_Can_Upgrade) return;
    // Sends the row number SCL_Numb rather than the item number Eq_Index, the same pair that
    // pro_ready was asked about.
    if (Lobby_Collection* lc = Lobby_Collection::instance) lc->toupgrade_eq_pro(Eq_Type, SCL_Numb);
}

void BTN_WpPro::SETUI() {
    // Both flags drop before the early returns below, so a refill that stops halfway leaves a row
    // that cannot be upgraded.
    Bool_Can_Enable = false;
    Bool_Can_Upgrade = false;
    SCL_Numb = Numb + Plus_Numb;
    DataBaseScript* book = DataBaseScript::instance;
    const DataBaseScript_Etc* etc = DataBaseScript_Etc::instance;
    const DataManager* keeper = DataManager::Instance();
    if (book == nullptr || etc == nullptr || keeper == nullptr) return;
    const DataBaseScript_Eq& eq = book->eq();
    std::vector<int> row;
    std::vector<float> now;
    // The lookups run together under the guard. When it reports failure the widgets keep their
    // earlier look, though some working fields may already have changed.
    if (!rule_safe::run(
            [&] {
                row = eq.Get_Pro_Csv_Data(Eq_Type, SCL_Numb);
                now = eq.Get_Now_Pro_Data(Eq_Type, SCL_Numb);
                Eq_Index = row[1];
                Bool_Active_Collection = eq.Get_Eq_Unlocked(Eq_Type, Eq_Index);
                Rare_CL = eq.Get_Rare_Equipment(Eq_Type, Eq_Index);
            },
            "proficiency row"))
        return;
    eng::World& w = world();
    Max_Lv = eq.Get_Max_Lv_WpSd_Pro(Eq_Type, Eq_Index);
    Mon_Num = row[2];
    Mat_Index = row[3];
    Mat_Num = row[4];
    SP_INDEX = row[5];
    SP_VALUE = row[6];
    // The saved progress is a pair of floats: the level first, then the experience gathered, which
    // stays fractional.
    Now_Lv = eng::trunc_to_int(now[0]);
    Now_wp_pro_exp = now[1];
    // The bonus and both needs depend on Now_Lv, so the level has to be read before them.
    SP_VALUE_Plus = eq.Get_Data_WpSd_Pro_Plus_By_Lv(SP_VALUE, Now_Lv);
    Now_Need_Upgrade_Mat = eq.Get_Data_Need_Material_WpSd_Pro_upgrade(Mat_Num, Now_Lv);
    Now_Need_Exp = eq.Get_Data_Need_Exp_WpSd_Pro_upgrade(Mon_Num, Now_Lv);
    const auto& saved = keeper->gameData.Item_Material;
    // A material number outside the saved array counts as none held instead of reading past its
    // end.
    Now_Have_Mat = Mat_Index >= 0 && Mat_Index < static_cast<int>(saved.size())
                       ? static_cast<double>(saved[static_cast<std::size_t>(Mat_Index)])
                       : 0.0;

    set_text(w, Label_Kill_Numb, etc->View_Persent_String(Now_wp_pro_exp, static_cast<float>(Now_Need_Exp)) + "%");
    // Red means less than one point of experience, whatever the level needs. The branches below
    // may replace this colour.
    set_label_colour(w, Label_Kill_Numb,
                     Now_wp_pro_exp < 1.0f ? ui::Color{1.0f, 0.0f, 0.0f, 1.0f} : ui::Color::white());

    screen_kit::set_colour(w, Sprite_Top_Color, book->Get_Color_Gray_Dark());
    // The look of level 0 is painted first, with the base value in gray; from level 1 on the block
    // below overwrites it with the value grown by level.
    set_label_colour(w, Label_SP_INDEX_VALUE, screen_kit::kGrey);
    set_text(w, Label_SP_INDEX_VALUE, eq.Get_String_Collection_Data_One(SP_INDEX, SP_VALUE, 0));
    if (Now_Lv > 0) {
        set_label_colour(w, Label_SP_INDEX_VALUE, ui::Color::white());
        set_text(w, Label_SP_INDEX_VALUE, eq.Get_String_Collection_Data_One(SP_INDEX, SP_VALUE_Plus, 1));
        screen_kit::set_colour(w, Sprite_Top_Color, book->Get_Color_Green_Dark());
    }

    set_text(w, Label_Name, "no." + std::to_string(SCL_Numb) + " " + screen_kit::lang_text(text_ids::lang::MASTERY));
    set_sprite(w, Sprite_Mon, eq.Get_Sprite_Name_Equipment(Eq_Type, Eq_Index));
    screen_kit::set_colour(w, Sprite_Mon, ui::Color::white());
    set_text(w, Label_No, "no." + std::to_string(Eq_Index));
    const ui::Color rare = book->Get_Color_Star(Rare_CL);
    for (const auto& f : Sprite_Mon_Frame) screen_kit::set_colour(w, f, rare);
    set_text(w, Label_Lv, "Lv." + std::to_string(Now_Lv));
    set_sprite(w, Sprite_Mat, "m_" + std::to_string(Mat_Index));

    if (Bool_Active_Collection && Now_Lv < Max_Lv) {
        set_shown(w, BTN_UPGRADE, true);
        set_shown(w, BTN_MAX, false);
        // The colour shows that the experience is reached, and says nothing about the material,
        // which pro_ready settles further down.
        if (static_cast<double>(Now_wp_pro_exp) >= Now_Need_Exp)
            set_label_colour(w, Label_Kill_Numb, ui::Color::from_bytes(153, 255, 0));
        // With 30 of 120 gathered the bar is 0.25. A need of 0 counts as full, which also avoids
        // dividing by zero.
        bar_float = Now_Need_Exp > 0 ? Now_wp_pro_exp / static_cast<float>(Now_Need_Exp) : 1.0f;
    } else if (Bool_Active_Collection) {
        // Owned and at the cap: the percentage written above is replaced, since there is no next
        // level to measure against.
        set_shown(w, BTN_UPGRADE, false);
        set_shown(w, BTN_MAX, true);
        set_text(w, Label_Kill_Numb, "MAX LEVEL");
        set_label_colour(w, Label_Kill_Numb, screen_kit::kGrey);
        bar_float = 1.0f;
    } else {
        // Not unlocked: this overrides the white tint given above, so it has to come after it.
        screen_kit::set_colour(w, Sprite_Mon, ui::Color::black());
        set_shown(w, BTN_UPGRADE, false);
        set_shown(w, BTN_MAX, false);
        bar_float = 0.0f;
    }
    set_shown(w, BTN_LOCKED, !Bool_Active_Collection);

    set_text(w, Label_Price_Mat,
             book->Get_String_Number_Gold(Now_Have_Mat) + " / " + book->Get_String_Number_Gold(Now_Need_Upgrade_Mat));
    // The handler's own price, through the wallet, as at this refill (every save refills).
    Bool_Can_Upgrade = Lobby_Collection::pro_ready(Eq_Type, SCL_Numb);
    // The button is dimmed by the same flag that toupgrade_eq checks, so its look and its effect
    // agree.
    screen_kit::set_dimmed(w, Sprite_btn_upgrade, !Bool_Can_Upgrade, 0.6f);
    // Keeps a sliver visible and stops overflow: 0 becomes 0.01, and 150 of 120, which is 1.25,
    // becomes 1.
    bar_float = std::clamp(bar_float, 0.01f, 1.0f);
    set_bar(w, BAR_MONCL, bar_float, ui::Color::white());
}
