#include "combat/Enemy_InGame.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "combat/GSM_Safe.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/ItemManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/PrefKeys.hpp"
#include "data/TableRecords.hpp"
#include "engine/animator.hpp"
#include "engine/node.hpp"
#include "engine/physics_collider.hpp"
#include "engine/saturate.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Etc.hpp"

namespace {

constexpr eng::Rgba kWhite{255, 255, 255, 255};
constexpr eng::Rgba kRed{255, 0, 0, 255};
constexpr eng::Rgba kGreen{0, 255, 0, 255};
constexpr eng::Rgba kBlack{0, 0, 0, 255};
constexpr eng::Rgba kCyan{0, 255, 255, 255};
constexpr eng::Rgba kYellow{255, 235, 4, 255};

eng::Rgba status_colour(int status) {
    switch (status) {
        case SP_BLOODY: return kGreen;
        case SP_FIRE: return kBlack;
        case SP_ICE: return kCyan;
        case SP_ELECT: return kYellow;
        default: return kWhite;
    }
}
}  // namespace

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

void Enemy_InGame::Crate_This() {
    const DataBaseScript* book = DataBaseScript::instance;
    if (book == nullptr) return;
    const std::vector<int> v = gsm_safe::call([&] { return book->GetData_Zombie_Value(Zombie_Index, LV); },
                                              std::vector<int>{}, "zombie values");
    if (v.size() < 2) return;
    HP = static_cast<float>(v[0]);
    MAX_HP = HP;
    Hp_Slow = HP;
    Bar_Speed = HP;
    Gold = v[1];
    EXP = gsm_safe::call([&] { return book->Get_Exp(v[0]); }, 0, "zombie experience");
    const DataBaseScript_Etc* etc = DataBaseScript_Etc::instance;
    if (etc != nullptr) {
        const int percent = gsm_safe::call([&] { return book->Get_Total_Get_Exp_Persent(); }, 0, "experience bonus");
        const float up = etc->Get_Persent_Up(static_cast<float>(EXP), static_cast<float>(percent), false);
        EXP = eng::sat_add(EXP, std::max(0, eng::trunc_to_int(up)));
    }
    if (eng::Node* shield = OB_SHILED.get(world())) world().send(shield, "SETHP", HP);
}

// ---------------------------------------------------------------- life

void Enemy_InGame::start() {
    Alive = true;
    Death_This_Monster = false;
    start_routine(Visible(), "Visible");
}

eng::Routine Enemy_InGame::Visible() {
    visible_ = false;
    if (ThisCollider != nullptr) ThisCollider->set_enabled(false);
    co_await eng::wait_seconds(0.5f);
    if (ThisCollider != nullptr) ThisCollider->set_enabled(true);
    visible_ = true;
}

bool Enemy_InGame::hittable() const { return Alive && visible_ && !node().is_destroyed(); }

void Enemy_InGame::update() {
    const float dt = world().clock().dt();
    SetHpBar(dt);
    Update_State(dt);
}

void Enemy_InGame::SetHpBar(float dt) {
    if (Hp_Slow < HP) {
        Hp_Slow = HP;
    } else if (Hp_Slow > HP) {
        Hp_Slow -= dt * Bar_Speed;
    }
    // A zombie without health in its row shows empty bars rather than NaN.
    X_SIZE = MAX_HP > 0.0f ? HP / MAX_HP : 0.0f;
    X_SIZE_SLOW = MAX_HP > 0.0f ? Hp_Slow / MAX_HP : 0.0f;
    if (eng::Node* b = Hp_Bar.get(world())) b->set_local_scale({X_SIZE < 0.0f ? 0.0f : X_SIZE, 1.0f});
    if (eng::Node* b = Hp_Bar_Slow.get(world())) b->set_local_scale({X_SIZE_SLOW < 0.0f ? 0.0f : X_SIZE_SLOW, 1.0f});
}

