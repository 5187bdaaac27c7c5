// Life cycle, gun load and skill set-up of the hero.

#include "combat/Player_Hero_Lobby.hpp"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>

#include "combat/GameScript_GSM.hpp"
#include "combat/Hero_Damage.hpp"
#include "combat/ObManager.hpp"
#include "data/DataManager.hpp"
#include "data/DataStreamManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "data/PrefKeys.hpp"
#include "engine/camera.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/saturate.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "rules/RuleSafe.hpp"
#include "ui/ui_space.hpp"

eng::Instance<Player_Hero_Lobby> Player_Hero_Lobby::instance;

// Each skill keeps its charge under its own stored key.
static_assert(Player_Hero_Lobby::kSkills == pref_keys::kSkillCtCount);

Player_Hero_Lobby::Player_Hero_Lobby(Hero_Env env, Hero_Hooks hooks) : env_(std::move(env)), hooks_(std::move(hooks)) {
    on_message("Active_This", [this](const eng::MsgArg& a) {
        // This only flips the flag that update() checks before running the fire clocks.
        if (const bool* b = std::get_if<bool>(&a)) Active_Player = *b;
    });
    on_message("Death_Player", [this](const eng::MsgArg&) { animator_trigger("death"); });
    on_message("SetPlayerSkinData", [this](const eng::MsgArg&) { SetPlayerSkinData(); });
    on_message("SetPlayer_Gun", [this](const eng::MsgArg&) { SetPlayer_Gun(); });
    // Scene bindings: the HUD's buttons and the touch field.
    on_message("toskill_ult", &Player_Hero_Lobby::toskill_ult);
    on_message("toclick_attack", &Player_Hero_Lobby::toclick_attack);
    on_message("toclick_attack_on", &Player_Hero_Lobby::toclick_attack_on);
    on_message("toclick_attack_off", &Player_Hero_Lobby::toclick_attack_off);
    on_message("toreload", &Player_Hero_Lobby::toreload);
    on_message("toreload_reducetime", &Player_Hero_Lobby::toreload_reducetime);
}

// Only empty members are filled, so whatever was handed to the constructor takes precedence over
// the running game.
void Player_Hero_Lobby::fill_env_from_game() {
    if (!env_.record) {
        // The keeper is looked up at each call instead of storing a pointer to its record; without
        // a keeper the record is null, which callers check for.
        env_.record = [] {
            DataManager* keeper = DataManager::Instance();
            return keeper != nullptr ? &keeper->gameData : nullptr;
        };
    }
    if (env_.book == nullptr) env_.book = DataBaseScript::instance;
    if (env_.eq == nullptr) env_.eq = DataBaseScript_Eq::instance;
    if (env_.tables == nullptr) env_.tables = DataTableManager::Instance;
    if (env_.prefs == nullptr) env_.prefs = world().services().get<plat::PrefStore>();
    if (!env_.auto_skill_buff) {
        eng::World* w = &world();
        // Captures the world and not the hero, and looks the timer manager up at each call. A
        // missing manager counts as no buff.
        env_.auto_skill_buff = [w] {
            const DataStreamManager* stream = w->services().get<DataStreamManager>();
            return stream != nullptr && stream->BuffBool[1];
        };
    }
}

GameData* Player_Hero_Lobby::record() const { return env_.record ? env_.record() : nullptr; }

int Player_Hero_Lobby::pref_int(std::string_view key) const {
    // Without a preference store each setting reads as 0. For the fire code that means no
    // automatic fire, which needs a 1, while casings still appear, since they need a 0.
    return env_.prefs != nullptr ? env_.prefs->get_int(key) : 0;
}

void Player_Hero_Lobby::awake() { fill_env_from_game(); }

void Player_Hero_Lobby::start() {
    registration_.enter(world(), this);
    // The stored charges go into ULT_Stream before the set-up below. Ult_Setting_Start leaves that
    // array alone, so the set-up does not wipe what is loaded here. A missing store or key gives a
    // charge of 0.
    for (int i = 0; i < kSkills; ++i) {
        const auto key = pref_keys::skill_ct(i);
        ULT_Stream[static_cast<std::size_t>(i)] = env_.prefs != nullptr && key ? env_.prefs->get_float(*key) : 0.0f;
    }
    SetPlayerSkinData();
    SetPlayerData();
    SetUI_Ult_btn();
    start_routine(Wait_Active_Reload(), "Wait_Active_Reload");
    link_wallet_controller();
}

