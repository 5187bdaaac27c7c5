#include "lobby/DebugManager.hpp"

#include "data/GPC_SaveLoad.hpp"
#include "data/TimeStamp.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/DisplayCulture.hpp"
#include "ui/builder.hpp"
#include "ui/label.hpp"
#include "ui/panel.hpp"
#include "ui/ui_space.hpp"
#include "ui/widget.hpp"

eng::Instance<DebugManager> DebugManager::instance;

void DebugManager::start() {
    registration_.enter(world(), this);
    if (!TestMode) return;
    if (auto* cloud = GPC_SaveLoad::instance.get()) {
        if (!cloud->hooks().debug)
            handles_ += cloud->hooks().debug.fill([this](const std::string& line) { GetData(line); });
    }
    ui::Builder b(world(), &node());
    ui::Builder overlay = b.panel("DebugOverlay", 1000);
    for (int i = 0; i < 5; ++i) {
        ui::Label& l = overlay.label("DebugLine_" + std::to_string(i), "", {}, 16);
        l.set_alignment(ui::Align::Left);
        l.set_markup(false);  // debug lines carry outside text
        labels_[static_cast<std::size_t>(i)] = &l;
    }
    place_overlay(world().scene_name());
    listener_ = world().add_scene_loaded_listener([this](const std::string& scene) { place_overlay(scene); });
}

// Across the top of the screen, with the data layer's "Save" (top left) and
// "Delete" (from the middle) test buttons; in the lobby those would lie over
// the header's gold, gems and level, so there they all move to a strip below
// it, the buttons at the left of the menus' title row, which no menu's tabs
// or buttons reach (a tap meant for a tab must never save or delete).
void DebugManager::place_overlay(const std::string& scene) {
    const bool lobby = scene == kLobbyScene;
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        const float y = 20.0f * static_cast<float>(i);
        ui::Label* l = labels_[i];
        if (l == nullptr) continue;
        if (lobby) {
            l->node().set_position(ui::screen_to_ui({kStripLeft + 220.0f + 240.0f, kStripTop + 10.0f + y}));
            l->set_size({480.0f, 20.0f});
        } else {
            l->node().set_position(ui::screen_to_ui({360.0f, 10.0f + y}));
            l->set_size({720.0f, 20.0f});
        }
    }
    // The button and its picture take the box.
    const auto place = [](eng::Node* n, eng::Vec2 at, eng::Vec2 size) {
        n->set_position(ui::screen_to_ui(at));
        for (ui::Widget* w : n->get_all<ui::Widget>()) w->set_size(size);
    };
    const eng::Vec2 title_row{100.0f, kTitleRowHeight};
    const float row_y = kStripTop + kTitleRowHeight * 0.5f + 4.0f;
    if (eng::Node* save = world().find("Btn_Test_Save")) {
        place(save, lobby ? eng::Vec2{60.0f, row_y} : eng::Vec2{50.0f, 50.0f},
              lobby ? title_row : eng::Vec2{100.0f, 100.0f});
    }
    if (eng::Node* del = world().find("Btn_Test_Delete")) {
        place(del, lobby ? eng::Vec2{170.0f, row_y} : eng::Vec2{410.0f, 25.0f},
              lobby ? title_row : eng::Vec2{100.0f, 50.0f});
    }
}

void DebugManager::late_update() {
    if (!TestMode || !dirty_) return;
    dirty_ = false;
    for (std::size_t i = 0; i < labels_.size(); ++i)
        if (labels_[i] != nullptr) labels_[i]->set_text(DebugText[i]);
}

void DebugManager::on_destroy() {
    if (listener_ >= 0) world().remove_scene_loaded_listener(listener_);
    listener_ = -1;
    handles_.reset();
    registration_.leave();
}

void DebugManager::GetData(const std::string& Datastring) {
    for (std::size_t i = DebugText.size() - 1; i > 0; --i) DebugText[i] = DebugText[i - 1];
    DebugText[0] = "(" + lobby::format_general_datetime(timestamp::now_unix()) + ") " + Datastring;
    dirty_ = true;
}
