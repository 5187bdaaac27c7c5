/*
 * Keeps the books of one battle: the wall's HP, the allies, and what was gathered until it is
 * moved into the save record. Pickups fill the GET_ counters through the credit methods while the
 * battle runs. Clear_Save or Over_Save ends it; both go through Save_Result_Data, which collects
 * what still lies on the field, closes the counters with result_taken_ and credits them, and then
 * settle the ticket and best score and write the save. The counters are kept afterwards, because
 * Save_Result_Data_2x credits them a second time.
 */
#include "modes/GameScript_Hunting.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "combat/BGM_MANAGER.hpp"
#include "combat/EffectManager.hpp"
#include "combat/ItemManager.hpp"
#include "combat/Items.hpp"
#include "combat/Player_Hero_Lobby.hpp"
#include "combat/TrackingManager.hpp"
#include "combat/UI_Lobby_Header.hpp"
#include "data/DataManager.hpp"
#include "data/DataStreamManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "data/PrefKeys.hpp"
#include "engine/log.hpp"
#include "engine/saturate.hpp"
#include "engine/world.hpp"
#include "lobby/FullAD_Ingame.hpp"
#include "lobby/SocialManager.hpp"
#include "lobby/State_Manager.hpp"
#include "modes/Battle_Types.hpp"
#include "modes/GameScript_UI_Hunting.hpp"
#include "modes/Mission_Manager.hpp"
#include "platform/prefs.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "rules/RuleSafe.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

eng::Instance<GameScript_Hunting> GameScript_Hunting::instance;

namespace {

// Leaderboards and achievements by number.
constexpr int kBoardHunting = 2;
constexpr int kBoardDefence = 3;
constexpr int kBoardRaid = 4;
constexpr int kBoardAdventure = 8;
constexpr int kBoardEvent1 = 9;
constexpr int kBoardEvent2 = 10;
constexpr int kAchievementStages[] = {1, 10, 20, 30, 40, 50};

// A reference that finds no node is passed over, so callers need not check for an ally or player
// missing from the scene.
void send_to(eng::World& w, const NodeRef& ref, const char* msg) {
    if (eng::Node* n = ref.get(w)) w.send(n, msg);
}

void send_to(eng::World& w, const NodeRef& ref, const char* msg, bool arg) {
    if (eng::Node* n = ref.get(w)) w.send(n, msg, arg);
}

}  // namespace

// The three pickup messages lead to the same methods as the hooks filled in start, so both ways
// obey the same checks.
GameScript_Hunting::GameScript_Hunting() {
    on_message("GetGold", &GameScript_Hunting::GetGold);
    on_message("Get_Damage", &GameScript_Hunting::Get_Damage);
    on_message("GetWeapon", &GameScript_Hunting::GetWeapon);
    on_message("GetWeapon_Scroll", &GameScript_Hunting::GetWeapon_Scroll);
}

GameData* GameScript_Hunting::record() const {
    DataManager* dm = DataManager::Instance();
    return dm != nullptr ? &dm->gameData : nullptr;
}

void GameScript_Hunting::awake() {
    plat::PrefStore* prefs = world().services().get<plat::PrefStore>();
    // The lobby's music goes on muted while the battle plays its own.
    if (prefs != nullptr) prefs->set_int(pref_keys::kBgm, 1);
    if (BGM_MANAGER* bgm = BGM_MANAGER::instance) bgm->SetBgm();
    registration_.enter(world(), this);
    State_Manager::set_scene_state(STATE_SCENE::GAME_BATTLE);
    // Without a preference store the battle runs as mode 0, stage 0.
    MODE = prefs != nullptr ? prefs->get_int(pref_keys::kMode) : 0;
    STAGE = prefs != nullptr ? prefs->get_int(pref_keys::kStage) : 0;
    BREAK_EGG = 0;
    weapon_get_bool = false;
    getweapon_index = 0;
    adv_get_bool = MODE == battle::M4_ADV;
    adv_get_index = adv_get_bool ? STAGE : 0;
    GET_GOLD = 0;
    GET_MATERIAL.fill(0);
    GET_WEAPONSCROLL.fill(0);
    const DataBaseScript* book = DataBaseScript::instance;
    // The wall starts full. If the book's HP rule fails, its default HP is used instead, and
    // without a book the wall has 10. The default is worked out before the guarded call, so it is
    // not covered by the guard itself.
    Player_Hp = Max_Hp = book != nullptr ? rule_safe::call([book] { return book->Get_Fense_Hp(); },
                                                           book->Get_Default_Fense_Hp(), "battle: wall HP")
                                         : 10;
}

