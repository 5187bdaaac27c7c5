/*
 * Fills the quest screen's rows and passes their claim taps on. Quest_Row decides when a fill
 * happens, each row type's SetUI does it, and the level rows repeat it on a timer. SetUI asks the
 * rule book for a list of numbers, reads the taken marks or levels from the save record, and
 * writes the result to the widgets the layout linked. A claim changes nothing in the row itself:
 * it goes to Quest_Script with the row's number, and the row shows the outcome at its next SetUI.
 */
#include "progression/Quest_Rows.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "combat/GameScript_GSM.hpp"
#include "combat/Hub_Popups.hpp"
#include "data/DataManager.hpp"
#include "data/GameData.hpp"
#include "data/text_ids.hpp"
#include "engine/world.hpp"
#include "lobby/State_Manager.hpp"
#include "progression/Quest_Script.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Etc.hpp"
#include "rules/RuleSafe.hpp"
#include "ui/progress_bar.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

namespace {

namespace t = text_ids::lang;
using screen_kit::lang_text;
using screen_kit::set_shown;
using screen_kit::set_text;

// Points into the live record instead of copying it, and is null while there is no data manager.
// Each fill asks again and does not keep the pointer.
const GameData* record() {
    const DataManager* keeper = DataManager::Instance();
    return keeper != nullptr ? &keeper->gameData : nullptr;
}

// A goal of zero or less counts as reached, which also keeps the division away from zero. 30 of
// 120 gives 0.25; 150 of 120 is held at 1.
float share(double now, double goal) {
    if (goal <= 0.0) return 1.0f;
    return std::clamp(static_cast<float>(now / goal), 0.0f, 1.0f);
}

void set_bar(eng::World& w, const ui::WidgetRef<ui::ProgressBar>& bar, float v) {
    if (ui::ProgressBar* b = bar.get(w)) b->set_value(v);
}

// "have / need" with the held colours, spaced.
std::string now_need(double have, double need) {
    // Without the formatting helper the count is left blank, and the rest of the row is still
    // filled.
    const DataBaseScript_Etc* etc = DataBaseScript_Etc::instance;
    return etc != nullptr ? etc->Get_String_Txt_Now_Need_Full_Craft(have, need, true) : "";
}

// A claim button below its goal: the handler refuses it silently, so it
// shows that it cannot be pressed (its grey, and `dim_alpha`, stay the record).
void claimable(eng::World& w, const NodeRef& button, const ui::WidgetRef<ui::Sprite>& plate, bool ready,
               float dim_alpha) {
    if (eng::Node* n = button.get(w)) ui::set_pressable(*n, ready, dim_alpha, plate.get(w));
}

// The rows ask the screen; nothing happens while there is none.
Quest_Script* screen() { return Quest_Script::instance; }

}  // namespace

void Quest_Row::start() {
    Start_Bool = true;
    SetUI();
}

void Quest_Row::on_enable() {
    // An enable that comes before start is passed over, so this path never makes the first fill;
    // start does.
    if (Start_Bool) SetUI();
}

// ---- achievement quests ----

Btn_Quest::Btn_Quest() {
    // The names must match the message strings the layout gives to the row's buttons.
    on_message("QuestEnd", &Btn_Quest::QuestEnd);
    on_message("QuestEnd_Video", &Btn_Quest::QuestEnd_Video);
}

