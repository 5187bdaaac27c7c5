#pragma once
// A proficiency row (menu 13): one weapon, skin or zombie (Eq_Type 1, 2, 3)
// with its level, its experience against the next level's need, the stat
// line (gray until the first level) and the material the next level costs.
// A locked item (weapon never obtained, skin not owned, lure not owned) shows
// a black picture and the lock; at the cap the row shows "MAX LEVEL".
// The material shown is the saved count; the level-up pays from the wallet.

#include <array>

#include "combat/NodeRef.hpp"
#include "progression/Collection_Row.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui

class BTN_WpPro : public Collection_Row, public Row_Face {
public:
    int Eq_Type = 1;  // 1 weapon, 2 skin, 3 zombie
    int Numb = 1, Plus_Numb = 0;
    int SCL_Numb = 0;
    // ---- widgets (the face in Row_Face; Label_Kill_Numb is the experience text) ----
    ui::WidgetRef<ui::Sprite> Sprite_btn_upgrade;
    NodeRef BTN_UPGRADE, BTN_MAX, BTN_LOCKED;

    // ---- working state ----
    int Eq_Index = 0, Mon_Num = 0, Mat_Index = 0, Mat_Num = 0, SP_INDEX = 0, SP_VALUE = 0, SP_VALUE_Plus = 0;
    int Rare_CL = 1;
    float Now_wp_pro_exp = 0.0f;
    int Now_Lv = 0, Max_Lv = 10, Now_Need_Upgrade_Mat = 0, Now_Need_Exp = 0;
    double Now_Have_Mat = 0.0;
    bool Bool_Active_Collection = false, Bool_Can_Upgrade = false, Bool_Can_Enable = false;
    float bar_float = 0.0f;

    BTN_WpPro();
    void SETUI() override;
    // Bound to the upgrade button: acts only when the last refill found it affordable.
    void toupgrade_eq();
    void toenable_eq() {}
    void Change_Wp_Index(int index);

protected:
    eng::Node* effect_anchor() const override;
};
