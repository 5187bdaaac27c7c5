/*
 * Turns the lobby's button messages into preference writes and repaints the widgets from what is
 * stored, so most options have no copy in a field. The constructor binds message names to
 * handlers; start subscribes to hooks of other services and does the first redraws; update
 * repaints the countdowns and advances the gem drone's timer. A typical toggle writes its key
 * first, then redraws, then tells the service concerned, and that order matters because the
 * redraws read the key back. Engine nodes, widgets and most other services are looked up at each
 * use and skipped when absent.
 */
#include "lobby/Game_Option.hpp"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "combat/BGM_MANAGER.hpp"
#include "combat/Drone_Ob_GEM.hpp"
#include "combat/EffectManager.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/ItemManager.hpp"
#include "combat/Player_Hero_Lobby.hpp"
#include "combat/Save_Refresh.hpp"
#include "combat/SceneKit.hpp"
#include "data/DataManager.hpp"
#include "data/DataStreamManager.hpp"
#include "data/GPC_SaveLoad.hpp"
#include "data/PrefKeys.hpp"
#include "engine/camera.hpp"
#include "engine/log.hpp"
#include "engine/saturate.hpp"
#include "engine/world.hpp"
#include "lobby/Cloud_Results.hpp"
#include "lobby/FullAD_Ingame.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/Global_GameData.hpp"
#include "lobby/Lobby_Tutorial.hpp"
#include "lobby/SocialManager.hpp"
#include "lobby/StartupScenes.hpp"
#include "lobby/UI_Page.hpp"
#include "platform/prefs.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/DataBaseScript_Etc.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace k = pref_keys;

eng::Instance<Game_Option> Game_Option::instance;

namespace {
// Green marks a switch that is on or the entry that is chosen, grey one that is off; yellow and
// cyan serve the auto label and the widest camera setting.
const ui::Color kGreen = ui::Color::from_bytes(90, 220, 90);
const ui::Color kGrey = ui::Color::from_bytes(130, 130, 130);
const ui::Color kYellow = ui::Color::from_bytes(255, 220, 60);
const ui::Color kCyan = ui::Color::from_bytes(70, 220, 230);

// The sprite names come from the rules table when it is loaded; the two literals only stand in
// while it is not.
std::string on_off(bool on) {
    if (const DataBaseScript_Etc* etc = DataBaseScript_Etc::instance) return etc->Get_Sprite_Name_Btn_OnOff(on);
    return on ? "Btn_On" : "Btn_Off";
}

// The switch's sprite, tinted too so on and off read apart at a glance.
void show_switch(ui::Sprite* s, bool on) {
    // Callers pass the result of a widget lookup straight in, so an unset reference arrives here
    // as null and is skipped.
    if (s == nullptr) return;
    s->set_sprite_name(on_off(on));
    s->set_color(on ? kGreen : kGrey);
}
}  // namespace

