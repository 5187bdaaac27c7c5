#pragma once
// Skin sets (collection kind 3): a row per set (BTN_SkinCollect) with its
// name, owned/total count, bonus line (green once every skin is owned) and up
// to six skin places (SkinCollect_Icon: shown in colour when owned, black on
// a half-faded frame when not, hidden for an empty place); and the bonus
// summary panel (SkinCL_Infor), which lists the positive bonuses of the skin
// sets, the monster or material collections, or all collections, one line per
// stat kind stacked without gaps, with a completion bar. Nothing here is
// stored: completion follows skin ownership whenever it is asked.

#include <array>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "progression/Collection_Row.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class ProgressBar;
class Sprite;
}  // namespace ui

class SkinCollect_Icon : public eng::Behaviour {
public:
    int skin_num = 0;
    NodeRef Ob_Active;
    ui::WidgetRef<ui::Sprite> Sprite_Icon;
    std::array<ui::WidgetRef<ui::Sprite>, 2> Sprite_Flame;
    NodeRef Ob_STAR;  // carries a Set_Star_Grade
    int Grade_This = 1;

    SkinCollect_Icon();
    void SETUI_HAVE(int skin);
    void SETUI_NOTHAVE(int skin);
    void DeActive_This();

private:
    void show(int skin, bool owned);
};

class BTN_SkinCollect : public Collection_Row {
public:
    int SCL_Numb = 0;
    ui::WidgetRef<ui::Label> Label_Name, Label_SP_INDEX_VALUE;
    std::array<NodeRef, 6> Ob_Skin;  // each with a SkinCollect_Icon

    std::array<int, 6> in_skin_index{};
    int MAX_SKIN_NEED = 0, NOW_SKIN_NEED = 0, index_name_numb = 0, SP_INDEX = 0, SP_VALUE = 0;

    void SETUI() override;
};

class SkinCL_Infor : public eng::Behaviour {
public:
    static constexpr int kLines = 25;  // entries 1..24 used
    bool Bool_Skin_Cl = false, Bool_Monster_Cl = false, Bool_Material_Cl = false, Bool_ALL_Cl = false;
    std::array<NodeRef, kLines> POS_VIEW;
    std::array<ui::WidgetRef<ui::Label>, kLines> Label_Datas;
    ui::WidgetRef<ui::ProgressBar> Bar_Skincl;
    float Float_Bar_Skincl = 0.0f;
    ui::WidgetRef<ui::Label> Label_Skincl_Persent;
    float Line_Step = 20.0f;  // the height of one line

    void on_enable() override;
    void SETUI_SkinCL();
    void SETUI_MonCL();
    void SETUI_MatCL();
    void SETUI_ALLCL();

private:
    void show(const std::array<int, 50>& sums, float bar);
};
