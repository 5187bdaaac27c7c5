#include "lobby/Game_Option.hpp"

#include <initializer_list>
#include <string>

#include "combat/BGM_MANAGER.hpp"
#include "combat/Drone_Ob_GEM.hpp"
#include "combat/EffectManager.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/ItemManager.hpp"
#include "combat/Player_Hero_Lobby.hpp"
#include "combat/SceneKit.hpp"
#include "data/DataManager.hpp"
#include "data/PrefKeys.hpp"
#include "engine/camera.hpp"
#include "engine/log.hpp"
#include "engine/saturate.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/Global_GameData.hpp"
#include "lobby/Lobby_Tutorial.hpp"
#include "lobby/StartupScenes.hpp"
#include "lobby/UI_Page.hpp"
#include "platform/prefs.hpp"
#include "rules/DataBaseScript_Etc.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace k = pref_keys;

eng::Instance<Game_Option> Game_Option::instance;

namespace {
const ui::Color kGreen = ui::Color::from_bytes(90, 220, 90);
const ui::Color kGrey = ui::Color::from_bytes(130, 130, 130);
const ui::Color kYellow = ui::Color::from_bytes(255, 220, 60);
const ui::Color kCyan = ui::Color::from_bytes(70, 220, 230);

std::string on_off(bool on) {
    if (const DataBaseScript_Etc* etc = DataBaseScript_Etc::instance) return etc->Get_Sprite_Name_Btn_OnOff(on);
    return on ? "Btn_On" : "Btn_Off";
}

// The switch's sprite, tinted too so on and off read apart at a glance.
void show_switch(ui::Sprite* s, bool on) {
    if (s == nullptr) return;
    s->set_sprite_name(on_off(on));
    s->set_color(on ? kGreen : kGrey);
}
}  // namespace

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
}

void Game_Option::claim_page(UI_Page& page) { handles_ += page.claim(); }

void Game_Option::awake() {
    registration_.enter(world(), this);
    Time_Drone_Make = static_cast<float>(world().random().range(kDroneMin, kDroneEnd));
}

void Game_Option::start() {
    SetUI_Option();
    if (ItemManager* m = ItemManager::instance)
        handles_ += m->hooks().make_gem_drone.fill([this] { Make_Gem_Drone(); });
    if (pref(k::kTutorial) == 0) {
        if (Lobby_Tutorial* t = Lobby_Tutorial::instance) t->totutorial();
        write(k::kTutorial, 1);
    }
    SetUI_Fps();
    // The test panel's entry only shows in a developer run.
    if (eng::Node* n = BTN_ON_TESTMODE.get(world())) n->set_active(world().launch().debug);
}

void Game_Option::update() {
    if (Bool_Drone_Make_On) return;  // the count stands still while a drone waits for a kill
    Time_Drone_Make_Stream += world().clock().dt();
    if (Time_Drone_Make_Stream >= Time_Drone_Make) {
        Bool_Drone_Make_On = true;
        Time_Drone_Make_Stream = 0.0f;
    }
}

// ---------------------------------------------------------------- preferences

plat::PrefStore* Game_Option::prefs() { return world().services().get<plat::PrefStore>(); }

int Game_Option::pref(std::string_view key) {
    plat::PrefStore* p = prefs();
    return p != nullptr ? p->get_int(key, 0) : 0;
}

void Game_Option::write(std::string_view key, int value) {
    if (plat::PrefStore* p = prefs()) p->set_int(key, value);
}

void Game_Option::flip(std::string_view key) { write(key, pref(key) == 0 ? 1 : 0); }

void Game_Option::click() {
    if (EffectManager* hub = EffectManager::instance) hub->AudioPlay_Click(0);
}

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
    if (w >= 0 && w <= 2) write(k::kWideCam, (w + 1) % 3);
    SetUI_Option();
    click();
    if (Player_Hero_Lobby* hero = Player_Hero_Lobby::instance) hero->SetPos_Reload_UI();
}
void Game_Option::Btn_fastbreak(int n) {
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
    if (FrameManager* f = FrameManager::instance) f->SetFrame();
    click();
}
void Game_Option::toadsbanner() { flip(k::kAdsBanner); }