// Each string must match the message a button sends, and a handler that takes an int needs a
// message carrying one. Renaming a method is harmless, renaming its string cuts the button off.
Game_Option::Game_Option() {
    on_message("Btn_toauto", &Game_Option::Btn_toauto);
    on_message("Btn_DT", &Game_Option::Btn_DT);
    on_message("Btn_Effect_2d", &Game_Option::Btn_Effect_2d);
    on_message("Btn_BGM", &Game_Option::Btn_BGM);
    on_message("Btn_EFFECTSOUND", &Game_Option::Btn_EFFECTSOUND);
    on_message("Btn_serverdown", &Game_Option::Btn_serverdown);
    on_message("Btn_skip_skinmix", &Game_Option::Btn_skip_skinmix);
    on_message("Btn_shakecam", &Game_Option::Btn_shakecam);
    on_message("Btn_wide", &Game_Option::Btn_wide);
    on_message("Btn_fastbreak", &Game_Option::Btn_fastbreak);
    on_message("btn_select_bgm", &Game_Option::btn_select_bgm);
    on_message("BTN_LANGUAGE", &Game_Option::BTN_LANGUAGE);
    on_message("Btn_Fps", &Game_Option::Btn_Fps);
    on_message("toadsbanner", &Game_Option::toadsbanner);
    on_message("GetGem_Drone_end", &Game_Option::GetGem_Drone_end);
    on_message("GetGem_Drone_5x", &Game_Option::GetGem_Drone_5x);
    on_message("totest_gold", &Game_Option::totest_gold);
    on_message("totest", &Game_Option::totest);
    on_message("totest_skin", &Game_Option::totest_skin);
    on_message("totest_unlock", &Game_Option::totest_unlock);
    on_message("totest_weapon_get", &Game_Option::totest_weapon_get);
    on_message("totest_lvup", &Game_Option::totest_lvup);
    on_message("totest_ticket", &Game_Option::totest_ticket);
    // Links, services, the cloud panel, purchases (the frame's own "tox"
    // and "toreview" already do what these buttons ask).
    for (auto [name, fn] : std::initializer_list<std::pair<const char*, void (Game_Option::*)()>>{
             {"toyoutube", &Game_Option::toyoutube},
             {"tomoregame", &Game_Option::tomoregame},
             {"tofacebook", &Game_Option::tofacebook},
             {"tocommunity", &Game_Option::tocommunity},
             {"tostory", &Game_Option::tostory},
             {"totutorial", &Game_Option::totutorial},
             {"tologin", &Game_Option::tologin},
             {"toleader", &Game_Option::toleader},
             {"toachieve", &Game_Option::toachieve},
             {"to_s_save", &Game_Option::to_s_save},
             {"to_s_load", &Game_Option::to_s_load},
             {"tosave", &Game_Option::tosave},
             {"toload", &Game_Option::toload},
             {"toload_new", &Game_Option::toload},
             {"load_cancel_new", &Game_Option::tox},
             {"buy_reset_sp", &Game_Option::buy_reset_sp},
             {"buy_skill_charge", &Game_Option::buy_skill_charge},
             {"toreset", &Game_Option::toreset},
             {"viewvideo_mediation", &Game_Option::viewvideo_mediation},
             {"to_video_gifts", &Game_Option::to_video_gifts},
             {"viewvideo_mediation_popup", &Game_Option::viewvideo_mediation_popup},
             {"viewvideo_test", &Game_Option::viewvideo_test},
             {"viewvideo_test_view", &Game_Option::viewvideo_test}}) {
        // Several names may share a handler: toload and toload_new both run toload, and
        // load_cancel_new closes through tox.
        on_message(name, fn);
    }
    // Handlers with an int argument have another member pointer type, so they need a list of their
    // own.
    for (auto [name, fn] : std::initializer_list<std::pair<const char*, void (Game_Option::*)(int)>>{
             {"toleader_select", &Game_Option::toleader_select},
             {"toview_video", &Game_Option::toview_video},
             {"toview_video_free", &Game_Option::toview_video_free},
             {"buff_buy", &Game_Option::buff_buy},
             {"Buff_Go", &Game_Option::Buff_Go}}) {
        on_message(name, fn);
    }
    // The arrays start as zeros, and set_seconds skips a value equal to the one shown. Without the
    // -1 a slot idle at 0 seconds would count as drawn already and its label would never get its
    // first text.
    shown_ads_.fill(-1);
    shown_buffs_.fill(-1);
}

// The claim joins the hook handles, so on_destroy gives the page back together with the
// subscriptions.
void Game_Option::claim_page(UI_Page& page) { handles_ += page.claim(); }

void Game_Option::awake() {
    registration_.enter(world(), this);
    // The interval is drawn as whole seconds from 400 up to 799 and replaces the field's initial
    // 300.
    Time_Drone_Make = static_cast<float>(world().random().range(kDroneMin, kDroneEnd));
}

void Game_Option::start() {
    fill_hooks();
    SetUI_Option();
    Check_Video_Btn();
    SetUI_Base_Buff();
    // A missing key reads as 0, which marks a first run; storing 1 keeps later starts from opening
    // the tutorial again.
    if (pref(k::kTutorial) == 0) {
        if (Lobby_Tutorial* t = Lobby_Tutorial::instance) t->totutorial();
        write(k::kTutorial, 1);
    }
    SetUI_Fps();
    start_routine(Wait_Check_Name(), "Wait_Check_Name");
    SocialManager* social = SocialManager::instance;
    if (social != nullptr) social->Get_Score_Player_by_Server();
    if (GameScript_UI* ui = GameScript_UI::instance) ui->SetUI_Lv();
    SetUI_Login();
    SetUI_Gem_Buys();
    // The test panel's entry only shows in a developer run.
    if (eng::Node* n = BTN_ON_TESTMODE.get(world())) n->set_active(world().launch().debug);
    if (FullAD_Ingame* ads = FullAD_Ingame::instance) {
        ads->Requset_FullAds();
        ads->Request_Ads_On();
    }
    if (auto* cloud = world().services().get<GPC_SaveLoad>()) cloud->Check_Data_Opened();
    // Remembers a successful sign-in once: the key is written only while it is still 0 and the
    // social service reports a login.
    if (social != nullptr && pref(k::kAutoLogin) == 0 && social->Logined()) write(k::kAutoLogin, 1);
    start_routine(Wait_View_LoadedTime(), "Wait_View_LoadedTime");
}

