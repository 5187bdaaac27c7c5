// The lobby's idle battle: the next target zombie, kills, experience and
// level-ups with their rewards, tickets, camera, map, guns and the wallet
// labels; the developer grants.

#include <algorithm>
#include <string>

#include "combat/GameScript_GSM.hpp"
#include "combat/Parts_Friends.hpp"
#include "combat/TrackingManager.hpp"
#include "data/DataStreamManager.hpp"
#include "data/GameData.hpp"
#include "engine/log.hpp"
#include "engine/saturate.hpp"
#include "engine/world.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "rules/LV_Manager.hpp"
#include "rules/NumberFormat.hpp"
#include "rules/RuleSafe.hpp"
#include "ui/label.hpp"
#include "ui/tween.hpp"

namespace {

using eng::sat_add;

// Rewards by the level the player leaves, each brought by supply drone.
constexpr GSM_Level_Reward kLevelRewards[] = {
    {3, 2, 0, 0},   {4, 3, 0, 0},   {5, 4, 0, 0},   {6, 5, 0, 0},   {7, 6, 0, 0},    {8, 7, 0, 0},    {9, 0, 25, 5},
    {10, 10, 0, 0}, {12, 11, 0, 0}, {14, 0, 26, 3}, {17, 0, 26, 4}, {19, 16, 0, 0},  {21, 0, 26, 5},  {24, 21, 0, 0},
    {26, 0, 27, 3}, {29, 26, 0, 0}, {31, 0, 27, 4}, {34, 27, 0, 0}, {36, 0, 27, 5},  {39, 31, 0, 0},  {41, 0, 28, 3},
    {44, 37, 0, 0}, {46, 0, 28, 4}, {49, 46, 0, 0}, {51, 0, 28, 5}, {59, 0, 29, 10}, {69, 0, 29, 20},
};

}  // namespace

std::span<const GSM_Level_Reward> GameScript_GSM::Level_Rewards() { return kLevelRewards; }

void GameScript_GSM::on_disable() {
    // Ending with the node, a waiting spawn is gone; the next call starts anew.
    spawn_pending_ = false;
    // The lobby goes (a scene change, the game closing): this runs before the
    // objects made after the controller go, so what still flies is credited
    // now and kept by one save.
    if (leaving_lobby_.size() == 0) {
        save_if_requested();  // a grant of this frame, before its end
        return;
    }
    Leave_Lobby_And_Save();
}

void GameScript_GSM::Leave_Lobby_And_Save() {
    leaving_lobby_.notify();  // each credits once, however often it is told
    PlayerData_Save(false);
}

eng::Node* GameScript_GSM::current_monster() const { return monster_.get(world()); }

void GameScript_GSM::Make_Monster() {
    if (spawn_pending_) return;
    spawn_pending_ = true;
    start_routine(Wait_Make_Enemy(), "Wait_Make_Enemy");
    if (!is_routine_running("Wait_Make_Enemy")) spawn_pending_ = false;
}

eng::Routine GameScript_GSM::Wait_Make_Enemy() {
    const bool unlimited = hook(&GSM_Hooks::hero_unlimited_ammo)();
    WaitTime_NextMonster = unlimited ? WaitTime_NextMonster_2 : WaitTime_NextMonster_1;
    co_await eng::wait_seconds(WaitTime_NextMonster);
    spawn_pending_ = false;

    GameData* gd = record();
    if (gd == nullptr) co_return;
    int numb = gd->Selected_Zombie_Attract;
    if (!spawnable_lure(numb)) {
        // A lure whose zombie has no template would leave the field empty
        // for good: the battle goes on with a lure that has one.
        const int fallback = fallback_lure();
        eng::log_error("lobby: no target-zombie template for lure " + std::to_string(numb) +
                       (fallback >= 0 ? ", lure " + std::to_string(fallback) + " comes instead" : ""));
        if (fallback < 0) co_return;
        numb = fallback;
    }
    MonsterNumb = numb;
    Monster_Lv = gd->Zombie_Attract_Lv[static_cast<std::size_t>(numb)];

    // One target at a time: a zombie still on the field gives way to the new one.
    if (eng::Node* old = monster_.get(world())) old->destroy();
    eng::Node* pos = Enemy_Pos.get(world());
    eng::Node* z =
        world().instantiate(EnemyOb[static_cast<std::size_t>(numb)], pos != nullptr ? pos->position() : eng::Vec2{});
    if (z == nullptr) co_return;
    z->set_rotation(node().rotation());
    monster_ = z;
    world().send(z, "SET_NUMB", MonsterNumb);
    world().send(z, "SET_LV", Monster_Lv);
    target_changed_.notify();
}

