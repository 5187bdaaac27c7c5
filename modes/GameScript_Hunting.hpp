#pragma once
// The battle scene's result keeper: what the battle's pickups gather (gold,
// materials, one found weapon, blueprint scrolls), the fence's HP, the
// allies switched on and off with the battle, and the result written into
// the save record once at the end (Clear_Save or Over_Save), with its
// ticket, best stage or score, leaderboards and achievements; the doubled
// reward at most once.
//
// The result is taken once: pickups still on the field are collected into
// it first, and whatever is gathered after the result was saved is not
// counted, so the save, the doubled reward and the screen agree.

#include <array>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
struct GameData;

class GameScript_Hunting : public eng::Behaviour {
public:
    static eng::Instance<GameScript_Hunting> instance;

    static constexpr int kMaterials = 100;
    static constexpr int kWeapons = 200;
    static constexpr int kGoldCap = 500000000;
    static constexpr float kAutoDoubleWait = 2.0f;
    static constexpr float kScrollPopupWait = 1.0f;

    int MODE = 0;
    int STAGE = 0;
    int Player_Hp = 0;
    int Max_Hp = 0;

    // ---- what the battle gathers ----
    int GET_GOLD = 0;
    std::array<int, kMaterials> GET_MATERIAL{};
    std::array<int, kWeapons> GET_WEAPONSCROLL{};
    bool weapon_get_bool = false;
    int getweapon_index = 0;
    bool adv_get_bool = false;
    int adv_get_index = 0;
    int BREAK_EGG = 0;
    bool Bool_Getted_2x = false;

    // ---- scene settings ----
    NodeRef Player_Ob;
    std::array<NodeRef, 2> Friend_Ob;
    std::array<NodeRef, 4> Robot_Ob;
    ui::WidgetRef<ui::Label> Label_Ticket;
    ui::WidgetRef<ui::Sprite> Sprite_Ticket;
    std::vector<ui::WidgetRef<ui::Sprite>> Sprite_Btn_Alpha_Next_Restart;

    GameScript_Hunting();

    // ---- engine steps ----
    void awake() override;
    void start() override;
    void on_destroy() override;

    // ---- the pickups' credits ----
    void GetGold(int amount);
    void Get_Materials(int material, int count);
    void GetWeapon(int weapon);
    void GetWeapon_Scroll(int weapon);

    // ---- the fence and the allies ----
    void Get_Damage(int damage);
    void Start_Active_F_R(bool active);
    void Death_All();
    // The allies' set-up from the save: an unlocked mercenary is shown, sent
    // "SetPlayerSkinData" and "Active_This" with its active flag (false in
    // the _First forms), a locked one hidden; the robot towers the same with
    // "SetTurret".
    void SetFriend_Ob() { set_friends(true); }
    void SetFriend_Ob_First() { set_friends(false); }
    void SetRobot_Ob() { set_robots(true); }
    void SetRobot_Ob_First() { set_robots(false); }

    // ---- the result ----
    void Clear_Save();
    void Over_Save();
    void Auto_Reward2x();
    void Save_Result_Data_2x();
    void SetUI_Result_Tickets();

    // True once the result has been written: later credits are not counted.
    bool result_taken() const { return result_taken_; }
    // The weapon inventory slot the found weapon went to (0: none, or no room).
    int weapon_slot() const { return weapon_slot_; }

private:
    void set_friends(bool use_active);
    void set_robots(bool use_active);
    void Save_Result_Data();
    void collect_field_pickups();
    void store_found_weapon(GameData& gd);
    void report_clear();
    void write_save();
    eng::Routine Wait_Auto_Reward2x();
    eng::Routine Wait_Scroll_Popup(int weapon);
    GameData* record() const;

    bool result_taken_ = false;
    int weapon_slot_ = 0;
    eng::Registration<GameScript_Hunting> registration_;
    eng::HookHandles handles_;
};
