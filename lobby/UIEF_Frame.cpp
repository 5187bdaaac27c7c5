/*
 * Builds the nodes, effect templates and animations that the interface effects service plays.
 * build_interface_effects_part creates the service, registers the burst templates, fills its
 * template lists by index, makes its anchor, top layer and unlock flashes, and last adds the
 * component that connects the unlock hook to it. Parts built later fetch the service with
 * interface_effects, and use the row and pulse helpers to give their widgets the Animator or
 * UI_MOVE the service looks for when it is called.
 */
#include "lobby/UIEF_Frame.hpp"

#include <string>

#include "combat/Fx_Anim.hpp"
#include "combat/UI_EQ.hpp"
#include "engine/anim_clip.hpp"
#include "engine/anim_legacy.hpp"
#include "engine/animator.hpp"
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
    // The service sits on this same node. The hook's function holds a plain pointer to it, so
    // on_destroy drops the handle along with the node.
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
    // n counts in the popup's order and must lie within kUnlockButtons; the table turns it into a
    // bottom button index. For example, n = 3 (craft) takes BTN_BOT_COLLIDER[9].
    ui::Button* button = ui.BTN_BOT_COLLIDER[static_cast<std::size_t>(kUnlockButtons[n])].get(world);
    if (button == nullptr) return {};
    ui::Builder over(world, &button->node());
    ui::Sprite& flash = over.sprite("UNLOCK_UI_EF_" + std::to_string(n), "ef_unlock_0", {}, {96.0f, 112.0f});
    flash.set_depth(2);
    auto* anim = flash.node().add<UI_SpriteAnimation>();
    anim->frames = {"ef_unlock_0", "ef_unlock_1", "ef_unlock_2", "ef_unlock_3"};
    // Four frames at 8 a second make the flash last half a second.
    anim->framerate = 8;
    anim->loop = false;
    anim->EndDeactive = true;
    // Starts switched off and waits for UNLOCK_EF to switch it on; EndDeactive then returns it to
    // this state, ready for the next unlock.
    flash.node().set_active(false);
    return &flash.node();
}
// The interface bursts: a picture that pops, grows, turns and fades, then
// goes. {template, sprite, size, life, start scale, end scale, spin}.
struct Burst_Look {
    const char* name;
    const char* sprite;
    // Side of the square picture, before Start_Scale and End_Scale apply.
    float size;
    float life;
    float from, to, spin;
};
constexpr Burst_Look kBursts[] = {
    {"UIEF_Tap", "fx_gold_dust", 90.0f, 0.45f, 0.5f, 1.2f, 0.0f},
    {"UIEF_Bought", "fx_item_open", 160.0f, 0.6f, 0.4f, 1.2f, 40.0f},
    {"UIEF_Equip", "fx_ping", 150.0f, 0.45f, 0.4f, 1.2f, 0.0f},
    {"UIEF_Break", "fx_hit_sd_1", 160.0f, 0.6f, 0.5f, 1.3f, 0.0f},
    {"UIEF_Row_LevelUp", "fx_levelup", 150.0f, 0.6f, 0.3f, 1.1f, 30.0f},
    {"UIEF_Upgrade_Start", "fx_ping", 160.0f, 0.4f, 0.3f, 1.3f, 0.0f},
    {"UIEF_Upgrade_Fail", "fx_hit_sd_1", 170.0f, 0.7f, 0.6f, 1.4f, 0.0f},
    {"UIEF_Upgrade_Plus1", "fx_upgrade", 190.0f, 0.7f, 0.3f, 1.15f, 45.0f},
    {"UIEF_Upgrade_Plus2", "fx_levelup", 240.0f, 0.9f, 0.3f, 1.25f, 60.0f},
};

void register_bursts(eng::World& world) {
    for (const Burst_Look& look : kBursts) {
        const Burst_Look def = look;
        // The template is a recipe: each instantiation builds a new sprite with its own Fx_Anim.
        // Destroy_At_End is what removes the burst, since the service keeps no hold on what it
        // spawns.
        world.register_template(def.name, [def](eng::World& w) -> eng::Node* {
            eng::Node* n = w.create(def.name);
            n->add<ui::Sprite>(def.sprite)->set_size({def.size, def.size}).set_depth(50);
            auto* a = n->add<Fx_Anim>();
            a->Life = def.life;
            a->Start_Scale = def.from;
            a->End_Scale = def.to;
            a->Spin = def.spin;
            a->Fade_From = 0.4f;
            a->Destroy_At_End = true;
            return n;
        });
    }
}

}  // namespace

