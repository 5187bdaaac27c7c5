/*
 * Runs the raid boss from set-up to loot. SET_LV scales the numbers and fetches the drop data,
 * start begins the shield timer, and update hands each frame to the handler of the current
 * PHASE_BOSS. The phase handlers share two clocks, and M_State keeps the walk and the melee
 * routine from running at once. Shield and body take damage through separate entry points, and
 * Death_This closes the phase program by moving to phase 4.
 */
#include "modes/Enemy_BossRaid.hpp"

#include <algorithm>

#include "combat/ItemManager.hpp"
#include "engine/animator.hpp"
#include "engine/node.hpp"
#include "engine/physics_collider.hpp"
#include "engine/routine.hpp"
#include "engine/world.hpp"
#include "modes/Battle_Links.hpp"
#include "modes/Event_Main.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"

namespace {

constexpr int kAlienMaterial = 39;
constexpr int kEventMaterialRolls = 3;

// A missing node, or one already in the wanted state, is left alone, so callers may repeat this on
// every hit.
void set_active(eng::World& w, const NodeRef& r, bool on) {
    if (eng::Node* n = r.get(w); n != nullptr && n->active_self() != on) n->set_active(on);
}

}  // namespace

Enemy_BossRaid::Enemy_BossRaid() {
    on_message("SET_LV", &Enemy_BossRaid::SET_LV);
    answer_damage_message(*this, *this);
}

// ---------------------------------------------------------------- set-up

void Enemy_BossRaid::SET_LV(int lv) {
    // A damaged stage row's negative level would leave the boss without HP.
    LV = std::max(0, lv);
    Crate_This();
}

// HP is scaled in place, so this must run once per boss: a template HP of 1000 at level 2 becomes
// 1000 + 1000 * 2 = 3000, and a second call would make it 9000.
void Enemy_BossRaid::Crate_This() {
    HP = HP + HP * static_cast<float>(LV);
    MAX_HP = Hp_Slow = HP;
    Bar_Speed = 0.2f * HP;
    MAX_SHIELD = Sd_Slow = SHIELD;
    // A fifth of the full shield per second: a trailing bar moving at this rate needs five seconds
    // to cross its whole length.
    Sd_Bar_Speed = 0.2f * SHIELD;
    drops_taken_ = take_drops();
    Speed_State = 1.0f;
}

// False means the links or their drop callback are not there yet. The result is kept in
// drops_taken_, which lets start try again without fetching twice.
bool Enemy_BossRaid::take_drops() {
    Battle_Links* links = Battle_Links::instance;
    if (links == nullptr || !links->Raid_Drop_Data) return false;
    const Battle_Links::Raid_Drops d = links->Raid_Drop_Data();
    Mat_Index = d.Mat_Index;
    Mat_Persent = d.Mat_Persent;
    Weapon_Index = d.WP_Index;
    Weapon_Persent = d.WP_Persent;
    Alien_Num = d.Get_Alien;
    return true;
}

void Enemy_BossRaid::start() {
    // The spawner makes the boss while the scene is still being set up; when
    // the links were not there yet, the drop data are taken now.
    if (!drops_taken_) drops_taken_ = take_drops();
    Death_This_Monster = false;
    // Each bar stays hidden until its own part is first hit.
    set_active(world(), HPBAR_ACTIVE, false);
    set_active(world(), SDBAR_ACTIVE, false);
    start_routine(Visible(), "Visible");
}

eng::Routine Enemy_BossRaid::Visible() {
    if (Shield_Collider != nullptr) Shield_Collider->set_enabled(false);
    co_await eng::wait_seconds(kShieldAfter);
    // The shield may have broken or the boss died during the wait; going on would put a shield
    // collider in front of an open or dead body.
    if (bool_Break_Shield || !Alive) co_return;
    if (Boss_Collider != nullptr) Boss_Collider->set_enabled(false);
    if (Shield_Collider != nullptr) Shield_Collider->set_enabled(true);
}

// ---------------------------------------------------------------- per frame