bool GameScript_GSM::spawnable_lure(int numb) const {
    const GameData* gd = record();
    return gd != nullptr && numb >= 0 && numb < static_cast<int>(gd->Zombie_Attract_Lv.size()) &&
           numb < static_cast<int>(EnemyOb.size()) && !EnemyOb[static_cast<std::size_t>(numb)].empty();
}

// Lure 0, the new game's, else the first lure with a template; -1 for none.
int GameScript_GSM::fallback_lure() const {
    for (int numb = 0; numb < static_cast<int>(EnemyOb.size()); ++numb) {
        if (spawnable_lure(numb)) return numb;
    }
    return -1;
}

void GameScript_GSM::Die_Monster() {
    KILL_ENEMY += 1;
    if (TrackingManager* t = TrackingManager::instance) t->TRK_KILL_ENEMY(1);
    run(&GSM_Hooks::fast_quest_enemy_kill);
}

void GameScript_GSM::Die_Enemy_by_index(int index_) {
    if (index_ <= 0) return;
    if (index_ <= 40) {
        if (GameData* gd = record()) gd->KILL_MONSTER[static_cast<std::size_t>(index_)] += 1;
    }
    Get_Exp_Pro(3, index_, 1);
}

void GameScript_GSM::GetExp(int ge_) {
    // Experience earned while a modal popup holds the gate is lost.
    if (!input_gate_open()) return;
    EXP = sat_add(EXP, ge_ > 0 ? ge_ : 0);  // experience is never taken away
    // With a menu open the experience waits; the next kill outside tests it.
    if (hook(&GSM_Hooks::menu_layer_open)()) return;
    if (EXP < LV_Manager::Need_Exp(LV)) {
        SetUI_Material();
        SetUI_Power_Bot();
        return;
    }
    const int old = LV;
    EXP = 0;
    LV = sat_add(old, 1);
    SP = sat_add(SP, 1);
    level_reward(old);
    Charge_All_Ticket();
    PlayerData_Save(false);
    run(&GSM_Hooks::ui_toclose);
    hook (&GSM_Hooks::system_message_lvup)(old);
    SetUI_Material();
    SetUI_Power_Bot();
    hook (&GSM_Hooks::level_up_event)(LV);
}

// The reward goes into the wallet and the record at once, so the level-up's
// own save holds it: the drone and its pickups fly only as its picture, and
// quitting before they land loses nothing. A weapon with the inventory full
// has nowhere to go yet: its pickup then credits it when there is room.
void GameScript_GSM::level_reward(int old_level) {
    if (old_level == 0) {
        if (GameData* gd = record()) {
            for (std::size_t i = 0; i <= 7; ++i) gd->Unlock_Weapon[i] = true;
        }
        return;
    }
    for (const GSM_Level_Reward& r : kLevelRewards) {
        if (r.level != old_level) continue;
        if (r.weapon > 0) {
            const bool credited = free_weapon_slot() != 0 && grant_weapon(r.weapon, nullptr);
            hook (&GSM_Hooks::make_weapon_lobby)(r.weapon, credited);
        } else {
            Plus_Material(r.material, r.count);
            hook (&GSM_Hooks::make_material_lobby)(r.material, r.count, true);
        }
        return;
    }
}

void GameScript_GSM::Charge_All_Ticket() {
    if (env_.book == nullptr) return;
    int* counts[4] = {&OCCUPATION_TICKET, &RAIDTICKET, &DEFENSE_TICKET, &EVENT_TICKET};
    for (int mode = 0; mode < 4; ++mode) {
        const int cap = rule_safe::call([&] { return env_.book->Get_Max_Ticket(mode); }, 0, "ticket cap");
        if (*counts[mode] >= cap) continue;
        *counts[mode] = cap;
        if (env_.stream != nullptr) {
            const int t = rule_safe::call([&] { return env_.book->Get_Max_Dungeon_Time(mode); }, 0, "ticket time");
            env_.stream->Time_Dungeon_T[static_cast<std::size_t>(mode)] = static_cast<float>(t);
        }
    }
}

void GameScript_GSM::Shake_Cam(int index_) {
    static constexpr const char* kTriggers[3] = {"CAM_0", "CAM_1", "CAM_2"};
    if (index_ < 0 || index_ > 2 || !hook(&GSM_Hooks::cam_trigger)) return;
    hook (&GSM_Hooks::cam_trigger)(kTriggers[index_]);
}

