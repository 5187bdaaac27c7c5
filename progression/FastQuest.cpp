/*
 * Works out which guide quest is current from the claimed flags in the save, measures its progress
 * and draws the popup from the result. Check_Fast_Quest_Clear is the centre: it fills the quest,
 * goal and reward fields, and the kill hook, the claim and the label text then work from those
 * fields. They are therefore only as fresh as the last full refresh. A claim refreshes first,
 * marks the flag, clears the counters, pays, saves and refreshes again for the next quest.
 */
#include "progression/FastQuest.hpp"

#include <algorithm>
#include <string>

#include "combat/EffectManager.hpp"
#include "combat/GameScript_GSM.hpp"
#include "data/DataManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "data/PrefKeys.hpp"
#include "data/text_ids.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "lobby/State_Manager.hpp"
#include "platform/prefs.hpp"
#include "progression/Screen_Kit.hpp"

eng::Instance<FastQuest> FastQuest::instance;

namespace {

namespace t = text_ids::lang;
using screen_kit::info_text;
using screen_kit::lang_text;

// A quest type comes from the table and is used as an index here, so one outside the array reads
// as 0 progress instead of going past its end.
int at(const auto& values, int i) {
    return i >= 0 && i < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(i)] : 0;
}

}  // namespace

// These strings must match the ones the popup's buttons send. The fold button passes 1 to
// toopenclose and the unfold button passes 0.
FastQuest::FastQuest() {
    on_message("toget_reward", &FastQuest::toget_reward);
    on_message("toopenclose", &FastQuest::toopenclose);
}

GameData* FastQuest::record() const {
    DataManager* keeper = DataManager::Instance();
    return keeper != nullptr ? &keeper->gameData : nullptr;
}

int FastQuest::last_quest() const {
    // The size comes from a default GameData, so the limit can be worked out even when there is no
    // keeper.
    const int flags = static_cast<int>(GameData{}.Fast_Quest.size());
    return std::clamp(MAX_INDEX_QUEST, 0, flags - 1);
}

void FastQuest::awake() {
    registration_.enter(world(), this);
    // Type 0 makes the kill hook return at once until a refresh has loaded a real quest.
    QUEST_TYPE_INS = 0;
    store_now_index();
}

void FastQuest::store_now_index() {
    // Only into the record this lobby plays: before a new game is made (a
    // lobby started directly on an empty profile) the keeper holds a blank
    // one that the new game replaces.
    DataManager* keeper = DataManager::Instance();
    if (keeper == nullptr || !keeper->has_record()) return;
    keeper->gameData.Fast_Quest_Now_index = std::max(1, Now_Quest_Index());
}

// The stored fold must be read before the refresh at the end, because that refresh finishes in
// SetUI_FQ, which shows the popup by State_Open_FQ. Only 0 and 1 are written to the preference;
// state 2 is worked out again from the claimed flags.
void FastQuest::start() {
    auto* prefs = world().services().get<plat::PrefStore>();
    State_Open_FQ = prefs != nullptr ? prefs->get_int(pref_keys::kLobbyFastQuestPopup, 0) : 0;
    if (GameScript_GSM* gsm = GameScript_GSM::instance) {
        handles_ += gsm->save_refreshers().add(kSaveGuideQuest, [this] { Check_Fast_Quest_Clear(); });
        handles_ += gsm->hooks().fast_quest_enemy_kill.fill([this] { Check_Fast_Quest_Clear_Enemy_Kill(); });
    }
    Check_Fast_Quest_Clear();
}

void FastQuest::on_destroy() { registration_.leave(); }

// Slot 0 is skipped because quests count from 1. With 1 to 4 claimed and 5 open the answer is 5,
// even if a later flag is set. When every flag is set it returns the array's size, one past the
// last slot, which last_quest() can never reach.
int FastQuest::Now_Quest_Index() const {
    const GameData* gd = record();
    if (gd == nullptr) return 1;
    const int n = static_cast<int>(gd->Fast_Quest.size());
    for (int i = 1; i < n; ++i) {
        if (!gd->Fast_Quest[static_cast<std::size_t>(i)]) return i;
    }
    return n;
}

const RefFastquest* FastQuest::row(int q) const {
    const DataTableManager* tables = DataTableManager::Instance;
    if (tables == nullptr || !tables->refFastquest.contains(q)) {
        // The table check at load makes this unreachable with shipped tables.
        eng::log_error("guide quest: no row " + std::to_string(q) + " in the guide-quest table");
        return nullptr;
    }
    return &tables->refFastquest.at(q);
}

