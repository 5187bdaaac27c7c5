// The options screen's services: links and the story, sign-in and the
// boards, the cloud save and load panel with its results, the name step and
// the board-7 submission, the two gem purchases and the full reset.

#include <string>

#include "combat/EffectManager.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/Player_Hero_Lobby.hpp"
#include "data/DataManager.hpp"
#include "data/GPC_SaveLoad.hpp"
#include "data/PrefKeys.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/saturate.hpp"
#include "engine/world.hpp"
#include "lobby/Cloud_Results.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/Game_Option.hpp"
#include "lobby/Global_GameData.hpp"
#include "lobby/Link_Button.hpp"
#include "lobby/Lobby_Tutorial.hpp"
#include "lobby/SocialManager.hpp"
#include "lobby/StartupScenes.hpp"
#include "lobby/UIEF_W_Script.hpp"
#include "platform/prefs.hpp"
#include "rules/DataBaseScript.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

namespace {

constexpr int kRankBoard7 = 7;

GPC_SaveLoad* cloud(eng::World& w) { return w.services().get<GPC_SaveLoad>(); }

void sound0() {
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay(0);
}

// After a gem purchase: the menu closes, the success sound, interface effect 1.
void bought() {
    // Both purchases use this in their refresh step; a part whose instance is missing is skipped.
    if (GameScript_UI* ui = GameScript_UI::instance) ui->toclose();
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Success(0);
    if (UIEF_W_Script* ef = UIEF_W_Script::instance) ef->Make_UI_Effect(1);
}

// Reads the field named by a pointer to member at the moment of the press, so a link follows
// settings that changed after the page was built. Without the settings the result is an empty
// string.
std::string setting(std::string Global_GameData::*field) {
    const Global_GameData* g = Global_GameData::instance;
    return g != nullptr ? g->*field : std::string();
}

}  // namespace

// The layer number is stored before SetUI_1 runs, so the refresh works with the new layer.
void Game_Option::top_layer(int n) {
    if (GameScript_UI* ui = GameScript_UI::instance) {
        ui->UI_0_STATE = n;
        ui->SetUI_1();
    }
}

// Runs before the story scene is loaded and before a cloud save, so that the stored wallet is the
// current one.
void Game_Option::save_wallet() {
    if (GameScript_GSM* g = GameScript_GSM::instance) g->PlayerData_Save(false);
}

// ---------------------------------------------------------------- links, story

void Game_Option::link(const std::string& url) { lobby::open_link_button(world(), url); }
void Game_Option::toyoutube() { link(setting(&Global_GameData::URL_YOUTUBE)); }
void Game_Option::tomoregame() { link(setting(&Global_GameData::URL_MOREGAMES)); }
void Game_Option::tofacebook() { link(setting(&Global_GameData::URL_FACEBOOK)); }
void Game_Option::toreview() { link(setting(&Global_GameData::URL_REVIEW)); }
void Game_Option::tocommunity() { link(setting(&Global_GameData::URL_COMMU)); }

// The story is a scene of its own: the working wallet is written first.
void Game_Option::tostory() {
    sound0();
    save_wallet();
    world().load_scene(scenes::kComic);
}

void Game_Option::totutorial() {
    if (Lobby_Tutorial* t = Lobby_Tutorial::instance) t->totutorial();
}

// ---------------------------------------------------------------- game services

void Game_Option::tologin() {
    SocialManager* s = SocialManager::instance;
    if (s != nullptr) {
        // Signed in already: a press turns automatic sign-in on if the preference is 0, and leaves
        // other values alone. Not signed in: it starts the sign-in. The sound plays either way.
        if (s->Logined()) {
            if (auto* p = prefs(); p != nullptr && p->get_int(pref_keys::kAutoLogin) == 0)
                p->set_int(pref_keys::kAutoLogin, 1);
        } else {
            s->Login_Go();
        }
    }
    sound0();
}

void Game_Option::toleader() {
    if (SocialManager* s = SocialManager::instance) {
        if (s->Logined()) {
            if (auto* p = prefs(); p != nullptr && p->get_int(pref_keys::kAutoLogin) == 0)
                p->set_int(pref_keys::kAutoLogin, 1);
        }
        s->Show_Leaderboard();
    }
    sound0();
}

// The number is not used: a selection opens the same leaderboards as toleader, without touching
// the preference.
void Game_Option::toleader_select(int) {
    if (SocialManager* s = SocialManager::instance) s->Show_Leaderboard();
    sound0();
}