// What the lower layers call back into while this screen lives.
void Game_Option::fill_hooks() {
    // The item manager decides when a drone may appear; Make_Gem_Drone then checks for itself
    // whether one is due.
    if (ItemManager* m = ItemManager::instance)
        handles_ += m->hooks().make_gem_drone.fill([this] { Make_Gem_Drone(); });
    if (auto* stream = world().services().get<DataStreamManager>())
        handles_ += stream->hooks().Check_Video_Btn.fill([this] { Check_Video_Btn(); });
    if (GameScript_GSM* g = GameScript_GSM::instance) {
        // The save refreshers are tied to the options menu's node, so without the UI instance none
        // is added, while the other hooks are still filled.
        if (eng::Node* menu =
                GameScript_UI::instance ? GameScript_UI::instance->menu_panel(GameScript_UI::MENU_OPTIONS) : nullptr) {
            handles_ += save_refresh::add_screen_refresher(*g, kSaveOptionSavedTime, *menu,
                                                           [this] { SetUI_Social_Saved_Time(); });
            // The sign-in state and the gem buttons are refreshed under the same order key, as two
            // separate handles.
            handles_ += save_refresh::add_screen_refresher(*g, kSaveOptionLogin, *menu, [this] { SetUI_Login(); });
            handles_ += save_refresh::add_screen_refresher(*g, kSaveOptionLogin, *menu, [this] { SetUI_Gem_Buys(); });
        }
    }
    if (Cloud_Results* r = Cloud_Results::instance) {
        // A finished save closes the cloud panel before the saved time is redrawn; a failed one
        // only closes it.
        handles_ += r->after().saved.fill([this] {
            tox();
            SetUI_Social_Saved_Time();
        });
        handles_ += r->after().failed.fill([this] { tox(); });
    }
    if (auto* cloud = world().services().get<GPC_SaveLoad>()) {
        handles_ += cloud->hooks().on_local_rank.fill([this](int rank) { Get_OnLocalUserScoreLoaded(rank); });
    }
}

void Game_Option::on_destroy() {
    // The hook lambdas capture this object, so they must be dropped before it goes away; a hook
    // left filled would call into a destroyed screen.
    handles_.reset();
    registration_.leave();
}

// The redraws come before the drone timer because the timer part returns early while a drone is
// due, and the labels must keep running then.
void Game_Option::update() {
    redraw_labels();
    redraw_buff_icons();
    // The cloud panel and the sign-in state are repainted only while a menu is open, which spares
    // the work in normal play.
    if (GameScript_UI* ui = GameScript_UI::instance; ui != nullptr && ui->UI_1_STATE_BOOL) {
        SetUI_Cloud();
        SetUI_Login();  // a sign-in answered since shows at once
    }
    if (Bool_Drone_Make_On) return;  // the count stands still while a drone waits for a kill
    Time_Drone_Make_Stream += world().clock().dt();
    // Once the sum of frame times reaches the interval, the drone becomes due and the sum goes
    // back to 0. With an interval of 400, the next count starts from 0 when Make_Gem_Drone clears
    // the flag, not from the moment the drone fell due.
    if (Time_Drone_Make_Stream >= Time_Drone_Make) {
        Bool_Drone_Make_On = true;
        Time_Drone_Make_Stream = 0.0f;
    }
}

// A label is written only when the whole seconds it shows change.
void Game_Option::set_seconds(const ui::WidgetRef<ui::Label>& label, int& shown, int seconds, bool clock) {
    // A label that cannot be found returns before shown is updated, so the text is still written
    // if the label turns up later.
    ui::Label* l = label.get(world());
    if (l == nullptr || shown == seconds) return;
    shown = seconds;
    // A negative value means there is nothing to show and blanks the label; callers pass -1 for a
    // buff that is off.
    if (seconds < 0) {
        l->set_text("");
    } else if (clock) {
        const DataBaseScript_Etc* etc = DataBaseScript_Etc::instance;
        l->set_text(etc != nullptr ? etc->SecondToTime_3(seconds) : std::to_string(seconds));
    } else {
        l->set_text(std::to_string(seconds));
    }
}