void Enemy_BossRaid::update() {
    const float dt = world().clock().dt();
    // The bars are drawn before the playing and alive checks, so their trailing parts keep moving
    // when the boss itself stands still.
    SetHpBar(dt);
    SetSdBar(dt);
    if (!Battle_Links::is_playing()) return;
    Speed_State = Update_State(dt, 1.0f);
    // Alive is read after Update_State, so a boss that dies during that call takes no phase step
    // in this frame.
    if (!Alive) return;
    Battle_Links* links = Battle_Links::instance;
    const float x_speed = links != nullptr ? links->Player_X_Speed.call_or(1.0f) : 1.0f;
    // With dt 0.02, a battle factor of 2 and a status speed of 0.5, the phase clocks advance by
    // 0.02. Phase 3 gets the plain dt, because Move applies the status speed itself.
    const float k = dt * x_speed * Speed_State;
    switch (PHASE_BOSS) {
        case 0: Update_Wait(k); break;
        case 1: Update_P1(k); break;
        case 2: Update_P2(k); break;
        case 3:
            if (M_State == 1) Move(dt);
            break;
        default: break;
    }
}

void Enemy_BossRaid::SetSdBar(float dt) {
    draw_bars(Bar_Follow::Trail, SHIELD, MAX_SHIELD, dt * Sd_Bar_Speed, Sd_Slow, Sd_X_SIZE, Sd_X_SIZE_SLOW, Sd_Bar,
              Sd_Bar_Slow);
}

void Enemy_BossRaid::Update_Wait(float k) {
    stream_time += k;
    if (stream_time < PHASE_WAIT_TIME[0]) return;
    stream_time = 0.0f;
    if (AniThis_In != nullptr) AniThis_In->set_trigger("FLY");
    PHASE_BOSS = 1;
}

void Enemy_BossRaid::Update_P1(float k) {
    stream_time += k;
    stream_attack += k;
    // The end of the phase is tested before the shot, so a shot due in the same frame is dropped.
    // With a phase of 6 and a shot interval of 2, shots come at about 2 and 4, and the one at 6
    // gives way to "DOWN".
    if (stream_time >= PHASE_WAIT_TIME[1]) {
        stream_time = stream_attack = 0.0f;
        if (AniThis_In != nullptr) AniThis_In->set_trigger("DOWN");
        PHASE_BOSS = 2;
    } else if (stream_attack >= AS_AT[0]) {
        Attack_1();
        stream_attack = 0.0f;
    }
}

void Enemy_BossRaid::Update_P2(float k) {
    stream_time += k;
    stream_attack += k;
    if (stream_time >= PHASE_WAIT_TIME[2]) {
        stream_time = stream_attack = 0.0f;
        // Phase 3 has no clock of its own; only death leaves it.
        PHASE_BOSS = 3;
    } else if (stream_attack >= AS_AT[1]) {
        Attack_2();
        stream_attack = 0.0f;
    }
}

// An empty name means nothing is configured for that slot. A missing anchor falls back to the
// boss's own position, and the result can be null, so callers test it before use.
eng::Node* Enemy_BossRaid::spawn_at(const std::string& name, const NodeRef& at) {
    if (name.empty()) return nullptr;
    eng::Node* p = at.get(world());
    eng::Node* n = world().instantiate(name, p != nullptr ? p->position() : node().position());
    if (n != nullptr) n->set_rotation(node().rotation());
    return n;
}

// The shot is sent the boss's full HP, not what is left of it. The muzzle effect is spawned even
// if the shot could not be made.
void Enemy_BossRaid::shoot(int j) {
    const auto i = static_cast<std::size_t>(j);
    if (eng::Node* shot = spawn_at(Ob_Attack[i], Pos_Attack[i])) world().send(shot, "SETHP", MAX_HP);
    spawn_at(Ob_Gunfire[i], Pos_Attack[i]);
}

void Enemy_BossRaid::Move(float dt) {
    eng::Vec2 p = node().position();
    // The line is tested before the step, so the boss may stop slightly past it: with the line at
    // 5 and a step of 0.2 it goes from 5.1 to 4.9 and strikes from there.
    if (p.x <= attack_range) {
        start_routine(Attack_Wait(), "Attack_Wait");
        return;
    }
    // The battle speed factor does not hurry the walk.
    p.x -= MoveSpeed * dt * Speed_State;
    node().set_position(p);
}

// One cycle lasts three times the wind-up: with AS_AT[2] at 1, the strike lands after 1 second and
// walking resumes after 3. Move then finds the boss still at the line and starts the next cycle.
// Alive is tested again because death can fall inside the first wait.
eng::Routine Enemy_BossRaid::Attack_Wait() {
    M_State = 2;
    co_await eng::wait_seconds(AS_AT[2]);
    if (Alive) Attack();
    co_await eng::wait_seconds(2.0f * AS_AT[2]);
    M_State = 1;
}

