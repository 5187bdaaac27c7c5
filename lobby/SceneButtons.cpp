#include "lobby/SceneButtons.hpp"

#include <exception>

#include "data/DataTableManager.hpp"
#include "data/PrefKeys.hpp"
#include "data/text_ids.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"
#include "lobby/InterfaceSound.hpp"
#include "lobby/StartupScenes.hpp"
#include "platform/prefs.hpp"
#include "ui/label.hpp"

void ToBackBtn::update() {
    if (!world().input().back_pressed()) return;
    lobby::audio_play(world(), 0);
    world().load_scene(BackScene);
}

Button_ToScene::Button_ToScene() { on_message("OnClick", &Button_ToScene::OnClick); }

void Button_ToScene::OnClick() {
    lobby::audio_play(world(), 0);
    world().load_scene(NEXTSCENE);
}

Button_ToUpgrade::Button_ToUpgrade() { on_message("OnClick", &Button_ToUpgrade::OnClick); }

void Button_ToUpgrade::OnClick() {
    if (auto* prefs = world().services().get<plat::PrefStore>())
        prefs->set_int(pref_keys::kUpgrade, static_cast<int>(STATE_IGAWDA));
    lobby::audio_play(world(), 0);
    world().load_scene(scenes::kLegacyUpgrade);
}

void TipText::start() {
    tip_id_ = world().random().range(text_ids::lang::TIP_1, text_ids::lang::TIP_5 + 1);
    DataTableManager* tables = DataTableManager::Instance;
    if (tables == nullptr || Label_TipText == nullptr) return;
    try {
        Label_TipText->set_text(tables->GetLanguageData(tip_id_));
    } catch (const std::exception& e) {
        eng::log_error(std::string("TipText: ") + e.what());
    }
}