void Game_Option::redraw_labels() {
    const DataStreamManager* stream = world().services().get<DataStreamManager>();
    if (stream == nullptr) return;
    // Cuts a timer to whole seconds and stops it at 0: 12.9 gives 12 and -0.4 gives 0. It never
    // yields -1, so the start value of the shown arrays always forces a first write.
    const auto whole = [stream](int slot) {
        return std::max(0, eng::trunc_to_int(stream->TimeBuff[static_cast<std::size_t>(slot)]));
    };
    for (int i = 0; i < kSlots; ++i)
        set_seconds(Label_Ads_Time[static_cast<std::size_t>(i)], shown_ads_[static_cast<std::size_t>(i)], whole(i),
                    true);
    // A gift entry carries its own slot number, which is checked here because it indexes TimeBuff.
    for (Gift_Ads& g : Gift_Ads_Buttons)
        if (g.slot >= 0 && g.slot < kSlots) set_seconds(g.time, g.shown, whole(g.slot), true);
    // The cache follows the size of the label list, which the scene sets; a change of size marks
    // all entries as undrawn.
    if (shown_draws_.size() != LABEL_DRAW_ITEMS.size()) shown_draws_.assign(LABEL_DRAW_ITEMS.size(), -1);
    // Entry 0 reads timer slot 4, entry 1 slot 5 and so on. The second bound stops at entry 15,
    // slot 19, so a longer list cannot read past the slots.
    for (std::size_t k = 0; k < LABEL_DRAW_ITEMS.size() && k + 4 < static_cast<std::size_t>(kSlots); ++k)
        set_seconds(LABEL_DRAW_ITEMS[k], shown_draws_[k], whole(static_cast<int>(k) + 4), true);
    // The offer text and the time share one label, so set_seconds cannot be used. shown_gold_buff_
    // starts at -2, which differs from the -1 of an idle buff, so the plain offer is written on
    // the first pass too.
    if (ui::Label* l = Label_Gold_Buff_Offer.get(world())) {
        const int left = stream->BuffBool[0] ? whole(0) : -1;
        if (left != shown_gold_buff_) {
            shown_gold_buff_ = left;
            const DataBaseScript_Etc* etc = DataBaseScript_Etc::instance;
            const std::string clock = etc != nullptr ? etc->SecondToTime_3(left) : std::to_string(left);
            l->set_text(left < 0 ? Gold_Buff_Offer : Gold_Buff_Offer + " (" + clock + ")");
        }
    }
}

void Game_Option::redraw_buff_icons() {
    const DataStreamManager* stream = world().services().get<DataStreamManager>();
    if (stream == nullptr) return;
    // Icons 0 to 2 use the timer slots of the same number. Exactly one of the two nodes is shown,
    // and set_active is called only when the state really differs, as this runs every frame.
    for (int i = 0; i < kBuffIcons; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const bool on = stream->BuffBool[k];
        if (eng::Node* n = ULT_BUFF_ICON_ON[k].get(world()); n != nullptr && n->active_self() != on) n->set_active(on);
        if (eng::Node* n = ULT_BUFF_ICON_OFF[k].get(world()); n != nullptr && n->active_self() == on)
            n->set_active(!on);
        if (ui::Sprite* s = ULT_BUFF_ICON_SPRITE_FLAME[k].get(world())) s->set_alpha(on ? 1.0f : 0.3f);
        // The time left is shown here as a plain number, not as a clock; an idle buff passes -1
        // and so clears a label that was showing seconds.
        set_seconds(ULT_BUFF_LABEL_LASTTIME[k], shown_buffs_[k],
                    on ? std::max(0, eng::trunc_to_int(stream->TimeBuff[k])) : -1, false);
    }
}

