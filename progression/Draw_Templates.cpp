#include "progression/Draw_Templates.hpp"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "combat/CombatTemplates.hpp"
#include "combat/Hub_Popups.hpp"
#include "combat/UI_EQ.hpp"
#include "data/DataTableManager.hpp"
#include "data/text_ids.hpp"
#include "engine/node.hpp"
#include "engine/render_warm_up.hpp"
#include "engine/world.hpp"
#include "progression/Draw_Blueprint.hpp"
#include "progression/Draw_Eq_10X.hpp"
#include "progression/Draw_Weapon.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/Set_Star_Grade.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/panel.hpp"
#include "ui/sprite.hpp"

namespace draw_templates {
namespace {

// Over the lobby's menus and the hub's own popups' depth, under the debug overlay.
constexpr int kPanelDepth = 510;
// The ten-blueprint result's column pitch, and a blueprint name's wrap width
// at scale 1 (at the ten cells' scale 0.8 it stays 16 units under the pitch).
constexpr float kBlueprintPitch = 128.0f;
constexpr float kBlueprintNameWidth = 140.0f;
// The one-blueprint result's name width, inside its 420-unit box.
constexpr float kBlueprintAloneNameWidth = 380.0f;

// The popups' hint under the box.
void tap_hint(ui::Builder& b, float y) {
    screen_kit::lang_label(b, "Label_Tap", text_ids::lang::UI_TAP_TO_CLOSE, {0.0f, y}, 20, 3)
        .set_color(ui::Color::from_bytes(200, 200, 210));
}

ui::Builder popup(eng::World& w, eng::Node* root, eng::Vec2 box) {
    root->add<ui::Panel>()->set_depth(kPanelDepth);
    ui::Builder b(w, root);
    b.button("Btn_Close", "bg_dim", {}, {720.0f, 1280.0f}, root, "Desthis").set_depth(0);
    if (auto* dim = b.last()->get<ui::Sprite>()) {
        dim->set_color(ui::Color::black());
        dim->set_alpha(0.7f);
    }
    b.sprite("Box", "bg_popup", {0.0f, 0.0f}, box).set_color(ui::Color::from_bytes(60, 54, 84)).set_depth(1);
    b.sprite("Box_Edge", "bar_popup_edge", {0.0f, box.y * 0.5f - 6.0f}, {box.x, 12.0f})
        .set_color(ui::Color::from_bytes(255, 200, 60))
        .set_depth(2);
    tap_hint(b, -box.y * 0.5f + 30.0f);
    return b;
}

// The skin rows' cell sizes (a cell at scale size / 150).
constexpr float kCell11 = 150.0f, kCell55 = 82.0f, kCellMix5 = 128.0f;

// A skin's name under its picture at scale s, in its star's colour with the
// cell tags' dark edge and at kNameMinPx at least: the red of four stars
// reads on the cell's dark ground only so (at the 55 cells' scale 26 px
// would come to 14, where no pixel of a stroke is wholly red).
// The names of fewer stars, in lighter colours, keep the cell's own scale,
// so the longest ("Firefighter") fits its 55-cell width.
constexpr int kNameMinPx = 17;
int plain_name_px(float s) { return std::max(12, static_cast<int>(26.0f * s)); }
// A row's cells stand 150 * s apart: a name keeps this much of that free, so
// two neighbours' names as wide as they may be never touch.
constexpr float kNameGapPx = 4.0f;
ui::Label& skin_name(ui::Builder& b, float s) {
    const int px = std::max(kNameMinPx, plain_name_px(s));
    ui::Label& name = ui::edged_tag(b.label("Label_ItemName", "", {0.0f, -90.0f * s}, px));
    name.set_max_width(150.0f * s - kNameGapPx).set_depth(6);
    return name;
}

// Every skin's name a line each, in the labels of the skin rows' cell
// sizes, set on the warm-up's call: so the texts a row's names lay out in
// are made before any draw shows them. Never shown itself.
class Skin_Names_Ahead : public eng::Behaviour, public eng::FillsWhenShown {
public:
    std::vector<ui::WidgetRef<ui::Label>> Labels;
    void fill_ahead() override {
        const DataTableManager* tables = DataTableManager::Instance;
        if (tables == nullptr) return;
        std::string names;
        for (int id : tables->refSkin.ids()) {
            if (const RefSkin* row = tables->refSkin.try_get(id)) names += screen_kit::info_text(row->S_NAME) + "\n";
        }
        for (auto& label : Labels) screen_kit::set_text(world(), label, names);
    }
};

// One skin: glow, frame, picture, star row and name; `s` scales it, `lift`
// raises it all.
Draw_Weapon* skin_view(eng::World& w, eng::Node* n, float s, float lift = 0.0f) {
    auto* d = n->add<Draw_Weapon>();
    ui::Builder b(w, n);
    const auto at = [s, lift](float x, float y) { return eng::Vec2{x * s, y * s + lift}; };
    d->Sprite_Glow = &b.sprite("Sprite_Glow", "fx_glow", at(0.0f, 10.0f), {150.0f * s, 150.0f * s});
    d->Sprite_Glow.get(w)->set_alpha(0.5f).set_depth(3);
    d->Sprite_Flame = &b.sprite("Sprite_Flame", "frame_item_edge", at(0.0f, 10.0f), {120.0f * s, 120.0f * s});
    d->Sprite_Flame.get(w)->set_depth(4);
    d->Sprite_Item = &b.sprite("Sprite_Item", "", at(0.0f, 10.0f), {100.0f * s, 100.0f * s});
    d->Sprite_Item.get(w)->set_depth(5);
    constexpr float kStarY = -62.0f, kStar = 18.0f;
    for (int i = 0; i < 5; ++i) {
        ui::Sprite& star = b.sprite("Sprite_Star_" + std::to_string(i), "star_empty",
                                    at(-40.0f + 20.0f * static_cast<float>(i), kStarY), {kStar * s, kStar * s});
        star.set_depth(6);
        d->Sprite_Star[static_cast<std::size_t>(i)] = &star;
    }
    d->Label_ItemName = &skin_name(b, s);
    d->Name_Px = d->Label_ItemName.get(w)->font_size();
    d->Name_Plain_Px = plain_name_px(s);
    d->Name_Top = at(0.0f, kStarY - kStar * 0.5f - 3.0f).y;
    return d;
}

// A row popup: its cells in lines of `per_line`, `cell` apart.
template <class Row>
eng::Node* skin_row(eng::World& w, const char* name, int cells, int per_line, float cell, bool great) {
    eng::Node* n = w.create(name);
    const int lines = (cells + per_line - 1) / per_line;
    // Below the last line: room for a two-line name above the hint.
    const float height = static_cast<float>(lines) * cell * 1.45f + 110.0f + cell * 0.1f;
    ui::Builder b = popup(w, n, {680.0f, height});
    auto* row = n->add<Row>();
    const float s = cell / 150.0f;
    for (int i = 0; i < cells; ++i) {
        const int line = i / per_line;
        const int in_line = std::min(per_line, cells - line * per_line);
        const float x = (static_cast<float>(i % per_line) - static_cast<float>(in_line - 1) * 0.5f) * cell;
        const float y = height * 0.5f - 40.0f - cell * 0.75f - static_cast<float>(line) * cell * 1.45f;
        eng::Node* c = b.group("Cell_" + std::to_string(i), {x, y}).parent();
        Draw_Weapon* d = skin_view(w, c, s);
        d->bool_10x = true;
        d->Start_Timed_Close = false;
        row->WEAPONOB.emplace_back(c);
        if (great) {
            ui::Sprite& mark = ui::Builder(w, c).sprite("GREAT_ELECT", "icon_check", {cell * 0.3f, cell * 0.35f},
                                                        {cell * 0.3f, cell * 0.3f});
            mark.set_color(ui::Color::from_bytes(255, 220, 60)).set_depth(7);
            mark.node().set_active(false);
            row->GREAT_ELECT.emplace_back(&mark.node());
        }
    }
    return n;
}

template <class Summary>
eng::Node* summary(eng::World& w, const char* name) {
    eng::Node* n = w.create(name);
    ui::Builder b = popup(w, n, {620.0f, 340.0f});
    auto* p = n->add<Summary>();
    for (int i = 0; i < 5; ++i) {
        const float x = -240.0f + 120.0f * static_cast<float>(i);
        ui::Builder col = b.group("Star_" + std::to_string(i + 1), {x, 30.0f});
        const auto stars = Set_Star_Grade::star_sprites(i + 1);
        for (int k = 0; k <= i; ++k) {
            col.sprite("Star_" + std::to_string(k), stars[static_cast<std::size_t>(k)],
                       {0.0f, 60.0f - 22.0f * static_cast<float>(k)}, {20.0f, 20.0f})
                .set_depth(4);
        }
        ui::Label& l = col.label("Label_GetNum", "0", {0.0f, -70.0f}, 32);
        l.set_depth(4);
        p->Label_GetNum[static_cast<std::size_t>(i)] = &l;
    }
    return n;
}

// One paper or blueprint view.
Draw_Blueprint* blueprint_view(eng::World& w, eng::Node* n, float s, bool in_row) {
    auto* d = n->add<Draw_Blueprint>();
    ui::Builder b(w, n);
    d->Sprite_Glow = &b.sprite("Sprite_Glow", "fx_glow", {0.0f, 10.0f * s}, {150.0f * s, 150.0f * s});
    d->Sprite_Glow.get(w)->set_alpha(0.5f).set_depth(3);
    d->Sprite_Flame = &b.sprite("Sprite_Flame", "frame_item_edge", {0.0f, 10.0f * s}, {120.0f * s, 120.0f * s});
    d->Sprite_Flame.get(w)->set_depth(4);
    d->Sprite_Item = &b.sprite("Sprite_Item", "", {0.0f, 10.0f * s}, {100.0f * s, 100.0f * s});
    d->Sprite_Item.get(w)->set_depth(5);
    // Narrower than the ten-cell pitch: two long names keep a gap and wrap.
    ui::Label& name = b.label("Label_ItemName", "", {0.0f, -70.0f * s}, static_cast<int>(24.0f * s));
    name.set_max_width(kBlueprintNameWidth * s).set_depth(6);
    if (!in_row) {
        // Alone in its popup, a name as wide as the box wraps to two lines at
        // most, centred low enough that both stay under the frame and the
        // star-up mark (three narrow lines climbed under them) and above the hint.
        name.set_max_width(kBlueprintAloneNameWidth);
        name.node().set_local_position({0.0f, -82.0f * s});
    }
    d->Label_ItemName = &name;
    ui::Label& caption = screen_kit::lang_label(b, "BP_TEXT_OB", 0, {0.0f, 70.0f * s}, static_cast<int>(20.0f * s), 6);
    caption.set_text("BLUEPRINT");
    caption.node().set_active(false);
    d->BP_TEXT_OB = &caption.node();
    // The star-up mark at the frame's lower right, clear of the caption above it.
    ui::Sprite& great = b.sprite("GREAT_SUCCESS", "icon_check", {45.0f * s, -25.0f * s}, {40.0f * s, 40.0f * s});
    great.set_color(ui::Color::from_bytes(255, 220, 60)).set_depth(7);
    great.node().set_active(false);
    d->GREAT_SUCCESS = &great.node();
    return d;
}

}  // namespace

UI_Eq_Draw* item_view(eng::World& w, eng::Node* n, float s, bool inside) {
    auto* p = n->add<UI_Eq_Draw>();
    p->Bool_10x = inside;
    eng::Node* c = w.create("Cell", n);
    ui::Builder b(w, c);
    auto* cell = c->add<UI_EQ>();
    ui::Sprite& back = b.sprite("Frame_Back", "frame_item", {}, {100.0f * s, 100.0f * s});
    back.set_depth(3);
    ui::Sprite& edge = b.sprite("Frame", "frame_item_edge", {}, {90.0f * s, 90.0f * s});
    edge.set_depth(4);
    cell->Sprite_Frames = {&back, &edge};
    ui::Sprite& icon = b.sprite("Icon", "", {}, {72.0f * s, 72.0f * s});
    icon.set_depth(5);
    cell->Sprite_Eq = &icon;
    ui::Label& numb = b.label("Numb", "", {0.0f, -64.0f * s}, static_cast<int>(20.0f * s));
    numb.set_depth(6);
    cell->Label_Numb = &numb;
    ui::Label& no = ui::edged_tag(b.label("No", "", {-28.0f * s, 38.0f * s}, static_cast<int>(14.0f * s)));
    no.set_depth(6);
    cell->Label_No = &no;
    eng::Node* stars = screen_kit::star_row(b, "Stars", {0.0f, -40.0f * s}, 13.0f * s, 7, 14.0f * s).get(w);
    cell->Star_Ob = stars != nullptr ? stars->get<Set_Star_Grade>() : nullptr;
    cell->Star_Node = stars;
    p->Cell = c;
    return p;
}

namespace {

eng::Node* item_row(eng::World& w, const char* name, int cells, int per_line, float cell) {
    eng::Node* n = w.create(name);
    const int lines = (cells + per_line - 1) / per_line;
    const float height = static_cast<float>(lines) * cell * 1.25f + 110.0f;
    ui::Builder b = popup(w, n, {680.0f, height});
    auto* row = n->add<Draw_Eq_10X>();
    const float s = cell / 110.0f;
    for (int i = 0; i < cells; ++i) {
        const int line = i / per_line;
        const int in_line = std::min(per_line, cells - line * per_line);
        const float x = (static_cast<float>(i % per_line) - static_cast<float>(in_line - 1) * 0.5f) * cell;
        const float y = height * 0.5f - 40.0f - cell * 0.6f - static_cast<float>(line) * cell * 1.25f;
        eng::Node* c = b.group("Cell_" + std::to_string(i), {x, y}).parent();
        row->Invens.emplace_back(item_view(w, c, s, true));
    }
    return n;
}

}  // namespace

eng::Node* add_skin_names_ahead(eng::World& w, eng::Node* parent) {
    eng::Node* n = w.create("Skin_Names_Ahead", parent);
    n->set_active(false);
    auto* ahead = n->add<Skin_Names_Ahead>();
    ui::Builder b(w, n);
    for (float cell : {kCell11, kCell55, kCellMix5}) {
        ui::Label& name = skin_name(b, cell / 150.0f);
        ahead->Labels.emplace_back(&name);
        const int plain = plain_name_px(cell / 150.0f);
        if (plain != name.font_size()) ahead->Labels.emplace_back(&skin_name(b, cell / 150.0f).set_font_size(plain));
    }
    // And the art of every skin's cell (its picture and stars) and what
    // every result popup shows around its cells.
    tap_hint(b, 0.0f);
    std::set<std::string> art{"bg_dim", "bg_popup", "bar_popup_edge", "fx_glow", "frame_item_edge"};
    if (const DataTableManager* tables = DataTableManager::Instance) {
        for (int id : tables->refSkin.ids()) {
            const RefSkin* row = tables->refSkin.try_get(id);
            if (row == nullptr) continue;
            art.insert("c_" + std::to_string(id));
            for (const std::string& star : Set_Star_Grade::star_sprites(row->S_STAR)) art.insert(star);
        }
    }
    for (const std::string& name : art) b.sprite("Art_" + name, name, {}, {8.0f, 8.0f});
    return n;
}

void register_draw_templates(eng::World& world) {
    auto one_skin = [](bool fast) {
        return [fast](eng::World& w) -> eng::Node* {
            eng::Node* n = w.create(fast ? kSkinFast : kSkin);
            // Raised in a taller box: a two-line name stays above the hint.
            popup(w, n, {420.0f, 480.0f});
            skin_view(w, n, 1.6f, 30.0f)->Fast_Bool = fast;
            return n;
        };
    };
    world.register_template(kSkin, one_skin(false));
    world.register_template(kSkinFast, one_skin(true));
    world.register_template(kSkin11,
                            [](eng::World& w) { return skin_row<Draw_Weapon_10X>(w, kSkin11, 11, 4, kCell11, false); });
    world.register_template(kSkin55,
                            [](eng::World& w) { return skin_row<Draw_Weapon_50X>(w, kSkin55, 55, 8, kCell55, false); });
    world.register_template(kSkin220, [](eng::World& w) { return summary<Draw_Weapon_220X>(w, kSkin220); });
    world.register_template(
        kMix5, [](eng::World& w) { return skin_row<Draw_Weapon_5X_MIX>(w, kMix5, 5, 5, kCellMix5, true); });
    world.register_template(
        kMix11, [](eng::World& w) { return skin_row<Draw_Weapon_11X_MIX>(w, kMix11, 11, 4, kCell11, true); });
    world.register_template(
        kMix55, [](eng::World& w) { return skin_row<Draw_Weapon_50X_Mix>(w, kMix55, 55, 8, kCell55, false); });
    world.register_template(kMix55Fast, [](eng::World& w) { return summary<Mix_Skin_55X_Fast>(w, kMix55Fast); });
    world.register_template(kBlueprint, [](eng::World& w) -> eng::Node* {
        eng::Node* n = w.create(kBlueprint);
        // Raised in a taller box: a two-line name stays above the hint.
        popup(w, n, {420.0f, 480.0f});
        blueprint_view(w, n, 1.6f, false);
        return n;
    });
    world.register_template(kBlueprint10, [](eng::World& w) -> eng::Node* {
        eng::Node* n = w.create(kBlueprint10);
        ui::Builder b = popup(w, n, {680.0f, 520.0f});
        auto* ten = n->add<Draw_Blueprint_10X>();
        for (int i = 0; i < Draw_Blueprint_10X::kCells; ++i) {
            const float x = kBlueprintPitch * static_cast<float>(i % 5 - 2);
            const float y = i < 5 ? 110.0f : -100.0f;
            eng::Node* c = b.group("Cell_" + std::to_string(i), {x, y}).parent();
            Draw_Blueprint* d = blueprint_view(w, c, 0.8f, true);
            d->bool_10x = true;
            d->Start_Timed_Close = false;
            ten->WEAPONOB[static_cast<std::size_t>(i)] = c;
        }
        return n;
    });
    world.register_template(combat_templates::kPopupDraw11x,
                            [](eng::World& w) { return item_row(w, combat_templates::kPopupDraw11x, 11, 4, 140.0f); });
    world.register_template(combat_templates::kPopupDraw55x,
                            [](eng::World& w) { return item_row(w, combat_templates::kPopupDraw55x, 55, 8, 80.0f); });
    world.register_template(combat_templates::kPopupDrawStone220x, [](eng::World& w) {
        return summary<Draw_Stone_220X>(w, combat_templates::kPopupDrawStone220x);
    });
}

}  // namespace draw_templates
