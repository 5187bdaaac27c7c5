/*
 * Shows one of nine lobby panels, picked by Lobby_State, and turns button messages into panel
 * changes, scene loads, links and stored settings. Handlers just write Lobby_State; SetUI, run
 * again from update, brings the panels into line, so a handler needs no redraw of its own. The
 * sound toggles go through the preference store, and CheckBGM reads them back into the two button
 * sprites. Cloud results come in through saveend, loadend and loadend_error, which report by
 * message and then return to panel 0 or, after a successful load, reload the scene.
 */
#include "lobby/Lobby_Script.hpp"

#include "combat/BGM_MANAGER.hpp"
#include "combat/EffectManager.hpp"
#include "combat/SceneKit.hpp"
#include "data/DataManager.hpp"
#include "data/PrefKeys.hpp"
#include "engine/input.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/routine.hpp"
#include "engine/world.hpp"
#include "lobby/InterfaceSound.hpp"
#include "lobby/Link_Button.hpp"
#include "platform/prefs.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {
// Colour numbers for message(). They also end the fallback template's name, so kSuccess gives
// "SysMsg_1".
constexpr int kSuccess = 1;
constexpr int kFailure = 2;
}  // namespace

Lobby_Script::Lobby_Script() {
    on_message("Btn_Lobby_", &Lobby_Script::Btn_Lobby_);
    on_message("BTN_LANGUAGE", &Lobby_Script::BTN_LANGUAGE);
    // This list holds the handlers without an argument; the two above take an int and so don't fit
    // its member pointer type.
    for (auto [name, fn] : std::initializer_list<std::pair<const char*, void (Lobby_Script::*)()>>{
             {"tox", &Lobby_Script::tox},
             {"toinfor", &Lobby_Script::toinfor},
             {"to_s_save", &Lobby_Script::to_s_save},
             {"to_s_load", &Lobby_Script::to_s_load},
             {"toweapon", &Lobby_Script::toweapon},
             {"tochar", &Lobby_Script::tochar},
             {"toplay", &Lobby_Script::toplay},
             {"tomine", &Lobby_Script::tomine},
             {"toupgrade", &Lobby_Script::toupgrade},
             {"toarmor", &Lobby_Script::toarmor},
             {"tofacebook", &Lobby_Script::tofacebook},
             {"tocommu", &Lobby_Script::tocommu},
             {"toreview", &Lobby_Script::toreview},
             {"toachieve", &Lobby_Script::toachieve},
             {"toleader", &Lobby_Script::toleader},
             {"BTN_BGM", &Lobby_Script::BTN_BGM},
             {"BTN_EFFECT", &Lobby_Script::BTN_EFFECT},
             {"toexit", &Lobby_Script::toexit},
             {"tosave", &Lobby_Script::tosave},
             {"toload", &Lobby_Script::toload}}) {
        on_message(name, fn);
    }
}

void Lobby_Script::start() {
    if (FrameManager* fm = FrameManager::instance) fm->SetFrame();
    Lobby_State = 0;
    CheckBGM();
    SetUI();
}

void Lobby_Script::update() {
    if (world().input().back_pressed()) {
        // Back opens the exit panel (4) from the normal one and closes panels 1 to 4 and 8. States
        // 5, 6 and 7, the loading panel and the two cloud confirmations, ignore it, so they have
        // to be left by another route.
        if (Lobby_State == 0) {
            Lobby_State = 4;
        } else if (Lobby_State <= 4 || Lobby_State == 8) {
            Lobby_State = 0;
        }
    }
    SetUI();
}

void Lobby_Script::SetUI() {
    // Btn_Lobby_ passes its number on untested, so this guard also protects the panel table: a
    // state of 9 or -1 leaves the panels as they were.
    if (Lobby_State < 0 || Lobby_State >= kStates) return;
    eng::World& w = world();
    const std::array<const NodeRef*, kStates> panels = {&UI_NORMAL,  &UI_OPTION, &UI_GPC,    &UI_REVIEW, &UI_EXIT,
                                                        &UI_Loading, &UI_R_SAVE, &UI_R_LOAD, &UI_INFOR};
    for (int i = 0; i < kStates; ++i) {
        eng::Node* n = panels[static_cast<std::size_t>(i)]->get(w);
        if (n == nullptr) continue;
        // The review panel leaves the two cloud confirmations as they are.
        if (Lobby_State == 3 && (i == 6 || i == 7)) continue;
        // Compares first, because this runs each frame and set_active is needed just on a change.
        if (n->active_self() != (i == Lobby_State)) n->set_active(i == Lobby_State);
    }
}

