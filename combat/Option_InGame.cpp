/*
 * Applies the stored wide-view step to the camera, the label and the switch colour. Start-up and
 * the button both end in apply, so the three are set from the same step; the button also stores
 * the step before applying it.
 */
#include "combat/Option_InGame.hpp"

#include <string>

#include "combat/EffectManager.hpp"
#include "combat/Player_Hero_Lobby.hpp"
#include "data/PrefKeys.hpp"
#include "engine/camera.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "platform/prefs.hpp"
#include "ui/color.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {

plat::PrefStore* prefs_of(eng::World& w) { return w.services().get<plat::PrefStore>(); }

}  // namespace

void Option_InGame::start() { SetUI_Option(); }

int Option_InGame::next_step(int now) { return now == 0 ? 1 : now == 1 ? 2 : 0; }

void Option_InGame::SetUI_Option() {
    plat::PrefStore* prefs = prefs_of(world());
    apply(prefs != nullptr ? prefs->get_int(pref_keys::kWideCam) : 0);
}

// Steps 0..2 set the camera and the switch; any other value changes nothing.
void Option_InGame::apply(int step) {
    // This check also guards the two array lookups below, which have three entries each.
    if (step < 0 || step > 2) return;
    static const ui::Color kColours[3] = {ui::Color::white(), ui::Color{0.0f, 1.0f, 0.0f, 1.0f},
                                          ui::Color{0.0f, 1.0f, 1.0f, 1.0f}};
    if (eng::Node* n = Cam_2D.get(world())) {
        if (eng::Camera* cam = n->get<eng::Camera>())
            cam->set_orthographic_size(Wide_Sizes[static_cast<std::size_t>(step)]);
    }
    // Steps count from 0 but are shown from 1, so step 2 reads "3".
    if (ui::Label* l = Label_Wide.get(world())) l->set_text(std::to_string(step + 1));
    if (ui::Sprite* s = Sprite_ONOFF_Wide.get(world())) s->set_color(kColours[step]);
}

void Option_InGame::Btn_wide() {
    plat::PrefStore* prefs = prefs_of(world());
    const int now = prefs != nullptr ? prefs->get_int(pref_keys::kWideCam) : 0;
    // A damaged value would leave the switch dead for good; it starts over at 0.
    if (now < 0 || now > 2) eng::log_warn("WideCam " + std::to_string(now) + " is no step; back to 0");
    const int next = next_step(now);
    // Without a preference store nothing is remembered: each press starts from 0 again and applies
    // step 1.
    if (prefs != nullptr) prefs->set_int(pref_keys::kWideCam, next);
    apply(next);
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Click(0);
    // Comes after apply, so the hero's code runs when the new step is already in force.
    if (Player_Hero_Lobby* hero = Player_Hero_Lobby::instance) hero->SetPos_Reload_UI();
}
