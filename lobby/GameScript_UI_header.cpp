// The header (drawn by the lobby header the battlefield already has), the
// buff tooltip, the review prompt and the two link buttons.

#include <exception>
#include <string>
#include <vector>

#include "combat/EffectManager.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/UI_Lobby_Header.hpp"
#include "data/DataManager.hpp"
#include "data/PrefKeys.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/Global_GameData.hpp"
#include "lobby/Link_Button.hpp"
#include "platform/link_opener.hpp"
#include "platform/prefs.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"
#include "rules/RuleSettings.hpp"
#include "ui/label.hpp"

// Fills the level header, shows and hides the buff tooltip, prompts for a review and opens the two
// links. The tooltip is driven by open_infor_bool: skill_infor sets it, skill_infor_release clears
// it, and draw_buff_infor turns it into a shown or hidden box. SetUI_Lv lets the header write
// level, experience and power first, then adds the rank score to the text the level label holds by
// then, so the two steps cannot be swapped.
void GameScript_UI::SetUI_Lv() {
    UI_Lobby_Header* header = Header.get(world());
    const GameScript_GSM* gsm = GameScript_GSM::instance;
    if (header == nullptr || gsm == nullptr) return;
    header->SetUI_Lv(gsm->LV, gsm->EXP, gsm->POWER);
    if (screens_.Bool_Get_Score_Rank.call_or(false)) {
        if (ui::Label* l = header->Label_LV.get(world())) {
            l->set_text(l->text() + " [" + screens_.Get_String_Rank_Score() + "]");
        }
    }
}

// The value is kept by the header widget, so 0 also stands for a missing header; a caller that
// divides by it has to check.
int GameScript_UI::Need_Exp() const {
    const UI_Lobby_Header* header = Header.get(world());
    return header != nullptr ? header->Need_Exp : 0;
}

void GameScript_UI::skill_infor(int n) {
    if (UI_1_STATE_BOOL) return;  // no tooltip over an open menu
    open_infor_bool = true;
    draw_buff_infor(n);
}

// Unlike the press, the release is not stopped by an open menu: a tooltip shown before the menu
// came up can still be closed.
void GameScript_UI::skill_infor_release(int n) {
    open_infor_bool = false;
    draw_buff_infor(n);
}

// A positive n picks that buff's text; 0 or less picks the base text of the current map, with map
// 0 when there is no game state.
void GameScript_UI::draw_buff_infor(int n) {
    eng::Node* box = OB_UI_BUFF_INFOR.get(world());
    if (!open_infor_bool) {
        if (box != nullptr) box->set_active(false);
        return;
    }
    const DataBaseScript* book = DataBaseScript::instance;
    std::vector<std::string> text;
    if (book != nullptr) {
        const int map = GameScript_GSM::instance != nullptr ? GameScript_GSM::instance->Map_Numb : 0;
        // The empty list is the fallback handed to rule_safe::call. Like any answer with fewer
        // than two strings, it ends in the hidden box below.
        text = rule_safe::call([&] { return n > 0 ? book->Buff_Infor_Text(n) : book->Buff_Infor_Text_Base(map); },
                               std::vector<std::string>{}, "buff tooltip");
    }
    if (text.size() < 2) {
        // Nothing to say: no box rather than an empty one.
        if (box != nullptr) box->set_active(false);
        return;
    }
    if (box != nullptr) box->set_active(true);
    if (ui::Label* l = Label_Buff_Infor_Name.get(world())) l->set_text(text[0]);
    if (ui::Label* l = Label_Buff_Infor.get(world())) l->set_text(text[1]);
}

void GameScript_UI::Check_Review() {
    const DataManager* keeper = DataManager::Instance();
    plat::PrefStore* prefs = world().services().get<plat::PrefStore>();
    if (keeper == nullptr || prefs == nullptr) return;
    const GameData& gd = keeper->gameData;
    // The level must be reached, the flag must still be 0 (also its value when never stored), and
    // Maxstageclear[1] must be above 0.
    if (gd.playerLevel >= unlock_levels().LV_REVIEW && prefs->get_int(pref_keys::kReviewView, 0) == 0 &&
        gd.Maxstageclear[1] > 0) {
        if (EffectManager::instance != nullptr) EffectManager::instance->SystemMessage_REVIEW_OUT();
        // From here on the flag test above fails, so later checks do not prompt again.
        prefs->set_int(pref_keys::kReviewView, 1);
    }
}

// As every link button: a browser that does not open is told, not left unanswered.
void GameScript_UI::toreview() {
    if (Global_GameData::instance != nullptr) lobby::open_link_button(world(), Global_GameData::instance->URL_REVIEW);
}

void GameScript_UI::tomoregames() {
    if (Global_GameData::instance != nullptr) plat::open_link(Global_GameData::instance->URL_MOREGAMES);
}
