/*
 * Turns a zombie kind and level into HP, coins and experience, takes hits, and pays out once when
 * HP runs out. The kind has to be stored before the level arrives, since the level message
 * triggers the build. Hits and status ticks lead through the base class into Death_This, which
 * drops the rewards, reports to GameScript_GSM and ends in Leave_Field; Des_Change takes the same
 * exit without rewards.
 */
#include "combat/Enemy_InGame.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "combat/GameScript_GSM.hpp"
#include "combat/ItemManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/TableRecords.hpp"
#include "engine/animator.hpp"
#include "engine/node.hpp"
#include "engine/saturate.hpp"
#include "engine/world.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Etc.hpp"
#include "rules/RuleSafe.hpp"

Enemy_InGame::Enemy_InGame() {
    on_message("SET_NUMB", &Enemy_InGame::SET_NUMB);
    on_message("SET_LV", &Enemy_InGame::SET_LV);
    on_message("Des_Change", &Enemy_InGame::Des_Change);
    answer_damage_message(*this, *this);
}

// ---------------------------------------------------------------- building

void Enemy_InGame::SET_NUMB(int zombie) {
    Zombie_Index = zombie;
    if (ItemManager* m = ItemManager::instance; m != nullptr && m->hooks().set_ui_nowmat_zombie) {
        m->hooks().set_ui_nowmat_zombie(zombie);
    }
}

void Enemy_InGame::SET_LV(int level) {
    LV = level;
    Crate_This();
}

// Needs at least two values, HP first and gold second; with no rule book or a shorter list it
// returns and leaves every field as it was.
void Enemy_InGame::Crate_This() {
    const DataBaseScript* book = DataBaseScript::instance;
    if (book == nullptr) return;
    const std::vector<int> v = rule_safe::call([&] { return book->GetData_Zombie_Value(Zombie_Index, LV); },
                                               std::vector<int>{}, "zombie values");
    if (v.size() < 2) return;
    HP = static_cast<float>(v[0]);
    MAX_HP = HP;
    Hp_Slow = HP;
    // The slow bar's speed equals full HP, so the whole bar takes one second: at 200 HP, a 0.02 s
    // frame drains 4 HP.
    Bar_Speed = HP;
    Gold = v[1];
    EXP = rule_safe::call([&] { return book->Get_Exp(v[0]); }, 0, "zombie experience");
    const DataBaseScript_Etc* etc = DataBaseScript_Etc::instance;
    if (etc != nullptr) {
        const int percent = rule_safe::call([&] { return book->Get_Total_Get_Exp_Persent(); }, 0, "experience bonus");
        const float up = etc->Get_Persent_Up(static_cast<float>(EXP), static_cast<float>(percent), false);
        // Adds the increase cut to a whole number and never below zero, so a bonus cannot lower
        // EXP.
        EXP = eng::sat_add(EXP, std::max(0, eng::trunc_to_int(up)));
    }
    if (eng::Node* shield = OB_SHILED.get(world())) world().send(shield, "SETHP", HP);
}

// ---------------------------------------------------------------- life

void Enemy_InGame::start() {
    Alive = true;
    Death_This_Monster = false;
    start_routine(Visible_After(ThisCollider, 0.5f), "Visible");
}

void Enemy_InGame::update() {
    const float dt = world().clock().dt();
    SetHpBar(dt);
    // Runs last because a status tick in it can kill and remove this enemy; the bars therefore
    // show the HP from before this frame's ticks.
    Update_State(dt, 0.0f);  // it never moves: the speed is not used
}

// ---------------------------------------------------------------- damage

void Enemy_InGame::GetDamage(int damage) {
    if (!Alive || node().is_destroyed()) return;
    const int d = damage < 0 ? 0 : damage;  // a hit never heals
    if (eng::Animator* a = node().get<eng::Animator>()) a->set_trigger("hit");
    Direct_Hit(d);
}

void Enemy_InGame::Killing_Hit(int d) {
    if (ItemManager* m = ItemManager::instance) m->Make_DamTxt_LastHit(d, node().position());
}

// ---------------------------------------------------------------- death

