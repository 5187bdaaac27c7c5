#pragma once
// The status pages: they show the player's numbers and change none. Each
// refills itself when it first starts and every time it is enabled after
// that (the research page on every enable); none saves anything.
//
//   Status_Player          level and the hero's combat stats from the rule
//                          book's totals: a short form, or with Bool_Detail
//                          the full list; the short form reports total
//                          power, level and kills to the leaderboards once
//   Status_Honor           the same layout over four base values of the page
//                          (data_4_) with the accessory and ability bonuses
//   Status_Player_infor    name, virus points, kills, gold and gems spent and
//                          the honor rank; reports the points at every refill
//   Status_Skin_Collection the stat lines of the complete skin sets
//   ReserchResult_Script   a fixed page of twelve zero percentages
//
// A label link that is empty is skipped.

#include <array>
#include <string>
#include <vector>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui

// The refill rule the pages share: once at start, then on every enable.
class Status_Page : public eng::Behaviour {
public:
    bool Start_Bool = false;
    void start() override;
    void on_enable() override;
    virtual void SetUI_Data() = 0;
};

using LabelRef = ui::WidgetRef<ui::Label>;

// The labels of the stat list Status_Player and Status_Honor share.
struct Status_Labels {
    LabelRef Label_Lv, Label_Damage, Label_Hd_Persent, Label_Hd_Damage, Label_Db_Persent;
    LabelRef Label_Ammo, Label_Fire_rate, Label_Reload_Time, Label_Pass, Label_Item_Drop, Label_Get_Gold, Label_Get_Exp,
        Label_Fense, Label_Chest, Label_Enchance, Label_e_movespeed_down, Label_F_Damage, Label_F_Bullet,
        Label_R_Damage, Label_R_Firerate;
};

class Status_Player : public Status_Page, public Status_Labels {
public:
    bool Bool_Detail = false;
    // May be empty (the short form has no place for them).
    LabelRef Label_DIV_Damage, Label_Dps, Label_Miss, Label_Block, Label_EventTime;

    // ---- working state of the last refill ----
    std::array<int, 4> Player_Stats{};
    int Lv_ = 0;
    float Exp_ = 0.0f;
    int Damage_Persent = 0, Damage_Plus = 0, Damage_Div = 0;
    int Added_Cri_Per = 0, Added_Cri_Dam = 0, Added_Dou_Per = 0, Added_Pass_Per = 0, Added_Attack_Speed = 0;
    double Total_Power = 0.0;
    int Total_Killmons = 0;
    bool Send_Rank_One = false;

    void start() override;
    void SetUI_Data() override;
    void SetUI_Detail();
};

class Status_Honor : public Status_Page, public Status_Labels {
public:
    bool Bool_Detail = true;
    // Base damage, critical chance, critical damage, double-shot chance.
    std::array<int, 4> data_4_{};

    int Lv_ = 0;
    float Exp_ = 0.0f;
    int Added_Dam = 0, Added_Cri_Per = 0, Added_Cri_Dam = 0, Added_Dou_Per = 0;

    void SetUI_Data() override;
    void SetUI_Detail();
};

class Status_Player_infor : public Status_Page {
public:
    LabelRef Label_Name, Label_HVIRUS, Label_Killed_Monster, Label_USED_GOLD, Label_USED_GEM;
    // One of each per rank, in rank order; Need_Honor: the points each rank needs.
    std::vector<LabelRef> Label_Honor;
    std::vector<NodeRef> OB_FLAME_ROUND;
    std::vector<ui::WidgetRef<ui::Sprite>> Alpha_Honor;
    std::vector<double> Need_Honor;

    int Now_Honor_Numb = 0;

    void SetUI_Data() override;
    void SetUI_Honor();
    int GetNumb_Honor_Numb();
};

class Status_Skin_Collection : public Status_Page {
public:
    static constexpr int kLines = 22;   // stat kinds 1..22 fit the page
    std::vector<LabelRef> Label_Value;  // entries 1 to 22 used
    std::vector<int> Data_Value;        // the skin-set sum by stat kind
    std::array<int, 23> Data_Into_index{};

    void SetUI_Data() override;
};

class ReserchResult_Script : public eng::Behaviour {
public:
    std::vector<LabelRef> Label_Data;  // at least 12
    std::vector<int> Int_Data;

    void on_enable() override { SetUI_Data(); }
    void SetUI_Data();
};

// The status menu's page row: one button per page, the chosen page shown
// and its button lit. Its buttons send "totap_status" with the page.
class Status_Window : public eng::Behaviour {
public:
    std::vector<NodeRef> Pages;
    std::vector<ui::WidgetRef<ui::Sprite>> Buttons;
    int State = 0;
    eng::HookHandle Page_Claim;  // the frame's page, claimed while the window lives

    Status_Window();
    void start() override;
    void totap_status(int page);
    void SetUI();
};