void Player_Hero_Lobby::on_destroy() {
    // The hooks hold lambdas that capture this hero, so they are emptied first; a later call from
    // the wallet controller would otherwise reach a destroyed object.
    wallet_handles_.reset();
    registration_.leave();
}

// The wallet controller saves the skill charges, asks whether unlimited
// ammunition runs and re-arms the hero through its hooks; they are filled
// while this hero lives and emptied when it goes.
void Player_Hero_Lobby::link_wallet_controller() {
    GameScript_GSM* gsm = GameScript_GSM::instance;
    // start() makes this link, so the wallet controller has to exist by then; without it no hook
    // is filled.
    if (gsm == nullptr) return;
    GSM_Hooks& h = gsm->hooks();
    wallet_handles_ += h.hero_skill_charges.fill([this] { return ULT_Stream; });
    wallet_handles_ += h.hero_unlimited_ammo.fill([this] { return POWERUP_MODE[2]; });
    wallet_handles_ += h.hero_set_gun.fill([this] { SetPlayer_Gun(); });
    wallet_handles_ += h.hero_set_player_data.fill([this] { SetPlayerData(); });
}

// Places the bar 1 s after the start and again 2 s later, so a change of the hero's place or the
// camera in between is picked up.
eng::Routine Player_Hero_Lobby::Wait_Active_Reload() {
    co_await eng::wait_seconds(1.0f);
    SetPos_Reload_UI();
    co_await eng::wait_seconds(2.0f);
    SetPos_Reload_UI();
}

void Player_Hero_Lobby::SetPos_Reload_UI() {
    eng::Node* bar = UI_RELOAD.get(world());
    if (bar == nullptr) return;
    // A hero at (2, 1) puts the bar at (2.25, 2) in world units. The hook converts that point if
    // it is set, otherwise the main camera does; with neither, the world position is used as it
    // is.
    const eng::Vec2 at = node().position() + eng::Vec2{kReloadBarAhead, kReloadBarAbove};
    eng::Vec2 ui_pos;
    if (hooks_.world_to_ui) {
        ui_pos = hooks_.world_to_ui(at);
    } else if (eng::Camera* cam = eng::Camera::main(world())) {
        ui_pos = ui::screen_to_ui(cam->world_to_screen(at));
    } else {
        ui_pos = at;
    }
    bar->set_position(ui_pos);
}

void Player_Hero_Lobby::SetPlayerSkinData() {
    const GameData* gd = record();
    // Without a record the skin falls back to 0. The gun is loaded again after the look has been
    // set.
    PLAYER_SKIN = gd != nullptr ? gd->Skin_Equiped : 0;
    if (hooks_.set_skin) hooks_.set_skin(PLAYER_SKIN);
    SetPlayer_Gun();
}

// Re-arms the hero: health returns to 100, running skills end and the gun is loaded anew with a
// full magazine. HP_MAX is copied from HP, so HP has to be set before it.
void Player_Hero_Lobby::SetPlayerData() {
    HP = 100;
    Ult_Setting_Start();
    HP_MAX = HP;
    SetPlayer_Gun();
    SetBar();
    if (hooks_.drone_set) hooks_.drone_set();
}

// Ends running skills and clears their ready marks, then reads the skill numbers again. The
// collected charges in ULT_Stream stay.
void Player_Hero_Lobby::Ult_Setting_Start() {
    POWERUP_TIME_Stream.fill(0.0f);
    POWERUP_MODE.fill(false);
    Ult_On.fill(false);
    Ult_Setting();
}

// The first value of a skill's data is the charge it needs, the second its running time. A charge
// of 120.9 becomes 120. Failed or short data gives 0 for whatever is missing, while a missing rule
// book leaves the earlier numbers in place.
void Player_Hero_Lobby::Ult_Setting() {
    if (env_.book == nullptr) return;
    for (int i = 0; i < kSkills; ++i) {
        const std::vector<float> r = rule_safe::call([&] { return env_.book->GetData_Skill_Data_With_Upgrade(i); },
                                                     std::vector<float>{}, "hero: skill data");
        const auto k = static_cast<std::size_t>(i);
        // Cut to a whole number within the int range (a huge skill level must not overflow).
        ULT_MAX[k] = r.size() > 0 ? static_cast<float>(eng::trunc_to_int(r[0])) : 0.0f;
        POWERUP_TIME[k] = r.size() > 1 ? r[1] : 0.0f;
    }
}