void GameScript_GSM::SetMap() {
    for (const NodeRef& ref : MapOb) {
        if (eng::Node* n = ref.get(world())) n->set_active(false);
    }
    eng::Node* shown = Map_Numb >= 0 && Map_Numb < static_cast<int>(MapOb.size())
                           ? MapOb[static_cast<std::size_t>(Map_Numb)].get(world())
                           : nullptr;
    if (shown == nullptr) {
        // Base 0 is none: the wallet has not loaded the chosen base yet.
        if (!MapOb.empty() && Map_Numb != 0)
            eng::log_error("lobby: no background for base " + std::to_string(Map_Numb));
        return;
    }
    shown->set_active(true);
}

void GameScript_GSM::Change_Player_Data_Gun(int type_) {
    if (type_ == 0) {
        run(&GSM_Hooks::hero_set_gun);
    } else if (type_ == 1 || type_ == 2) {
        eng::Node* n = (type_ == 1 ? Friend_1_Ob : Friend_2_Ob).get(world());
        if (Parts_Friends* f = n != nullptr ? n->get<Parts_Friends>() : nullptr) f->SetPlayer_Gun();
    }
}

void GameScript_GSM::SetUI_Material() {
    const DataBaseScript* book = env_.book;
    const auto gold_text = [book](Kept_Text& kept, double v) -> const std::string& {
        return kept.of(v, book, [&] {
            return book != nullptr ? book->Get_String_Number_Gold(v) : std::to_string(eng::trunc_to_int64(v));
        });
    };
    if (ui::Label* l = Label_Gold.get(world())) l->set_text(gold_text(gold_text_, GOLD));
    if (ui::Label* l = Label_Gem.get(world())) l->set_text(gold_text(gem_text_, GEM));
    if (ui::Label* l = Label_Sp.get(world())) l->set_text(std::to_string(SP));
    if (eng::Node* badge = Script_TA_SP.get(world())) {
        for (ui::Tween* t : badge->get_all<ui::Tween>()) {
            const bool on = SP != 0;
            if (on && !t->playing()) t->play_forward();
            if (!on && t->enabled()) t->reset_to_beginning();  // the badge rests unblinking
            t->set_enabled(on);
        }
    }
    if (ui::Label* l = Label_Sliver.get(world())) l->set_text(gold_text(silver_text_, MATERIAL_HAVE[35]));
    if (ui::Label* l = Label_Pupple.get(world())) l->set_text(gold_text(purple_text_, MATERIAL_HAVE[39]));
    if (book == nullptr) return;
    if (ui::Label* l = Label_Damage_Plus_Zombie_Lvup.get(world())) {
        const int v = rule_safe::call([&] { return book->Get_Total_Zombie_Lv_Damage_Plus(); }, 0, "lure damage");
        l->set_text("+" + book->Get_String_Number_Gold(v));
    }
    if (ui::Label* l = Label_Div_Damage_Plus_Shell.get(world())) {
        const int v = rule_safe::call([&] { return book->Get_Total_Divival_Damage_Now(); }, 0, "divide damage");
        l->set_text("+" + book->Get_String_Number_Gold(v));
    }
    if (env_.eq == nullptr) return;
    // The three kinds are counted together, and only when a proficiency
    // level changed (Pro_Bonus_Recount).
    pro_bonus_.update(*env_.eq);
    for (std::size_t k = 1; k < Label_Pro_Damup.size(); ++k) {
        ui::Label* l = Label_Pro_Damup[k].get(world());
        if (l == nullptr) continue;
        const int v = pro_bonus_.damage(static_cast<int>(k));
        // "+N%", and "0%" without a sign for none, as the status page writes a bonus.
        const auto percent = [v] { return rules::format_signed("+", static_cast<float>(v), "%"); };
        l->set_text(k < pro_text_.size() ? pro_text_[k].of(v, nullptr, percent) : percent());
        // No bonus in the light text grey: the darker grey cannot read on the header's dark plate.
        l->set_color(v > 0 ? book->Get_Color_Green() : book->Get_Color_Gray_Text());
    }
}

// ---- developer grants: only in a --debug run ----

void GameScript_GSM::ToTestGet() {
    if (!world().launch().debug) return;
    GOLD += 5000000.0;
    for (int& m : MATERIAL_HAVE) m = sat_add(m, 10000);
    if (GameData* gd = record()) {
        for (std::size_t i = 0; i <= 2; ++i) gd->Maxstageclear[i] = 100;
    }
    PlayerData_Save(false);
}

void GameScript_GSM::ToTestLevel(int lv) {
    if (!world().launch().debug) return;
    LV = std::clamp(lv, 0, 999);
    EXP = 0;
    PlayerData_Save(false);
}

void GameScript_GSM::ToTestGet_Skin() {
    if (!world().launch().debug) return;
    if (GameData* gd = record()) {
        for (std::size_t i = 0; i <= 27; ++i) gd->Skin_Bool[i] = true;
    }
    PlayerData_Save(false);
}