void Btn_Quest::SetUI() {
    const DataBaseScript* book = DataBaseScript::instance;
    const GameData* gd = record();
    // Numb indexes the saved levels below, so a number outside them leaves the row as it is.
    if (book == nullptr || gd == nullptr || Numb < 0 || Numb >= static_cast<int>(gd->QuestLv.size())) return;
    eng::World& w = world();
    rule_safe::run(
        [&] {
            const int level = gd->QuestLv[static_cast<std::size_t>(Numb)];
            const std::vector<int> d = book->Quest_Data(Numb, level);
            // The rule book's list must have at least seven entries here: goal first, progress
            // second, the level cap at index 6.
            const int goal = d[0], progress = d[1], cap = d[6];
            set_text(w, Label_GetGem, std::to_string(book->Quest_Get_Gem(Numb)));
            // Below the cap the name carries the level being worked for, at the cap the level
            // reached. With a cap of 5, a saved level of 2 shows 3, and a saved level of 5 shows
            // 5. The bracketed codes around the number colour it.
            const bool capped = level >= cap;
            std::string suffix;
            if (!capped) {
                set_bar(w, Bar_Value, share(progress, goal));
                set_text(w, Label_Value, now_need(progress, goal));
                suffix = "-([00D6F8]" + std::to_string(level + 1) + "[-]) ";
            } else {
                set_bar(w, Bar_Value, 1.0f);
                set_text(w, Label_Value, lang_text(t::COMPLETED));
                suffix = "-([00D6F8]" + std::to_string(level) + "[-]) ";
            }
            // The two claim buttons and the all-clear mark share the right side of the row, so
            // `capped` shows one or the other.
            set_shown(w, Btn_Reward, !capped);
            set_shown(w, Btn_Video, !capped);
            set_shown(w, Btn_AllClear, capped);
            set_text(w, Label_Name, book->Quest_Text(Numb) + suffix);
            // Not yet claimable: grey at half alpha, plainly apart from the green
            // and orange of a claim; a claim below the goal does nothing, so
            // the plates wear the unavailable look and take no taps.
            const bool ready = progress >= goal;
            screen_kit::set_colour(w, Sprite_Btn_Reward, ready ? kClaimGreen : kNotReadyGrey);
            screen_kit::set_colour(w, Sprite_Btn_Video, ready ? kVideoOrange : kNotReadyGrey);
            claimable(w, Btn_Reward, Sprite_Btn_Reward, ready, kNotReadyAlpha);
            claimable(w, Btn_Video, Sprite_Btn_Video, ready, kNotReadyAlpha);
        },
        "achievement quest row");
}

void Btn_Quest::QuestEnd() {
    // A tap while the gate is closed is dropped, not kept for later.
    if (!State_Manager::gate_open()) return;
    if (Quest_Script* s = screen()) s->QuestEnd(Numb);
}

void Btn_Quest::QuestEnd_Video() {
    if (!State_Manager::gate_open()) return;
    if (Quest_Script* s = screen()) s->QuestEnd_Video(Numb);
}

// ---- gifts ----

Btn_Quest_Gift::Btn_Quest_Gift() { on_message("QuestEnd", &Btn_Quest_Gift::QuestEnd); }

void Btn_Quest_Gift::SetUI() {
    const DataBaseScript* book = DataBaseScript::instance;
    const GameData* gd = record();
    if (book == nullptr || gd == nullptr) return;
    eng::World& w = world();
    const std::vector<int> d = book->GetData_Quest_GiftItem(Numb);
    // Entries 0 to 2 describe the reward cell, 3 is the lock state, 4 the goal and 5 the progress.
    const int goal = d[4], progress = d[5];
    set_bar(w, Bar_Value, share(progress, goal));
    set_text(w, Label_Value, now_need(progress, goal));
    // Hidden up front because the locked branch below does not touch it; a row that was claimed
    // before would otherwise keep its check.
    set_shown(w, UI_GETTED_REWARD, false);
    if (UI_Eq_Draw* cell = Reward_Item.get(w)) cell->Set_Eq(d[0], d[1], d[2]);
    // A number outside the saved list counts as not taken.
    const bool taken =
        Numb >= 0 && Numb < static_cast<int>(gd->Quest_Gift.size()) && gd->Quest_Gift[static_cast<std::size_t>(Numb)];
    // Zero means the gift is open: it shows either the claim button or the claimed mark. Other
    // values show the lock alone, so one of the three is visible at a time.
    if (d[3] == 0) {
        set_shown(w, Btn_Rewarded, taken);
        set_shown(w, UI_GETTED_REWARD, taken);
        set_shown(w, Btn_Reward, !taken);
        if (taken) set_text(w, Label_Value, lang_text(t::COMPLETED));
        set_shown(w, Btn_Locked, false);
    } else {
        set_shown(w, Btn_Rewarded, false);
        set_shown(w, Btn_Reward, false);
        set_shown(w, Btn_Locked, true);
    }
}

void Btn_Quest_Gift::QuestEnd() {
    if (Quest_Script* s = screen()) s->QuestEnd_Gift(Numb);
}

// ---- daily quests ----

Btn_Quest_Daily::Btn_Quest_Daily() { on_message("QuestEnd_Daily", &Btn_Quest_Daily::QuestEnd_Daily); }

