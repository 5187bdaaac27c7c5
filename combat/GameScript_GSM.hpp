#pragma once
// The lobby's battle and wallet controller (scene "GamePlay"): the working
// copy of the wallet and progression, loaded from the save record when the
// lobby opens and copied back on every save; spending and granting for every
// lobby screen; the next target zombie after each kill, kills, experience and
// level-ups; taps routed to pickups and drones; the four ticket labels; the
// 15 s autosave.
//
// Wallet operations never check balances and never fail: a paying handler
// pays through `purchase`, which tests the price with `can_pay` first, and a
// paying button's look reads the same `can_pay` on the same price. Indices that come from callers or
// data (materials, modes, zombie and map numbers, weapon and skin indices) are
// checked; a bad one changes nothing and is logged.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "combat/GSM_Wallet.hpp"
#include "combat/GameScript_GSM_Hooks.hpp"
#include "combat/Kept_Text.hpp"
#include "combat/NodeRef.hpp"
#include "combat/Power_Recount.hpp"
#include "combat/Pro_Bonus_Recount.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
}  // namespace ui
class UI_Lobby_Header;

// A reward of the level-up from `level` to the next: a weapon, or else
// `count` of a material.
struct GSM_Level_Reward {
    int level;
    int weapon;
    int material;
    int count;
};

// One part of what a purchase costs: an amount of one of the wallet's
// currencies, of a mode's tickets, of the record's skin tickets, or of a count the record holds
// for one entry (kills or souls, compared as a double; spare copies, as an
// int). A price of several parts (gold, then materials, then copies) is paid
// whole or not at all.
struct GSM_Price {
    enum class In { Free, Gold, Gem, Sp, Material, Ticket, Skin_Ticket, Count };
    In in = In::Free;
    double amount = 0;
    int material = -1;                                       // for In::Material
    int mode = -1;                                           // for In::Ticket: the battle mode 0..3
    std::variant<std::monostate, double*, int32_t*> held{};  // for In::Count
};

// How a purchase saves: PlayerData_Save(false), PlayerData_Save(true) (the
// power toast), PlayerData_Save_and_Player_Data_Chanage(true) (the toast,
// and the hero re-armed), PlayerData_Save_and_Player_Data_Chanage(false), or
// By_Apply: the apply's own step saves (a lure bought is saved by its
// selection), and the purchase saves plainly when the apply did not.
enum class GSM_Save { Plain, Power_Toast, Hero, Hero_Quiet, By_Apply };

// The steps of a purchase after the wallet's test: roll (the draws and
// chances the purchase grants; false refuses it with nothing paid), pay,
// apply (the record's change), save, refresh (what the screen shows).
struct GSM_Step {
    std::function<bool()> roll{};
    std::function<void()> apply{};
    GSM_Save save = GSM_Save::Plain;
    std::function<void()> refresh{};
};

class GameScript_GSM : public eng::Behaviour, public GSM_Wallet {
public:
    static eng::Instance<GameScript_GSM> instance;

    static constexpr int kMaterials = GSM_Wallet::kMaterials;
    static constexpr const char* kTagItem = "ITEM_LOBBY";
    static constexpr const char* kTagDrone = "DRONE";

    explicit GameScript_GSM(GSM_Env env = {});

    GSM_Env& env() { return env_; }
    // The lobby's own screens and the scene's peers fill these.
    GSM_Hooks& hooks() { return hooks_; }
    // The input gate as the controller sees it (its own slot, else the
    // shared one; open while nobody fills either).
    bool input_gate_open() const { return hook(&GSM_Hooks::input_gate_open).call_or(true); }
    // Slots that long-lived managers of higher layers fill (the input gate,
    // the scene state, the music): a controller calls the shared slot
    // wherever its own is empty.
    static GSM_Hooks& shared_hooks();
    // The refreshers PlayerData_Save runs after the save entry, by GSM_SaveStep.
    eng::ListenerList<>& save_refreshers() { return save_refreshers_; }

    // Hooks of the lobby frame (filled in its start step, kept by its handles).
    GSM_Frame_Hooks& frame_hooks() { return frame_hooks_; }
    // What still flies uncredited (a supply drone's reward, gem and reward
    // pickups) hands itself to the wallet here when the lobby goes; the
    // wallet is saved after them.
    eng::ListenerList<>& Leaving_Lobby() { return leaving_lobby_; }
    // Told when the target zombie leaves the field (killed or given way) and
    // when the next one comes: what waits on a zombie being there redraws.
    eng::ListenerList<>& Target_Changed() { return target_changed_; }
    // The lobby goes (a scene change) or the run ends: what still flies is
    // credited, then one save keeps the wallet.
    void Leave_Lobby_And_Save();

