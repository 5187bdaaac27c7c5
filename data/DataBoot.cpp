#include "data/DataBoot.hpp"

#include <cstdlib>

#include "data/DataManager.hpp"
#include "data/DataSettings.hpp"
#include "data/DataStreamManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/GPC_SaveLoad.hpp"
#include "data/PrefKeys.hpp"
#include "data/StageDownload.hpp"
#include "data/Table_Text.hpp"
#include "engine/behaviour.hpp"
#include "engine/input.hpp"
#include "engine/instance.hpp"
#include "engine/launch.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/routine.hpp"
#include "engine/world.hpp"
#include "platform/device.hpp"
#include "platform/game_services.hpp"
#include "platform/http.hpp"
#include "platform/prefs.hpp"
#include "platform/profile_files.hpp"
#include "platform/settings.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/ui_space.hpp"

namespace data_boot {
namespace {

// Owns the settings when nobody else provides them.
class SettingsHolder : public eng::Behaviour {
public:
    plat::Settings settings;
    void on_destroy() override { world().services().remove_if_same<plat::Settings>(&settings); }
};

class DataTableBehaviour : public eng::Behaviour {
public:
    DataTableBehaviour(plat::PrefStore& prefs, plat::Settings& settings) : prefs_(prefs), settings_(settings) {}

    DataTableManager tables;

    // Called as the managers are built, before anything touches the
    // profile: a broken table stops the run with nothing written.
    bool load(const std::filesystem::path& dir) {
        tables.set_all_languages(true);
        tables.language_source = [this] { return prefs_.get_int(pref_keys::kLanguage); };
        try {
            tables.load_folder(dir);
            eng::log_info("csv...LOAD done");
            loaded_ = true;
        } catch (const TableLoadError& e) {
            // The folder's path and the table's cells are outside text, told
            // each in its own escape, so a long path never cuts off the reason.
            std::string place = e.file();
            if (e.line() > 0) place += ":" + std::to_string(e.line());
            if (e.column() >= 0) place += " column " + std::to_string(e.column());
            const std::string what = e.what();
            const std::string reason = what.starts_with(place + ": ") ? what.substr(place.size() + 2) : what;
            eng::log_error("the content tables do not load: " + eng::outside_text(e.file()) +
                           place.substr(e.file().size()) + ": " + eng::outside_text(reason));
        } catch (const std::exception& e) {
            eng::log_error(std::string("the content tables do not load: ") + eng::outside_text(e.what()));
        }
        return loaded_;
    }

    void awake() override {
        registration_.enter(world(), &tables);
        if (!loaded_) return;
        // The shipped stage tables stay until a whole, valid sheet replaces them.
        if (prefs_.get_int(pref_keys::kServerDown) != 0) {
            http_ = std::make_unique<plat::HttpClient>(plat::http_options(world()));
            download_ = std::make_unique<StageDownload>(tables, *http_);
            download_->Set_Download_Stage({settings_.get_string(data_settings::kSheetBaseUrl),
                                           settings_.get_string(data_settings::kSheetDocStage),
                                           settings_.get_string(data_settings::kSheetDocStageBr)});
        }
    }
    void update() override {
        if (http_) http_->poll();
    }
    void on_destroy() override {
        registration_.leave();
        download_.reset();
        http_.reset();
    }

private:
    bool loaded_ = false;
    plat::PrefStore& prefs_;
    plat::Settings& settings_;
    std::unique_ptr<plat::HttpClient> http_;
    std::unique_ptr<StageDownload> download_;
    eng::Registration<DataTableManager> registration_;
};

class GameServicesBehaviour : public eng::Behaviour {
public:
    GameServicesBehaviour(plat::Settings& settings, const eng::LaunchOptions& launch) {
        plat::LocalGameServices::Options o;
        o.profile_dir = launch.profile_dir;
        std::string shared = settings.get_string(data_settings::kSharedDir);
        o.shared_dir =
            shared.empty() ? launch.profile_dir.parent_path() / "idle_shooter_cloud" : std::filesystem::path(shared);
        o.player_name = settings.get_string(data_settings::kPlayerName);
        o.sign_in_fails = settings.get_int(data_settings::kSignInFails) != 0;
        services = std::make_unique<plat::LocalGameServices>(o);
        cloud = std::make_unique<GPC_SaveLoad>(*services, settings.get_string(data_settings::kCloudSlotName));
    }
    std::unique_ptr<plat::LocalGameServices> services;
    std::unique_ptr<GPC_SaveLoad> cloud;

