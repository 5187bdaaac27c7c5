#pragma once
// The spawner of loot and hit feedback of one battle scene: coins, material
// pickups, chests, blueprints, weapon pickups, supply drones, floating
// numbers and hit effects. Its settings are template names by index; an
// index outside a list (or an empty entry) is logged and spawns nothing,
// except the coin band, which takes the last coin template.
//
// Registers itself in `instance` and as the world's IShotFeedback in its
// start step, and fills the wallet controller's supply-drone slots.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "combat/ItemManager_Hooks.hpp"
#include "combat/Shot_Feedback.hpp"
#include "engine/behaviour.hpp"
#include "engine/instance.hpp"
#include "engine/routine.hpp"
#include "engine/vec2.hpp"

namespace plat {
class PrefStore;
}

class ItemManager : public eng::Behaviour, public IShotFeedback {
public:
    static eng::Instance<ItemManager> instance;

    Item_Hooks& hooks() { return hooks_; }
    const Item_Hooks& hooks() const { return hooks_; }

    // ---- settings: template names ----
    std::string Drone_Item_Weapon, Drone_Item_Material, Drone_Item_Gem;
    eng::Vec2 Drone_Home{};  // where the supply drone templates start
    eng::Vec2 Scroll_Home{};
    std::string Item_Weapon, Item_Weapon_Hunting;
    std::vector<std::string> Item_Chest;                            // by chest kind 0..3
    std::vector<std::string> Item_Material, Item_Material_Hunting;  // by material number
    std::vector<std::string> Item;                                  // entry 1: the gem pickup
    std::vector<std::string> Item_Golds;                            // lobby coins by band 0..5
    std::vector<std::string> Item_Gold_Hunting;                     // entry 0: the battle coin
    std::vector<std::string> Item_Scroll, Item_Scroll_Hunting;      // by weapon rarity
    std::vector<std::string> FX_HIT_CONDITION;                      // by status number 1..7
    std::string FX_HIT_SD_NORMAL, FX_HIT_SD_CRITICAL, FX_HIT_SD_DAM_1, FX_HIT_SD_DIVDAM, FX_HIT_DESBOX;
    std::vector<std::string> FX_HIT_CRI;  // entry 0
    std::vector<std::string> FX_ITEM;     // entry 0: chest opening
    std::string FX_GOLD_DUST;
    std::vector<std::string> Sprite_Number_T;   // damage numbers by kind (0, 1, 12; 7 the gem amount)
    std::vector<std::string> Sprite_DamTxt_Sp;  // status numbers by status (3, 5, 6, 7)
    std::string Sprite_DamTxt_LastHit, Sprite_Txt_Gold;
    std::vector<std::string> Sprite_Txt_Material;  // by material number (entry 0 also blueprints)
    std::string Sprite_Txt_Miss, Sprite_Txt_Block;

    eng::Vec2 Pos_Up_Dam{0.0f, 2.5f};
    // The part of the field that floating numbers keep to (world units):
    // clear of the scene's interface, so that no number lies over a caption
    // or a button. A number shown out of it is moved in, whole through its
    // pop and its rise. An empty box keeps numbers where they were made.
    struct Field_Box {
        eng::Vec2 min{}, max{};
        bool empty() const { return max.x <= min.x || max.y <= min.y; }
    };
    Field_Box Number_Field{};

    void start() override;
    void on_destroy() override;

    // ---- numbers and texts ----
    void Make_DamTxt_LastHit(int damage, eng::Vec2 pos);
    void Make_Txt_Damage(int type, int amount, eng::Vec2 pos) override;
    void Make_Txt_Damage_Condition(int status, int damage, eng::Vec2 pos);
    void Make_Txt_Miss(eng::Vec2 pos);
    void Make_Txt_Block(eng::Vec2 pos);
    void Make_Txt_Get_Gold(int gold, eng::Vec2 pos);
    void Make_Txt_Get_Material(int material, int count, eng::Vec2 pos);
    void Make_Txt_Get_Scroll(int weapon, eng::Vec2 pos);

    // ---- loot ----
    void Make_Gold_Lobby_Drop(int gold, eng::Vec2 pos);
    void Make_Gold_Drop(int gold, eng::Vec2 pos, bool lobby);
    void Make_Drop_Item_Material(int material, int count, eng::Vec2 pos, bool lobby);
    void Make_Drop_Item_Chest(int chest_kind, int material, eng::Vec2 pos, bool lobby);
    void Make_Drop_Item_Scroll(int weapon, eng::Vec2 pos, bool lobby);
    void Make_Scroll_Lobby(int weapon);
    // `credited`: the level reward is already in the record; the pickups are only its picture.
    void Make_Weapon_Lobby(int weapon, bool credited = false);
    void Make_Material_Lobby(const std::vector<int>& mat_and_count, bool credited = false);

    // ---- hit effects ----
    void Make_Fx_Hit_Condition(int status, eng::Vec2 pos);
    void Make_Fx_Hit_Desbox(eng::Vec2 pos) override;
    void Make_Fx_Hit_Critical(eng::Vec2 pos) override;
    void Make_Fx_Hit_Shield(eng::Vec2 pos) override;
    void Make_Fx_Hit_Shield_Critical(eng::Vec2 pos) override;
    void Make_Fx_Hit_Shield_Dam1(eng::Vec2 pos) override;
    void Make_Fx_Hit_Shield_DivDam(eng::Vec2 pos) override;
    bool Check_Effect_2D() const override;
    std::string Sprite_Number(int index) const override;

    // Coin band of a coin's gold value (0..5), before clamping to the templates.
    static int gold_band(int gold);

    // The template at index of a list; empty (and logged) when there is none.
    static const std::string& entry(const std::vector<std::string>& list, int index, const char* what);
    // Instantiates a template at pos with this object's rotation; nullptr for none.
    eng::Node* spawn(const std::string& name, eng::Vec2 pos);
    eng::Node* spawn_rot(const std::string& name, eng::Vec2 pos, float rotation);

    // Preference switches, read where they act.
    bool numbers_off() const;  // "texton1" non-zero

private:
    void show_number(const std::string& tmpl, int value, eng::Vec2 pos);
    void keep_in_field(eng::Node& number) const;
    eng::Node* reuse_number(const std::string& tmpl, eng::Vec2 pos);
    void keep_number(const std::string& tmpl, eng::Node& n);
    int pref(std::string_view key) const;
    void register_hooks();
    void fly_waiting_rewards();
    // `listed`: the weapon is still in the stored waiting list (see Items.hpp).
    void spawn_weapon_reward(int weapon, bool credited, bool listed);
    eng::Vec2 next_reward_spot();
    // The reward spots' two rows about Drone_Home: one drone's height apart,
    // under the buff row and over the zombie's bars.
    static constexpr float kHighRow = 0.6f;
    static constexpr float kLowRow = -0.5f;

    Item_Hooks hooks_;
    std::size_t reward_turn_ = 0;
    // Floating numbers shown again once their float is over, by template, in
    // the order they were shown: all of one template float alike long, so
    // the oldest is the first free. A burst of pickups then makes no objects.
    std::unordered_map<std::string, std::deque<std::uint64_t>> numbers_;
    static constexpr std::size_t kKeptNumbers = 512;          // per template
    eng::Registration<IShotFeedback> feedback_registration_;  // the shots' feedback service
    eng::HookHandles handles_;                                // the wallet controller's slots this spawner fills
    eng::Registration<ItemManager> registration_;
};