void GameScript_Hunting::on_destroy() {
    handles_.reset();
    registration_.leave();
}

void GameScript_Hunting::start() {
    // The battle's pickups credit this keeper (the drop spawner registers in
    // its start step, which the scene runs first). The doubled result's video
    // answer reaches it only while the scene lives: the handles empty the
    // hook when it goes, and a late answer is logged and dropped.
    if (ItemManager* items = ItemManager::instance) {
        // Each of these hooks captures this; handles_ holds them so that on_destroy can release
        // them together.
        Item_Hooks& h = items->hooks();
        handles_ += h.hunting_gold.fill([this](int g) { GetGold(g); });
        handles_ += h.hunting_materials.fill([this](int m, int n) { Get_Materials(m, n); });
        handles_ += h.hunting_scroll.fill([this](int w) { GetWeapon_Scroll(w); });
        handles_ += h.hunting_weapon.fill([this](int w) { GetWeapon(w); });
    } else {
        eng::log_error("battle: no drop spawner; pickups gather nothing");
    }
    if (FullAD_Ingame* ads = FullAD_Ingame::instance) {
        handles_ += ads->rewards().Save_Result_Data_2x.fill([this] { Save_Result_Data_2x(); });
    }
    const GameData* gd = record();
    // One index runs through both arrays: Friend_Ob[i] belongs to Friend_Unlock[i], and the robots
    // follow the same rule. Without a save record every ally is switched off.
    for (std::size_t i = 0; i < Friend_Ob.size(); ++i) {
        eng::Node* n = Friend_Ob[i].get(world());
        if (n == nullptr) continue;
        const bool on = gd != nullptr && gd->Friend_Unlock[i];
        n->set_active(on);
        if (!on) continue;
        world().send(n, "SetPlayerSkinData");
        // Allies are prepared but idle at this point; Start_Active_F_R or the set_ methods wake
        // them.
        world().send(n, "Active_This", false);
    }
    for (std::size_t i = 0; i < Robot_Ob.size(); ++i) {
        eng::Node* n = Robot_Ob[i].get(world());
        if (n == nullptr) continue;
        const bool on = gd != nullptr && gd->Robot_Unlock[i];
        n->set_active(on);
        if (!on) continue;
        world().send(n, "SetTurret");
        world().send(n, "Active_This", false);
    }
}

// ---------------------------------------------------------------- credits

void GameScript_Hunting::GetGold(int amount) {
    // Once the result is taken the counters are closed. A later credit would not be part of the
    // saved result, yet the doubling would still pay it out.
    if (result_taken_ || amount <= 0) return;
    // The sum is made in 64 bits, so it cannot overflow before the cap is applied.
    GET_GOLD = static_cast<int>(std::min<std::int64_t>(std::int64_t{GET_GOLD} + amount, kGoldCap));
}

void GameScript_Hunting::Get_Materials(int material, int count) {
    if (result_taken_ || count <= 0) return;
    if (material < 0 || material >= kMaterials) {
        eng::log_error("battle: gathered material " + std::to_string(material) + " is not a material");
        return;
    }
    auto& m = GET_MATERIAL[static_cast<std::size_t>(material)];
    m = eng::sat_add(m, count);
}