void Game_Option::toachieve() {
    if (SocialManager* s = SocialManager::instance) s->Show_Achievement();
    sound0();
}

void Game_Option::Get_OnLocalUserScoreLoaded(int rank) {
    if (SocialManager* s = SocialManager::instance) s->Get_OnLocalUserScoreLoaded(rank);
    if (GameScript_UI* ui = GameScript_UI::instance) ui->SetUI_Lv();
}

void Game_Option::String_Out(const std::string& text) {
    if (EffectManager* fx = EffectManager::instance) fx->SystemMessage(text, 0);
}

void Game_Option::SetUI_Login() {
    SocialManager* s = SocialManager::instance;
    // Without a social manager the button stays visible too. The comparison with active_self skips
    // set_active when nothing would change.
    const bool show = s == nullptr || !s->Logined();
    if (eng::Node* n = BTN_LOGIN.get(world()); n != nullptr && n->active_self() != show) n->set_active(show);
}

void Game_Option::SetUI_Social_Saved_Time() {
    ui::Label* l = Label_SavedTime.get(world());
    if (l == nullptr) return;
    SocialManager* s = SocialManager::instance;
    l->set_text(s != nullptr ? s->Get_String_Saved_Time() : std::string());
}

// The platform's name becomes the player's name once, when none is set.
void Game_Option::SetUI_Once() {
    SocialManager* s = SocialManager::instance;
    const std::string service = s != nullptr ? s->CheckGPC_Name() : std::string();
    DataManager* keeper = DataManager::Instance();
    if (keeper != nullptr && keeper->has_record()) {
        // Unset and empty both count as no name. The service's name must be non-empty too, so a
        // start without a platform name changes and saves nothing, and a name already stored is
        // not replaced here.
        std::optional<std::string>& name = keeper->gameData.UserName;
        if ((!name || name->empty()) && !service.empty()) {
            name = service;
            keeper->SaveData();
        }
    }
    SetUI_Option();
}

void Game_Option::SetUI_Rank() {
    SocialManager* s = SocialManager::instance;
    const DataManager* keeper = DataManager::Instance();
    const DataBaseScript* book = DataBaseScript::instance;
    if (s == nullptr || keeper == nullptr || !keeper->has_record() || book == nullptr) return;
    // The tracking part counts in steps of 100000, so it outranks VIP_IAP while that stays below
    // 100000: 12 and 250 give 1,200,250. The sum is made in 64 bits; a tracking value of 30,000
    // would give 3,000,000,000, beyond a 32-bit int, so sat_int limits it before it is sent.
    const std::int64_t score =
        static_cast<std::int64_t>(keeper->gameData.VIP_IAP) + 100000LL * book->Get_Tracking_TB_Max();
    s->RankEnd(kRankBoard7, eng::sat_int(score));
}

// Counted from the start, the name step runs at 2 seconds and the score goes out at 3, so the
// score follows the name.
eng::Routine Game_Option::Wait_Check_Name() {
    co_await eng::wait_seconds(2.0f);
    SetUI_Once();
    co_await eng::wait_seconds(1.0f);
    SetUI_Rank();
}

eng::Routine Game_Option::Wait_View_LoadedTime() {
    co_await eng::wait_seconds(3.0f);
    SetUI_Social_Saved_Time();
}

// ---------------------------------------------------------------- cloud panel

bool Game_Option::signed_in_or_sign_in() {
    // False also means that a sign-in may just have been started. The caller stops there and is
    // not resumed, so the player has to press again once signed in.
    SocialManager* s = SocialManager::instance;
    if (s != nullptr && s->Logined()) return true;
    if (s != nullptr) s->Login_Go();
    return false;
}

void Game_Option::to_s_save() {
    top_layer(GameScript_UI::LAYER_SAVE_CHECK);
    click();
    // The wallet is written and the slot is asked to open while the question is on screen; tosave
    // then finds it open or starts opening it itself.
    save_wallet();
    if (GPC_SaveLoad* c = cloud(world())) c->Check_Opened_And_OpenSave();
}

void Game_Option::to_s_load() {
    top_layer(GameScript_UI::LAYER_LOAD_CHECK);
    click();
    if (GPC_SaveLoad* c = cloud(world())) c->Check_Opened_And_OpenSave();
}

