/*
 * Collects the paths of a page's reachable buttons first, then finds each node anew by its path,
 * as a press or restore may have replaced it. Paths pressed on one page are skipped on later ones.
 * Errors tags each logged error with the context that press sets, so it must outlive the Presser.
 */
#include "tests/support/presser.hpp"

#include "combat/GamePlay_Scene.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/State_Manager.hpp"
#include "tests/support/lobby_walk.hpp"
#include "tests/support/press_rule.hpp"

namespace presser {

Errors::Errors() {
    // Nothing is forwarded to the previous sink, so lines below Error are dropped while this one
    // is in place.
    previous_ = eng::set_log_sink([this](eng::LogLevel level, std::string_view text) {
        if (level == eng::LogLevel::Error) lines.push_back(context + ": " + std::string(text));
    });
    previous_spawner_ = plat::set_link_spawner([](const std::vector<std::string>&) { return true; });
}

Errors::~Errors() {
    eng::set_log_sink(previous_);
    plat::set_link_spawner(previous_spawner_);
}

void Presser::press_page(page_restore::Place place, eng::Node* root) {
    eng::World& w = lobby_.world();
    std::vector<std::string> buttons;
    press_rule::reachables(w, root, buttons);
    for (const std::string& b : buttons) {
        if (pressed_paths.count(b) != 0) continue;
        eng::Node* n = w.find_path(b);
        if (!press_rule::reachable(w, n)) {
            page_restore::restore(lobby_, place);
            n = w.find_path(b);
            if (!press_rule::reachable(w, n)) {
                // Not entered in pressed_paths, so a later page with the same path tries it again.
                unreached.push_back(place.path + ": " + b);
                continue;
            }
        }
        pressed_paths.insert(b);
        press(place, b, n);
        page_restore::restore(lobby_, place);
    }
}

void Presser::press(const page_restore::Place& place, const std::string& path, eng::Node* n) {
    errors_.context = place.path + " | " + path;
    ++pressed;
    lobby_.press(n, path);
    lobby_.frames(2);
    // Errors from the settling frames and the restore that follows carry this context, not the
    // press's own.
    errors_.context = "after " + place.path + " | " + path;
    // What the press set going with the gate closed (a battle's start,
    // a loading screen) runs its course, unless a popup waits for a tap.
    eng::World& w = lobby_.world();
    // Ends after 600 frames at most, so a state that never settles cannot hang the run.
    for (int i = 0; i < 600 && w.scene_name() == combat_scene::kSceneName && GameScript_UI::instance != nullptr &&
                    (!State_Manager::gate_open() || !w.pending_scene().empty() ||
                     GameScript_UI::instance->UI_0_STATE == GameScript_UI::LAYER_LOADING) &&
                    !page_restore::popup_over(w, place);
         ++i)
        lobby_.frames(1);
}

std::string first(const std::vector<std::string>& v, std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < v.size() && i < n; ++i) s += v[i] + "\n";
    return s;
}

}  // namespace presser