// Types 5, 6 and 7 read lasting values of the record, so a claim's reset does not touch them and
// the next such goal may already be met. Other types, and sub types out of range, fall through to
// the counter stored under the type's own number.
int FastQuest::Get_Data_Quest_Now_Value(int type, int sub_type) const {
    const GameData* gd = record();
    if (gd == nullptr) return 0;
    switch (type) {
        case 5:
            if (sub_type == 0 || sub_type == 1) return gd->Maxstageclear[static_cast<std::size_t>(sub_type)];
            break;
        case 6: return gd->playerLevel;
        case 7:
            if (sub_type >= 0 && sub_type <= 3) return gd->Ability_Lv[static_cast<std::size_t>(sub_type)];
            break;
        default: break;
    }
    return at(gd->Fast_Quest_Now_Value, type);
}

std::string FastQuest::Get_String_Quest_Name(int type, int sub_type) const {
    switch (type) {
        case 1: return lang_text(t::DEFEAT_ZOMBIES);
        case 2: return lang_text(t::DEFEAT_ZOMBIES) + " [" + lang_text(t::BOSS) + "]";
        case 3: return lang_text(t::DRAW) + " [" + lang_text(t::HERO) + "]";
        case 4: return lang_text(t::WATCH_VIDEOS);
        case 5:
            if (sub_type == 0) return lang_text(t::DUNGEON) + "[" + lang_text(t::MODE_HUNTING) + "]";
            if (sub_type == 1) return lang_text(t::DUNGEON) + "[" + lang_text(t::BOSS_RAID) + "]";
            break;
        case 6: return lang_text(t::REACH_LEVEL) + " Lv.";
        case 7:
            if (sub_type >= 0 && sub_type <= 3) return lang_text(t::UPGRADE) + "[" + info_text(sub_type + 1) + "] Lv.";
            break;
        default: break;
    }
    return "";
}

std::string FastQuest::Get_Sprite_Reward(int reward_type) {
    switch (reward_type) {
        case 1: return "Icon_Gold";
        case 2:
        case 3: return "Icon_Gem";
        case 4: return "Icon_Bcoin";
        case 5: return "Icon_Blackgem";
        default: return "";
    }
}

// The colour tag wraps the progress number alone and [-] ends it: 12 of 30 gives " ([FF0000]12[-]
// / 30)". The text is built from the stored quest fields, so they must be set before this is
// called.
void FastQuest::write_name(bool met) {
    const std::string tag = met ? " ([99FF66]" : " ([FF0000]";
    screen_kit::set_text(world(), Label_Quest_Name,
                         Quest_String + tag + std::to_string(Quest_Now) + "[-] / " + std::to_string(Quest_Value) + ")");
}

void FastQuest::Check_Fast_Quest_Clear() {
    eng::World& w = world();
    now_quest = Now_Quest_Index();
    Bool_Clear_This_Quest = false;
    // With MAX_INDEX_QUEST at 50 and quests 1 to 50 claimed, the index is 51 and the chain counts
    // as done. The row lookup is then skipped, so the normal end of the chain logs no error.
    Bool_All_Clear = now_quest > last_quest();
    const RefFastquest* r = Bool_All_Clear ? nullptr : row(now_quest);
    if (r == nullptr) {
        // All claimed (or a row missing): nothing to offer.
        QUEST_TYPE_INS = 0;
        screen_kit::set_shown(w, OB_RED_ICON, false);
        screen_kit::set_shown(w, BTN_REWARD_ON, false);
        screen_kit::set_shown(w, BTN_REWARD_OFF, true);
        if (Bool_All_Clear) State_Open_FQ = 2;
        SetUI_FQ();
        return;
    }
    QUEST_TYPE_INS = r->Q_QUEST_TYPE_1;
    Quest_Value = r->Q_QUEST_VALUE;
    Reward_Type = r->Q_REWARD_TYPE_1;
    Reward_Value = r->Q_REWARD_VALUE;
    Quest_Now = Get_Data_Quest_Now_Value(r->Q_QUEST_TYPE_1, r->Q_QUEST_TYPE_2);
    Quest_String = Get_String_Quest_Name(r->Q_QUEST_TYPE_1, r->Q_QUEST_TYPE_2);
    screen_kit::set_text(w, Label_Quest_Reward, "+" + std::to_string(Reward_Value));
    screen_kit::set_sprite(w, Sprite_Icon_Quest, Get_Sprite_Reward(Reward_Type));
    Bool_Clear_This_Quest = Quest_Now >= Quest_Value;
    write_name(Bool_Clear_This_Quest);
    screen_kit::set_shown(w, OB_RED_ICON, Bool_Clear_This_Quest);
    screen_kit::set_shown(w, BTN_REWARD_ON, Bool_Clear_This_Quest);
    screen_kit::set_shown(w, BTN_REWARD_OFF, !Bool_Clear_This_Quest);
    SetUI_FQ();
}

