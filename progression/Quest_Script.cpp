/*
 * Runs the quest screen's claims and red dots on top of the save record and the rule book.
 * Messages reach the QuestEnd handlers, which ask the rule book whether the quest is open, change
 * the record and hand the reward to GameScript_GSM. The save that follows comes back through the
 * refresher hooked up in start(), which refills the rows and then rescans the dots, so no handler
 * redraws a row itself. Rewarded-video payments enter the same achievement path through a second
 * hook.
 */
#include "progression/Quest_Script.hpp"

#include <string>

#include "combat/EffectManager.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/Save_Refresh.hpp"
#include "data/DataManager.hpp"
#include "data/GameData.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "lobby/FullAD_Ingame.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/State_Manager.hpp"
#include "lobby/UIEF_W_Script.hpp"
#include "progression/Quest_Rows.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"
#include "rules/RuleSettings.hpp"
#include "ui/sprite.hpp"

eng::Instance<Quest_Script> Quest_Script::instance;

namespace {

// An index outside the list reads as false, so a record whose flag list is too short counts as not
// taken instead of being read past its end.
template <class A>
bool flag_at(const A& flags, int i) {
    return i >= 0 && i < static_cast<int>(flags.size()) && flags[static_cast<std::size_t>(i)];
}

template <class Rows>
void refill(eng::World& w, const Rows& rows) {
    for (const auto& r : rows) {
        if (auto* row = r.get(w)) row->SetUI();
    }
}

// `n` is the length of `flags`, which a bare pointer can't carry. Icons past it are hidden: with n
// = 10 an eleventh icon stays off.
void show_flags(eng::World& w, const std::vector<NodeRef>& icons, const bool* flags, int n) {
    for (std::size_t i = 0; i < icons.size(); ++i) {
        screen_kit::set_shown(w, icons[i], static_cast<int>(i) < n && flags[i]);
    }
}

}  // namespace

Quest_Script::Quest_Script() {
    on_message("QuestEnd", &Quest_Script::QuestEnd);
    on_message("QuestEnd_Video", &Quest_Script::QuestEnd_Video);
    on_message("QuestEnd_Gift", &Quest_Script::QuestEnd_Gift);
    on_message("QuestEnd_Daily", &Quest_Script::QuestEnd_Daily);
}

// Points into the live record, not a copy, so what the claims write through it is what the next
// save sees. Null while there is no DataManager.
GameData* Quest_Script::record() const {
    DataManager* keeper = DataManager::Instance();
    return keeper != nullptr ? &keeper->gameData : nullptr;
}

void Quest_Script::awake() { registration_.enter(world(), this); }

// Each hook is made only if its owner exists by now; a missing one is not tried again later. The
// callbacks capture `this`, and their handles are kept in handles_ as a member of this screen.
void Quest_Script::start() {
    if (GameScript_GSM* gsm = GameScript_GSM::instance)
        if (eng::Node* menu =
                GameScript_UI::instance ? GameScript_UI::instance->menu_panel(GameScript_UI::MENU_QUESTS) : nullptr)
            handles_ +=
                save_refresh::add_screen_refresher(*gsm, kSaveQuestRows, *menu, [this] { SetUI_Invens_Quest(); });
    if (FullAD_Ingame* ads = FullAD_Ingame::instance)
        handles_ += ads->rewards().Quest_End_VideoView.fill([this](int q) { Quest_End_VideoView(q); });
    if (UIEF_W_Script* ef = UIEF_W_Script::instance) {
        handles_ += ef->quest_icon.fill([this](int q) -> eng::Node* {
            // The quest number comes from outside, so it is checked before it indexes the rows. A
            // missing row or icon answers null too.
            if (q < 0 || q >= static_cast<int>(Invens_Quests.size())) return nullptr;
            Btn_Quest* row = Invens_Quests[static_cast<std::size_t>(q)].get(world());
            if (row == nullptr) return nullptr;
            ui::Sprite* icon = row->Sprite_Icon_Quest.get(world());
            return icon != nullptr ? &icon->node() : nullptr;
        });
    }
    // A first scan, so the dots are right before any save has triggered the refresher.
    Check_Red_Icon();
}

void Quest_Script::on_destroy() { registration_.leave(); }

void Quest_Script::SetUI_Invens_Quest() {
    eng::World& w = world();
    refill(w, Invens_Quests);
    refill(w, Invens_Quest_Gift);
    refill(w, Invens_Quest_Daily);
    refill(w, Invens_Quest_Lv);
    Check_Red_Icon();
}

// Starts from all flags false. With no record, no rule book or a player below the quest button's
// unlock level the scan is skipped, and the same code at the end then hides every dot.
void Quest_Script::Check_Red_Icon() {
    Bool_On_Quest = false;
    for (bool& b : Bool_On_RedIcon_Quest) b = false;
    for (bool& b : Bool_On_RedIcon_2) b = false;
    const GameData* gd = record();
    const DataBaseScript* book = DataBaseScript::instance;
    if (gd != nullptr && book != nullptr && gd->playerLevel >= GameScript_UI::unlock_levels().LV_QUEST_BTN) {
        rule_safe::run(
            [&] {
                // The setting is inclusive: the default 10 scans quests 0 to 10. The second bound
                // stops a larger setting at quest 13.
                for (int q = 0; q <= Max_Quest_Inven && q < kAchievementQuests; ++q) {
                    if (!book->Quest_Bool(q)) continue;
                    const int tab = book->Quest_Taptype(q);
                    Bool_On_Quest = true;
                    // A kind outside 0 to 9 has no flag slot; such a quest still lights the menu
                    // button's dot.
                    if (tab >= 0 && tab < 10) Bool_On_RedIcon_Quest[tab] = true;
                }
                for (int g = 1; g <= Max_Quest_Gift_Inven; ++g) {
                    if (!book->Quest_Bool_Gift(g)) continue;
                    Bool_On_Quest = true;
                    Bool_On_RedIcon_Quest[2] = true;
                    Bool_On_RedIcon_2[0] = true;
                }
                for (int d = 1; d <= Max_Quest_DailyQuest && d <= kDailyQuests; ++d) {
                    // Unlike the gifts above, the daily quest's taken flag is tested here next to
                    // the rule book's answer, so a quest already claimed raises no dot.
                    if (!book->Quest_Bool_Daily(d) || flag_at(gd->Quest_Daily_End, d)) continue;
                    Bool_On_Quest = true;
                    Bool_On_RedIcon_Quest[3] = true;
                }
            },
            "quest red dots");
    }
    eng::World& w = world();
    screen_kit::set_shown(w, Red_Icon, Bool_On_Quest);
    show_flags(w, Red_Icon_Tap_Quest, Bool_On_RedIcon_Quest, 10);
    show_flags(w, Red_Icon_Tap_2, Bool_On_RedIcon_2, 10);
}