void Enemy_BossRaid::Attack() {
    if (AniThis != nullptr) AniThis->set_trigger("ATTACK");
    spawn_at(Ob_Attack[2], Pos_Attack[2]);
}

// ---------------------------------------------------------------- damage

void Enemy_BossRaid::GetDamage_SD(int damage) {
    if (!Alive || bool_Break_Shield || node().is_destroyed()) return;
    set_active(world(), SDBAR_ACTIVE, true);
    // Excess damage does not pass to the body: a shield of 50 hit for 80 breaks and HP stays as it
    // was. A negative hit counts as 0.
    SHIELD -= static_cast<float>(damage < 0 ? 0 : damage);
    if (SHIELD <= 0.0f) Death_Shield();
}

void Enemy_BossRaid::Death_Shield() {
    if (bool_Break_Shield) return;
    // The flag also stops Visible from raising the shield later, if it breaks before that timer
    // ends.
    bool_Break_Shield = true;
    if (Boss_Collider != nullptr) Boss_Collider->set_enabled(false);
    set_active(world(), SDBAR_ACTIVE, false);
    if (Shield_Collider != nullptr) Shield_Collider->node().set_active(false);
    if (Boss_Collider != nullptr) Boss_Collider->set_enabled(true);
    spawn_fx(FX_DIE_SD);
}

void Enemy_BossRaid::GetDamage(int damage) {
    if (!Alive || node().is_destroyed()) return;
    const int d = damage < 0 ? 0 : damage;
    // The bar is shown before the hit is applied, because death hides it again; the other order
    // could leave it over a dead boss.
    set_active(world(), HPBAR_ACTIVE, true);
    Direct_Hit(d);
}

// ---------------------------------------------------------------- death

void Enemy_BossRaid::Death_This() {
    // A refused Begin_Death leaves at once, which keeps loot and the death report from being given
    // twice.
    if (!Begin_Death()) return;
    if (Boss_Collider != nullptr) Boss_Collider->set_enabled(false);
    DropItem();
    PHASE_BOSS = 4;
    Battle_Links* links = Battle_Links::instance;
    if (links != nullptr) links->Die_Monster();
    Set_Death_Boss();
    if (links != nullptr && camera_shakes()) links->Shake_Cam(2);
}

void Enemy_BossRaid::Set_Death_Boss() {
    set_active(world(), HPBAR_ACTIVE, false);
    set_active(world(), SDBAR_ACTIVE, false);
    if (AniThis_In != nullptr) AniThis_In->set_trigger("DEATH");
    if (AniThis != nullptr) AniThis->set_trigger("DEATH");
    set_active(world(), OB_ACTIVE, false);
    set_active(world(), OB_DEATH, true);
    set_active(world(), OB_ALIEN, false);
    spawn_fx(FX_DIE);
}

void Enemy_BossRaid::DropItem() {
    if (!Bool_Drop_Material) return;
    const DataBaseScript* book = DataBaseScript::instance;
    ItemManager* items = ItemManager::instance;
    if (items == nullptr) return;
    const eng::Vec2 pos = node().position();
    // Whole percents become fractions here: 25 gives 0.25.
    Persent_Item_Drop_Stone_New = static_cast<float>(Mat_Persent) * 0.01f;
    Persent_Item_Drop_Weapon_New = static_cast<float>(Weapon_Persent) * 0.01f;
    auto roll = [&](float p) {
        // A missing rule book or a failed roll counts as no drop.
        return book != nullptr && rule_safe::call([&] { return book->Get_Check_Drop_On(p); }, false, "drop roll");
    };
    if (roll(Persent_Item_Drop_Stone_New)) items->Make_Drop_Item_Material(Mat_Index, 1, pos, false);
    if (roll(Persent_Item_Drop_Weapon_New) && !items->Item_Weapon_Hunting.empty()) {
        if (eng::Node* w = world().instantiate(items->Item_Weapon_Hunting, pos)) {
            w->set_rotation(node().rotation());
            world().send(w, "Set_Material", Weapon_Index);
        }
    }
    // This drop needs no roll; its count comes straight from the drop data.
    items->Make_Drop_Item_Material(kAlienMaterial, Alien_Num, pos, false);
    const Event_Main* events = Event_Main::instance;
    if (events == nullptr || !events->ON_Event_Drop_Event_Material) return;
    for (int i = 0; i < kEventMaterialRolls; ++i) {
        if (events->Check_Drop_Mat_Item(LV))
            items->Make_Drop_Item_Material(events->Drop_Event_Material_Index, 1, pos, false);
    }
}