void Player_Hero_Lobby::SetPlayer_Gun() {
    const GameData* gd = record();
    if (gd == nullptr) {
        // Only the loaded flag changes here; the numbers and templates of the previous load stay.
        gun_loaded_ = false;
        return;
    }
    GUN_NUMBER = gd->Weapon_Equiped[0];
    GUN_LV = gd->Weapon_Equiped_Plus[0];
    // Has to run before the template picks below, because it writes the look indices they use.
    // Picking first would give the new weapon the bullets and flashes of the one before.
    Get_Gun_Data();
    if (hooks_.set_gun_look) hooks_.set_gun_look(GUN_NUMBER);
    if (hooks_.set_depth) hooks_.set_depth(0);
    const ObManager* ob = ObManager::instance;
    // Stands in for the lists when there is no ObManager, so the picks work on an empty list and
    // not through a null pointer.
    static const std::vector<std::string> none;
    Bim_Ob = ObManager::pick(ob != nullptr ? ob->OB_Bullet : none, BULLET_INDEX);
    EF_Slash = ObManager::pick(ob != nullptr ? ob->OB_Gunfire : none, GUNFIRE_INDEX);
    EF_Slash_Head = ObManager::pick(ob != nullptr ? ob->OB_Gunfire : none, GUNFIRE_HEAD_INDEX);
    Bim_Empty_Ob = ObManager::pick(ob != nullptr ? ob->OB_Bullet_Empty : none, BULLET_EMPTY_INDEX);
    // Warns only when the lists exist; a scene without an ObManager stays quiet.
    if (ob != nullptr && Bim_Ob.empty()) {
        eng::log_warn("hero: weapon " + std::to_string(GUN_NUMBER) + " names no bullet template (look " +
                      std::to_string(BULLET_INDEX) + ")");
    }
    Set_Sp(gd->Weapon_Equiped_Sp[0]);
    // At 0 the shot leaves this value out altogether: toslash passes it on only when it is above
    // 0.
    DIVIVE_DAM = env_.book != nullptr ? rule_safe::call([&] { return env_.book->Get_Total_Divival_Damage_Now(); }, 0,
                                                        "hero: divide damage")
                                      : 0;
}