void GameScript_Hunting::GetWeapon(int weapon) {
    if (result_taken_) return;
    // Weapon 0 means none, so valid numbers run from 1 to kWeapons - 1; this also keeps the later
    // index into Weapon_Book in range.
    if (weapon <= 0 || weapon >= kWeapons) {
        eng::log_error("battle: found weapon " + std::to_string(weapon) + " is not a weapon");
        return;
    }
    // A battle keeps one found weapon: a second find replaces the first.
    weapon_get_bool = true;
    getweapon_index = weapon;
}

// A scroll is counted only while its weapon is still locked. For an unlocked weapon it turns at
// once into one material chosen by the weapon's star, or material 30 without a rule book.
void GameScript_Hunting::GetWeapon_Scroll(int weapon) {
    if (result_taken_) return;
    const GameData* gd = record();
    const DataBaseScript* book = DataBaseScript::instance;
    const DataTableManager* tables = DataTableManager::Instance;
    if (gd == nullptr || weapon <= 0 || weapon >= kWeapons || tables == nullptr ||
        !tables->refWeapons.contains(weapon)) {
        eng::log_error("battle: scroll of weapon " + std::to_string(weapon) + " is not a weapon");
        return;
    }
    if (gd->Unlock_Weapon[static_cast<std::size_t>(weapon)]) {
        const int star = tables->refWeapons.at(weapon).W_STAR;
        const int mat = book != nullptr ? book->Get_Material_Index_Blueprint_Star(star) : 30;
        // Going through Get_Materials keeps its range check, so a material number out of range is
        // logged rather than written.
        Get_Materials(mat, 1);
    } else {
        auto& s = GET_WEAPONSCROLL[static_cast<std::size_t>(weapon)];
        s = eng::sat_add(s, 1);
    }
}

// ---------------------------------------------------------------- fence and allies

void GameScript_Hunting::Get_Damage(int damage) {
    // The damage is widened before it is negated, since the lowest int has no positive
    // counterpart. HP may end below zero; the test below therefore uses <= 0.
    Player_Hp = eng::sat_add(Player_Hp, -std::int64_t{damage});
    GameScript_UI_Hunting* ui = GameScript_UI_Hunting::instance;
    // The bar is redrawn before GameOver, so it already shows the final HP when the battle ends.
    if (ui != nullptr) ui->SetUI_Hp_Bar();
    if (Player_Hp <= 0 && ui != nullptr) ui->GameOver();
}

// Locked allies get no message, as start has switched their nodes off; the player gets it in any
// case.
void GameScript_Hunting::Start_Active_F_R(bool active) {
    const GameData* gd = record();
    for (std::size_t i = 0; i < Friend_Ob.size(); ++i) {
        if (gd != nullptr && gd->Friend_Unlock[i]) send_to(world(), Friend_Ob[i], "Active_This", active);
    }
    for (std::size_t i = 0; i < Robot_Ob.size(); ++i) {
        if (gd != nullptr && gd->Robot_Unlock[i]) send_to(world(), Robot_Ob[i], "Active_This", active);
    }
    send_to(world(), Player_Ob, "Active_This", active);
}

// Robots are only made idle, while the player and the unlocked friends get the death message.
void GameScript_Hunting::Death_All() {
    const GameData* gd = record();
    for (std::size_t i = 0; i < Robot_Ob.size(); ++i) {
        if (gd != nullptr && gd->Robot_Unlock[i]) send_to(world(), Robot_Ob[i], "Active_This", false);
    }
    send_to(world(), Player_Ob, "Death_Player");
    for (std::size_t i = 0; i < Friend_Ob.size(); ++i) {
        if (gd != nullptr && gd->Friend_Unlock[i]) send_to(world(), Friend_Ob[i], "Death_Player");
    }
}