void Btn_Quest_Daily::SetUI() {
    const DataBaseScript* book = DataBaseScript::instance;
    const GameData* gd = record();
    if (book == nullptr || gd == nullptr) return;
    eng::World& w = world();
    const std::vector<int> d = book->Quest_Data_Daily(Numb);
    // Entries 2 and 3 pick the reward's picture and colour, entry 4 is the amount.
    const int goal = d[0], counter = d[1];
    set_bar(w, Bar_Value, share(counter, goal));
    set_text(w, Label_Value, now_need(counter, goal));
    screen_kit::set_sprite(w, Sprite_Get_Item, book->eq().Get_Sprite_Name_Equipment(d[2], d[3]));
    const ui::Color c = book->eq().Get_Color_Equipment(d[2], d[3]);
    for (const auto& f : Sprite_Frame_Get_Item) screen_kit::set_colour(w, f, c);
    set_text(w, Label_Get_Item, "+" + std::to_string(d[4]));
    set_text(w, Label_Name, book->Quest_Text_Daily(Numb));
    const bool taken = Numb >= 0 && Numb < static_cast<int>(gd->Quest_Daily_End.size()) &&
                       gd->Quest_Daily_End[static_cast<std::size_t>(Numb)];
    set_shown(w, Btn_Reward, !taken);
    set_shown(w, Btn_AllClear, taken);
    // Overwrites the bar and count set above, so a claimed quest reads as full whatever its
    // counter says.
    if (taken) {
        set_bar(w, Bar_Value, 1.0f);
        set_text(w, Label_Value, lang_text(t::COMPLETED));
    }
    screen_kit::set_colour(w, Sprite_Btn_Reward,
                           counter >= goal ? ui::Color::from_bytes(0, 219, 74) : ui::Color::from_bytes(109, 109, 109));
    // Alpha 1 leaves the plate opaque; the grey alone marks a daily claim that is not ready.
    claimable(w, Btn_Reward, Sprite_Btn_Reward, counter >= goal, 1.0f);
}

void Btn_Quest_Daily::QuestEnd_Daily() {
    if (Quest_Script* s = screen()) s->QuestEnd_Daily(Numb);
}

// ---- level rewards ----

void Btn_Quest_Lv_Base::update() {
    since_ += world().clock().dt();
    // The refill waits until the sum exceeds the interval. With frames of 0.4 s and an interval of
    // 1 s it comes on the third frame, at 1.2; the extra 0.2 is dropped.
    if (since_ <= Time_Repeat) return;
    since_ = 0.0f;
    SetUI();
}

void Btn_Quest_Lv_Base::set_level_part(const char* lv_text) {
    eng::World& w = world();
    const GameScript_GSM* gsm = GameScript_GSM::instance;
    // Without the battle script the level counts as 0, so the reward shows as not reached.
    const int level = gsm != nullptr ? gsm->LV : 0;
    // A fill from start or enable restarts the interval too, so the timer does not soon repeat it.
    since_ = 0.0f;
    set_text(w, Label_Lv, "LV." + std::to_string(Need_Lv));
    set_bar(w, Bar_Value, share(level, Need_Lv));
    // For a needed level of 10, level 9 shows a bar at 0.9 and "9 / 10"; level 10 shows a full bar
    // and the completed text. There is no claim button: the row just reports.
    const bool reached = level >= Need_Lv;
    set_text(w, Label_Value,
             reached ? lang_text(t::COMPLETED) : std::to_string(level) + " / " + std::to_string(Need_Lv));
    set_text(w, Label_Name, lang_text(t::LEVEL_REWARD) + " (" + lv_text + std::to_string(Need_Lv) + ")");
    set_shown(w, Reward_Yet, !reached);
    set_shown(w, Reward_End, reached);
}

void Btn_Quest_Lv::SetUI() {
    const DataBaseScript* book = DataBaseScript::instance;
    if (book == nullptr) return;
    eng::World& w = world();
    set_level_part("Lv.");
    // The picture's name is built from the number: weapon 12 uses "g12".
    screen_kit::set_sprite(w, Sprite_Get_Weapon, "g" + std::to_string(Reward_Weapon_Numb));
    const ui::Color c =
        rule_safe::call([&] { return book->Get_Color_Star(book->eq().Get_Rare_Weapon(Reward_Weapon_Numb)); },
                        ui::Color::white(), "level reward weapon");
    for (const auto& f : Sprite_Flame_Reward) screen_kit::set_colour(w, f, c);
}

void Btn_Quest_Lv_Mat::SetUI() {
    const DataBaseScript* book = DataBaseScript::instance;
    if (book == nullptr) return;
    eng::World& w = world();
    set_level_part("LV.");
    screen_kit::set_sprite(w, Sprite_Get_Material, "m_" + std::to_string(Reward_Material_Index));
    set_text(w, Label_Mat_Number, std::to_string(Reward_Material_Numb));
    // White is passed as the fallback colour for the frames, as in the weapon row.
    const ui::Color c = rule_safe::call([&] { return book->Get_Color_Material(Reward_Material_Index); },
                                        ui::Color::white(), "level reward material");
    for (const auto& f : Sprite_Flame_Reward) screen_kit::set_colour(w, f, c);
}
