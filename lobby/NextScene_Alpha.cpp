/*
 * Runs a sprite's alpha from 0 to 1 or from 1 to 0, then hands over to a hook that loads the next
 * scene, at once or after a wait. A derived start must call begin before the first update, since
 * begin sets the alpha that update moves.
 */
#include "lobby/NextScene_Alpha.hpp"

#include "data/PrefKeys.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/StartupScenes.hpp"
#include "platform/prefs.hpp"
#include "ui/sprite.hpp"

void NextScene_Alpha_Base::begin() {
    // Keeps the sprite's own tint; later frames replace just the alpha.
    if (ThisSprite != nullptr) ThisColor = ThisSprite->color();
    UseIt = false;
    if (ThisType == TYPE::FadeIn) AlphaFloat = 0.0f;
    else if (ThisType == TYPE::FadeOut) AlphaFloat = 1.0f;
}

void NextScene_Alpha_Base::update() {
    const float dt = world().clock().dt();
    // A zero fade time ends the fade in its first frame rather than dividing by zero.
    const float step = TransTime > 0.0f ? dt / TransTime : 1.0f;
    if (ThisType == TYPE::FadeOut && !UseIt) {
        AlphaFloat -= step;
        if (AlphaFloat <= 0.0f) {
            eng::log_info("페이드아웃 끝.");
            // Set before the hook runs, so the end is reported once.
            UseIt = true;
            on_fade_out_end();
        }
    } else if (ThisType == TYPE::FadeIn && !UseIt) {
        AlphaFloat += step;
        if (AlphaFloat >= 1.0f) {
            eng::log_info("페이드인 끝.");
            UseIt = true;
            on_fade_in_end();
        }
    }
    // Written every frame, also after the fade; alpha is not clamped (the
    // widget keeps its own alpha in range).
    ThisColor.a = AlphaFloat;
    if (ThisSprite != nullptr) ThisSprite->set_color(ThisColor);
}

eng::Routine NextScene_Alpha_Base::GOnext() {
    // R3 matches neither fade branch in update, so the alpha holds its last value during the wait.
    ThisType = TYPE::R3;
    co_await eng::wait_seconds(WaitTime);
    after_wait();
}

NextScene_Alpha_Main::NextScene_Alpha_Main() {
    // With these values the scene changes about 4 seconds after the start: 2.5 of fade and 1.5 of
    // waiting.
    TransTime = 2.5f;
    WaitTime = 1.5f;
    ThisType = TYPE::FadeOut;
    NextScne = scenes::kConsent;
    NextScne_Agreed = scenes::kAfterConsent;
}

void NextScene_Alpha_Main::start() { begin(); }

void NextScene_Alpha_Main::on_fade_in_end() { start_routine(GOnext(), "GOnext"); }
void NextScene_Alpha_Main::on_fade_out_end() { start_routine(GOnext(), "GOnext"); }

void NextScene_Alpha_Main::toscene_go() {
    auto* prefs = world().services().get<plat::PrefStore>();
    // A missing store counts as no consent and leads to NextScne.
    const bool agreed = prefs != nullptr && prefs->get_int(pref_keys::kGdprCountyAgree) != 0;
    world().load_scene(agreed ? NextScne_Agreed : NextScne);
}

void NextScene_Alpha::start() {
    // Must precede begin, which reads the sprite's colour.
    ThisSprite = node().get<ui::Sprite>();
    begin();
}

void NextScene_Alpha::on_fade_in_end() { world().load_scene(NextScne); }
void NextScene_Alpha::on_fade_out_end() { start_routine(GOnext(), "GOnext"); }
void NextScene_Alpha::after_wait() { world().load_scene(NextScne); }
