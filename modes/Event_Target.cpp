/*
 * Runs the egg and the orb from their first frame to the successor they ask for. A direct hit
 * lowers HP, updates the picture and its one-time drop bursts, pays the running damage drop, and
 * then either kills the target or applies the extra effects of the hit. The drops all end in Drop,
 * which needs both the rule book and the drop spawner.
 */
#include "modes/Event_Target.hpp"

#include <algorithm>

#include "combat/ItemManager.hpp"
#include "engine/animator.hpp"
#include "engine/node.hpp"
#include "engine/physics_collider.hpp"
#include "engine/routine.hpp"
#include "engine/saturate.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "modes/Battle_Links.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"

namespace {

constexpr int kEventKind = 2;

}  // namespace

Event_Target::Event_Target() { answer_damage_message(*this, *this); }

void Event_Target::start() {
    if (ThisCollider == nullptr) ThisCollider = node().get<eng::Collider>();
    Death_This_Monster = false;
    phase = 0;
    MAX_HP = Hp_Slow = HP;
    // The bar's speed is a fifth of the full HP, so a target with 5000 HP gets 1000.
    Bar_Speed = HP * 0.2f;
    const DataBaseScript* book = DataBaseScript::instance;
    // The gold base is twice what the book gives for Term_Drop HP, multiplied in 64 bits and then
    // cut to int. Each Drop passes it through the book's gold bonuses again.
    getgold = book != nullptr ? eng::sat_int(eng::sat_mul64(
                                    2, rule_safe::call([&] { return book->Gold_By_Hp(Term_Drop); }, 0, "target gold")))
                              : 0;
    if (eng::Node* bars = HPBAR_ACTIVE.get(world())) bars->set_active(false);
    start_routine(Visible_After(ThisCollider, kUntouchable), "Visible");
}

void Event_Target::update() {
    const float dt = world().clock().dt();
    SetHpBar(dt);
    // No speed here: the targets never move.
    if (Alive) Update_State(dt, 0.0f);
}

void Event_Target::GetDamage(int damage) {
    if (!Alive || node().is_destroyed()) return;
    const int d = damage < 0 ? 0 : damage;
    if (Egg_Ani != nullptr) Egg_Ani->set_trigger("HIT");
    Sprite_Alpha();
    HP -= static_cast<float>(d);
    // This runs before the death check, so a killing hit on a cracked target pays the ten break
    // drops as well as the fifteen death drops.
    SetEgg_Img();
    if (eng::Node* bars = HPBAR_ACTIVE.get(world()); bars != nullptr && !bars->active_self()) bars->set_active(true);
    Stream_Term = eng::sat_add(Stream_Term, d);
    if (Term_Drop > 0 && Stream_Term >= Term_Drop) {
        // Only one Term_Drop is taken off per hit and the rest is carried over. With a term of
        // 1000, a hit of 2500 gives one drop and leaves 1500, so the next hit drops again.
        Stream_Term -= Term_Drop;
        Drop();
    }
    if (HP <= 0.0f) {
        Death_This();
        return;
    }
    Direct_Hit_Extras(d);
}

void Event_Target::show_sprite(std::size_t shown) {
    for (std::size_t i = 0; i < EggSprite.size() && i < 3; ++i) {
        if (EggSprite[i] != nullptr) EggSprite[i]->node().set_active(i == shown);
    }
}

// The picture follows HP directly, but phase moves one step at a time, which makes each burst
// happen once. The break burst needs phase 1, so a direct hit must have left the target cracked
// before.
void Event_Target::SetEgg_Img() {
    const float x = MAX_HP > 0.0f ? HP / MAX_HP * 100.0f : 0.0f;
    if (x > 70.0f) {
        show_sprite(0);
    } else if (x > 30.0f) {
        show_sprite(1);
        if (phase == 0) {
            Drops(kCrackDrops);
            phase = 1;
        }
    } else {
        show_sprite(2);
        if (phase == 1) {
            spawn_effect(BREAK_OB);
            Drops(kBreakDrops);
            phase = 2;
        }
    }
}

void Event_Target::spawn_effect(const std::string& name) {
    if (!name.empty()) world().instantiate(name, node().position());
}

void Event_Target::Drops(int n) {
    for (int i = 0; i < n; ++i) Drop();
}

void Event_Target::Drop() {
    const DataBaseScript* book = DataBaseScript::instance;
    ItemManager* items = ItemManager::instance;
    if (book == nullptr || items == nullptr) return;
    const eng::Vec2 pos = node().position();
    // Stone_Persent is in hundredths of a percent: 250 becomes 2.5.
    const float p = static_cast<float>(Stone_Persent) * 0.01f;
    if (rule_safe::call([&] { return book->Get_Check_Drop_On(p); }, false, "drop roll")) {
        items->Make_Drop_Item_Material(Mat_Index, 1, pos, false);
    }
    const int g = rule_safe::call([&] { return book->Get_DropGold_by_All(getgold); }, 1, "drop gold");
    items->Make_Gold_Drop(g, pos, false);
}

void Event_Target::Death_This() {
    // When Begin_Death refuses, nothing below runs: no drops, no count and no successor.
    if (!Begin_Death()) return;
    Drops(kDeathDrops);
    spawn_effect(DIE_OB);
    Battle_Links* links = Battle_Links::instance;
    if (links != nullptr) links->Death_Egg(kEventKind);
    build_next(NEXT_EGG_NUMBER);
    if (links != nullptr && shakes() && camera_shakes()) links->Shake_Cam(2);
    // The node goes last, because the drops and the death effect above still read its position.
    node().destroy();
}

void Egg_Enemy::build_next(int number) {
    if (Battle_Links* links = Battle_Links::instance) links->Build_Egg_Next(number);
}

void Orbs_Enemy::build_next(int number) {
    if (Battle_Links* links = Battle_Links::instance) links->Build_Orbs_Next(number);
}