// Shows the unlocked friends again with their current skins. With use_active false they all stand
// idle; with true each one follows its own Friend_Active flag.
void GameScript_Hunting::set_friends(bool use_active) {
    const GameData* gd = record();
    for (std::size_t i = 0; i < Friend_Ob.size(); ++i) {
        eng::Node* n = Friend_Ob[i].get(world());
        if (n == nullptr) continue;
        const bool unlocked = gd != nullptr && gd->Friend_Unlock[i];
        n->set_active(unlocked);
        if (!unlocked) continue;
        world().send(n, "SetPlayerSkinData");
        // Reading gd here needs no test of its own: unlocked can only be true when the record
        // exists.
        world().send(n, "Active_This", use_active && gd->Friend_Active[i]);
    }
}

// The counterpart of set_friends for the robots, with "SetTurret" in place of the skin message and
// Robot_Active as the flag.
void GameScript_Hunting::set_robots(bool use_active) {
    const GameData* gd = record();
    for (std::size_t i = 0; i < Robot_Ob.size(); ++i) {
        eng::Node* n = Robot_Ob[i].get(world());
        if (n == nullptr) continue;
        const bool unlocked = gd != nullptr && gd->Robot_Unlock[i];
        n->set_active(unlocked);
        if (!unlocked) continue;
        world().send(n, "SetTurret");
        world().send(n, "Active_This", use_active && gd->Robot_Active[i]);
    }
}

// ---------------------------------------------------------------- the result

void GameScript_Hunting::collect_field_pickups() {
    // Once, at the result: what still lies on the field belongs to the result.
    std::vector<Item_Pickup*> lying;
    // An explicit stack walks the whole scene from its roots; a destroyed node is passed over
    // together with everything below it.
    std::vector<eng::Node*> stack(world().roots().begin(), world().roots().end());
    while (!stack.empty()) {
        eng::Node* n = stack.back();
        stack.pop_back();
        if (n->is_destroyed()) continue;
        for (Item_Pickup* p : n->get_all<Item_Pickup>()) {
            if (p->MODE_HUNTING && !p->collected()) lying.push_back(p);
        }
        for (eng::Node* c : n->children()) stack.push_back(c);
    }
    // The pickups are taken only after the walk is done, so whatever GetItem changes in the scene
    // cannot upset the child lists being read.
    for (Item_Pickup* p : lying) p->GetItem();
}

void GameScript_Hunting::store_found_weapon(GameData& gd) {
    const DataBaseScript* book = DataBaseScript::instance;
    // Usable slots run from 1 to last. Without a rule book s is 0, which counts as a full
    // inventory.
    const int s = book != nullptr ? book->Check_Weapon_Inven_Gloval() : 0;
    const int last = book != nullptr ? book->Max_Weapon_Inven() : 99;
    if (s < 1 || s > last) {
        // No room: the weapon is not granted, rather than written over slot 0.
        eng::log_warn("battle: found weapon " + std::to_string(getweapon_index) + " not kept: the inventory is full");
        if (EffectManager* fx = EffectManager::instance) fx->Popup_Msg_Full_Inven();
        weapon_slot_ = 0;
        return;
    }
    const auto i = static_cast<std::size_t>(s);
    // All of the slot's parallel arrays are set together, so the new weapon inherits no upgrade,
    // special or lock from an earlier one in this slot.
    gd.Weapon_Inven[i] = getweapon_index;
    gd.Weapon_Inven_Plus[i] = 0;
    gd.Weapon_Inven_Sp[i] = 0;
    gd.Weapon_Inven_Locked[i] = false;
    gd.Weapon_Book[static_cast<std::size_t>(getweapon_index)] = true;
    weapon_slot_ = s;
}

