/*
 * Input handlers that play sound 0 and ask the world for another scene, from the back key or an
 * "OnClick" message, plus a label that gets a random tip when it starts.
 */
#include "lobby/SceneButtons.hpp"

#include "data/PrefKeys.hpp"
#include "data/Table_Text.hpp"
#include "data/text_ids.hpp"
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
    // Stored before the load is asked for, as the enum's number (UP3 as 2); without a store the
    // scene is still loaded.
    if (auto* prefs = world().services().get<plat::PrefStore>())
        prefs->set_int(pref_keys::kUpgrade, static_cast<int>(STATE_IGAWDA));
    lobby::audio_play(world(), 0);
    world().load_scene(scenes::kLegacyUpgrade);
}

void TipText::start() {
    // The upper bound is exclusive, hence the + 1: ids 110 to 114 need range(110, 115).
    tip_id_ = world().random().range(text_ids::lang::TIP_1, text_ids::lang::TIP_5 + 1);
    if (Label_TipText != nullptr) Label_TipText->set_text(lang_text(tip_id_));
}
