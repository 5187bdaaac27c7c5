/*
 * Arms a mercenary from the save data and the weapon table, then fires for it on a timer. Set-up
 * runs from the skin to the gun, its numbers, its templates and its special option, and can be
 * repeated by message. Each update advances the attack clock; a due shot takes a round and starts
 * a short routine, which rolls the chances and spawns flash and bullets. An empty magazine starts
 * a reload, which the same update counts down.
 */
#include "combat/Parts_Friends.hpp"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "combat/ObManager.hpp"
#include "combat/SetSkin_HR.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "engine/animator.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/saturate.hpp"
#include "engine/world.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "rules/RuleSafe.hpp"

Parts_Friends::Parts_Friends(Ally_Env env) : env_(std::move(env)) {
    // A message that carries no bool leaves the switch as it was.
    on_message("Active_This", [this](const eng::MsgArg& a) {
        if (const bool* b = std::get_if<bool>(&a)) Active_Friends = *b;
    });
    on_message("Death_Player", [this](const eng::MsgArg&) { animator_trigger("death"); });
    on_message("SetPlayerSkinData", [this](const eng::MsgArg&) { SetPlayerSkinData(); });
    on_message("SetPlayer_Gun", [this](const eng::MsgArg&) { SetPlayer_Gun(); });
}

// The environment has to be filled before start, which already reads the save data through it.
void Parts_Friends::awake() { env_.fill_from_game(world()); }

void Parts_Friends::start() { SetPlayerSkinData(); }

// The mercenary's number indexes three-entry save arrays; a scene setting
// outside them arms nothing.
bool Parts_Friends::valid_number() const {
    if (Friend_Numb >= 0 && Friend_Numb < 3) return true;
    eng::log_error("mercenary: number " + std::to_string(Friend_Numb) + " is not a mercenary slot");
    return false;
}

static SetSkin_HR* looks_of(const eng::World& w, const NodeRef& ref) {
    eng::Node* n = ref.get(w);
    return n != nullptr ? n->get<SetSkin_HR>() : nullptr;
}

void Parts_Friends::SetPlayerSkinData() {
    const GameData* gd = env_.gd();
    if (gd == nullptr || !valid_number()) return;
    // Stored before SetPlayer_Gun runs, because the gun's magazine, reload and speed bonuses are
    // looked up by this skin.
    PLAYER_SKIN = gd->Friend_Equiped[static_cast<std::size_t>(Friend_Numb)];
    if (SetSkin_HR* hr = looks_of(world(), Player_HR)) hr->SetSkin(PLAYER_SKIN);
    SetPlayer_Gun();
}

void Parts_Friends::SetPlayer_Gun() {
    const GameData* gd = env_.gd();
    if (gd == nullptr || !valid_number()) return;
    const auto n = static_cast<std::size_t>(Friend_Numb);
    GUN_NUMBER = gd->Weapon_Friend_Equiped[n];
    GUN_LV = gd->Weapon_Friend_Equiped_Plus[n];
    // Must come before the template names are picked below: it sets the four look indexes they
    // use.
    Get_Gun_Data();
    if (SetSkin_HR* hr = looks_of(world(), Player_HR)) {
        hr->SetGun(GUN_NUMBER);
        if (Friend_Numb == 1) hr->SetDepth_Setting(-10);
        if (Friend_Numb == 0) hr->SetDepth_Setting(10);
    }
    if (const ObManager* ob = ObManager::instance) {
        Bim_Ob = ObManager::pick_or_last(ob->OB_Bullet, BULLET_INDEX, "mercenary bullet");
        EF_Slash = ObManager::pick_or_last(ob->OB_Gunfire, GUNFIRE_INDEX, "mercenary flash");
        EF_Slash_Head = ObManager::pick_or_last(ob->OB_Gunfire, GUNFIRE_HEAD_INDEX, "mercenary flash");
        Bim_Empty_Ob = ObManager::pick_or_last(ob->OB_Bullet_Empty, BULLET_EMPTY_INDEX, "mercenary casing");
    }
    Set_Sp(gd->Weapon_Friend_Equiped_Sp[n]);
}