void Game_Option::tosave() {
    if (!signed_in_or_sign_in()) return;
    GPC_SaveLoad* c = cloud(world());
    if (c == nullptr) return;
    // With the slot still closed, this press just starts opening it and leaves the layer as it is;
    // saving takes another press.
    if (!c->Check_Bool_Opend()) {
        c->OpenSavedGame_Auto();
        return;
    }
    save_wallet();
    // The loading layer goes up before the transfer, so a result that comes at once is not covered
    // by it.
    top_layer(GameScript_UI::LAYER_LOADING);
    if (DataManager* keeper = DataManager::Instance()) keeper->SaveData_Cloud(1);
}

void Game_Option::toload() {
    if (!signed_in_or_sign_in()) return;
    GPC_SaveLoad* c = cloud(world());
    if (c == nullptr) return;
    if (!c->Check_Bool_Opend()) {
        c->OpenSavedGame_Auto();
        return;
    }
    top_layer(GameScript_UI::LAYER_LOADING);
    c->Load_Cloud();
}

void Game_Option::tox() {
    top_layer(GameScript_UI::LAYER_NORMAL);
    click();
}

// The results are the keeper's and the slot's (Cloud_Results tells them and
// reloads the lobby on a real load); the panel then closes here.
void Game_Option::saveend() {
    if (Cloud_Results* r = Cloud_Results::instance) r->saveend();
}
void Game_Option::saveend_error() {
    if (Cloud_Results* r = Cloud_Results::instance) r->saveend_error();
}
void Game_Option::loadend(const std::string& text) {
    if (Cloud_Results* r = Cloud_Results::instance) r->loadend(text);
}
void Game_Option::loadend_error() {
    if (Cloud_Results* r = Cloud_Results::instance) r->loadend_error();
}
void Game_Option::loadend_error_2() {
    if (Cloud_Results* r = Cloud_Results::instance) r->loadend_error_2();
}

// ---------------------------------------------------------------- purchases

void Game_Option::buy_reset_sp() {
    GameScript_GSM* g = GameScript_GSM::instance;
    if (g == nullptr) return;
    // The effect, the kind of save and the screen update are handed to purchase together with the
    // price; nothing is changed here directly.
    g->purchase(gem_buy_price(0),
                {.apply = [g] { g->Reset_Sp(); }, .save = GSM_Save::Hero, .refresh = [] { bought(); }});
}

void Game_Option::buy_skill_charge() {
    GameScript_GSM* g = GameScript_GSM::instance;
    if (g == nullptr) return;
    Player_Hero_Lobby* hero = Player_Hero_Lobby::instance;
    g->purchase(gem_buy_price(1), {.apply =
                                       [hero] {
                                           // Changes just the value; the hero's own update waits
                                           // for the refresh step and comes before the menu
                                           // closes.
                                           if (hero != nullptr) hero->ULT_Stream = hero->ULT_MAX;
                                       },
                                   .save = GSM_Save::Plain,
                                   .refresh =
                                       [hero] {
                                           if (hero != nullptr) hero->Stream_ULT();
                                           bought();
                                       }});
}

// One price source for the charge and for the button state, so a button cannot show as payable at
// another price. k follows Sprite_Gem_Buys: 0 the reset, 1 the charge; other values give -1.
GSM_Price Game_Option::gem_buy_price(int k) {
    return {.in = GSM_Price::In::Gem,
            .amount = static_cast<double>(k == 0   ? kResetSpGems
                                          : k == 1 ? kSkillChargeGems
                                                   : -1)};
}

void Game_Option::SetUI_Gem_Buys() {
    const GameScript_GSM* g = GameScript_GSM::instance;
    // Without the game script nothing can be paid, so the buttons are then set as not pressable.
    for (std::size_t k = 0; k < Sprite_Gem_Buys.size(); ++k) {
        if (ui::Sprite* s = Sprite_Gem_Buys[k].get(world()))
            ui::set_pressable(s->node(), g != nullptr && g->can_pay(gem_buy_price(static_cast<int>(k))), kDimmedAlpha,
                              s);
    }
}

// Deletes every preference and the save, then quits: a developer's reset.
void Game_Option::toreset() {
    // The check comes before any change; when refused, the call neither deletes nor quits. The
    // deletion then runs before the quit request.
    if (!test_panel_allowed("every preference and the save deleted")) return;
    if (DataManager* keeper = DataManager::Instance()) keeper->DeleteAllData_Debug();
    world().request_quit();
}
