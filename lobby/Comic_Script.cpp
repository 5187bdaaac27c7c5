/*
 * Shows a row of story pages and then loads the next scene, with a shared base that switches pages
 * and guards the load. In the first kind button messages move the index, which stays inside the
 * pages, and the panel is redrawn. In the second a chain of routines does it: each wait ends in
 * toright(), which starts the next wait, until the index passes the last page and one final wait
 * loads the scene.
 */
#include "lobby/Comic_Script.hpp"

#include <algorithm>
#include <string>

#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/InterfaceSound.hpp"
#include "ui/label.hpp"
#include "ui/tween.hpp"

namespace {

void set_shown(eng::Node* node, bool on) {
    if (node != nullptr) node->set_active(on);
}

}  // namespace

// An index outside the pages leaves them all hidden.
void Comic_Base::show_page(int p) {
    for (eng::Node* page : UI_INVEN_TUTORIAL) set_shown(page, false);
    if (p >= 0 && p < page_count()) set_shown(UI_INVEN_TUTORIAL[static_cast<std::size_t>(p)], true);
}

bool Comic_Base::load_once() {
    if (!boolscene) return false;
    // Cleared before the load, so a tap on the end button and a timed wait that ends later cannot
    // both load the scene.
    boolscene = false;
    world().load_scene(NextScene);
    return true;
}

Comic_Script::Comic_Script() {
    on_message("toright", &Comic_Script::toright);
    on_message("toleft", &Comic_Script::toleft);
    on_message("toend", &Comic_Script::toend);
}

void Comic_Script::toright() {
    // The inner max covers an empty page list, where the upper bound would be -1. With three
    // pages, index 2 stays at 2.
    State_TutorialNumber = std::min(State_TutorialNumber + 1, std::max(page_count() - 1, 0));
    SetUI_Intutorial();
    lobby::audio_play_click(world(), 0);
}

void Comic_Script::toleft() {
    State_TutorialNumber = std::max(State_TutorialNumber - 1, 0);
    SetUI_Intutorial();
    lobby::audio_play_click(world(), 0);
}

void Comic_Script::SetUI_Intutorial() {
    const int n = page_count();
    if (n == 0) return;
    const int p = std::clamp(State_TutorialNumber, 0, n - 1);
    // Written back because the index is a setting and may start outside the pages. Index 0 of 4
    // shows "( 1 / 4 )" with no left arrow.
    State_TutorialNumber = p;
    set_shown(BTN_RIGHT, p < n - 1);
    set_shown(BTN_LEFT, p > 0);
    set_shown(BTN_END, p == n - 1);
    show_page(p);
    if (Label_Number != nullptr)
        Label_Number->set_text("( " + std::to_string(p + 1) + " / " + std::to_string(n) + " )");
}

void Comic_Script::toend() {
    // Tested here as well as in load_once(), so a repeated tap does not play the click again.
    if (!boolscene) return;
    lobby::audio_play_click(world(), 0);
    load_once();
}

Comic_Script2::Comic_Script2() { on_message("toend", &Comic_Script2::toend); }

float Comic_Script2::wait_time(int index) const {
    if (index >= 0 && index < static_cast<int>(WaitNextTime.size()))
        return WaitNextTime[static_cast<std::size_t>(index)];
    // A list that is too short costs the page its time but does not stop the comic.
    eng::log_warn("Comic_Script2: no wait time for step " + std::to_string(index) + "; moving on at once");
    return 0.0f;
}

void Comic_Script2::start() {
    // The desktop has no screen dimming to switch off.
    const int n = page_count();
    State_TutorialNumber = n > 0 ? std::clamp(State_TutorialNumber, 0, n - 1) : 0;
    start_routine(WaitNext(wait_time(State_TutorialNumber)), "WaitNext");
}

eng::Routine Comic_Script2::WaitNext(float t) {
    co_await eng::wait_seconds(t);
    toright();
}

// With three pages, entries 0 to 2 of WaitNextTime time the pages and entry 3 the darkening. Index
// 3 also marks the end, so a further call returns and no second final wait starts.
void Comic_Script2::toright() {
    const int n = page_count();
    if (State_TutorialNumber >= n) return;  // already at the end
    State_TutorialNumber += 1;
    if (State_TutorialNumber >= n) {
        // The last page stays shown while the overlay darkens.
        start_routine(Wait_To_Next(wait_time(n)), "Wait_To_Next");
        if (Black_Ani != nullptr) Black_Ani->play_forward();
        return;
    }
    SetUI_Intutorial();
    start_routine(WaitNext(wait_time(State_TutorialNumber)), "WaitNext");
}

void Comic_Script2::SetUI_Intutorial() {
    const int n = page_count();
    // The end button is only hidden here; on the last page it is left as it stands.
    if (State_TutorialNumber != n - 1) set_shown(BTN_END, false);
    show_page(State_TutorialNumber);
}

eng::Routine Comic_Script2::Wait_To_Next(float t) {
    co_await eng::wait_seconds(t);
    load_once();
}

// Works on any page and cuts the waiting short; a wait still running then finds the load already
// done.
void Comic_Script2::toend() { load_once(); }