void GameScript_Hunting::Save_Result_Data() {
    // This must come before result_taken_ is set, because the credit methods that the pickups call
    // refuse everything after that.
    collect_field_pickups();
    // Set even when there is no save record, so the counters close in either case.
    result_taken_ = true;
    GameData* gd = record();
    if (gd == nullptr) return;
    if (GET_GOLD > 0) gd->Gold_New += GET_GOLD;
    for (std::size_t m = 0; m < GET_MATERIAL.size(); ++m) {
        gd->Item_Material[m] = eng::sat_add(gd->Item_Material[m], GET_MATERIAL[m]);
    }
    if (weapon_get_bool) store_found_weapon(*gd);
    if (DataStreamManager* ds = world().services().get<DataStreamManager>()) ds->Save_Time_Stream();
    if (DataBaseScript_Eq* eq = DataBaseScript_Eq::instance) {
        // The player's skin and both friends' skins gain proficiency. Each call is guarded
        // separately, so a failure for one skin does not cost the others theirs.
        for (int skin : {gd->Skin_Equiped, gd->Friend_Equiped[0], gd->Friend_Equiped[1]}) {
            const std::string what = std::string("battle: skin proficiency of ") + std::to_string(skin);
            rule_safe::run([&] { eq->toGetExp_Pro(2, skin, 1); }, what.c_str());
        }
    }
    const DataBaseScript* book = DataBaseScript::instance;
    const DataTableManager* tables = DataTableManager::Instance;
    bool popup = false;
    for (int w = 0; w < kWeapons; ++w) {
        const int count = GET_WEAPONSCROLL[static_cast<std::size_t>(w)];
        if (count <= 0) continue;
        // Scrolls were counted while the weapon was locked; if it has been unlocked since, each
        // scroll becomes one material of its star instead.
        if (gd->Unlock_Weapon[static_cast<std::size_t>(w)]) {
            const int star = tables != nullptr && tables->refWeapons.contains(w) ? tables->refWeapons.at(w).W_STAR : 0;
            const int mat = book != nullptr ? book->Get_Material_Index_Blueprint_Star(star) : 30;
            if (mat >= 0 && mat < kMaterials) {
                gd->Item_Material[static_cast<std::size_t>(mat)] =
                    eng::sat_add(gd->Item_Material[static_cast<std::size_t>(mat)], count);
            }
        } else {
            // One scroll is enough to unlock, and extra ones give nothing more here: three scrolls
            // of a locked weapon unlock it once.
            gd->Unlock_Weapon[static_cast<std::size_t>(w)] = true;
            // Only the first weapon unlocked gets the popup. If weapons 4 and 9 are both unlocked,
            // both are stored but only 4 is shown.
            if (!popup) {
                popup = true;
                start_routine(Wait_Scroll_Popup(w), "Wait_Scroll_Popup");
            }
        }
    }
    if (plat::PrefStore* prefs = world().services().get<plat::PrefStore>()) {
        if (const Player_Hero_Lobby* hero = Player_Hero_Lobby::instance) {
            for (int i = 0; i < pref_keys::kSkillCtCount; ++i) {
                prefs->set_float(*pref_keys::skill_ct(i), hero->ULT_Stream[static_cast<std::size_t>(i)]);
            }
        }
    }
}

// The popup comes after a delay, and the effect manager is looked up only then, so one that has
// gone in the meantime just means no popup.
eng::Routine GameScript_Hunting::Wait_Scroll_Popup(int weapon) {
    co_await eng::wait_seconds(kScrollPopupWait);
    EffectManager* fx = EffectManager::instance;
    if (fx == nullptr || fx->SystemMessageOb_Weapon_BluePrint_Hunting.empty()) co_return;
    if (eng::Node* n = world().instantiate(fx->SystemMessageOb_Weapon_BluePrint_Hunting)) {
        world().send(n, "GetNum_", weapon);
    }
}

// A failed write is logged and nothing is rolled back: the credits stay in the record in memory.
void GameScript_Hunting::write_save() {
    DataManager* dm = DataManager::Instance();
    if (dm == nullptr || !dm->SaveData()) eng::log_error("battle: the result was not written to storage");
}