void build_interface_effects_part(eng::World& world, GameScript_UI& ui) {
    ui::Builder b(world, &ui.node());
    ui::Builder host = b.group("UIEF_W_Script");
    auto* ef = host.parent()->add<UIEF_W_Script>();
    register_bursts(world);
    ef->UI_EFFECT = {"UIEF_Tap", "UIEF_Bought"};
    // Makes 15 entries, 0 to 14, all empty at first. Indices 4 to 8 are not filled below, so
    // asking for one of them logs an error and shows nothing.
    ef->UI_EFFECT_OB.assign(UIEF_W_Script::kEfUpgradePlus2 + 1, "");
    // 0..3: the kind-18 panel's equip, break, upgrade and merge (the kind-19
    // panel's equip takes 0).
    ef->UI_EFFECT_OB[0] = "UIEF_Equip";
    ef->UI_EFFECT_OB[1] = "UIEF_Break";
    ef->UI_EFFECT_OB[2] = "UIEF_Row_LevelUp";
    ef->UI_EFFECT_OB[UIEF_W_Script::kEfBought] = "UIEF_Bought";
    ef->UI_EFFECT_OB[UIEF_W_Script::kEfCollection] = "UIEF_Row_LevelUp";
    ef->UI_EFFECT_OB[UIEF_W_Script::kEfRowLevelUp] = "UIEF_Row_LevelUp";
    ef->UI_EFFECT_OB[UIEF_W_Script::kEfUpgradeStart] = "UIEF_Upgrade_Start";
    ef->UI_EFFECT_OB[UIEF_W_Script::kEfUpgradeFail] = "UIEF_Upgrade_Fail";
    ef->UI_EFFECT_OB[UIEF_W_Script::kEfUpgradePlus1] = "UIEF_Upgrade_Plus1";
    ef->UI_EFFECT_OB[UIEF_W_Script::kEfUpgradePlus2] = "UIEF_Upgrade_Plus2";
    // POS_UP hangs from the frame's root with its own depth, while POS_EFFECT is only a place
    // marker under the service's node.
    ef->POS_UP = b.panel("POS_UP", kEffectDepth).parent();
    ef->POS_EFFECT = host.group("POS_EFFECT").parent();
    for (int n = 0; n < static_cast<int>(std::size(kUnlockButtons)); ++n) {
        // An empty reference is added too when a button is missing; skipping it would shift every
        // later effect to the wrong button.
        ef->UNLOCK_UI_EF.push_back(unlock_flash(world, ui, n));
    }
    host.parent()->add<Lobby_Links_To_Effects>();
}

UIEF_W_Script* interface_effects(GameScript_UI& ui) {
    // Finds the service by its node's name, so the name must match the group made in
    // build_interface_effects_part. Before that has run, the result is nullptr.
    eng::Node* n = ui.node().find_child("UIEF_W_Script");
    return n != nullptr ? n->get<UIEF_W_Script>() : nullptr;
}

eng::Node& add_row_level_up(eng::Node& row) {
    // Built on the first call and shared by all rows; each row gets its own Animator over it.
    static const eng::AnimatorControllerPtr controller = [] {
        auto up = std::make_shared<eng::AnimClip>("UPGRADE");
        // Grows to 106% in the first 0.1 s and is back at full size by 0.3 s.
        up->scale(0.0f, {1.0f, 1.0f}).scale(0.1f, {1.06f, 1.06f}).scale(0.3f, {1.0f, 1.0f});
        auto c = std::make_shared<eng::AnimatorController>();
        c->state("Idle")
            .state("Up", up)
            .on_trigger(eng::AnimatorController::kAnyState, "Up", "UPGRADE")
            .after("Up", "Idle");
        return c;
    }();
    row.add<eng::Animator>(controller)->set_unscaled_time(true);
    return row;
}

void link_level_up_row(std::vector<NodeRef>& rows, int index, eng::Node& row) {
    add_row_level_up(row);
    // The row has its animator by now, so an unlinked row can still be triggered directly.
    if (index < 0) return;
    const auto k = static_cast<std::size_t>(index);
    // Rows may be linked in any order. Index 4 in an empty list makes five entries with 0 to 3
    // empty, and linking the same index again replaces the earlier row.
    if (rows.size() <= k) rows.resize(k + 1);
    rows[k] = &row;
}

eng::Node& add_widget_pulse(eng::Node& widget) {
    auto clip = std::make_shared<eng::AnimClip>("pulse");
    clip->scale(0.0f, {1.0f, 1.0f}).scale(0.08f, {1.15f, 1.15f}).scale(0.22f, {1.0f, 1.0f});
    widget.add<eng::LegacyAnimation>(std::vector<eng::AnimClipPtr>{clip}, false)->set_unscaled_time(true);
    auto* move = widget.add<UI_MOVE>();
    // Must equal the clip's name above, as UI_MOVE is told which animation to use by name.
    move->Animation_Move = "pulse";
    // The pulse waits for a StarAnimation call instead of running whenever the widget is shown.
    move->Bool_PlayWhenEnabled = false;
    return widget;
}

}  // namespace lobby
