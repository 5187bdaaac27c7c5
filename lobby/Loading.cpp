/*
 * Counts scaled frame time and loads the next scene once the limit is reached. The base class runs
 * the clock and calls the hooks that each screen overrides. The shared flag boolscene is true
 * until a scene has been asked for.
 */
#include "lobby/Loading.hpp"

#include <string_view>

#include "data/PrefKeys.hpp"
#include "engine/world.hpp"
#include "lobby/State_Manager.hpp"
#include "platform/prefs.hpp"
#include "ui/progress_bar.hpp"

namespace {

void write_pref(eng::World& world, std::string_view key, int value) {
    if (auto* prefs = world.services().get<plat::PrefStore>()) prefs->set_int(key, value);
}

}  // namespace

void loading_base::start() {
    // A loading screen reached from a paused battle runs at normal speed.
    world().clock().set_time_scale(1.0f);
    streamtime = 0.0f;
    boolscene = true;
    on_start();
}

void loading_base::update() {
    streamtime += world().clock().dt();
    if (boolscene && time_up()) {
        // Cleared before go(), so the frames that still run while the scene changes do not ask
        // again.
        boolscene = false;
        go();
    }
    each_frame();
}

void loading::on_start() { write_pref(world(), pref_keys::kBgm, 0); }
void loading::go() { world().load_scene(NextScene); }

void loading_main::on_start() { write_pref(world(), pref_keys::kBgm, 0); }

void loading_main::tonext() {
    auto* prefs = world().services().get<plat::PrefStore>();
    // Without a preference store the tutorial counts as not seen, which leads to the comic.
    const bool seen = prefs != nullptr && prefs->get_int(pref_keys::kTutorial) != 0;
    world().load_scene(seen ? NextScene : NextScene_Comic);
}

void loading_togame::on_start() { State_Manager::set_scene_state(STATE_SCENE::LOADING); }
void loading_togame::go() { world().load_scene(NextScene); }

void loading_togame::each_frame() {
    if (persent_bar == nullptr) return;
    // A loading time of 0 shows a full bar rather than dividing by zero.
    persent_bar->set_value(Time_Next > 0.0f ? streamtime / Time_Next : 1.0f);
}

void loading_togame::SetSceneName() {
    // Shares the flag with update(), so whichever comes first, button or timer, loads the scene
    // and the other does nothing.
    if (!boolscene) return;
    boolscene = false;
    world().load_scene(NextScene);
}