// ---------------------------------------------------------------- redraws

void Game_Option::SetUI_Option() {
    const GameData* gd = DataManager::Instance() != nullptr ? &DataManager::Instance()->gameData : nullptr;
    if (ui::Label* l = Label_UserName.get(world())) l->set_text(gd != nullptr ? gd->UserName.value_or("") : "");
    if (ui::Label* l = Label_UserId.get(world())) l->set_text(gd != nullptr ? gd->playerName.value_or("") : "");
    if (ui::Label* l = Label_Version.get(world())) {
        l->set_text(Global_GameData::instance != nullptr ? Global_GameData::instance->Version_by_Device : "");
    }

    const bool auto_on = pref(k::kAutoOff) != 0;
    if (eng::Node* n = BTN_AUTO_ON.get(world())) n->set_active(auto_on);
    if (eng::Node* n = BTN_AUTO_OFF.get(world())) n->set_active(!auto_on);
    if (ui::Label* l = Label_Auto.get(world())) l->set_color(auto_on ? kYellow : kGrey);
    if (ui::Sprite* s = Sprite_Auto_Attack_InMercen.get(world())) s->set_sprite_name(on_off(auto_on));

    const std::string_view slot_keys[kToggleSlots] = {k::kTextOn1,   k::kEffect2dOn, k::kBgmOff,
                                                      k::kEffectOff, k::kServerDown, k::kDrawOption};
    for (int i = 0; i < kToggleSlots; ++i) {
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
    show_switch(Sprite_ONOFF_Cam.get(world()), pref(k::kShakeCam) == 0);
    const int rare = pref(k::kBreakMinRare);
    show_each(On_Break_Fast, rare);
    show_each(On_Break_Fast_In, rare);
    SetUI_WideCam();
    show_each(OB_SELECTED_BGM, pref(k::kCustomBgm));
}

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
    if (f >= 0 && f <= 2) {
        write(k::kEffect2dOn, f == 2 ? 1 : 0);
        write(k::kEffectUiOn, f >= 1 ? 1 : 0);
        write(k::kGoldMany, f == 2 ? 1 : 0);
    }
    SetUI_Performance();
}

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
    if (!Bool_Drone_Make_On || current_gem_drone(world()) != nullptr) return;
    eng::Node* d = make_gem_drone(world());
    if (d == nullptr) return;
    Drone_Gem_Ob = d;
    Bool_Drone_Make_On = false;
}

void Game_Option::GetGem_Drone_end() {
    if (Drone_Ob_GEM* d = current_gem_drone(world())) world().send(&d->node(), "GetGem_End");
    back_to_normal_layer();
}

void Game_Option::GetGem_Drone_5x() { GetGem_Drone_5x_end(); }

void Game_Option::GetGem_Drone_5x_end() {
    if (Drone_Ob_GEM* d = current_gem_drone(world())) world().send(&d->node(), "GetGem_End_5x");
    back_to_normal_layer();
}

void Game_Option::back_to_normal_layer() {
    if (GameScript_UI* ui = GameScript_UI::instance) {
        ui->UI_0_STATE = kNormalLayer;
        ui->SetUI_1();
    }
}

// ---------------------------------------------------------------- test panel

// A release run has no test panel: a message naming one of its buttons
// (a script, a stray button) grants nothing there.
bool Game_Option::test_panel_allowed(const char* what) {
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
        gd->Weapon_Inven[static_cast<std::size_t>(slot)] = weapons[(slot - 1) / 2];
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
    for (int* t : {&g->RAIDTICKET, &g->OCCUPATION_TICKET, &g->DEFENSE_TICKET, &g->EVENT_TICKET})
        *t = eng::sat_add(*t, 1);
    g->PlayerData_Save(false);
}
