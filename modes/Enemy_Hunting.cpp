/*
 * Walks an enemy, ordinary or boss, to its attack line and lets it strike there until it is
 * killed. SET_LV builds its numbers from the tables and reads Zombie_Index and Boss_Bool, so both
 * must be set first. From then on update applies status effects and moves the enemy, while
 * Attack_Wait takes over through M_State at the line. Damage leads to Death_This, which pays out
 * by battle mode, reports the kill to Battle_Links and destroys the node.
 */
#include "modes/Enemy_Hunting.hpp"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "combat/ItemManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/TableRecords.hpp"
#include "engine/animator.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/physics_collider.hpp"
#include "engine/random.hpp"
#include "engine/routine.hpp"
#include "engine/saturate.hpp"
#include "engine/world.hpp"
#include "modes/Battle_Links.hpp"
#include "modes/DB_Dungeon_Manager.hpp"
#include "modes/Event_Main.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"

namespace {

constexpr int kModeHunting = 0;
constexpr int kModeDefense = 2;
constexpr int kSliverMaterial = 35;

}  // namespace

Enemy_Hunting::Enemy_Hunting() {
    on_message("SET_NUMB", &Enemy_Hunting::SET_NUMB);
    on_message("SET_LV", &Enemy_Hunting::SET_LV);
    answer_damage_message(*this, *this);
}

// An ordinary enemy gains half the row's chance per level: row 10 at level 3 gives 10 + 30 / 2 =
// 25. The product is halved as an integer, so row 5 at level 1 gives 5 + 2 = 7. The arithmetic
// saturates, so a huge level cannot wrap to a negative chance. A boss keeps the row's value.
int Enemy_Hunting::drop_chance_1(int row_chance, int level, bool boss) {
    if (boss) return row_chance;
    const std::int64_t per_level = eng::sat_mul64(level, row_chance) / 2;
    return eng::sat_add(row_chance, per_level);
}

// ---------------------------------------------------------------- set-up

void Enemy_Hunting::SET_LV(int lv) {
    LV = lv;
    Crate_This();
}

void Enemy_Hunting::Crate_This() {
    const bool built = rule_safe::run([&] { build_numbers(); }, "walking enemy");
    if (!built) {
        // Set-up checks every kind before the battle; an enemy that still
        // cannot be built stands with one HP and drops nothing of its row.
        eng::log_error("walking enemy " + std::to_string(Zombie_Index) + (Boss_Bool ? " (boss)" : "") +
                       " has no table row; it stands with 1 HP");
        HP = MAX_HP = Hp_Slow = Bar_Speed = 1.0f;
    }
    // Sent after the fallback, so the shield gets 1 HP too when the build failed.
    if (eng::Node* shield = OB_SHILED.get(world())) world().send(shield, "SETHP", HP);
}

// Throws when the tables or the row are missing; Crate_This catches that and sets the fallback
// numbers, so call it only from there.
void Enemy_Hunting::build_numbers() {
    const DataBaseScript* book = DataBaseScript::instance;
    const DataTableManager* tables = DataTableManager::Instance;
    if (book == nullptr || tables == nullptr) throw std::logic_error("no rule book or tables");
    const std::vector<int> v =
        Boss_Bool ? book->GetData_Zombie_B_Value(Zombie_Index, LV) : book->GetData_Zombie_Value(Zombie_Index, LV);
    const RefZombie& row = Boss_Bool ? tables->refZombie_Boss.at(Zombie_Index) : tables->refZombie.at(Zombie_Index);
    HP = static_cast<float>(v.at(0));
    MAX_HP = HP;
    Hp_Slow = HP;
    // The boss's bar speed is a fifth of its HP, an ordinary enemy's the whole of it, so the
    // boss's bar trails five times slower relative to its length.
    Bar_Speed = Boss_Bool ? 0.2f * HP : HP;
    // Half the table's gold, rounded down: 15 gives 7.
    Gold = v.at(1) / 2;
    default_speed = row.ITEM_MOVESPEED;
    attack_speed = row.ITEM_ATSPEED;
    // A random extra of up to a quarter of the base speed keeps enemies of one kind from walking
    // in step.
    added_speed = world().random().range(0.0f, 0.25f * default_speed);
    const float a = book->GetData_Ability_Enemy_Speed_pupple_Now();
    // The ability value is a percentage of the base speed alone. With base 4, extra 0.5 and
    // ability 10, the result is 4 + 0.5 - 0.4 = 4.1.
    minus_speed = default_speed * a / 100.0f;
    MoveSpeed_Default = default_speed + added_speed - minus_speed;
    MoveSpeed = MoveSpeed_Default;
    // A boss carries at least one sliver, however small its HP.
    if (Boss_Bool) Sliver = std::max(1, book->Sliver_By_HP(HP));
}