void Enemy_InGame::Update_State(float dt) {
    show_effect(SP_STUN, S_Stun);
    show_effect(SP_SLOW, S_Slow);
    if (S_Bloody) {
        Stream_Time_Bloody += dt;
        if (Stream_Time_Bloody >= Time_Bloody) {
            Stream_Time_Bloody = 0.0f;
            GetDamage_Bloody(static_cast<int>(MAX_HP * 0.02f));
        }
    }
    show_effect(SP_BLOODY, S_Bloody);
    show_effect(SP_KNOCKBACK, S_Knockback);
    if (S_Fire) {
        Stream_Time_Fire += dt;
        if (Stream_Time_Fire >= Time_Fire) {
            Stream_Time_Fire = 0.0f;
            GetDamage_Fire(static_cast<int>(MAX_HP * 0.03f));
        }
    }
    show_effect(SP_FIRE, S_Fire);
    show_effect(SP_ICE, S_Ice);
    show_effect(SP_ELECT, S_Elect);
}

void Enemy_InGame::show_effect(int n, bool on) {
    eng::Node* e = EF_STATE[static_cast<std::size_t>(n)].get(world());
    if (e != nullptr && e->active_self() != on) e->set_active(on);
}

// ---------------------------------------------------------------- damage

void Enemy_InGame::GetDamage(int damage) {
    if (!Alive || node().is_destroyed()) return;
    const int d = damage < 0 ? 0 : damage;  // a hit never heals
    if (eng::Animator* a = node().get<eng::Animator>()) a->set_trigger("hit");
    HP -= static_cast<float>(d);
    if (HP <= 0.0f) {
        if (ItemManager* m = ItemManager::instance) m->Make_DamTxt_LastHit(d, node().position());
        Death_This();
        return;
    }
    flash(kRed);
    if (S_Elect) GetDamage_Elect(d / 5);
    // An electric extra that killed the zombie ends the hit here.
    if (S_Ice) GetDamage_Ice(d / 10);
}

void Enemy_InGame::status_damage(int damage, int status) {
    if (!Alive || node().is_destroyed()) return;
    const int d = damage < 0 ? 0 : damage;
    HP -= static_cast<float>(d);
    if (ItemManager* m = ItemManager::instance) m->Make_Txt_Damage_Condition(status, d, node().position() + UPPOS_2);
    if (HP <= 0.0f) {
        Death_This();
        return;
    }
    flash(status_colour(status));
}

void Enemy_InGame::flash(eng::Rgba color) { start_routine(Sprite_Alpha(color), "Sprite_Alpha"); }

eng::Routine Enemy_InGame::Sprite_Alpha(eng::Rgba color) {
    for (eng::Sprite* s : Sprite_This) {
        if (s != nullptr) s->set_tint(color);
    }
    co_await eng::wait_seconds(0.1f);
    for (eng::Sprite* s : Sprite_This) {
        if (s != nullptr) s->set_tint(kWhite);
    }
}

// ---------------------------------------------------------------- statuses

void Enemy_InGame::Condition_Hit(int sp_index) {
    if (node().is_destroyed()) return;
    const DataBaseScript* book = DataBaseScript::instance;
    const float t = book != nullptr ? book->Get_Time_Sp_Duration(sp_index) : 1.0f;
    if (sp_index >= SP_STUN && sp_index <= SP_ELECT) start_status(sp_index, t);
    if (ItemManager* m = ItemManager::instance) m->Make_Fx_Hit_Condition(sp_index, node().position());
}

void Enemy_InGame::start_status(int n, float t) {
    bool* f = flag(n);
    if (f == nullptr || SuperArmor || *f) return;  // a running status is not refreshed
    *f = true;
    start_routine(Wait_Status(n, t), "Wait_Status");
}

eng::Routine Enemy_InGame::Wait_Status(int n, float t) {
    co_await eng::wait_seconds(t);
    if (bool* f = flag(n)) *f = false;
}