// The order matters: everything earned goes into the record first, then the ticket and the best
// scores, then the save, and only after that the ticket display and the leaderboards, which read
// the finished values.
void GameScript_Hunting::Clear_Save() {
    Save_Result_Data();
    GameData* gd = record();
    if (gd != nullptr) {
        switch (MODE) {
            case battle::M0: gd->OccupationTicket = eng::sat_add(gd->OccupationTicket, -1); break;
            case battle::M1_BOSSRAID: gd->RaidTicket = eng::sat_add(gd->RaidTicket, -1); break;
            case battle::M2_DEFENSE: gd->DefenseTicket = eng::sat_add(gd->DefenseTicket, -1); break;
            case battle::M3_EVENT: gd->EventTicket = eng::sat_add(gd->EventTicket, -1); break;
            // Adventure costs no ticket; clearing marks the stage as done instead. The range check
            // guards the index, since STAGE comes from the preferences.
            case battle::M4_ADV:
                if (STAGE >= 0 && STAGE < static_cast<int>(gd->Bool_Advanturer.size())) {
                    gd->Bool_Advanturer[static_cast<std::size_t>(STAGE)] = true;
                }
                break;
            default: break;
        }
    }
    if (TrackingManager* t = TrackingManager::instance) t->TRK_CLEAR_MODE(MODE);
    // MODE also comes from the preferences and indexes the array, so it is checked first. The best
    // stage only ever rises: clearing stage 5 after stage 8 leaves 8.
    if (gd != nullptr && battle::valid_mode(MODE)) {
        auto& best = gd->Maxstageclear[static_cast<std::size_t>(MODE)];
        best = std::max(best, STAGE);
    }
    // The event's best is raised before the save, so leaving on the result
    // screen loses nothing earned.
    if (gd != nullptr && MODE == battle::M3_EVENT && STAGE >= 0 && STAGE < static_cast<int>(gd->Clear_Event.size())) {
        auto& best = gd->Clear_Event[static_cast<std::size_t>(STAGE)];
        best = std::max(best, BREAK_EGG);
    }
    write_save();
    SetUI_Result_Tickets();
    report_clear();
}

// Base defence is absent here because its score is the number of kills, which Over_Save reports.
void GameScript_Hunting::report_clear() {
    SocialManager* social = SocialManager::instance;
    if (social == nullptr) return;
    switch (MODE) {
        case battle::M0:
            social->RankEnd(kBoardHunting, STAGE);
            for (int i = 0; i < static_cast<int>(std::size(kAchievementStages)); ++i) {
                // The stage must match exactly: clearing stage 20 reports achievement 2, while
                // stage 25 reports none.
                if (STAGE == kAchievementStages[i]) social->AchieveEnd(i);
            }
            break;
        case battle::M1_BOSSRAID: social->RankEnd(kBoardRaid, STAGE); break;
        case battle::M3_EVENT:
            if (STAGE == 1) social->RankEnd(kBoardEvent1, BREAK_EGG);
            if (STAGE == 2) social->RankEnd(kBoardEvent2, BREAK_EGG);
            break;
        case battle::M4_ADV: social->RankEnd(kBoardAdventure, STAGE); break;
        default: break;
    }
}

// The end of a lost battle still keeps everything gathered. Only base defence pays its ticket on
// this path; in the other modes a loss costs none here.
void GameScript_Hunting::Over_Save() {
    Save_Result_Data();
    GameData* gd = record();
    if (MODE == battle::M2_DEFENSE && gd != nullptr) {
        const int kills = Mission_Manager::instance != nullptr ? Mission_Manager::instance->Killed_Enemy : 0;
        // An equal score is not a new best, so 40 kills against a best of 40 shows no "new" mark.
        // The ticket and the leaderboard entry below do not depend on it.
        if (kills > gd->Score_BaseDefense) {
            gd->Score_BaseDefense = kills;
            if (GameScript_UI_Hunting* ui = GameScript_UI_Hunting::instance) ui->SetUI_Result_New();
        }
        gd->DefenseTicket = eng::sat_add(gd->DefenseTicket, -1);
        if (SocialManager* social = SocialManager::instance) social->RankEnd(kBoardDefence, kills);
    }
    write_save();
    SetUI_Result_Tickets();
}