// For a goal of 30, kill 29 only rewrites the red text, kill 30 runs the full refresh that shows
// the claim button, and kill 31 does nothing because the goal is already shown as met.
void FastQuest::Check_Fast_Quest_Clear_Enemy_Kill() {
    if (QUEST_TYPE_INS != 1 && QUEST_TYPE_INS != 2) return;
    const GameData* gd = record();
    if (gd == nullptr) return;
    const int v = at(gd->Fast_Quest_Now_Value, QUEST_TYPE_INS);
    if (v < Quest_Value) {
        Quest_Now = v;
        write_name(false);
    } else if (v == Quest_Value) {
        Check_Fast_Quest_Clear();
    }
}

void FastQuest::toget_reward() {
    if (!State_Manager::gate_open()) return;
    // Judged again from the save, not from the last refresh: a claim never
    // pays a goal that is not met, nor one past the chain's end.
    Check_Fast_Quest_Clear();
    if (!Bool_Clear_This_Quest) return;
    GameData* gd = record();
    if (gd == nullptr) return;
    // The index is within the flags here: a met quest is at most last_quest(), which is held below
    // the array's size.
    gd->Fast_Quest[static_cast<std::size_t>(now_quest)] = true;
    // Surplus progress is dropped: 34 kills on a goal of 30 still start the next kill goal at 0.
    Reset_All_Value();
    Get_Reward(Reward_Type, 0, Reward_Value);
    // Saving after the flag, the reset and the payment lets one save hold all three. The refresh
    // below must follow the payment, since it replaces Reward_Type and Reward_Value with the next
    // quest's.
    if (GameScript_GSM* gsm = GameScript_GSM::instance) gsm->PlayerData_Save(false);
    Check_Fast_Quest_Clear();
}

void FastQuest::Get_Reward(int reward_type, int /*reward_type_2*/, int amount) {
    GameScript_GSM* gsm = GameScript_GSM::instance;
    if (reward_type == 2 && gsm != nullptr) {
        gsm->GetGem_no_Save(amount);
        if (EffectManager_GetItem* pop = EffectManager_GetItem::instance) pop->POPUP_GET_GEM(amount, 0);
    } else if (reward_type == 1 && gsm != nullptr) {
        gsm->GetGold(amount);
    }
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Success(0);
}

void FastQuest::Reset_All_Value() {
    if (GameData* gd = record()) gd->Fast_Quest_Now_Value.fill(0);
}

void FastQuest::SetUI_FQ() {
    // A finished chain overrides whatever fold was stored or just pressed.
    if (Bool_All_Clear) State_Open_FQ = 2;
    eng::World& w = world();
    switch (State_Open_FQ) {
        case 0:
            screen_kit::set_shown(w, UI_INVENS_OPEN, true);
            screen_kit::set_shown(w, UI_INVENS_CLOSE, false);
            break;
        case 1:
            screen_kit::set_shown(w, UI_INVENS_OPEN, false);
            screen_kit::set_shown(w, UI_INVENS_CLOSE, true);
            break;
        case 2:
            screen_kit::set_shown(w, UI_INVENS_OPEN, false);
            screen_kit::set_shown(w, UI_INVENS_CLOSE, false);
            break;
        default: break;
    }
}

// State 2 cannot be asked for from outside. Without a preference store the fold still works, but
// it is not remembered.
void FastQuest::toopenclose(int n) {
    if (n != 0 && n != 1) {
        eng::log_error("guide quest: no popup state " + std::to_string(n) + " to fold to");
        return;
    }
    State_Open_FQ = n;
    if (auto* prefs = world().services().get<plat::PrefStore>()) prefs->set_int(pref_keys::kLobbyFastQuestPopup, n);
    SetUI_FQ();
    screen_kit::click_sound();
}
