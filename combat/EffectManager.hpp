#pragma once
// The feedback hub of one scene: coloured system messages, gem and gold
// toasts, result and reward popups, the level-up popup, the power-change
// toast and the one-shot interface sounds. Every operation instantiates a
// template named in the hub's settings and hands the new object its data;
// the hub keeps no game state and never changes the save or the wallet.
//
// Registers itself in `instance` in its start step and fills the wallet
// controller's feedback slots.

#include <string>
#include <vector>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"

class EffectManager : public eng::Behaviour {
public:
    static eng::Instance<EffectManager> instance;
    static constexpr int kFailureColour = 10;  // the colour of refusals and failures

    // ---- settings: template names ----
    std::vector<std::string> SystemMessageOb;      // by colour number (0, 1, 2, 9, 10 used)
    std::vector<std::string> SystemMessageOb_Gem;  // 0 gem toast, 1 gold toast
    std::vector<std::string> SystemMessageOb_Package;
    std::string SystemMessageOb_LVUP, SystemMessageOb_Dev_Zombie, SYSMSG_GET_WP_CRAFT, SYSMSG_GET_MAT2,
        SYSMSG_GET_BREAK_WP, UI_POPUP_DRAW_1x, UI_POPUP_DRAW_11x, UI_POPUP_DRAW_55x, UI_POPUP_DRAW_STONE_220x,
        UI_POPUP_GET_ITEM_4, UI_POPUP_GET_ITEM_5, UI_POPUP_GET_ITEM_4_IAP, SystemMessage_Review, SMSG_POWER_UPDOWN,
        SystemMessageOb_Weapon_BluePrint, SystemMessageOb_Weapon_BluePrint_Hunting;
    std::vector<std::string> SystemMessageOb_Weapon_Upgrade;
    // Sound clip names, one list per sound operation.
    std::vector<std::string> AudioSound_, SFX_Button_Click, SFX_Success, SFX_Equip, SFX_Upgrade, SFX_Sell, SFX_Error,
        SFX_Fail;

    void start() override;
    void on_destroy() override;

    // ---- system messages ----
    void SystemMessage(const std::string& S_M_String, int colornum);
    void Popup_Msg_Full_Inven();
    void Popup_Msg_Wait();
    void Popup_Msg_Need_Login();
    void Popup_Msg_Need_Ticket();

    // ---- toasts that replace their predecessor ----
    void TOPOPUP_GETGEM(int n) { SystemMessage_Gem_Gold(n, 0); }
    void TOPOPUP_GETGOLD(int n) { SystemMessage_Gem_Gold(n, 1); }
    void SystemMessage_Gem_Gold(int GET_NUMB, int ITEM_TYPE_);
    void Popup_GET_BREAK_WP(int wp_index, int wp_break_numb, int mat_index, int mat_numb);
    void LOBBY_POWER_CHANGE_POPUP(double power, int up_power);

    // ---- popups with content ----
    void SystemMessage_LVUP(int now_lv);
    void SystemMessage_GET_MAT_2(int mat1_index, int mat1_numb, int mat2_index, int mat2_numb);
    void Popup_Develope_Zombie(int index);
    void Popup_Get_Craft_Wp(int index, int numb, bool bool_new);
    void SystemMessage_Package(int num);
    void SystemMessage_REVIEW_OUT();
    void Make_Popup_Eq_Draw_1x(int eq_type, int eq_index, int eq_numb);
    void Make_Popup_Eq_Draw_11x(const std::vector<int>& eq_type, const std::vector<int>& eq_index,
                                const std::vector<int>& eq_numb);
    void Make_Popup_Eq_Draw_55x(const std::vector<int>& eq_type, const std::vector<int>& eq_index,
                                const std::vector<int>& eq_numb);
    void Make_Popup_Eq_Draw_220x(const std::vector<int>& index);
    void Make_Popup_Get_Item_4_Gold_Mat_Wp(int getgold, int mat_1_index, int mat_1_numb, int mat_2_index,
                                           int mat_2_numb, int wp_index);
    void Make_Popup_Get_Item_4_Gold_Mat_Wp_Mat(int getgold, int mat_1_index, int mat_1_numb, int mat_2_index,
                                               int mat_2_numb, int wp_index, int mat_3_index, int mat_3_numb);
    void Make_Popup_Get_Item_5(int getgold, const std::vector<int>& mat_index, const std::vector<int>& mat_numb);
    void Make_Popup_Get_Item_4_IAP(const std::vector<int>& eq_type, const std::vector<int>& eq_index,
                                   const std::vector<int>& eq_numb);