void GameScript_Hunting::Auto_Reward2x() { start_routine(Wait_Auto_Reward2x(), "Wait_Auto_Reward2x"); }

eng::Routine GameScript_Hunting::Wait_Auto_Reward2x() {
    co_await eng::wait_seconds(kAutoDoubleWait);
    // The reward may have been doubled by another way during the wait, so the flag is read only
    // after it.
    if (!Bool_Getted_2x) Save_Result_Data_2x();
}

// Credits gold and materials once more from the same counters. The found weapon is not doubled,
// and no ticket or best score changes.
void GameScript_Hunting::Save_Result_Data_2x() {
    // Only a saved result can be doubled, and only once.
    if (!result_taken_ || Bool_Getted_2x) return;
    Bool_Getted_2x = true;
    GameData* gd = record();
    if (gd != nullptr) {
        if (GET_GOLD > 0) gd->Gold_New += GET_GOLD;
        for (std::size_t m = 0; m < GET_MATERIAL.size(); ++m) {
            gd->Item_Material[m] = eng::sat_add(gd->Item_Material[m], GET_MATERIAL[m]);
        }
        const DataBaseScript* book = DataBaseScript::instance;
        const DataTableManager* tables = DataTableManager::Instance;
        for (int w = 0; w < kWeapons; ++w) {
            // No lock test is needed for scrolls: the first result has already unlocked these
            // weapons, so the second copy always turns into materials. Three scrolls that unlocked
            // a weapon now give three of its star's material.
            const int count = GET_WEAPONSCROLL[static_cast<std::size_t>(w)];
            if (count <= 0) continue;
            const int star = tables != nullptr && tables->refWeapons.contains(w) ? tables->refWeapons.at(w).W_STAR : 0;
            const int mat = book != nullptr ? book->Get_Material_Index_Blueprint_Star(star) : 30;
            if (mat >= 0 && mat < kMaterials) {
                gd->Item_Material[static_cast<std::size_t>(mat)] =
                    eng::sat_add(gd->Item_Material[static_cast<std::size_t>(mat)], count);
            }
        }
    }
    // The first result is already on storage by the usual path, so the doubled amounts need a save
    // of their own.
    write_save();
    if (GameScript_UI_Hunting* ui = GameScript_UI_Hunting::instance) ui->SetUI_Result_UI_2X();
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Success(0);
}

// Shows the tickets as held / cap, such as "3 / 5". It has to run after the ticket is taken off,
// or the label and the buttons would still count the ticket just spent.
void GameScript_Hunting::SetUI_Result_Tickets() {
    const DataBaseScript* book = DataBaseScript::instance;
    const int held = book != nullptr ? book->Get_Now_Ticket(MODE) : 0;
    const int cap = book != nullptr ? book->Get_Max_Ticket(MODE) : 0;
    if (ui::Label* l = Label_Ticket.get(world())) l->set_text(std::to_string(held) + " / " + std::to_string(cap));
    if (ui::Sprite* s = Sprite_Ticket.get(world())) s->set_sprite_name(ticket_icon(MODE));
    // Without a ticket both stay silent: half alpha, in the unavailable look.
    const bool ready = GameScript_UI_Hunting::relaunch_ready(MODE);
    for (const auto& ref : Sprite_Btn_Alpha_Next_Restart) {
        if (ui::Sprite* s = ref.get(world())) ui::set_pressable(s->node(), ready, 0.5f, s);
    }
}