void Lobby_Script::CheckBGM() {
    plat::PrefStore* prefs = world().services().get<plat::PrefStore>();
    // The preferences store "off", so an unset key (0) or a missing store shows "BTN_ON" and a
    // non-zero value shows "BTN_OFF".
    const auto look = [prefs](std::string_view key) {
        return prefs != nullptr && prefs->get_int(key) != 0 ? "BTN_OFF" : "BTN_ON";
    };
    if (ui::Sprite* s = SPRITE_BGM.get(world())) s->set_sprite_name(look(pref_keys::kBgmOff));
    if (ui::Sprite* s = SPRITE_EFFECT.get(world())) s->set_sprite_name(look(pref_keys::kEffectOff));
}

void Lobby_Script::sound() { lobby::audio_play(world(), 0); }

void Lobby_Script::click_to(int s) {
    sound();
    Lobby_State = s;
}

void Lobby_Script::Btn_Lobby_(int i) { click_to(i); }

void Lobby_Script::go(const std::string& scene) {
    sound();
    world().load_scene(scene);
}

void Lobby_Script::link(const std::string& url) {
    sound();
    lobby::open_link_button(world(), url);
}

// Turns 0 into 1 and any non-zero value into 0. Without a store nothing changes.
void Lobby_Script::flip(std::string_view key) {
    plat::PrefStore* prefs = world().services().get<plat::PrefStore>();
    if (prefs == nullptr) return;
    prefs->set_int(key, prefs->get_int(key) == 0 ? 1 : 0);
}

void Lobby_Script::BTN_BGM() {
    // The flip must come before CheckBGM, which picks the sprite from the stored value.
    flip(pref_keys::kBgmOff);
    CheckBGM();
    if (BGM_MANAGER* music = BGM_MANAGER::instance) music->SetBgm();
    sound();
}

void Lobby_Script::BTN_EFFECT() {
    flip(pref_keys::kEffectOff);
    CheckBGM();
    sound();
}

void Lobby_Script::BTN_LANGUAGE(int i) {
    sound();
    // Numbers 0 to 9 pass. For 10 or -1 the click still sounds, but neither the stored language
    // nor the scene is touched.
    if (i < 0 || i > 9) {
        eng::log_warn("legacy lobby: no language " + std::to_string(i));
        return;
    }
    if (auto* prefs = world().services().get<plat::PrefStore>()) prefs->set_int(pref_keys::kLanguage, i);
    world().load_scene(kScene);
}

void Lobby_Script::toexit() { start_routine(Wait_Quit()); }

eng::Routine Lobby_Script::Wait_Quit() {
    co_await eng::wait_seconds(0.1f);
    world().request_quit();
}

void Lobby_Script::message(const std::string& text, int colour) {
    eng::log_info("legacy lobby: " + text);
    // The hub is used just when it belongs to this world; otherwise the text goes to a "SysMsg_"
    // template here, or to the log alone if that template isn't registered.
    if (EffectManager* fx = EffectManager::instance; fx != nullptr && &fx->world() == &world()) {
        fx->SystemMessage(text, colour);
        return;
    }
    const std::string name = "SysMsg_" + std::to_string(colour);
    if (!world().has_template(name)) return;
    if (eng::Node* n = world().instantiate(name, {})) world().send(n, "SetLabelMessage", text, true);
}

void Lobby_Script::saveend() {
    message("Data Save(Complete)", kSuccess);
    Lobby_State = 0;
}

void Lobby_Script::loadend(const std::string& getdata) {
    DataManager* keeper = world().services().get<DataManager>();
    // A missing DataManager counts as an unreadable save, so the player still gets a failure
    // message.
    const CloudLoadResult r = keeper != nullptr ? keeper->LoadData_Cloud(getdata) : CloudLoadResult::Unreadable;
    message(DataManager::cloud_load_message(r), r == CloudLoadResult::Loaded ? kSuccess : kFailure);
    if (r != CloudLoadResult::Loaded) {
        Lobby_State = 0;
        return;
    }
    // Lobby_State is left alone on success: the current panel stays up while the message shows,
    // and Wait_Reload then rebuilds the scene after 1.5 seconds.
    start_routine(Wait_Reload());
}

eng::Routine Lobby_Script::Wait_Reload() {
    co_await eng::wait_seconds(1.5f);
    world().load_scene(kScene);
}

void Lobby_Script::loadend_error() {
    message(DataManager::cloud_load_message(CloudLoadResult::Unreadable), kFailure);
    Lobby_State = 0;
}
