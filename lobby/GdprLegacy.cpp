/*
 * Runs a two-page consent screen and a separate scene switch, both steered by integers in the
 * preference store. On start the screen either shows its first page or leaves for NextScene.
 * Accepting stores the consent and turns to the second page, whose end message loads the same
 * scene. Both ways out share one flag, so a component asks for the scene once at most.
 */
#include "lobby/GdprLegacy.hpp"

#include <algorithm>
#include <array>

#include "data/PrefKeys.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GetCountryCode.hpp"
#include "lobby/Link_Button.hpp"
#include "platform/prefs.hpp"

namespace {

void show(eng::Node* node, bool on) {
    if (node != nullptr) node->set_active(on);
}

}  // namespace

GDPR_Script::GDPR_Script() {
    on_message("toaccept", &GDPR_Script::toaccept);
    on_message("toaccept_end", &GDPR_Script::toaccept_end);
    on_message("topolicy", &GDPR_Script::topolicy);
}

bool GDPR_Script::is_asked_language(std::string_view name) {
    static constexpr std::array<std::string_view, 22> kNames = {
        "Greek",         "Dutch",      "Danish",  "German", "Latvian",   "Romanian", "Letzebuergesch", "Lithuanian",
        "Bulgarian",     "Swedish",    "Spanish", "Slovak", "Slovenian", "Estonian", "Italian",        "Czech",
        "SerboCroatian", "Portuguese", "Polish",  "French", "Finnish",   "Hungarian"};
    // The match is exact, case included, so "german" or an empty name counts as not asked.
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

void GDPR_Script::start() {
    // Tested before the stored consent, so the first page shows even when the player has already
    // accepted.
    if (TestMode) {
        show_consent();
        return;
    }
    auto* prefs = world().services().get<plat::PrefStore>();
    if (prefs != nullptr && prefs->get_int(pref_keys::kGdpr) != 0) {
        this_gdpr = false;
        leave();
        return;
    }
    // A name set beforehand wins over the device's.
    if (system_language.empty()) system_language = device_locale(world()).language;
    this_gdpr = is_asked_language(system_language);
    if (!this_gdpr) {
        leave();
        return;
    }
    show_consent();
}

void GDPR_Script::show_consent() {
    show(UI_NONE, false);
    show(UI_EXIST, true);
    show(UI_GDPR_1, true);
    show(UI_GDPR_2, false);
}

void GDPR_Script::leave() {
    show(UI_NONE, true);
    show(UI_EXIST, false);
    // The panels are switched before this guard; only a second scene load is held back.
    if (leaving_) return;
    leaving_ = true;
    start_routine(load_next(), "load_next");
}

eng::Routine GDPR_Script::load_next() {
    co_await eng::wait_seconds(0.2f);
    world().load_scene(NextScene);
}

void GDPR_Script::toaccept() {
    show(UI_GDPR_1, false);
    show(UI_GDPR_2, true);
    // With no store the page still turns, but nothing is kept for the next start.
    if (auto* prefs = world().services().get<plat::PrefStore>()) prefs->set_int(pref_keys::kGdpr, 1);
}

void GDPR_Script::toaccept_end() {
    if (leaving_) return;
    leaving_ = true;
    world().load_scene(NextScene);
}

void GDPR_Script::topolicy() { lobby::open_link_button(world(), string_policy); }

eng::Instance<GDPR_YET_SCENE> GDPR_YET_SCENE::instance;

void GDPR_YET_SCENE::awake() { registration_.enter(world(), this); }

void GDPR_YET_SCENE::on_destroy() { registration_.leave(); }

void GDPR_YET_SCENE::toscene_go() {
    auto* prefs = world().services().get<plat::PrefStore>();
    // A different key from the one toaccept writes; no store counts as not agreed.
    const bool agreed = prefs != nullptr && prefs->get_int(pref_keys::kGdprCountyAgree) != 0;
    world().load_scene(agreed ? NextScne_Agreed : NextScne);
}
