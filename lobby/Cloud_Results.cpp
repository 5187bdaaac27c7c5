/*
 * Turns the cloud slot's results into system messages and passes them on to the screen that asked
 * through the after_ hooks. The start step fills the slot's four hooks and on_destroy() releases
 * them. A loaded text goes to the save keeper first; if it replaced the save, the lobby is loaded
 * again and the message waits in pending_ until update() can show it there.
 */
#include "lobby/Cloud_Results.hpp"

#include "combat/EffectManager.hpp"
#include "data/DataManager.hpp"
#include "data/GPC_SaveLoad.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "lobby/StartupScenes.hpp"

eng::Instance<Cloud_Results> Cloud_Results::instance;

namespace {
constexpr int kSuccess = 1;
constexpr int kFailure = 2;
}  // namespace

void Cloud_Results::start() {
    registration_.enter(world(), this);
    listener_ = world().add_scene_loaded_listener([this](const std::string& name) {
        // Lobby loads count only while a message waits, so ordinary visits to the lobby leave the
        // flag alone.
        if (!pending_.empty() && name == scenes::kLobby) reloaded_ = true;
    });
    GPC_SaveLoad* cloud = GPC_SaveLoad::instance.get();
    if (cloud == nullptr) return;
    GpcHooks& h = cloud->hooks();
    handles_ += h.saveend.fill([this] { saveend(); });
    handles_ += h.saveend_error.fill([this] { saveend_error(); });
    handles_ += h.loadend.fill([this](const std::string& text) { loadend(text); });
    handles_ += h.loadend_error.fill([this] { loadend_error(); });
}

void Cloud_Results::update() {
    // The scene name alone is not enough: a load asked for in the lobby would match the old lobby
    // before it is replaced. reloaded_ tells the two apart.
    if (pending_.empty() || !reloaded_ || world().scene_name() != scenes::kLobby) return;
    EffectManager* fx = EffectManager::instance;
    // The text is kept, and the next frame tries again, until the new lobby has its EffectManager.
    if (fx == nullptr) return;
    fx->SystemMessage(pending_, kSuccess);
    pending_.clear();
    reloaded_ = false;
}

void Cloud_Results::on_destroy() {
    if (listener_ >= 0) world().remove_scene_loaded_listener(listener_);
    listener_ = -1;
    handles_.reset();
    registration_.leave();
}

void Cloud_Results::message(const std::string& text, int colour) {
    eng::log_info("cloud: " + text);
    if (EffectManager* fx = EffectManager::instance) fx->SystemMessage(text, colour);
}

void Cloud_Results::saveend() {
    message("Data Save(Complete)", kSuccess);
    after_.saved();
}

void Cloud_Results::saveend_error() {
    message("Save_Error", kFailure);
    after_.failed();
}

void Cloud_Results::loadend_error() {
    message(DataManager::cloud_load_message(CloudLoadResult::Empty), kFailure);
    after_.failed();
}

void Cloud_Results::loadend_error_2() {
    message(DataManager::cloud_load_message(CloudLoadResult::Unreadable), kFailure);
    after_.failed();
}

// Without a keeper the text counts as unreadable. Both failures run the failed hook, while a
// successful load runs neither hook of after_, as the scene is replaced.
void Cloud_Results::loadend(const std::string& text) {
    DataManager* keeper = DataManager::Instance();
    if (keeper == nullptr) {
        loadend_error_2();
        return;
    }
    switch (keeper->LoadData_Cloud(text)) {
        case CloudLoadResult::Empty: loadend_error(); return;
        case CloudLoadResult::Unreadable: loadend_error_2(); return;
        case CloudLoadResult::Loaded:
            // Set before the scene is asked for, because the listener ignores a lobby load while
            // pending_ is empty.
            pending_ = DataManager::cloud_load_message(CloudLoadResult::Loaded);
            eng::log_info("cloud: " + pending_);
            // Every lobby controller reads the new save as the lobby opens; the
            // message shows there.
            reloaded_ = false;
            world().load_scene(scenes::kLobby);
            return;
    }
}
