/*
 * Fills the accessory row and dims a button by the balance it depends on. The accessory row reads
 * its level from the save and its texts from the rule book, then chooses an owned or unowned look.
 * Btn_Alpha_Gold compares its own Value_Need and Value_Now, and does not go through
 * Upgrade_Actions.
 */
#include "lobby/Upgrade_Rows_Other.hpp"

#include <exception>
#include <string>
#include <vector>

#include "combat/GameScript_GSM.hpp"
#include "data/DataManager.hpp"
#include "data/GameData.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Eq.hpp"
#include "rules/DataBaseScript_Etc.hpp"
#include "rules/RuleSafe.hpp"
#include "ui/label.hpp"

using namespace row_kit;

void Btn_Accessories::SetUI() {
    eng::World& w = world();
    const DataBaseScript* book = DataBaseScript::instance;
    DataManager* keeper = DataManager::Instance();
    // Zero is refused along with negative numbers, so accessories count from 1.
    if (book == nullptr || keeper == nullptr || Numb <= 0 || Numb >= 100) return;
    const std::string what = "accessory row " + std::to_string(Numb);
    // The result is not tested because nothing follows that depends on the fill.
    rule_safe::run(
        [&] {
            Lv_this = keeper->gameData.Accessories_Lv[static_cast<std::size_t>(Numb)];
            Max_Lv = book->Get_Max_Lv_Accessories(Numb);
            Data_Value = book->Get_Accessories_Value(Numb);
            // Without the equipment rules the icon keeps its sprite and the rest of the row is
            // still filled.
            if (const DataBaseScript_Eq* eq = DataBaseScript_Eq::instance) {
                sprite(w, Sprite_Icon, eq->Get_Sprite_Name_Equipment(15, Numb));
            }
            const std::vector<std::string> s = book->Get_String_Accessories(Numb);
            // Missing parts read as empty text, so a short list still gives a usable label.
            const auto part = [&](std::size_t i) { return i < s.size() ? s[i] : std::string(); };
            text(w, Label_Name, part(0));
            text(w, Label_INDEX, part(1));
            // Parts 2 and 3 surround the number: "+" and "%" around 12 give "+12%".
            const std::string value = part(2) + std::to_string(Data_Value) + part(3);
            // Level 0 means the accessory is not owned.
            const bool owned = Lv_this != 0;
            show(w, Btn_Locked, !owned);
            show(w, Btn_Unlocked, owned);
            if (owned) {
                text(w, Label_Now_Have, std::to_string(Lv_this));
                const DataBaseScript_Etc* etc = DataBaseScript_Etc::instance;
                text(w, Label_Now_Have_Max,
                     etc != nullptr ? etc->Get_String_Txt_Now_Need_Full_Green_White(Lv_this, Max_Lv) : std::string());
                text(w, Label_VALUE, "[99ff00]" + value);
            } else {
                text(w, Label_Now_Have, "");
                text(w, Label_VALUE, "[888888]" + value);
            }
        },
        what.c_str());
}

void Btn_Alpha_Gold::SetUI() {
    const GameScript_GSM* g = GameScript_GSM::instance;
    const DataManager* keeper = DataManager::Instance();
    switch (TSA) {
        case Type_State_ALPHA::GOLD:
        case Type_State_ALPHA::GOLD_ADDED:
            // Without the game object the last balance stays and is compared again below.
            if (g != nullptr) Value_Now = g->Now_Gold();
            break;
        case Type_State_ALPHA::GEM:
            if (g != nullptr) Value_Now = g->Now_Gem();
            break;
        case Type_State_ALPHA::OLD_GOLDS:
            // One operand is turned into a double first, so the sum is made in floating point and
            // cannot overflow an integer.
            if (keeper != nullptr) Value_Now = static_cast<double>(keeper->gameData.gold) + keeper->gameData.Added_Gold;
            break;
        case Type_State_ALPHA::STONE: break;  // no balance of its own: the last one stays
    }
    // An exact match is enough: a need of 500 against a balance of 500 is not dimmed.
    dim(world(), Sprite_Btn, Value_Need <= Value_Now, kDimOther);
}