void Enemy_InGame::Death_This() {
    // Drops and the death effect use this node's position, so they come before Leave_Field
    // destroys it.
    if (!Begin_Death()) return;
    DropGold();
    DropItem();
    spawn_fx(FX_DIE);
    GameScript_GSM* gsm = GameScript_GSM::instance;
    if (gsm != nullptr) {
        gsm->Make_Monster();
        gsm->Die_Monster();
    }
    if (ItemManager* m = ItemManager::instance; m != nullptr && m->hooks().make_gem_drone) m->hooks().make_gem_drone();
    if (gsm != nullptr) {
        if (camera_shakes()) gsm->Shake_Cam(2);
        gsm->Die_Enemy_by_index(Zombie_Index);
        gsm->GetExp(EXP);
    }
    Leave_Field();
}

void Enemy_InGame::DropGold() {
    const DataBaseScript* book = DataBaseScript::instance;
    ItemManager* m = ItemManager::instance;
    if (book == nullptr) return;
    const int g = rule_safe::call([&] { return book->Get_DropGold_by_All(Gold); }, 1, "drop gold");
    const int n = rule_safe::call([&] { return book->Get_Drop_Gold_Numb_by_Getgold(g); }, 1, "coin count");
    Drop_Gold_Numb = n;
    if (n <= 0) return;  // no coin, and no division by zero
    // Whole-number split: 10 gold in 3 coins gives 3 each, and 2 gold in 5 coins is raised to 1
    // each.
    const int one = g / n;
    Drop_Gold_One = one < 1 ? 1 : one;
    if (m == nullptr) return;
    const eng::Vec2 pos = node().position();
    for (int i = 0; i < n; ++i) m->Make_Gold_Lobby_Drop(Drop_Gold_One, pos);
}

// The two table entries roll separately, so one death can yield no drop, one or two, each either a
// chest or a single unit of the material.
void Enemy_InGame::DropItem() {
    const DataBaseScript* book = DataBaseScript::instance;
    const DataTableManager* tables = DataTableManager::Instance;
    ItemManager* m = ItemManager::instance;
    if (book == nullptr || tables == nullptr) return;
    const RefZombie* row = tables->refZombie.try_get(Zombie_Index);
    if (row == nullptr) return;
    Item_Index_1 = row->ITEM_DROP_ITEM_1;
    Item_Index_2 = row->ITEM_DROP_ITEM_2;
    Persent_Item_Drop_1 = row->ITEM_DROP_PERSENT_1;
    Persent_Item_Drop_2 = row->ITEM_DROP_PERSENT_2;
    // The odds grow with level: a table value of 5 at LV 3 gives 5 * 4 * 0.01 = 0.2. The 64-bit
    // product keeps a large value or level from overflowing.
    const std::int64_t lv1 = static_cast<std::int64_t>(LV) + 1;
    Persent_Item_Drop_1_New = static_cast<float>(static_cast<std::int64_t>(Persent_Item_Drop_1) * lv1) * 0.01f;
    Persent_Item_Drop_2_New = static_cast<float>(static_cast<std::int64_t>(Persent_Item_Drop_2) * lv1) * 0.01f;
    const eng::Vec2 pos = node().position();
    const int mats[2] = {Item_Index_1, Item_Index_2};
    const float odds[2] = {Persent_Item_Drop_1_New, Persent_Item_Drop_2_New};
    for (int k = 0; k < 2; ++k) {
        const bool drop = rule_safe::call([&] { return book->Get_Check_Drop_On(odds[k]); }, false, "drop roll");
        if (!drop) continue;
        const bool chest = rule_safe::call([&] { return book->Drop_Chest_Bool(); }, false, "chest roll");
        if (m == nullptr) continue;
        if (chest) {
            const int kind = rule_safe::call([&] { return book->Get_Chest_Numb_By_Zombie_Lv(LV); }, 0, "chest kind");
            m->Make_Drop_Item_Chest(kind, mats[k], pos, true);
        } else {
            m->Make_Drop_Item_Material(mats[k], 1, pos, true);
        }
    }
}

// Clearing Alive is enough to bar the death road, since Begin_Death tests it. Make_Monster is
// still called, but no kill is reported and no EXP is given.
void Enemy_InGame::Des_Change() {
    if (node().is_destroyed()) return;
    // Removed without any reward; a later hit in this frame finds it gone.
    Alive = false;
    spawn_fx(FX_DIE);
    if (GameScript_GSM* gsm = GameScript_GSM::instance) gsm->Make_Monster();
    Leave_Field();
}

// Destroys first and notifies second, so listeners already find this node marked as destroyed.
void Enemy_InGame::Leave_Field() {
    node().destroy();
    if (GameScript_GSM* gsm = GameScript_GSM::instance) gsm->Target_Changed().notify();
}