    // ---- scene settings (set by the scene builder, never by the game code) ----
    NodeRef BLACK_UI;
    NodeRef PlayerOb;
    NodeRef Friend_1_Ob;
    NodeRef Friend_2_Ob;
    NodeRef DroneOb;
    std::vector<std::string> EnemyOb;  // target-zombie template names by zombie number
    std::vector<NodeRef> MapOb;        // background objects by base number
    NodeRef Enemy_Pos;                 // spawn point
    ui::WidgetRef<ui::Label> Label_Gold, Label_Gem, Label_Sp, Label_Sliver, Label_Pupple;
    ui::WidgetRef<ui::Label> Label_Damage_Plus_Zombie_Lvup, Label_Div_Damage_Plus_Shell;
    std::vector<ui::WidgetRef<ui::Label>> Label_Pro_Damup;  // by proficiency kind from 1
    ui::WidgetRef<ui::Label> Label_Ticket_Occupation, Label_Ticket_Boss, Label_Ticket_Defense, Label_Ticket_Event;
    ui::WidgetRef<ui::Label> Label_Ticket_Occupation_inshop, Label_Ticket_Boss_inshop, Label_Ticket_Defense_inshop,
        Label_Ticket_Event_inshop;
    ui::WidgetRef<ui::Label> Label_Gold_ADDED;  // exists, never written
    NodeRef Script_TA_SP;                       // blinking badge: its behaviours run only while SP != 0
    ui::WidgetRef<UI_Lobby_Header> Header;      // the lobby header drawn by SetUI_Power_Bot (may be empty)

    // ---- the wallet (GSM_Wallet): LV, EXP, KILL_ENEMY, USED_GOLD, USED_GEM,
    // the four tickets, Map_Numb and POWER are read directly by other code;
    // gold, gems, HVIRUS, SP and materials only through the operations below.
    const GSM_Wallet& wallet() const { return *this; }
    int MonsterNumb = 0;
    int Monster_Lv = 0;

    // ---- engine steps ----
    void awake() override;
    void start() override;
    void update() override;
    void on_disable() override;
    void on_destroy() override;

    // ---- reads ----
    double Now_Gold() const { return GOLD; }
    int Now_Gem() const { return GEM; }
    double Now_HVIRUS() const { return HVIRUS; }
    int Now_Sp() const { return SP; }
    int Now_Material(int matnumb_) const;  // 0 for a number outside 0..99

    // ---- spending and granting ----
    void Minus_Gold(double m_gold);
    void Minus_Gem(int m_gem);
    void Minus_Material(int mat_index_, int mat_minus_numb);
    void Minus_Sp(int m_sp);
    void Plus_Material(int mat_index_, int mat_plus_numb);
    void GetMaterial(int gm_);
    void Get_Materials(int index_, int numb_);
    void GetGold(int gg_);
    void GetGold_Double(double plus_);
    void GetGem(int gg_);
    void GetGem_no_Save(int gg_);
    void Plus_Sp();
    void Reset_Sp();
    void Plus_HVIRUS(int plus_hv);
    void Plus_HVIRUS_Gold(double used_gold_);
    void Plus_Ticket(int mode_, int plus_numb_);
    void Get_Skin_Ticket(int numb_);
    void Get_Exp_Pro(int type_, int eq_index_, int plus_numb_);
    void withdraw_gold();

    // ---- the purchase step of every screen ----
    // True when the wallet holds every part: each amount finite, not
    // negative and within its currency, the parts of one currency summed.
    bool can_pay(std::span<const GSM_Price> parts) const;
    bool can_pay(const GSM_Price& price) const { return can_pay(std::span(&price, 1)); }
    // Tests, rolls, pays, applies, saves, then refreshes, in that order;
    // false, with nothing paid, applied or saved, when the wallet cannot pay
    // or the roll refuses. A price from a table that is negative or too
    // large for its currency is refused (and logged), never paid out.
    bool purchase(std::span<const GSM_Price> parts, const GSM_Step& step);
    bool purchase(const GSM_Price& price, const GSM_Step& step) { return purchase(std::span(&price, 1), step); }
    bool purchase(const GSM_Price& price, const std::function<void()>& apply, GSM_Save save,
                  const std::function<void()>& refresh = {}) {
        return purchase(price, {.apply = apply, .save = save, .refresh = refresh});
    }

    // ---- item grants ----
    void Get_Item_Lobby(int eq_type_, int eq_index_, int eq_numb_, bool bool_with_popup_);
    // True when the weapon was new to the weapon book. A full inventory
    // writes nothing, shows the full-inventory message and gives false.
    bool Get_Wp(int index_);
    void GetWeapon_Scroll(int snumb_);