void Parts_Friends::Get_Gun_Data() {
    RELOAD_TIME_Stream = 0.0f;
    const RefWeapons* w = env_.tables != nullptr ? env_.tables->refWeapons.try_get(GUN_NUMBER) : nullptr;
    DataBaseScript* db = env_.book;
    if (w == nullptr || db == nullptr) {
        // Without its row the gun cannot be loaded: an empty magazine, no made-up numbers.
        eng::log_error("mercenary: no weapon row for weapon " + std::to_string(GUN_NUMBER));
        // A maximum of 0 keeps the gun silent: every reload refills it to 0, so no shot is ever
        // due.
        BULLET_MAX = 0;
        BULLET_NOW = 0;
        return;
    }
    using rule_safe::call;
    // Both bonuses are percentages of the base damage and are added, not compounded. Base 200 with
    // ability 15 and accessory 10 gives 200 + 30 + 20 = 250. Each rule call passes 0 as its
    // fallback, so a bonus that falls back adds nothing.
    const std::int64_t base = call([&] { return db->GetDamage_Weapons(GUN_NUMBER, GUN_LV); }, 0, "mercenary damage");
    const double ability = call([&] { return db->GetData_Ability_F_Damage_pupple_Now(); }, 0.0f, "mercenary ability");
    const std::int64_t manual =
        call([&] { return db->Get_Data_Manual_Damage_Per_Friend(); }, 0, "mercenary accessory damage");
    // In 64 bits and saturated: a high level and large bonuses never wrap.
    DAMAGE = eng::sat_int(
        eng::sat_add64(eng::sat_add64(base, eng::trunc_to_int(ability * static_cast<double>(base) / 100.0)),
                       eng::sat_mul64(base, manual) / 100));
    CRI_PERSENT = w->W_HEAD_PERSENT;
    // This is the extra on top of normal damage: a table value of 100 becomes 150, and a critical
    // then deals 250 percent.
    CRI_DAMAGE = eng::sat_int(static_cast<std::int64_t>(w->W_HEAD_DAMAGE) + 50);
    PASS_NUM = w->W_PASS_PERSENT;
    DOUBLESHOT_PERSENT = w->W_DOUBLE_PERSENT;
    ADDED_BULLET = call([&] { return db->GetData_Skin_Added_Bullet(PLAYER_SKIN); }, 0, "mercenary skin bullets");
    const std::int64_t bullets =
        static_cast<std::int64_t>(w->W_BULLET) +
        call([&] { return db->GetData_Ability_F_Bullet_pupple_Now(); }, 0, "mercenary ability bullets") +
        call([&] { return db->Get_Data_Manual_Added_Bullet_Friend(); }, 0, "mercenary accessory bullets") +
        ADDED_BULLET;
    // Negative bonuses can shrink the magazine to 0 but not below.
    BULLET_MAX = std::max(0, eng::sat_int(bullets));
    BULLET_NOW = BULLET_MAX;
    const int skin_reload = call([&] { return db->GetData_Skin_Reload_Time(PLAYER_SKIN); }, 0, "mercenary skin reload");
    // The skin value is a percentage of the table's time: 3 s with 20 saves 0.6 s and leaves 2.4
    // s. At 100 the time is 0 and a reload ends in the update that starts it.
    REDUCE_RELOADTIME = w->W_RELOADTIME * static_cast<float>(skin_reload) * 0.01f;
    RELOAD_TIME = w->W_RELOADTIME - REDUCE_RELOADTIME;
    ATTACK_SPEED = w->W_AT_SPEED;
    const int skin_speed = call([&] { return db->GetData_Skin_Attack_Speed(PLAYER_SKIN); }, 0, "mercenary skin speed");
    // A factor on the attack clock, not on the interval: a skin value of 20 gives 1.2, so an
    // interval of 0.24 s passes in 0.2 s.
    ATTACK_SPEED_ADDED = 1.0f + static_cast<float>(skin_speed) * 0.01f;
    BULLET_INDEX = w->W_BULLET_INDEX;
    GUNFIRE_INDEX = w->W_GUNFIRE_INDEX;
    GUNFIRE_HEAD_INDEX = w->W_GUNFIRE_INDEX;
    BULLET_EMPTY_INDEX = w->W_BULLET_EMPTY_INDEX;
    // Shifts only the bullets sideways; the muzzle flash stays at the slash point.
    Bullet_Pos_x = {w->W_BULLET_X_POS, 0.0f};
}

// The weapon's special option without the hero's chance bonus.
void Parts_Friends::Set_Sp(int spnumb_) {
    // Cleared first, so a new weapon without an option does not keep the previous weapon's.
    SP_INDEX = 0;
    SP_PERSENT = 0;
    if (spnumb_ == 0 || env_.book == nullptr) return;
    const std::vector<int> v = rule_safe::call([&] { return env_.book->Get_IntArray_ValueData_Sp(spnumb_); },
                                               std::vector<int>{}, "mercenary special option");
    if (v.size() < 2) return;
    SP_INDEX = v[0];
    SP_PERSENT = v[1];
}

void Parts_Friends::update() {
    if (!Active_Friends) return;
    const float dt = world().clock().dt();
    ATTACK_SPEED_Stream += dt * ATTACK_SPEED_ADDED;
    if (ATTACK_SPEED <= ATTACK_SPEED_Stream) {
        Attack_Fire();
        // Time beyond the interval is dropped, not carried over, so one update fires at most one
        // shot even after a long frame.
        ATTACK_SPEED_Stream = 0.0f;
    }
    if (RELOADING) {
        if (RELOAD_TIME_Stream < RELOAD_TIME) RELOAD_TIME_Stream += dt;
        // Tested again after the time is added, so the magazine is full in the same update in
        // which the wait runs out.
        if (!(RELOAD_TIME_Stream < RELOAD_TIME)) {
            RELOADING = false;
            BULLET_NOW = BULLET_MAX;
        }
    }
}