// While a menu is open: the cloud cool-down and its markers, every frame so
// the running cool-down shows.
void Game_Option::SetUI_Cloud() {
    const DataManager* keeper = DataManager::Instance();
    const DataBaseScript* book = DataBaseScript::instance;
    // Without a loaded record the counters below mean nothing, so the panel keeps its last look.
    if (keeper == nullptr || !keeper->has_record()) return;
    const GameData& gd = keeper->gameData;
    const float delay = static_cast<float>(book != nullptr ? book->Get_Delay_Time_Cloud() : 150);
    // Delay_Stream_Cloud counts up to the delay. With the fallback delay of 150 and 40 seconds
    // passed, 110 are left; past the delay the result stays at 0.
    Time_Cloud_Last = std::max(0.0f, delay - gd.Delay_Stream_Cloud);
    const bool none_today = gd.Cloud_Load_Today <= 0;
    // Tested on the counter, not on the label's number: at 149.5 of 150 seconds the label already
    // reads 0, but the cool-down is not over yet.
    const bool ready = gd.Delay_Stream_Cloud >= delay;
    const auto show = [this](const NodeRef& r, bool on) {
        if (eng::Node* n = r.get(world()); n != nullptr && n->active_self() != on) n->set_active(on);
    };
    show(UI_CLOUD_ONEDAY[0], none_today);
    show(UI_CLOUD_ONEDAY[1], !none_today);
    show(UI_CLOUD_ONOFF[0], ready);
    show(UI_CLOUD_ONOFF[1], !ready);
    set_seconds(Label_CLOUD_Delay_Time, shown_cloud_, eng::trunc_to_int(Time_Cloud_Last), true);
}

void Game_Option::SetUI_Base_Buff() {
    const DataManager* keeper = DataManager::Instance();
    // Only map number 1 darkens the base icon; with no record yet it is drawn lit.
    const bool dark = keeper != nullptr && keeper->has_record() && keeper->gameData.Selected_Map_Number == 1;
    if (eng::Node* n = ULT_BUFF_BASE_ICON_ON.get(world())) n->set_active(!dark);
    if (eng::Node* n = ULT_BUFF_BASE_ICON_OFF.get(world())) n->set_active(dark);
    if (ui::Sprite* s = ULT_BUFF_BASE_ICON_SPRITE_FLAME.get(world())) s->set_alpha(dark ? 0.3f : 1.0f);
}

// ---------------------------------------------------------------- preferences

plat::PrefStore* Game_Option::prefs() { return world().services().get<plat::PrefStore>(); }

// Gives 0 both for a key never written and for a missing store, so 0 has to be the default meaning
// of every option. That is why keys such as kBgmOff are set to turn something off.
int Game_Option::pref(std::string_view key) {
    plat::PrefStore* p = prefs();
    return p != nullptr ? p->get_int(key, 0) : 0;
}

// Without a preference store the write is dropped, and a later pref still answers 0.
void Game_Option::write(std::string_view key, int value) {
    if (plat::PrefStore* p = prefs()) p->set_int(key, value);
}

// Any value other than 0 turns into 0, so the key holds 0 or 1 after a flip whatever was in it
// before.
void Game_Option::flip(std::string_view key) { write(key, pref(key) == 0 ? 1 : 0); }

void Game_Option::click() {
    if (EffectManager* hub = EffectManager::instance) hub->AudioPlay_Click(0);
}

// Shows one node of a list and hides the rest. A selected value outside the list matches no index,
// which hides them all.
void Game_Option::show_each(const std::vector<NodeRef>& list, int selected) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (eng::Node* n = list[i].get(world())) n->set_active(static_cast<int>(i) == selected);
    }
}

// ---------------------------------------------------------------- toggles