// Turns the weapon's table row and the rule book's bonuses into the numbers the shot and the
// clocks use. A bonus that cannot be read falls back to 0, so the weapon then works with its plain
// row values.
void Player_Hero_Lobby::Get_Gun_Data() {
    RELOAD_TIME_Stream = 0.0f;
    const RefWeapons* w = env_.tables != nullptr ? env_.tables->refWeapons.try_get(GUN_NUMBER) : nullptr;
    DataBaseScript* db = env_.book;
    if (w == nullptr || db == nullptr) {
        // Without its row the gun cannot be loaded: the hero holds an empty
        // magazine rather than firing with made-up numbers.
        eng::log_error("hero: no weapon row for weapon " + std::to_string(GUN_NUMBER));
        gun_loaded_ = false;
        BULLET_MAX = 0;
        BULLET_NOW = 0;
        return;
    }
    gun_loaded_ = true;
    DAMAGE = combat_rules::hero_damage(*db, "hero: damage");
    // This sum and the similar ones below are taken in 64 bits and then limited to the int range.
    // A bonus of 2,147,483,600 plus a row value of 100 ends at 2,147,483,647 and does not wrap to
    // a negative number.
    CRI_PERSENT = eng::sat_int(static_cast<std::int64_t>(rule_safe::call(
                                   [&] { return db->Get_Total_Added_Cri_Persent(); }, 0, "hero: critical chance")) +
                               w->W_HEAD_PERSENT);
    CRI_DAMAGE = eng::sat_int(static_cast<std::int64_t>(rule_safe::call(
                                  [&] { return db->Get_Total_Added_Cri_Damage(); }, 0, "hero: critical damage")) +
                              w->W_HEAD_DAMAGE);
    PASS_NUM = eng::sat_int(static_cast<std::int64_t>(rule_safe::call(
                                [&] { return db->Get_Total_Added_Pass_Persent(); }, 0, "hero: pierce")) +
                            w->W_PASS_PERSENT);
    DOUBLESHOT_PERSENT =
        eng::sat_int(static_cast<std::int64_t>(rule_safe::call([&] { return db->Get_Total_Added_Double_Persent(); }, 0,
                                                               "hero: double shot")) +
                     w->W_DOUBLE_PERSENT);
    ADDED_BULLET = rule_safe::call([&] { return db->Get_Total_Bullet_Added(); }, 0, "hero: added bullets");
    // A row value of 30 with 12 added bullets gives 42. A negative total becomes 0, an empty
    // magazine, since Use_Bullet only spends counts above 0.
    BULLET_MAX = std::max(0, eng::sat_int(static_cast<std::int64_t>(w->W_BULLET) + ADDED_BULLET));
    BULLET_NOW = BULLET_MAX;
    const int reload_bonus =
        rule_safe::call([&] { return db->Get_Total_Added_Reload_Speed(); }, 0, "hero: reload speed");
    // A reload time of 2.0 s with a bonus of 25 is cut by 0.5 s to 1.5 s. A negative bonus is
    // dropped, so it never lengthens the reload. A bonus of 120 would give -0.4 s, which the floor
    // below raises to 0.05 s.
    REDUCE_RELOADTIME = w->W_RELOADTIME * static_cast<float>(reload_bonus) / 100.0f;
    if (REDUCE_RELOADTIME < 0.0f) REDUCE_RELOADTIME = 0.0f;
    RELOAD_TIME = w->W_RELOADTIME - REDUCE_RELOADTIME;
    if (RELOAD_TIME < 0.05f) RELOAD_TIME = 0.05f;
    ATTACK_SPEED = w->W_AT_SPEED;
    const int speed_bonus =
        rule_safe::call([&] { return db->Get_Total_Added_Attack_Speed(); }, 0, "hero: attack speed");
    // ATTACK_SPEED is the interval between shots, and this factor speeds up the clock measured
    // against it. An interval of 0.5 s with a bonus of 25 gives 1.25 and a shot about every 0.4 s.
    ATTACK_SPEED_ADDED = 1.0f + static_cast<float>(speed_bonus) / 100.0f;
    // Factor on the hold clock while the touch ability is not bought: a value of 80 gives 0.8, so
    // a 0.5 s interval takes 0.625 s of holding. At 0 the hold clock stands still.
    Touching_Speed = static_cast<float>(rule_safe::call([&] { return db->GetData_Ability_TouchingSpeed_Now(); }, 0,
                                                        "hero: touch speed")) /
                     100.0f;
    const GameData* gd = record();
    // Selects the hold clock in AutoAttack: a fixed tenth of a second once this ability has a
    // level, the weapon's own interval before that.
    TouchAttack_Buyed = gd != nullptr && gd->Ability_Lv[6] > 0;
    BULLET_INDEX = w->W_BULLET_INDEX;
    GUNFIRE_INDEX = w->W_GUNFIRE_INDEX;
    // Both flashes use the same row value and the same list, so EF_Slash_Head and EF_Slash end up
    // as the same template. A critical differs by the extra EF_Slash_Head_Shot.
    GUNFIRE_HEAD_INDEX = w->W_GUNFIRE_INDEX;
    BULLET_EMPTY_INDEX = w->W_BULLET_EMPTY_INDEX;
    Bullet_Pos_x = {w->W_BULLET_X_POS, 0.0f};
}

void Player_Hero_Lobby::Set_Sp(int spnumb_) {
    // Cleared before any check, so each early return leaves the gun without a special bullet;
    // Shot_Sp stops at once on index 0.
    SP_INDEX = 0;
    SP_PERSENT = 0;
    if (spnumb_ < 1 || env_.book == nullptr) return;
    const std::vector<int> v = rule_safe::call([&] { return env_.book->Get_IntArray_ValueData_Sp(spnumb_); },
                                               std::vector<int>{}, "hero: special option");
    if (v.size() < 2) return;
    const int up =
        rule_safe::call([&] { return env_.book->Get_Total_Added_Bullet_Sp_Per_Up(); }, 0, "hero: special chance");
    SP_INDEX = v[0];
    // The upgrade scales the base chance and is not added to it: 500 with an upgrade of 20 gives
    // 600 out of 10,000, or 6%.
    const float chance = static_cast<float>(v[1]) * (1.0f + static_cast<float>(up) / 100.0f);
    SP_PERSENT = std::max(0, eng::trunc_to_int(chance));
}

float Player_Hero_Lobby::skill_time_left(int i) const {
    return i >= 0 && i < kSkills ? POWERUP_TIME_Stream[static_cast<std::size_t>(i)] : 0.0f;
}

bool Player_Hero_Lobby::skill_ready_shown(int i) const {
    return i >= 0 && i < kSkills && Ult_On[static_cast<std::size_t>(i)];
}