    void awake() override {
        registration_.enter(world(), cloud.get());
        world().services().set<plat::GameServices>(services.get());
    }
    void update() override { services->poll(); }
    void on_destroy() override {
        registration_.leave();
        world().services().remove_if_same<plat::GameServices>(services.get());
    }

private:
    eng::Registration<GPC_SaveLoad> registration_;
};

class DataManagerBehaviour : public eng::Behaviour {
public:
    DataManagerBehaviour(plat::PrefStore& prefs, DataManagerConfig config) : keeper(prefs, std::move(config)) {}
    DataManager keeper;

    // Registered as soon as it is made, so the rest of the long-lived managers
    // can fill its hooks while they are built (its creation step runs after them).
    void enter(eng::World& w) { registration_.enter(w, &keeper); }

    void awake() override {
        registration_.enter(world(), &keeper);
        auto& h = keeper.hooks();
        handles_ += h.scene_name.fill([this] { return world().scene_name(); });
        handles_ += h.load_scene.fill([this](const std::string& s) { world().load_scene(s); });
        handles_ += h.random_int.fill([this](int lo, int hi) { return world().random().range(lo, hi + 1); });
        handles_ += h.fail_run.fill([this](const std::string&) { world().request_quit(1); });
        handles_ += h.in_frame.fill([this] { return world().in_step(); });
        handles_ += world().frame_end_listeners().add(0, [this] { keeper.write_requested_save(); });
        // An empty text is the keeper's cue for its English fallback.
        handles_ += h.text.fill([](int id) { return lang_text(id); });
        keeper.creation();
    }

private:
    void run_keeper_start() {
        if (keeper_started_) return;
        keeper_started_ = true;
        keeper.start();
        auto fns = std::move(after_start_);
        for (auto& fn : fns) fn();
    }
    bool keeper_started_ = false;
    int listener_ = -1;
    eng::Registration<DataManager> registration_;
    eng::HookHandles handles_;  // the keeper's engine calls
    std::vector<std::function<void()>> after_start_;

public:
    // The keeper's start needs the first scene's name (the new game is made
    // only there): when the managers start before any scene is loaded, it
    // runs as that scene loads, before the scene's own start steps.
    void start() override {
        if (keeper.config().TestMode) make_test_buttons();
        if (!world().scene_name().empty()) {
            run_keeper_start();
            return;
        }
        listener_ = world().add_scene_loaded_listener([this](const std::string&) { run_keeper_start(); });
    }
    // The --debug run's two test buttons, kept with the managers across
    // scenes: "Delete" (100 x 50, left edge at half the screen width, top
    // edge at 0) and "Save" (100 x 100 at the top left corner).
    void make_test_buttons() {
        using eng::Input;
        ui::Builder overlay = ui::Builder(world(), &node()).panel("DataTestButtons", 1001);
        ui::Button& del =
            overlay.button("Btn_Test_Delete", "btn_test", ui::screen_to_ui({Input::kScreenWidth * 0.5f + 50.0f, 25.0f}),
                           {100.0f, 50.0f});
        overlay.caption("Delete", 20);
        del.add_click_listener([this] { keeper.DeleteAllData_Debug(); });
        ui::Button& save =
            overlay.button("Btn_Test_Save", "btn_test", ui::screen_to_ui({50.0f, 50.0f}), {100.0f, 100.0f});
        overlay.caption("Save", 20);
        save.add_click_listener([this] { keeper.SaveAllData_Debug(); });
    }

    // Runs fn once the keeper's start has run (at once if it has).
    void when_started(std::function<void()> fn) {
        if (keeper_started_) fn();
        else after_start_.push_back(std::move(fn));
    }
    void update() override {
        keeper.update(world().clock().dt());
        keeper.collect_save_results();
        // Told once, when the lobby shows and someone can show it.
        if (keeper.has_pending_notice() && world().scene_name() == "GamePlay" && keeper.hooks().show_system_message) {
            const std::string text = keeper.take_pending_notice();
            eng::log_info("notice shown: " + text);
            keeper.hooks().show_system_message(text);
        }
    }
    void on_app_pause(bool paused) override {
        if (!paused) keeper.on_app_resumed();
    }
    void on_destroy() override {
        if (listener_ >= 0) world().remove_scene_loaded_listener(listener_);
        handles_.reset();
        keeper.write_requested_save();  // a save asked for in this frame still goes
        registration_.leave();
    }
};

class DataStreamBehaviour : public eng::Behaviour {
public:
    DataStreamBehaviour(DataManagerBehaviour& keeper, plat::PrefStore& prefs)
        : owner_(keeper), keeper_(keeper.keeper), timers(keeper.keeper.gameData, prefs) {}
    DataManagerBehaviour& owner_;
    DataManager& keeper_;
    DataStreamManager timers;

