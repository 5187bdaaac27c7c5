#pragma once
// The quest screen (the lobby's menu 7): achievement quests on two tabs by
// their kind (records and growth), the gifts with the level rewards, and the
// daily quests. It refills every row after each save (the save road's
// kSaveQuestRows step), keeps the quest red dots (the menu button, the tabs,
// the gift heading) and performs the claims the rows ask for.
//
// Every claim judges its quest again from the save record before it pays:
// an achievement quest only below its level cap with its goal met (the
// doubled claim, also reached from the rewarded-video reward, too), a gift
// only once, a daily quest only once a day. A button that is still shown a
// moment after its claim, or a second call, pays nothing.

#include <vector>

#include "combat/NodeRef.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/instance.hpp"
#include "ui/widget_ref.hpp"

class Btn_Quest;
class Btn_Quest_Gift;
class Btn_Quest_Daily;
class Btn_Quest_Lv_Base;
struct GameData;

class Quest_Script : public eng::Behaviour {
public:
    static eng::Instance<Quest_Script> instance;

    static constexpr int kAchievementQuests = 14;  // quests 0..13 of the rule book
    static constexpr int kDailyQuests = 7;         // daily quests 1..7

    // ---- settings ----
    int Max_Quest_Inven = 10;      // the red dots scan achievement quests 0 to this
    int Max_Quest_Gift_Inven = 2;  // ... gift quests 1 to this
    int Max_Quest_DailyQuest = kDailyQuests;
    NodeRef Red_Icon;                         // the menu button's dot
    std::vector<NodeRef> Red_Icon_Tap_Quest;  // by tab flag: 0, 1 achievement tabs, 2 gifts, 3 daily
    std::vector<NodeRef> Red_Icon_Tap_2;      // 0: the gifts' heading
    // The rows; an empty entry is skipped. Achievement rows by quest number.
    std::vector<ui::WidgetRef<Btn_Quest>> Invens_Quests;
    std::vector<ui::WidgetRef<Btn_Quest_Gift>> Invens_Quest_Gift;
    std::vector<ui::WidgetRef<Btn_Quest_Daily>> Invens_Quest_Daily;
    std::vector<ui::WidgetRef<Btn_Quest_Lv_Base>> Invens_Quest_Lv;
    // The claims of the frame's pages this screen fills; released with it.
    eng::HookHandles Page_Claims;

    // ---- results of the last scan ----
    bool Bool_On_Quest = false;
    bool Bool_On_RedIcon_Quest[10] = {};
    bool Bool_On_RedIcon_2[10] = {};

    Quest_Script();
    void awake() override;
    void start() override;
    void on_destroy() override;

    void SetUI_Invens_Quest();
    void Check_Red_Icon();
    void QuestEnd(int quest);
    void QuestEnd_Video(int quest);
    void Quest_End_VideoView(int quest);
    void QuestEnd_Gift(int gift);
    void QuestEnd_Daily(int quest);

private:
    GameData* record() const;
    // The achievement quest's claim is open: a quest the rule book has, below its cap, its goal met.
    bool achievement_open(int quest) const;
    void pay_achievement(int quest, int times);

    eng::Registration<Quest_Script> registration_;
    eng::HookHandles handles_;
};
