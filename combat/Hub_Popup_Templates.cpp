// The hub's modal popup templates for the lobby: the level-up popup, the
// blueprint-unlock popup and the one-item result popup. Each lies above the
// lobby's interface on a dimmed full-screen button that closes it.

#include <array>
#include <string>

#include "combat/CombatTemplates.hpp"
#include "combat/Hub_Popups.hpp"
#include "combat/SFX_Players.hpp"
#include "combat/UI_EQ.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "rules/Set_Star_Grade.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/panel.hpp"
#include "ui/sprite.hpp"

namespace combat_templates {
namespace {

// A popup is a panel over the lobby's header and the hero's buttons (panel
// depth 10), under the debug overlay.
constexpr int kPanelDepth = 500;
constexpr int kDepth = 0;

// The popup's root with its dimmed full-screen close button and its box.
ui::Builder popup_frame(eng::World& w, eng::Node* root, eng::Vec2 box_at, eng::Vec2 box_size) {
    root->add<ui::Panel>()->set_depth(kPanelDepth);
    ui::Builder b(w, root);
    b.button("Btn_Close", "bg_dim", {}, {720.0f, 1280.0f}, root, "DesThis").set_depth(kDepth);
    if (auto* dim = b.last()->get<ui::Sprite>()) {
        dim->set_color(ui::Color::black());
        dim->set_alpha(0.6f);
    }
    b.sprite("Box", "bg_popup", box_at, box_size).set_color(ui::Color::from_bytes(150, 160, 200)).set_depth(kDepth + 1);
    b.sprite("Box_Edge", "bar_popup_edge", box_at + eng::Vec2{0.0f, box_size.y * 0.5f - 6.0f}, {box_size.x, 12.0f})
        .set_color(ui::Color::from_bytes(255, 200, 60))
        .set_depth(kDepth + 2);
    return b;
}

ui::Label& text(ui::Builder& b, const std::string& name, eng::Vec2 at, int font, ui::Color c = ui::Color::white()) {
    ui::Label& l = b.label(name, "", at, font);
    l.set_color(c);
    l.set_depth(kDepth + 4);
    l.set_max_width(500.0f);
    return l;
}

// An item cell: frame, icon, count, number and a five-star row.
UI_EQ* item_cell(eng::World& w, eng::Node* parent, eng::Vec2 at) {
    eng::Node* c = w.create("Cell", parent);
    c->set_local_position(at);
    ui::Builder b(w, c);
    auto* cell = c->add<UI_EQ>();
    ui::Sprite& back = b.sprite("Frame_Back", "frame_item", {}, {170.0f, 170.0f});
    back.set_depth(kDepth + 3);
    ui::Sprite& edge = b.sprite("Frame", "frame_item_edge", {}, {150.0f, 150.0f});
    edge.set_depth(kDepth + 4);
    cell->Sprite_Frames = {&back, &edge};
    ui::Sprite& icon = b.sprite("Icon", "", {}, {120.0f, 120.0f});
    icon.set_depth(kDepth + 5);
    cell->Sprite_Eq = &icon;
    cell->Label_Numb = &text(b, "Numb", {0.0f, -110.0f}, 30);
    // The number lies on the frame's coloured band: a dark edge keeps it readable on every star's colour.
    cell->Label_No = &ui::edged_tag(text(b, "No", {-50.0f, 60.0f}, 18));
    eng::Node* stars = w.create("Stars", c);
    stars->set_local_position({0.0f, -70.0f});
    ui::Builder sb(w, stars);
    std::array<ui::Sprite*, 5> star{};
    for (int i = 0; i < 5; ++i) {
        star[static_cast<std::size_t>(i)] = &sb.sprite("Star_" + std::to_string(i), "star_empty",
                                                       {-48.0f + 24.0f * static_cast<float>(i), 0.0f}, {22.0f, 22.0f});
        star[static_cast<std::size_t>(i)]->set_depth(kDepth + 6);
    }
    auto* grade = stars->add<Set_Star_Grade>();
    const NodeRef stars_ref = stars;
    grade->on_star = [&w, stars_ref](int slot, const std::string& sprite) {
        eng::Node* s = stars_ref.get(w);
        if (s == nullptr || slot < 0 || slot > 4) return;
        if (eng::Node* one = s->find_child("Star_" + std::to_string(slot))) {
            if (auto* sp = one->get<ui::Sprite>()) sp->set_sprite_name(sprite);
        }
    };
    cell->Star_Ob = grade;
    cell->Star_Node = stars;
    return cell;
}

}  // namespace

// The hit player's event clips (after its four hit kinds; see build_sound).
constexpr int kHitSoundLevelUp = 6;
constexpr int kHitSoundDraw = 7;

void register_hub_popups(eng::World& world) {
    world.register_template(kPopupLvUp, [](eng::World& w) -> eng::Node* {
        eng::Node* n = w.create(kPopupLvUp);
        ui::Builder b = popup_frame(w, n, {0.0f, 60.0f}, {580.0f, 440.0f});
        auto* p = n->add<UI_LV_Up>();
        // A burst of light behind the heading, and the level-up fanfare.
        b.sprite("Burst", "fx_levelup", {0.0f, 200.0f}, {300.0f, 300.0f})
            .set_color(ui::Color{1.0f, 1.0f, 1.0f, 0.8f})
            .set_depth(kDepth + 2);
        n->add<SFX_HIT>(kHitSoundLevelUp);
        // A dark edge keeps the yellow heading apart from the yellow burst behind it.
        p->Label_Unlock_Data[0] = &text(b, "Heading", {0.0f, 220.0f}, 40, ui::Color::from_bytes(255, 215, 80))
                                       .set_outline(ui::Color::from_bytes(70, 30, 0), 3.0f);
        p->Label_value = &text(b, "Label_value", {0.0f, 140.0f}, 44);
        // The ticket refill: a ticket and "MAX", shown from the level at which battle modes open.
        eng::Node* note = b.group("Label_Map_All_Charge", {0.0f, 60.0f}).parent();
        ui::Builder nb(w, note);
        nb.sprite("Icon", "Icon_Ticket", {-50.0f, 0.0f}, {44.0f, 44.0f}).set_depth(kDepth + 4);
        text(nb, "Max", {20.0f, 0.0f}, 28, ui::Color::from_bytes(153, 255, 0)).set_text("MAX");
        p->Label_Map_All_Charge = note;
        p->Label_Unlock_Data[1] = &text(b, "Feature", {0.0f, -20.0f}, 34, ui::Color::from_bytes(120, 220, 255));
        p->Label_Unlock_Data[2] = &text(b, "Detail", {0.0f, -80.0f}, 28);
        return n;
    });
    for (const char* name : {kPopupBlueprint, kPopupBlueprintHunting}) {
        world.register_template(name, [name](eng::World& w) -> eng::Node* {
            eng::Node* n = w.create(name);
            ui::Builder b = popup_frame(w, n, {0.0f, 60.0f}, {520.0f, 400.0f});
            auto* p = n->add<UI_WP_Blueprint>();
            ui::Sprite& glow = b.sprite("Sprite_Glow", "fx_glow", {0.0f, 100.0f}, {300.0f, 220.0f});
            glow.set_depth(kDepth + 3);
            p->Sprite_Glow = &glow;
            ui::Sprite& paper = b.sprite("Sprite_BluePrint", "m_30_2", {-150.0f, 150.0f}, {90.0f, 90.0f});
            paper.set_depth(kDepth + 5);
            p->Sprite_BluePrint = &paper;
            ui::Sprite& gun = b.sprite("Sprite_Zombie", "g1", {0.0f, 100.0f}, {240.0f, 120.0f});
            gun.set_depth(kDepth + 4);
            p->Sprite_Zombie = &gun;
            p->Label_Name = &text(b, "Label_Name", {0.0f, -40.0f}, 36);
            p->InHunting = std::string(name) == kPopupBlueprintHunting;
            return n;
        });
    }
    world.register_template(kPopupDraw1x, [](eng::World& w) -> eng::Node* {
        eng::Node* n = w.create(kPopupDraw1x);
        ui::Builder b = popup_frame(w, n, {0.0f, 60.0f}, {360.0f, 360.0f});
        b.sprite("Burst", "fx_upgrade", {0.0f, 80.0f}, {300.0f, 300.0f})
            .set_color(ui::Color{1.0f, 1.0f, 1.0f, 0.8f})
            .set_depth(kDepth + 2);
        n->add<SFX_HIT>(kHitSoundDraw);
        auto* p = n->add<UI_Eq_Draw>();
        p->Cell = &item_cell(w, n, {0.0f, 80.0f})->node();
        return n;
    });
}

}  // namespace combat_templates