// ---------------------------------------------------------------- life

void Enemy_Hunting::awake() {
    // A collider already set is kept; the lookup only fills a gap.
    if (ThisCollider == nullptr) ThisCollider = node().get<eng::Collider>();
}

void Enemy_Hunting::start() {
    Death_This_Monster = false;
    if (eng::Node* bars = HPBAR_ACTIVE.get(world())) bars->set_active(false);
    start_routine(Visible_After(ThisCollider, 0.5f), "Visible");
}

void Enemy_Hunting::update() {
    const float dt = world().clock().dt();
    SetHpBar(dt);
    if (!Alive || !Battle_Links::is_playing()) return;
    // The speed is worked out afresh from the default each frame, so status effects do not pile up
    // on an already changed value.
    MoveSpeed = Update_State(dt, MoveSpeed_Default);
    // Alive is read again because Update_State may have ended the enemy in this frame.
    if (Alive && M_State == 1) Move(dt);
}

void Enemy_Hunting::Move(float dt) {
    eng::Vec2 p = node().position();
    // The stop lies 2.4 to the right of attack_range: with a range of 5 the enemy halts at x 7.4
    // or just below.
    if (p.x <= attack_range + 2.4f) {
        start_routine(Attack_Wait(), "Attack_Wait");
        return;
    }
    p.x -= MoveSpeed * dt;
    node().set_position(p);
}

// attack_speed is a wait in seconds, so a larger value means slower attacks. At 0.5 the strike
// comes after 0.5 seconds and the walking state returns after 1.5, when Move starts the next cycle
// if the enemy is still at the line.
eng::Routine Enemy_Hunting::Attack_Wait() {
    M_State = 2;
    co_await eng::wait_seconds(attack_speed);
    Attack();
    co_await eng::wait_seconds(2.0f * attack_speed);
    M_State = 1;
}

void Enemy_Hunting::Attack() {
    if (Ob_Attack.empty()) return;
    eng::Node* at = Pos_Attack.get(world());
    const eng::Vec2 pos = at != nullptr ? at->position() : node().position();
    eng::Node* strike = world().instantiate(Ob_Attack, pos);
    if (strike == nullptr) return;
    strike->set_rotation(node().rotation());
    world().send(strike, "SetDamage", Damage);
}

// ---------------------------------------------------------------- damage

void Enemy_Hunting::GetDamage(int damage) {
    if (!Alive || node().is_destroyed()) return;
    // A negative hit counts as 0, but still shows the bar and plays the hit animation.
    const int d = damage < 0 ? 0 : damage;
    if (eng::Node* bars = HPBAR_ACTIVE.get(world()); bars != nullptr && !bars->active_self()) bars->set_active(true);
    if (auto* ani = node().get<eng::Animator>()) ani->set_trigger("hit");
    Direct_Hit(d);
}

// ---------------------------------------------------------------- death

