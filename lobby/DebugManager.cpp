#include "lobby/DebugManager.hpp"

#include "data/GPC_SaveLoad.hpp"
#include "data/TimeStamp.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/DisplayCulture.hpp"
#include "ui/builder.hpp"
#include "ui/label.hpp"
#include "ui/panel.hpp"

DebugManager* DebugManager::instance = nullptr;

void DebugManager::start() {
  instance = this;
  if (!TestMode) return;
  if (auto* cloud = world().services().get<GPC_SaveLoad>()) {
    if (!cloud->hooks().debug)
      cloud->hooks().debug = [](const std::string& line) {
        if (instance != nullptr) instance->GetData(line);
      };
  }
  ui::Builder b(world(), &node());
  ui::Builder overlay = b.panel("DebugOverlay", 1000);
  for (int i = 0; i < 5; ++i) {
    ui::Label& l = overlay.label("DebugLine_" + std::to_string(i), "", {0.0f, 630.0f - 20.0f * static_cast<float>(i)}, 16);
    l.set_size({720.0f, 20.0f});
    l.set_alignment(ui::Align::Left);
    l.set_markup(false);  // debug lines carry outside text
    labels_[static_cast<std::size_t>(i)] = &l;
  }
}

void DebugManager::late_update() {
  if (!TestMode || !dirty_) return;
  dirty_ = false;
  for (std::size_t i = 0; i < labels_.size(); ++i)
    if (labels_[i] != nullptr) labels_[i]->set_text(DebugText[i]);
}

void DebugManager::on_destroy() {
  if (instance == this) instance = nullptr;
}

void DebugManager::GetData(const std::string& Datastring) {
  for (std::size_t i = DebugText.size() - 1; i > 0; --i) DebugText[i] = DebugText[i - 1];
  DebugText[0] = "(" + lobby::format_general_datetime(timestamp::now_unix()) + ") " + Datastring;
  dirty_ = true;
}
