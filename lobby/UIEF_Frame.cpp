#include "lobby/UIEF_Frame.hpp"

#include <string>

#include "engine/hook.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/Lobby_Links.hpp"
#include "lobby/UIEF_W_Script.hpp"
#include "lobby/UI_SpriteAnimation.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/sprite.hpp"

namespace lobby {

namespace {
constexpr int kEffectDepth = 60;  // above the menus, the bottom bar and the top layers

// The level-up popup's unlock effects in its order (hero, weapon, skin,
// craft, base, battle, shop), each over the bottom button it unlocks.
constexpr int kUnlockButtons[] = {0, 1, 2, 9, 3, 5, 4};

// On the effects' object: the popups' unlock effect hook plays ours.
class Lobby_Links_To_Effects : public eng::Behaviour {
public:
    void start() override {
        UIEF_W_Script* ef = node().get<UIEF_W_Script>();
        Lobby_Links_Hooks* l = links();
        if (ef == nullptr || l == nullptr) return;
        handles_ += l->unlock_effect.fill([ef](int n) { ef->UNLOCK_EF(n); });
    }
    void on_destroy() override { handles_.reset(); }

private:
    eng::HookHandles handles_;
};

// A short flash over one bottom button that switches itself off when done.
NodeRef unlock_flash(eng::World& world, GameScript_UI& ui, int n) {
    ui::Button* button = ui.BTN_BOT_COLLIDER[static_cast<std::size_t>(kUnlockButtons[n])].get(world);
    if (button == nullptr) return {};
    ui::Builder over(world, &button->node());
    ui::Sprite& flash = over.sprite("UNLOCK_UI_EF_" + std::to_string(n), "ef_unlock_0", {}, {96.0f, 112.0f});
    flash.set_depth(2);
    auto* anim = flash.node().add<UI_SpriteAnimation>();
    anim->frames = {"ef_unlock_0", "ef_unlock_1", "ef_unlock_2", "ef_unlock_3"};
    anim->framerate = 8;
    anim->loop = false;
    anim->EndDeactive = true;
    flash.node().set_active(false);
    return &flash.node();
}
}  // namespace

void build_interface_effects_part(eng::World& world, GameScript_UI& ui) {
    ui::Builder b(world, &ui.node());
    ui::Builder host = b.group("UIEF_W_Script");
    auto* ef = host.parent()->add<UIEF_W_Script>();
    ef->POS_UP = b.panel("POS_UP", kEffectDepth).parent();
    ef->POS_EFFECT = host.group("POS_EFFECT").parent();
    for (int n = 0; n < static_cast<int>(std::size(kUnlockButtons)); ++n) {
        ef->UNLOCK_UI_EF.push_back(unlock_flash(world, ui, n));
    }
    host.parent()->add<Lobby_Links_To_Effects>();
}

}  // namespace lobby