void Game_Option::Btn_toauto() {
    flip(k::kAutoOff);
    SetUI_Option();
    click();
}
void Game_Option::Btn_DT() {
    flip(k::kTextOn1);
    SetUI_Option();
    click();
}
void Game_Option::Btn_Effect_2d() {
    flip(k::kEffect2dOn);
    SetUI_Option();
    click();
}
void Game_Option::Btn_BGM() {
    flip(k::kBgmOff);
    SetUI_Option();
    click();
    // Called after the flip, so whatever reads the key from here on finds the new value.
    if (BGM_MANAGER* m = BGM_MANAGER::instance) m->SetBgm();
}
void Game_Option::Btn_EFFECTSOUND() {
    flip(k::kEffectOff);
    SetUI_Option();
    click();
}
// The stage tables are read at start, so the app quits for the switch to take.
void Game_Option::Btn_serverdown() {
    flip(k::kServerDown);
    SetUI_Option();
    // The save is asked for ahead of the quit, while the lobby and its data still exist.
    save_wallet();
    world().request_quit();
}
void Game_Option::Btn_skip_skinmix() {
    flip(k::kDrawOption);
    SetUI_Option();
    click();
}
void Game_Option::Btn_shakecam() {
    flip(k::kShakeCam);
    SetUI_Option();
    click();
}
void Game_Option::Btn_wide() {
    const int w = pref(k::kWideCam);
    // Steps 0, 1, 2 and back to 0: from 2, (2 + 1) % 3 is 0. A stored value outside that range is
    // left alone, just as SetUI_WideCam ignores it.
    if (w >= 0 && w <= 2) write(k::kWideCam, (w + 1) % 3);
    SetUI_Option();
    click();
    if (Player_Hero_Lobby* hero = Player_Hero_Lobby::instance) hero->SetPos_Reload_UI();
}
void Game_Option::Btn_fastbreak(int n) {
    // The number is stored as it comes, and the redraw then lights entry n in both break lists.
    write(k::kBreakMinRare, n);
    SetUI_Option();
    click();
}
void Game_Option::btn_select_bgm(int n) {
    write(k::kCustomBgm, n);
    SetUI_Option();
    if (BGM_MANAGER* m = BGM_MANAGER::instance) m->Check_Bgm_Go();
    click();
}
// The lobby loads again in the new language; the working wallet is written
// first, or whatever was earned since the last save would go with the scene.
void Game_Option::BTN_LANGUAGE(int i) {
    // Valid numbers are 0 to 9. The check stands before the write, so a wrong number neither
    // changes the stored language nor reloads the lobby.
    if (i < 0 || i >= kLanguages) {
        eng::log_warn("options: language " + std::to_string(i) + " is not one of ours, ignored");
        return;
    }
    if (EffectManager* hub = EffectManager::instance) hub->AudioPlay(0);
    write(k::kLanguage, i);
    SetUI_Option();
    if (GameScript_GSM* g = GameScript_GSM::instance) g->PlayerData_Save(false);
    world().load_scene(scenes::kLobby);
}
void Game_Option::Btn_Fps(int n) {
    write(k::kFrameSet, n);
    SetUI_Option();
    SetUI_Fps();
    // The frame manager is told only after the preset is stored and its dependent keys are written
    // by SetUI_Fps.
    if (FrameManager* f = FrameManager::instance) f->SetFrame();
    click();
}
// Only the key changes here; unlike the toggles above it gives no click and no redraw.
void Game_Option::toadsbanner() { flip(k::kAdsBanner); }

// ---------------------------------------------------------------- redraws

void Game_Option::SetUI_Option() {
    // The names come from the save record, and an absent keeper or an unset name gives an empty
    // label instead of stale text.
    const GameData* gd = DataManager::Instance() != nullptr ? &DataManager::Instance()->gameData : nullptr;
    if (ui::Label* l = Label_UserName.get(world())) l->set_text(gd != nullptr ? gd->UserName.value_or("") : "");
    if (ui::Label* l = Label_UserId.get(world())) l->set_text(gd != nullptr ? gd->playerName.value_or("") : "");
    if (ui::Label* l = Label_Version.get(world())) {
        l->set_text(Global_GameData::instance != nullptr ? Global_GameData::instance->Version_by_Device : "");
    }

    // Despite the key's name, a value other than 0 lights the ON node and the yellow label, so a
    // fresh install starts with auto shown as off.
    const bool auto_on = pref(k::kAutoOff) != 0;
    if (eng::Node* n = BTN_AUTO_ON.get(world())) n->set_active(auto_on);
    if (eng::Node* n = BTN_AUTO_OFF.get(world())) n->set_active(!auto_on);
    if (ui::Label* l = Label_Auto.get(world())) l->set_color(auto_on ? kYellow : kGrey);
    if (ui::Sprite* s = Sprite_Auto_Attack_InMercen.get(world())) s->set_sprite_name(on_off(auto_on));

    // The order must match Sprite_ONOFF, since the same index picks the key and the sprite.
    const std::string_view slot_keys[kToggleSlots] = {k::kTextOn1,   k::kEffect2dOn, k::kBgmOff,
                                                      k::kEffectOff, k::kServerDown, k::kDrawOption};
    for (int i = 0; i < kToggleSlots; ++i) {
        // For slots 0 to 4 an unset key means on: kBgmOff at 0 gives set false, and the music
        // switch is drawn green.
        const bool set = pref(slot_keys[i]) != 0;
        // Slot 5 reads the other way round: set means the short result is on.
        show_switch(Sprite_ONOFF[static_cast<std::size_t>(i)].get(world()), i == 5 ? set : !set);
    }

    const int lang = pref(k::kLanguage);
    for (std::size_t i = 0; i < Sprite_Language_Selected.size(); ++i) {
        if (ui::Sprite* s = Sprite_Language_Selected[i].get(world())) {
            s->set_color(static_cast<int>(i) == lang ? kGreen : kGrey);
        }
    }
    // The shake key follows the same rule, with 0 shown as on.
    show_switch(Sprite_ONOFF_Cam.get(world()), pref(k::kShakeCam) == 0);
    const int rare = pref(k::kBreakMinRare);
    show_each(On_Break_Fast, rare);
    show_each(On_Break_Fast_In, rare);
    SetUI_WideCam();
    show_each(OB_SELECTED_BGM, pref(k::kCustomBgm));
}