// The range test also guards pay_achievement, which uses the number as an index into QuestLv
// without checking it. If the rule book call fails the quest counts as closed.
bool Quest_Script::achievement_open(int quest) const {
    const DataBaseScript* book = DataBaseScript::instance;
    if (book == nullptr || quest < 0 || quest >= kAchievementQuests) return false;
    return rule_safe::call([&] { return book->Quest_Bool(quest); }, false, "achievement quest");
}

// Call only after achievement_open has accepted the quest. `times` multiplies the gems but not the
// level: a 50 gem reward with times 2 pays 100 and raises QuestLv by one. The gems are looked up
// before the level rises, and the level rises before GetGem, because GetGem saves and the refilled
// rows must already see the new level.
void Quest_Script::pay_achievement(int quest, int times) {
    GameData* gd = record();
    GameScript_GSM* gsm = GameScript_GSM::instance;
    const DataBaseScript* book = DataBaseScript::instance;
    if (gd == nullptr || gsm == nullptr || book == nullptr) return;
    const int gems = rule_safe::call([&] { return book->Quest_Get_Gem(quest); }, 0, "quest gems") * times;
    gd->QuestLv[static_cast<std::size_t>(quest)] += 1;
    gsm->GetGem(gems);  // saves: the rows and dots refill
    if (EffectManager_GetItem* pop = EffectManager_GetItem::instance) pop->POPUP_GET_GEM(gems, 0);
    if (UIEF_W_Script* ef = UIEF_W_Script::instance) ef->LV_GET_QUEST(quest);
}

void Quest_Script::QuestEnd(int quest) {
    // Judged before the effect is made, so a refused claim shows nothing as well as paying
    // nothing.
    if (!achievement_open(quest)) return;
    if (UIEF_W_Script* ef = UIEF_W_Script::instance) ef->Make_UI_Effect(0);
    pay_achievement(quest, 1);
}

void Quest_Script::QuestEnd_Video(int quest) {
    if (!achievement_open(quest)) return;
    Quest_End_VideoView(quest);
}

// Also the rewarded video's reward (type 90, the quest as its key), which
// arrives without the row's test: so the quest is judged here again.
void Quest_Script::Quest_End_VideoView(int quest) {
    if (!achievement_open(quest)) return;
    pay_achievement(quest, 2);
}

// Does nothing while State_Manager's gate is closed. The taken flag and the item both go into the
// record before the one explicit save, so that save holds the two together.
void Quest_Script::QuestEnd_Gift(int gift) {
    if (!State_Manager::gate_open()) return;
    GameData* gd = record();
    GameScript_GSM* gsm = GameScript_GSM::instance;
    const DataBaseScript* book = DataBaseScript::instance;
    if (gd == nullptr || gsm == nullptr || book == nullptr) return;
    // Claimable only while not taken (a gift number without a flag never is).
    if (!rule_safe::call([&] { return book->Quest_Bool_Gift(gift); }, false, "gift quest")) return;
    const std::vector<int> item = book->GetData_Quest_GiftItem(gift);
    gd->Quest_Gift[static_cast<std::size_t>(gift)] = true;
    gsm->Get_Item_Lobby(item[0], item[1], item[2], true);
    gsm->PlayerData_Save(false);
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Success(0);
}

void Quest_Script::QuestEnd_Daily(int quest) {
    if (!State_Manager::gate_open()) return;
    GameData* gd = record();
    GameScript_GSM* gsm = GameScript_GSM::instance;
    const DataBaseScript* book = DataBaseScript::instance;
    if (gd == nullptr || gsm == nullptr || book == nullptr) return;
    // Daily quests count from 1, so 0 is refused. The upper bound is the smaller of the setting
    // and kDailyQuests, and it is tested before the number reaches the rule book or the flags.
    if (quest < 1 || quest > Max_Quest_DailyQuest || quest > kDailyQuests) return;
    if (!rule_safe::call([&] { return book->Quest_Bool_Daily(quest); }, false, "daily quest")) return;
    // Once a day: the day's taken flag is judged here, not only by the hidden button.
    if (flag_at(gd->Quest_Daily_End, quest)) return;
    const std::vector<int> d = book->Quest_Data_Daily(quest);
    // The reward sits in entries 2 to 4 of the quest's data row, where a gift's row has it in 0 to
    // 2.
    gsm->Get_Item_Lobby(d[2], d[3], d[4], true);
    gd->Quest_Daily_End[static_cast<std::size_t>(quest)] = true;
    gsm->PlayerData_Save(false);
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Success(0);
}