void Parts_Friends::Attack_Fire() {
    if (BULLET_NOW > 0) {
        // The round is paid here, before the delayed shot appears. Taking the last round does not
        // start the reload; the next due attack, finding the magazine empty, does.
        BULLET_NOW -= 1;
        attack_shot();
    } else if (!RELOADING) {
        toreload();
    }
}

void Parts_Friends::toreload() {
    RELOADING = true;
    RELOAD_TIME_Stream = 0.0f;
}

void Parts_Friends::animator_trigger(const char* trigger) {
    eng::Node* n = Ani_Player.get(world());
    if (eng::Animator* a = n != nullptr ? n->get<eng::Animator>() : nullptr) a->set_trigger(trigger);
}

void Parts_Friends::attack_shot() {
    animator_trigger("attack");
    start_routine(WaitSlash(), "WaitSlash");
}

eng::Routine Parts_Friends::WaitSlash() {
    // Damage, chances and position are read after this wait, so a gun changed in between fires
    // with its new numbers.
    co_await eng::wait_seconds(0.01f);
    toslash();
}

eng::Vec2 Parts_Friends::slash_point() const {
    // Without a muzzle node the shot leaves from the mercenary's own position.
    eng::Node* n = Pos_Slash.get(world());
    return n != nullptr ? n->position() : node().position();
}

float Parts_Friends::slash_rotation() const {
    eng::Node* n = Pos_Slash.get(world());
    return n != nullptr ? n->rotation() : node().rotation();
}

eng::Node* Parts_Friends::spawn(const std::string& name, eng::Vec2 pos) {
    // An empty name is how the template lists say "none", so nothing is created for it.
    if (name.empty()) return nullptr;
    eng::Node* n = world().instantiate(name, pos);
    if (n != nullptr) n->set_rotation(slash_rotation());
    return n;
}

eng::Node* Parts_Friends::shoot(eng::Vec2 at, const Damage_Packet& packet, bool critical) {
    eng::Node* bullet = spawn(Bim_Ob, at);
    if (bullet == nullptr) return nullptr;
    // A template without an IAttack component still appears, but carries no damage packet.
    if (IAttack* a = bullet->get<IAttack>()) a->SET_DAMAGE(packet);
    if (critical) bullet->set_local_scale({1.25f, 1.25f});
    return bullet;
}

void Parts_Friends::toslash() {
    eng::Random& rnd = world().random();
    Rand_numb_Cri = rnd.range(0, 100);
    Rand_numb_Double = rnd.range(0, 100);
    if (CRI_PERSENT >= Rand_numb_Cri) {
        // Multiplied in 64 bits before dividing, then saturated: damage 200 with 150 extra gives
        // 200 + 300 = 500.
        Send_Damage =
            eng::sat_int(static_cast<std::int64_t>(DAMAGE) + static_cast<std::int64_t>(DAMAGE) * CRI_DAMAGE / 100);
        Critical_Bool = 1;
    } else {
        Send_Damage = DAMAGE;
        Critical_Bool = 0;
    }
    // One packet serves both bullets, so a second bullet repeats the first one's damage and
    // critical result.
    const Damage_Packet packet{Send_Damage, PASS_NUM, Critical_Bool};
    const bool critical = Critical_Bool == 1;
    const eng::Vec2 at = slash_point();
    // The first flash and bullet share this scatter, so they stay lined up apart from the bullet's
    // own offset.
    const eng::Vec2 o{rnd.range(-0.2f, 0.2f), rnd.range(-0.4f, 0.4f)};
    spawn(critical ? EF_Slash_Head : EF_Slash, at + o);
    shoot(at + o + Bullet_Pos_x, packet, critical);
    // The second bullet costs no round, since Attack_Fire has taken just one for the whole shot.
    if (DOUBLESHOT_PERSENT >= Rand_numb_Double) {
        const eng::Vec2 o2{rnd.range(-0.2f, 0.2f), rnd.range(-0.2f, 0.2f)};
        spawn(critical ? EF_Slash_Head : EF_Slash, at + (critical ? o : o2));
        shoot(at + o2 + Bullet_Pos_x, packet, critical);
        // Rolled 1..100 against a chance out of 10,000, as it always was: any
        // chance of 100 or more fires with every second bullet.
        if (SP_INDEX != 0) {
            SP_RANDNUMB = rnd.range(1, 101);
            if (SP_PERSENT >= SP_RANDNUMB) {
                if (const ObManager* ob = ObManager::instance) {
                    // Uses pick, not pick_or_last: an option number outside the list spawns
                    // nothing instead of another option's bullet. No damage packet is handed over
                    // here.
                    spawn(ObManager::pick(ob->OB_Bullet_Sp, SP_INDEX), at + Bullet_Pos_x);
                }
            }
        }
    }
    // Counted once per shot, so a second or special bullet adds neither proficiency nor to
    // shots_fired_.
    Count_Attack();
    ++shots_fired_;
}

void Parts_Friends::Count_Attack() {
    if (env_.eq == nullptr) return;
    rule_safe::run([&] { env_.eq->toGetExp_Pro(1, GUN_NUMBER, 1); }, "mercenary proficiency");
}