void Enemy_Hunting::Death_This() {
    if (!Begin_Death()) return;
    Battle_Links* links = Battle_Links::instance;
    // Without links the mode is -1, which matches neither branch, so the enemy dies without paying
    // anything.
    const int mode = links != nullptr ? links->mode() : -1;
    if (mode == kModeDefense) {
        DropGold();
        DropSliver();
    } else if (mode == kModeHunting) {
        DropGold();
        DropItem();
    }
    spawn_fx(FX_DIE);
    if (links != nullptr) {
        if (Boss_Bool) {
            links->Kill_Enemy_Boss();
        } else {
            links->Kill_Enemy();
        }
        links->Die_Monster();
        if (camera_shakes()) links->Shake_Cam(Boss_Bool ? 2 : 0);
    }
    // Destroyed last, because the drops above take their position from this node.
    node().destroy();
}

void Enemy_Hunting::DropGold() {
    const DataBaseScript* book = DataBaseScript::instance;
    ItemManager* items = ItemManager::instance;
    if (book == nullptr || items == nullptr) return;
    const int mode = Battle_Links::instance != nullptr ? Battle_Links::instance->mode() : -1;
    if (mode == kModeDefense) {
        // Base defence pays a quarter of the ordinary table's gold, bosses too.
        Gold = rule_safe::call([&] { return book->GetData_Zombie_Value(Zombie_Index, LV).at(1) / 4; }, Gold,
                               "defence gold");
    }
    // A failed bonus calculation still drops 1 gold.
    const int g = rule_safe::call([&] { return book->Get_DropGold_by_All(Gold); }, 1, "drop gold");
    items->Make_Gold_Drop(g, node().position(), false);
}

void Enemy_Hunting::DropItem() {
    const DataBaseScript* book = DataBaseScript::instance;
    ItemManager* items = ItemManager::instance;
    if (book == nullptr) return;
    const bool have = rule_safe::run(
        [&] {
            const std::array<int, 4> d =
                dungeon_rules::Get_Default_Zombie_Drop_Data(*book, Zombie_Index, Boss_Bool ? 1 : 0);
            Item_Index_1 = d[0];
            Item_Index_2 = d[1];
            Persent_Item_Drop_1 = d[2];
            Persent_Item_Drop_2 = d[3];
        },
        "enemy drops");
    // Without a drop row nothing further is rolled, not even a boss's event material.
    if (!have) return;
    // Only the first chance grows with the level; the second is used as the row gives it. Both
    // turn from percent into a fraction, so 25 becomes 0.25.
    Persent_Item_Drop_1_New = static_cast<float>(drop_chance_1(Persent_Item_Drop_1, LV, Boss_Bool)) * 0.01f;
    Persent_Item_Drop_2_New = static_cast<float>(Persent_Item_Drop_2) * 0.01f;
    const eng::Vec2 pos = node().position();
    auto roll = [&](float p) {
        return rule_safe::call([&] { return book->Get_Check_Drop_On(p); }, false, "drop roll");
    };
    if (roll(Persent_Item_Drop_1_New) && items != nullptr) items->Make_Drop_Item_Material(Item_Index_1, 1, pos, false);
    if (roll(Persent_Item_Drop_2_New) && items != nullptr) {
        // The second index names a scroll for a boss and a material for an ordinary enemy, so the
        // same number must not be passed to the other call.
        if (Boss_Bool) {
            items->Make_Drop_Item_Scroll(Item_Index_2, pos, false);
        } else {
            items->Make_Drop_Item_Material(Item_Index_2, 1, pos, false);
        }
    }
    if (!Boss_Bool) return;
    // A boss rolls the event material once, whether or not the material
    // event runs; the roll itself fails while the event's material is 0.
    const Event_Main* events = Event_Main::instance;
    if (events != nullptr && events->Check_Drop_Mat_Item(LV) && items != nullptr) {
        items->Make_Drop_Item_Material(events->Drop_Event_Material_Index, 1, pos, false);
    }
}

void Enemy_Hunting::DropSliver() {
    if (!Boss_Bool) return;
    if (ItemManager* items = ItemManager::instance) {
        // The count was fixed from full HP at set-up, so damage taken since then does not lower
        // it.
        items->Make_Drop_Item_Material(kSliverMaterial, Sliver, node().position(), false);
    }
}
