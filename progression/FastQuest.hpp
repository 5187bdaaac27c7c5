#pragma once
// The guide quest: a chain of small goals (rows 1 to MAX_INDEX_QUEST of the
// guide-quest table) shown one at a time in a small popup over the lobby
// battle. The current goal is the first one not claimed; its progress is red
// until it is met and green after, when a red dot and the claim button show.
// A claim pays gold or gems, starts the kill, boss-kill, draw and video
// counters again from 0 and moves on. The popup folds; the fold is the
// preference "LOBBY_FASTQUEST_POPUP". Once the whole chain is claimed the
// popup is gone for good.
//
// The full refresh runs at the lobby's start, after every save (the save
// road's kSaveGuideQuest step) and after a claim; a light one runs on every
// kill of the lobby battle so a kill goal turns green at once.

#include <string>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"
#include "ui/widget_ref.hpp"

namespace ui {
class Label;
class Sprite;
}  // namespace ui
struct GameData;
struct RefFastquest;

class FastQuest : public eng::Behaviour {
public:
    static eng::Instance<FastQuest> instance;

    // ---- settings ----
    // Last quest of the chain; the save's claimed flags hold quests 1 to 99,
    // so a larger value reads as 99.
    int MAX_INDEX_QUEST = 99;
    NodeRef UI_INVENS_OPEN, UI_INVENS_CLOSE;
    NodeRef BTN_REWARD_ON, BTN_REWARD_OFF;
    ui::WidgetRef<ui::Label> Label_Quest_Name, Label_Quest_Reward;
    ui::WidgetRef<ui::Sprite> Sprite_Icon_Quest;
    NodeRef OB_RED_ICON;

    // ---- state of the last refresh ----
    int State_Open_FQ = 0;  // 0 open, 1 folded, 2 hidden for good
    bool Bool_Clear_This_Quest = false;
    bool Bool_All_Clear = false;
    int now_quest = 1;
    int QUEST_TYPE_INS = 0;
    int Quest_Value = 0;  // the goal
    int Quest_Now = 0;    // the progress
    int Reward_Type = 0;
    int Reward_Value = 0;
    std::string Quest_String;  // the goal text

    FastQuest();
    void awake() override;
    void start() override;
    void on_destroy() override;

    void Check_Fast_Quest_Clear();
    void Check_Fast_Quest_Clear_Enemy_Kill();
    void toget_reward();
    void toopenclose(int n);
    int Now_Quest_Index() const;
    int Get_Data_Quest_Now_Value(int type, int sub_type) const;
    std::string Get_String_Quest_Name(int type, int sub_type) const;
    static std::string Get_Sprite_Reward(int reward_type);
    void Get_Reward(int reward_type, int reward_type_2, int amount);
    void Reset_All_Value();
    void SetUI_FQ();
    // Fast_Quest_Now_index = the current quest (at least 1), into the record
    // the lobby plays (nothing before the keeper has one).
    void store_now_index();

    // The last quest the chain can reach (MAX_INDEX_QUEST within the save's flags).
    int last_quest() const;

private:
    GameData* record() const;
    const RefFastquest* row(int q) const;
    void write_name(bool met);

    eng::Registration<FastQuest> registration_;
    eng::HookHandles handles_;
};
