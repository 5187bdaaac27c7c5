/*
 * Keeps ten lines of text, newest first, in step with the preference store and shows them in two
 * places. GetData() pushes a stamped line in front and saves; start() loads the saved lines into
 * DebugText and builds a hidden label per line; update() then carries ShowText and DebugText over
 * to those labels. RewardScene lists the same lines once, from the manager if it is registered,
 * otherwise straight from the store.
 */
#include "lobby/RewardManager.hpp"

#include <chrono>
#include <cstdio>

#include "data/PrefKeys.hpp"
#include "engine/input.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/Time_Ticks.hpp"
#include "platform/prefs.hpp"
#include "ui/builder.hpp"
#include "ui/label.hpp"

eng::Instance<RewardManager> RewardManager::instance;

std::string RewardManager::key(int i) {
    const auto k = pref_keys::debug_line(i);
    return k ? std::string(*k) : std::string();
}

std::array<std::string, RewardManager::kLines> RewardManager::read_lines(plat::PrefStore* prefs) {
    std::array<std::string, kLines> lines{};
    // Without a store the caller gets ten empty lines.
    if (prefs == nullptr) return lines;
    for (int i = 0; i < kLines; ++i) lines[static_cast<std::size_t>(i)] = prefs->get_string(key(i));
    return lines;
}

void RewardManager::start() {
    registration_.enter(world(), this);
    // Replaces whatever DebugText held, so a line added before this step survives only through the
    // store.
    DebugText = read_lines(world().services().get<plat::PrefStore>());
    ui::Builder b(world(), &node());
    for (int i = 0; i < kLines; ++i) {
        // The log is outside text: shown as typed, never as colour tags.
        ui::Label& l =
            b.label("Line_" + std::to_string(i), "", {-310.0f, 640.0f - 110.0f - 20.0f * static_cast<float>(i)}, 16);
        l.set_alignment(ui::Align::Left).set_markup(false).set_max_width(720.0f);
        l.set_depth(900);
        l.node().set_active(false);
        overlay_[static_cast<std::size_t>(i)] = &l;
    }
}

void RewardManager::update() {
    for (int i = 0; i < kLines; ++i) {
        ui::Label* l = overlay_[static_cast<std::size_t>(i)].get(world());
        if (l == nullptr) continue;
        // Compared first, so a label that already matches is not set again every frame.
        if (l->node().active_self() != ShowText) l->node().set_active(ShowText);
        if (ShowText && l->text() != DebugText[static_cast<std::size_t>(i)])
            l->set_text(DebugText[static_cast<std::size_t>(i)]);
    }
}

ui::Label* RewardManager::overlay_line(int i) const {
    if (i < 0 || i >= kLines) return nullptr;
    return overlay_[static_cast<std::size_t>(i)].get(world());
}

void RewardManager::GetData(const std::string& Datastring) {
    for (int i = kLines - 1; i > 0; --i)
        DebugText[static_cast<std::size_t>(i)] = DebugText[static_cast<std::size_t>(i - 1)];
    const int64_t ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    DebugText[0] = "(" + time_ticks::format(time_ticks::from_unix_ms_local(ms)) + ") " + Datastring;
    SaveDataIn_PP();
}

void RewardManager::SaveDataIn_PP() {
    plat::PrefStore* prefs = world().services().get<plat::PrefStore>();
    if (prefs == nullptr) return;
    for (int i = 0; i < kLines; ++i) prefs->set_string(key(i), DebugText[static_cast<std::size_t>(i)]);
}

RewardScene::RewardScene() { on_message("Toback", &RewardScene::Toback); }

void RewardScene::start() {
    // The manager registers in its own start step, which may come later.
    RewardManager* m = RewardManager::instance;
    // A copy: lines added while this screen is open do not appear on it.
    REWARDSTRING = m != nullptr ? m->DebugText : RewardManager::read_lines(world().services().get<plat::PrefStore>());
    for (int i = 0; i < RewardManager::kLines; ++i) {
        if (ui::Label* l = Label_Reard[static_cast<std::size_t>(i)].get(world())) {
            l->set_markup(false);
            l->set_text(REWARDSTRING[static_cast<std::size_t>(i)]);
        }
    }
}

void RewardScene::update() {
    if (world().input().back_pressed()) world().load_scene(BackScene);
}

// Hides the overlay without leaving the screen; the scene change is made by the back key in
// update().
void RewardScene::Toback() {
    if (RewardManager* m = RewardManager::instance) m->ShowText = false;
}