    // ---- interface sounds (silent while "effectoff" is non-zero) ----
    void AudioPlay(int AN) { play_from(world(), AudioSound_, AN); }
    void AudioPlay_Click(int AN) { play_from(world(), SFX_Button_Click, AN); }
    void AudioPlay_Success(int AN) { play_from(world(), SFX_Success, AN); }
    void AudioPlay_Equip(int AN) { play_from(world(), SFX_Equip, AN); }
    void AudioPlay_Upgrade(int AN) { play_from(world(), SFX_Upgrade, AN); }
    void AudioPlay_Sell(int AN) { play_from(world(), SFX_Sell, AN); }
    void AudioPlay_Error(int AN) { play_from(world(), SFX_Error, AN); }
    void AudioPlay_Fail(int AN) { play_from(world(), SFX_Fail, AN); }

    // The texts of the power toast (also read by tests).
    std::string power_text(double power, int up_power) const;

    // Current toasts (empty when none or removed).
    eng::Node* current_gem_gold() const { return OB_INS_GET_GEMGOLD.get(world()); }
    eng::Node* current_break_wp() const { return OB_INS_BREAK_WP.get(world()); }
    eng::Node* current_power() const { return INS_OB_LOBBYPOPUP.get(world()); }

    // Plays clips[AN] unless the sound switch ("effectoff") is set; also for
    // the screens that sound before a hub exists.
    static void play_from(eng::World& world, const std::vector<std::string>& clips, int AN);

    // Instantiates a template by name at its own place (logged when unknown).
    eng::Node* make(const std::string& name);

private:
    void fill_get_items(eng::Node* popup, int cells_to_show);
    eng::Routine Wait_Power_Popup(double power, int up_power);
    void register_hooks();

    NodeRef OB_INS_GET_GEMGOLD;
    NodeRef OB_INS_BREAK_WP;
    NodeRef INS_OB_LOBBYPOPUP;
    eng::HookHandles handles_;  // the wallet controller's and the save keeper's slots this hub fills
    eng::Registration<EffectManager> registration_;
};

// The small item-got toasts of quests, books and equipment breaks; one
// toast at a time, shared by gems and materials.
class EffectManager_GetItem : public eng::Behaviour {
public:
    static eng::Instance<EffectManager_GetItem> instance;

    std::vector<std::string> UI_GET_GEM, UI_GET_Material;
    std::string UI_GET_TB_1X, UI_GET_TB_11X;

    void start() override;
    void on_destroy() override;

    void POPUP_GET_GEM(int getnumb, int index);
    void POPUP_GET_MATERIAL(int mat_index, int mat_numb, int type);
    void GET_TB_1X(int index);
    void GET_TB_11X(const std::vector<int>& index_array);
    void SystemMessage(const std::string&, int) {}

    eng::Node* current() const { return OB_INS_GETITEM.get(world()); }

private:
    NodeRef OB_INS_GETITEM;
    eng::Registration<EffectManager_GetItem> registration_;
};

// Registers its static instance in its creation step; nothing else.
class EffectManager_Game : public eng::Behaviour {
public:
    static eng::Instance<EffectManager_Game> instance;
    void awake() override { registration_.enter(world(), this); }
    void on_destroy() override { registration_.leave(); }

private:
    eng::Registration<EffectManager_Game> registration_;
};