    void awake() override {
        registration_.enter(world(), &timers);
        // The keeper copies the timers into the record at each save from now on.
        keeper_.set_stream(&timers);
        auto& h = timers.hooks();
        handles_ += h.save.fill([this] { keeper_.SaveData(); });
        handles_ += h.in_lobby.fill([this] { return world().scene_name() == "GamePlay"; });
    }
    void start() override {
        owner_.when_started([this] {
            timers.start();
            timers_started_ = true;
            start_routine(catch_up(), "catch_up");
        });
    }
    void update() override {
        if (timers_started_) timers.StreamTime(world().clock().dt());
    }
    void on_app_pause(bool paused) override { timers.on_app_pause(paused); }
    void on_destroy() override {
        keeper_.set_stream(nullptr);
        handles_.reset();
        registration_.leave();
    }

private:
    bool timers_started_ = false;
    eng::Registration<DataStreamManager> registration_;
    eng::HookHandles handles_;  // the timers' save and scene questions
    eng::Routine catch_up() {
        co_await eng::wait_seconds(0.5f);
        timers.apply_start_catch_up();
    }
};

}  // namespace

void create_data_managers(eng::World& world) {
    plat::PrefStore* prefs = world.services().get<plat::PrefStore>();
    if (!prefs) {
        eng::log_error("game data: no preference store; the data managers are not created");
        world.request_quit(1);
        return;
    }
    eng::Node* node = world.create("_DataManager");
    node->set_persistent();

    plat::Settings* settings = world.services().get<plat::Settings>();
    if (!settings) {
        settings = &node->add<SettingsHolder>()->settings;
        std::string error;
        if (!world.launch().profile_dir.empty() &&
            !settings->load_file(world.launch().profile_dir / plat::kSettingsFileName, &error)) {
            // As the app refuses it: read in part, it could drop a chosen passphrase.
            eng::log_error(error);
            world.request_quit(2);
            return;
        }
        world.services().set<plat::Settings>(settings);
    }
    data_settings::register_keys(*settings);

    auto* tables = node->add<DataTableBehaviour>(*prefs, *settings);
    if (!tables->load(world.launch().content_dir)) {
        world.request_quit(1);
        return;
    }

    const plat::DeviceInfo device = plat::read_device_info(*prefs, *settings);
    DataManagerConfig config;
    // The first scene of the run makes the new game, so a run started at the
    // lobby (--scene GamePlay) on a fresh profile stores one too.
    config.ThisScene = world.launch().start_scene.empty() ? kNewGameScene : world.launch().start_scene;
    config.TestMode = world.launch().debug;
    config.passphrase = settings->get_string(data_settings::kPassphrase);
    config.device_id = device.install_id;
    config.system_language = device.language;

    auto* keeper = node->add<DataManagerBehaviour>(*prefs, std::move(config));
    keeper->keeper.set_tables(&tables->tables);
    keeper->enter(world);
    node->add<DataStreamBehaviour>(*keeper, *prefs);
    auto* gs = node->add<GameServicesBehaviour>(*settings, world.launch());
    keeper->keeper.set_cloud(gs->cloud.get());
}

bool finish_run(eng::World& world, bool save) {
    DataManager* keeper = world.services().get<DataManager>();
    if (keeper == nullptr || keeper->run_failed()) return true;
    if (save && keeper->has_record()) keeper->SaveAll();
    // Every save asked for is on disk before the run ends, whether or not it saves now.
    keeper->finish_saves();
    if (keeper->last_save_failed()) {
        eng::log_error("the last save failed (" + keeper->last_save_error() +
                       "): the progress since the last good save is not stored");
        return false;
    }
    // The flush above tried every preference write once more.
    if (plat::PrefStore* prefs = world.services().get<plat::PrefStore>(); prefs != nullptr) {
        if (const std::vector<std::string> left = prefs->unwritten_keys(); !left.empty()) {
            eng::log_error("the last preference writes failed (" + prefs->last_error() +
                           "): " + std::to_string(left.size()) + " preferences are not stored");
            return false;
        }
    }
    return true;
}

}  // namespace data_boot