// ---------------------------------------------------------------- death

void Enemy_InGame::Death_This() {
    if (!Alive || Death_This_Monster) return;
    Alive = false;
    Death_This_Monster = true;
    DropGold();
    DropItem();
    const eng::Vec2 pos = node().position();
    if (!FX_DIE.empty()) {
        if (eng::Node* fx = world().instantiate(FX_DIE, pos)) fx->set_rotation(node().rotation());
    }
    GameScript_GSM* gsm = GameScript_GSM::instance;
    if (gsm != nullptr) {
        gsm->Make_Monster();
        gsm->Die_Monster();
    }
    if (ItemManager* m = ItemManager::instance; m != nullptr && m->hooks().make_gem_drone) m->hooks().make_gem_drone();
    plat::PrefStore* prefs = world().services().get<plat::PrefStore>();
    const bool no_shake = prefs != nullptr && prefs->get_int(pref_keys::kShakeCam, 0) != 0;
    if (gsm != nullptr) {
        if (!no_shake) gsm->Shake_Cam(2);
        gsm->Die_Enemy_by_index(Zombie_Index);
        gsm->GetExp(EXP);
    }
    node().destroy();
}

void Enemy_InGame::DropGold() {
    const DataBaseScript* book = DataBaseScript::instance;
    ItemManager* m = ItemManager::instance;
    if (book == nullptr) return;
    const int g = gsm_safe::call([&] { return book->Get_DropGold_by_All(Gold); }, 1, "drop gold");
    const int n = gsm_safe::call([&] { return book->Get_Drop_Gold_Numb_by_Getgold(g); }, 1, "coin count");
    Drop_Gold_Numb = n;
    if (n <= 0) return;  // no coin, and no division by zero
    const int one = g / n;
    Drop_Gold_One = one < 1 ? 1 : one;
    if (m == nullptr) return;
    const eng::Vec2 pos = node().position();
    for (int i = 0; i < n; ++i) m->Make_Gold_Lobby_Drop(Drop_Gold_One, pos);
}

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
    const std::int64_t lv1 = static_cast<std::int64_t>(LV) + 1;
    Persent_Item_Drop_1_New = static_cast<float>(static_cast<std::int64_t>(Persent_Item_Drop_1) * lv1) * 0.01f;
    Persent_Item_Drop_2_New = static_cast<float>(static_cast<std::int64_t>(Persent_Item_Drop_2) * lv1) * 0.01f;
    const eng::Vec2 pos = node().position();
    const int mats[2] = {Item_Index_1, Item_Index_2};
    const float odds[2] = {Persent_Item_Drop_1_New, Persent_Item_Drop_2_New};
    for (int k = 0; k < 2; ++k) {
        const bool drop = gsm_safe::call([&] { return book->Get_Check_Drop_On(odds[k]); }, false, "drop roll");
        if (!drop) continue;
        const bool chest = gsm_safe::call([&] { return book->Drop_Chest_Bool(); }, false, "chest roll");
        if (m == nullptr) continue;
        if (chest) {
            const int kind = gsm_safe::call([&] { return book->Get_Chest_Numb_By_Zombie_Lv(LV); }, 0, "chest kind");
            m->Make_Drop_Item_Chest(kind, mats[k], pos, true);
        } else {
            m->Make_Drop_Item_Material(mats[k], 1, pos, true);
        }
    }
}

void Enemy_InGame::Des_Change() {
    if (node().is_destroyed()) return;
    // Removed without any reward; a later hit in this frame finds it gone.
    Alive = false;
    if (!FX_DIE.empty()) {
        if (eng::Node* fx = world().instantiate(FX_DIE, node().position())) fx->set_rotation(node().rotation());
    }
    if (GameScript_GSM* gsm = GameScript_GSM::instance) gsm->Make_Monster();
    node().destroy();
}