    // The level rewards, by level (the quest screen's level rows show them).
    static std::span<const GSM_Level_Reward> Level_Rewards();

    // ---- saving ----
    void PlayerData_Load();
    void PlayerData_Save(bool Bool_With_Power_Popup_);
    void PlayerData_Save_and_Player_Data_Chanage(bool Bool_With_Power_Popup_);
    // What a grant asks for: inside a frame the save road runs once at its
    // end for every grant of the frame (a burst of pickups saves once);
    // between frames it runs at once. Any save of the frame covers it.
    void request_save();

    // ---- battle and scene ----
    // One zombie after the wait; a call while a spawn is already waiting is
    // the same spawn (a lure change and a kill in one frame bring one zombie).
    void Make_Monster();
    void Die_Monster();
    void Die_Enemy_by_index(int index_);
    void GetExp(int ge_);
    void Charge_All_Ticket();
    void Shake_Cam(int index_);
    void SetMap();
    void Change_Player_Data_Gun(int type_);
    void SetUI_Material();
    void SetUI_Power_Bot();
    void SetUI_Update();  // the ticket labels (every frame)

    // The zombie on the field (nullptr when none).
    eng::Node* current_monster() const;

    // ---- developer grants (registered only with --debug) ----
    void ToTestGet();
    void ToTestGet_Skin();
    void ToTestLevel(int lv);  // the player's level set and saved (no rewards)

    // ---- state readable by tests and tools ----
    double Saved_Power = 0;
    int up_power = 0;
    float AutoSaveTime = 15.0f;
    float AutoSaveTime_Stream = 0.0f;
    float WaitTime_NextMonster_1 = 0.1f;
    float WaitTime_NextMonster_2 = 0.05f;
    float WaitTime_NextMonster = 0.1f;
    bool spawn_pending() const { return spawn_pending_; }
    // Copies of weapon w in the record's inventory (-1 without a record).
    int weapon_count(int w) const;

private:
    eng::Routine WaitBlack();
    eng::Routine Wait_Make_Enemy();
    void CheckRay();
    void Update_AutoSave_Stream(float dt);
    void level_reward(int old_level);
    bool spawnable_lure(int numb) const;  // a lure number of the record with a zombie template
    int fallback_lure() const;
    void fill_env_from_game();
    void drop_scene_listener();
    void save_if_requested();
    GameData* record() const;
    bool valid_material(int i, const char* what) const;
    int free_weapon_slot() const;  // 0 when the inventory is full
    bool grant_weapon(int index_, bool* was_new);
    void grant_skin(int index_);
    // This controller's slot, else the shared one.
    template <class Sig>
    const eng::Hook<Sig>& hook(eng::Hook<Sig> GSM_Hooks::*slot) const {
        const eng::Hook<Sig>& own = hooks_.*slot;
        return own ? own : shared_hooks().*slot;
    }
    void run(const std::function<void()>& fn) const {
        if (fn) fn();
    }
    void run(eng::Hook<void()> GSM_Hooks::*slot) const { hook(slot)(); }

    GSM_Env env_;
    GSM_Hooks hooks_;
    eng::ListenerList<> save_refreshers_;
    eng::HookHandles own_steps_;  // its own save steps, and the timers' slot it fills
    GSM_Frame_Hooks frame_hooks_;
    eng::ListenerList<> leaving_lobby_;
    eng::ListenerList<> target_changed_;

    using GSM_Wallet::GEM;
    using GSM_Wallet::GOLD;
    using GSM_Wallet::HVIRUS;
    using GSM_Wallet::MATERIAL_HAVE;
    using GSM_Wallet::SP;

    struct TicketShown {
        int count = -1, cap = -1, seconds = -1;
        const ui::Label* label = nullptr;
        const ui::Label* shop = nullptr;
        bool operator==(const TicketShown&) const = default;
    };
    std::array<TicketShown, 4> ticket_shown_{};

    bool spawn_pending_ = false;
    NodeRef monster_;
    bool loaded_ = false;
    bool save_requested_ = false;
    long long saves_made_ = 0;     // saves asked for, for a purchase whose apply saves itself
    Power_Recount power_recount_;  // the save road's power, counted again only when it can have changed
    // What SetUI_Material formats after every save, formatted or counted
    // again only when its numbers changed.
    Kept_Text gold_text_, gem_text_, silver_text_, purple_text_;
    std::array<Kept_Text, Pro_Bonus_Recount::kKinds + 1> pro_text_;  // by proficiency kind from 1
    Pro_Bonus_Recount pro_bonus_;
    int scene_listener_ = -1;
    bool reloaded_ = false;
    eng::Registration<GameScript_GSM> registration_;
};