// One setting drives three widgets: at 1 the camera size is 16, the label reads 2 and the sprite
// is green. The range check protects both table lookups, so it has to stay ahead of them.
void Game_Option::SetUI_WideCam() {
    const int w = pref(k::kWideCam);
    if (w < 0 || w > 2) return;  // an unknown setting changes nothing
    const ui::Color colours[3] = {ui::Color::white(), kGreen, kCyan};
    if (eng::Node* n = Cam_2D.get(world())) {
        if (eng::Camera* cam = n->get<eng::Camera>())
            cam->set_orthographic_size(kWideSizes[static_cast<std::size_t>(w)]);
    }
    if (ui::Label* l = Label_Wide.get(world())) l->set_text(std::to_string(w + 1));
    if (ui::Sprite* s = Sprite_ONOFF_Wide.get(world())) s->set_color(colours[w]);
}

void Game_Option::SetUI_Fps() {
    const int f = pref(k::kFrameSet);
    for (std::size_t i = 0; i < Sprite_Btn_Fps.size(); ++i) {
        if (ui::Sprite* s = Sprite_Btn_Fps[i].get(world())) {
            s->set_color(static_cast<int>(i) == f ? kGreen : ui::Color::white());
        }
    }
    // The preset decides three keys, in the order written here: 0 gives 0, 0, 0; 1 gives 0, 1, 0;
    // 2 gives 1, 1, 1. Any other stored preset leaves the keys as they are.
    if (f >= 0 && f <= 2) {
        write(k::kEffect2dOn, f == 2 ? 1 : 0);
        write(k::kEffectUiOn, f >= 1 ? 1 : 0);
        write(k::kGoldMany, f == 2 ? 1 : 0);
    }
    // Has to come last, because it reads two of the keys just written.
    SetUI_Performance();
}

// A set key means less is drawn: kEffect2dOn hides the background effects, and kEffectUiOn swaps
// the first UI list for its plain counterpart, so only one of those two lists is shown.
void Game_Option::SetUI_Performance() {
    const bool reduced = pref(k::kEffect2dOn) != 0;
    for (const NodeRef& r : Effect_Bg) {
        if (eng::Node* n = r.get(world())) n->set_active(!reduced);
    }
    const bool plain_ui = pref(k::kEffectUiOn) != 0;
    for (const NodeRef& r : Effect_UI_Alpha_Ef) {
        if (eng::Node* n = r.get(world())) n->set_active(!plain_ui);
    }
    for (const NodeRef& r : Effect_UI_Alpha_Ef_off) {
        if (eng::Node* n = r.get(world())) n->set_active(plain_ui);
    }
}

// ---------------------------------------------------------------- gem drone

void Game_Option::Make_Gem_Drone() {
    // Acts only when the timer has made a drone due and none is present, so repeated calls cannot
    // put out a second one.
    if (!Bool_Drone_Make_On || current_gem_drone(world()) != nullptr) return;
    eng::Node* d = make_gem_drone(world());
    // If no drone could be made the flag stays set, and the next call tries again instead of
    // waiting a whole interval.
    if (d == nullptr) return;
    Drone_Gem_Ob = d;
    // Clearing the flag lets update count towards the next drone, even while this one is still in
    // play.
    Bool_Drone_Make_On = false;
}

// The drone gets its reward message on its own node. The layer goes back to normal even if the
// drone is gone by now, so the player is not left in the choice.
void Game_Option::GetGem_Drone_end() {
    if (Drone_Ob_GEM* d = current_gem_drone(world())) world().send(&d->node(), "GetGem_End");
    back_to_normal_layer();
}

void Game_Option::GetGem_Drone_5x() {
    // With the ads service present nothing is granted here, as the request only names the reward
    // to give; without the service the fivefold reward is granted at once.
    if (FullAD_Ingame* ads = FullAD_Ingame::instance) {
        ads->Show_Video_Ads_Reward(FullAD_Ingame::kGemDrone5x, 0);
    } else {
        GetGem_Drone_5x_end();
    }
}

void Game_Option::GetGem_Drone_5x_end() {
    if (Drone_Ob_GEM* d = current_gem_drone(world())) world().send(&d->node(), "GetGem_End_5x");
    back_to_normal_layer();
}

void Game_Option::back_to_normal_layer() {
    if (GameScript_UI* ui = GameScript_UI::instance) {
        // The state is set before SetUI_1 runs, so the UI is redrawn for the normal layer.
        ui->UI_0_STATE = GameScript_UI::LAYER_NORMAL;
        ui->SetUI_1();
    }
}

// ---------------------------------------------------------------- test panel

// A release run has no test panel: a message naming one of its buttons
// (a script, a stray button) grants nothing there.
bool Game_Option::test_panel_allowed(const char* what) {
    // Each grant below asks here first and returns on false. Both outcomes are logged with the
    // caller's text, so a debug run keeps a trace of what was handed out.
    if (world().launch().debug) {
        eng::log_info(std::string("options: developer test panel: ") + what);
        return true;
    }
    eng::log_warn(std::string("options: the developer test panel is off outside a --debug run; ") + what + " refused");
    return false;
}

void Game_Option::totest_gold() {
    if (!test_panel_allowed("100000000 gold")) return;
    if (GameScript_GSM* g = GameScript_GSM::instance) g->GetGold(100000000);
}
void Game_Option::totest() {
    if (!test_panel_allowed("test grant")) return;
    if (GameScript_GSM* g = GameScript_GSM::instance) g->ToTestGet();
}
void Game_Option::totest_skin() {
    if (!test_panel_allowed("test skin grant")) return;
    if (GameScript_GSM* g = GameScript_GSM::instance) g->ToTestGet_Skin();
}
void Game_Option::totest_unlock() {
    if (!test_panel_allowed("weapons 0..99 unlocked")) return;
    GameScript_GSM* g = GameScript_GSM::instance;
    GameData* gd = DataManager::Instance() != nullptr ? &DataManager::Instance()->gameData : nullptr;
    if (gd == nullptr) return;
    for (int i = 0; i < 100; ++i) gd->Unlock_Weapon[static_cast<std::size_t>(i)] = true;
    g->PlayerData_Save(false);
}
void Game_Option::totest_weapon_get() {
    if (!test_panel_allowed("weapons in inventory slots 1..10")) return;
    GameScript_GSM* g = GameScript_GSM::instance;
    GameData* gd = DataManager::Instance() != nullptr ? &DataManager::Instance()->gameData : nullptr;
    if (gd == nullptr) return;
    const int weapons[5] = {7, 15, 25, 40, 33};
    for (int slot = 1; slot <= 10; ++slot) {
        // Each weapon fills two neighbouring slots: slots 1 and 2 give index 0, weapon 7, while
        // slots 9 and 10 give index 4, weapon 33.
        gd->Weapon_Inven[static_cast<std::size_t>(slot)] = weapons[(slot - 1) / 2];
        // The odd slot of a pair gets plus 5 and the even one plus 9, so each weapon can be seen
        // at two levels.
        gd->Weapon_Inven_Plus[static_cast<std::size_t>(slot)] = slot % 2 == 1 ? 5 : 9;
    }
    g->PlayerData_Save(false);
}
void Game_Option::totest_lvup() {
    if (!test_panel_allowed("1000 experience")) return;
    if (GameScript_GSM* g = GameScript_GSM::instance) g->GetExp(1000);
}
void Game_Option::totest_ticket() {
    if (!test_panel_allowed("one of each ticket")) return;
    GameScript_GSM* g = GameScript_GSM::instance;
    if (g == nullptr) return;
    // The addition saturates, so a ticket count already at the top of int stays there instead of
    // overflowing. One save after the loop covers all four.
    for (int* t : {&g->RAIDTICKET, &g->OCCUPATION_TICKET, &g->DEFENSE_TICKET, &g->EVENT_TICKET})
        *t = eng::sat_add(*t, 1);
    g->PlayerData_Save(false);
}
