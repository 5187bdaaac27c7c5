/*
 * Builds the widgets of the weapon craft menu on three pages of the frame and links them to the
 * scripts that use them. build_craft_part is the way in: it makes the craft panel first, because
 * the claims on all three pages are collected there, then one grid of weapon cells and one of soul
 * cells. A missing panel page ends the build, while a missing grid page costs just that grid. A
 * tap on a weapon cell goes to the frame's node, and the develop buttons send to the panel's own
 * node.
 */
#include "progression/Weapon_Craft_Frame.hpp"

#include <string>

#include "data/text_ids.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/UI_Message_Buttons.hpp"
#include "lobby/UI_Page.hpp"
#include "progression/Craft_Cells.hpp"
#include "progression/Craft_Enable.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/DataBaseScript.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/panel.hpp"
#include "ui/sprite.hpp"

namespace progression {
namespace {

namespace t = text_ids;
// Base layer of the cells and the panel. Pieces are stacked by adding to it, so a picture at
// kDepth + 3 covers its frame at kDepth + 2, and the panel's backdrop goes one below.
constexpr int kDepth = 6;
constexpr int kListDepth = 31;  // above the menu panel's backdrop (depth 30)
constexpr float kCellW = 130.0f;
constexpr float kCellH = 140.0f;

using screen_kit::page_top;

// Makes a scroll list of five columns that reaches from top down to y -540 and returns the builder
// that adds cells to it. The list is placed by its centre: a top of 300 would give centre -120 and
// height 840, with a width of 5 * 130 = 650.
ui::Builder grid_on(eng::World& w, UI_Page* page, float top) {
    ui::Builder b(w, page->content());
    const float bottom = -540.0f;
    ui::Builder grid =
        b.scroll_list("Grid_List", {0.0f, (top + bottom) * 0.5f}, {kCellW * 5.0f, top - bottom}, {kCellW, kCellH, 5});
    // The returned builder is kept for the cells, so the list's own node is found again by name to
    // raise its panel above the menu's backdrop.
    if (eng::Node* list = page->content()->find_child("Grid_List")) {
        if (auto* panel = list->get<ui::Panel>()) panel->set_depth(kListDepth);
    }
    return grid;
}

// One weapon cell: the script sits on the group's node and gets its weapon number and a link to
// every piece it has to change later.
void craft_cell(ui::Builder grid, eng::Node* frame_node, int n) {
    ui::Builder c = grid.group("Craft_Weapon_" + std::to_string(n));
    auto* cell = c.parent()->add<Lobby_GunCraft>();
    cell->Numb = n;
    // The button under the picture takes the tap.
    ui::Sprite& hit = c.sprite("OB_ACTIVE", "bg_subpanel", {}, {kCellW - 8.0f, kCellH - 8.0f});
    hit.set_color(ui::Color::from_bytes(40, 36, 56)).set_depth(kDepth);
    auto* btn = hit.node().add<BTN_MSG_INT>();
    // The touch area matches the picture, 122 by 132 in a cell of 130 by 140, which leaves a gap
    // of 8 between neighbours.
    btn->set_size({kCellW - 8.0f, kCellH - 8.0f});
    btn->set_depth(kDepth);
    btn->functionName = "craft_btn";
    btn->set_target(frame_node);
    cell->OB_ACTIVE = &hit.node();
    ui::Sprite& bg = c.sprite("Sprite_Flame_Bg", "frame_item_bg", {0.0f, 8.0f}, {108.0f, 108.0f});
    bg.set_depth(kDepth + 1);
    cell->Sprite_Flame_Bg = &bg;
    ui::Sprite& edge = c.sprite("Sprite_Flame", "frame_item_edge", {0.0f, 8.0f}, {100.0f, 100.0f});
    edge.set_depth(kDepth + 2);
    cell->Sprite_Flame = &edge;
    ui::Sprite& pic = c.sprite("Sprite_Weapon", "", {0.0f, 14.0f}, {74.0f, 74.0f});
    pic.set_depth(kDepth + 3);
    cell->Sprite_Weapon = &pic;
    cell->OB_STAR = screen_kit::star_row(c, "OB_STAR", {0.0f, -30.0f}, 13.0f, kDepth + 4);
    ui::Label& no = ui::edged_tag(c.label("Label_No_Numb", "", {-28.0f, 50.0f}, 15));
    no.set_depth(kDepth + 4);
    cell->Label_No_Numb = &no;
    ui::Sprite& lock = c.sprite("OB_LOCKED", "icon_lock", {0.0f, 14.0f}, {40.0f, 40.0f});
    lock.set_depth(kDepth + 5);
    cell->OB_LOCKED = &lock.node();
    ui::Sprite& red = c.sprite("OB_RED", "Icon_RedDot", {44.0f, 52.0f}, {26.0f, 26.0f});
    red.set_depth(kDepth + 5);
    cell->OB_RED = &red.node();
    // The red dot starts hidden.
    red.node().set_active(false);
}

// One cell of the soul bag, built like a weapon cell but without a button, so it sends no message.
void soul_cell(ui::Builder grid, int n) {
    ui::Builder c = grid.group("Soul_" + std::to_string(n));
    auto* cell = c.parent()->add<Bag_Gun_Piece>();
    cell->Numb = n;
    ui::Sprite& back = c.sprite("Sprite_Frame_0", "frame_item", {0.0f, 8.0f}, {112.0f, 112.0f});
    back.set_depth(kDepth);
    ui::Sprite& edge = c.sprite("Sprite_Frame_1", "frame_item_edge", {0.0f, 8.0f}, {100.0f, 100.0f});
    edge.set_depth(kDepth + 1);
    // Back first, edge second: the script reaches the two frames by position.
    cell->Sprite_Frame = {&back, &edge};
    ui::Sprite& icon = c.sprite("Sprite_Icon", "", {0.0f, 12.0f}, {72.0f, 72.0f});
    icon.set_depth(kDepth + 2);
    cell->Sprite_Icon = &icon;
    ui::Label& no = ui::edged_tag(c.label("Label_No", "", {-28.0f, 50.0f}, 15));
    no.set_depth(kDepth + 3);
    cell->Label_No = &no;
    ui::Label& count = c.label("Label_Numb", "", {0.0f, -40.0f}, 20);
    count.set_depth(kDepth + 3);
    cell->Label_Numb = &count;
}

// Builds the craft panel with its weapon card, stat rows, recipe and develop buttons, and returns
// the script that holds the links.
Craft_Enable* build_panel(eng::World& w, UI_Page* page, float top) {
    ui::Builder b(w, page->content());
    ui::Builder d = b.group("Craft_Enable", {0.0f, top - 20.0f});
    auto* p = d.parent()->add<Craft_Enable>();
    eng::Node* self = d.parent();
    d.sprite("Back", "bg_subpanel", {0.0f, -370.0f}, {690.0f, 760.0f})
        .set_color(ui::Color::from_bytes(56, 50, 72))
        .set_depth(kDepth - 1);
    screen_kit::weapon_card(d, p->card(), "Label_Wp_No", kDepth);
    screen_kit::weapon_stat_rows(d, screen_kit::weapon_stat_labels(*p), -250.0f, 36.0f, kDepth + 3);
    const screen_kit::Recipe_Block r =
        screen_kit::recipe_block(d, -410.0f, -500.0f, -600.0f, kDepth, "Label_Need_Mat_No");
    // The recipe block hands back its pieces by material. The same i must be used in all five
    // arrays, or a material's count would appear under another's picture.
    for (std::size_t i = 0; i < 3; ++i) {
        p->Sprite_M_Flame_bg[i] = r.frame_bg[i];
        p->Sprite_M_Flame[i] = r.frame[i];
        p->Sprite_M[i] = r.icon[i];
        p->Label_Need_Mat_No[i] = r.no_need[i];
        p->Label_Need_M[i] = r.need[i];
    }
    p->Label_Price_Craft = r.price;
    // The two develop buttons; the panel hands their press to the weapon screen.
    auto develop = [&](const char* node, const char* message, float x, int caption) {
        // d.last() below means the button just made, so nothing else may be added through d
        // between this call and the caption. The button's sprite is returned for the panel's link.
        ui::Button& btn = d.button(node, "btn_ok", {x, -680.0f}, {250.0f, 70.0f}, self, message);
        btn.set_depth(kDepth + 2);
        ui::Sprite* s = d.last()->get<ui::Sprite>();
        if (s != nullptr) s->set_color(ui::Color::from_bytes(90, 200, 110)).set_depth(kDepth + 2);
        screen_kit::lang_label(d.in(d.last()), "Label", caption, {}, 24, kDepth + 3);
        return s;
    };
    p->Sprite_CRAFT_BTN_Flame = develop("BTN_CRAFT", "tocraft", -140.0f, t::lang::UI_DEVELOP);
    p->Sprite_CRAFT_10x_BTN_Flame = develop("BTN_CRAFT_10x", "tocraft_10x", 140.0f, t::lang::UI_DEVELOP_10X);
    return p;
}

// Finds a page that is ready to be built on. A page that is absent or has no content is logged and
// gives null, which callers must check.
UI_Page* page_of(GameScript_UI& ui, const char* name) {
    UI_Page* page = ui.page(name);
    if (page == nullptr || page->content() == nullptr) {
        eng::log_error(std::string("craft menu: the frame has no page ") + name);
        return nullptr;
    }
    return page;
}

}  // namespace

// Must run once the frame has its pages, since they are looked up here by name.
void build_craft_part(eng::World& world, GameScript_UI& ui) {
    UI_Page* panel_page = page_of(ui, kCraftPanelPage);
    if (panel_page == nullptr) return;
    Craft_Enable* panel = build_panel(world, panel_page, page_top(panel_page));
    panel->Page_Claims += panel_page->claim();
    const DataBaseScript* book = DataBaseScript::instance;
    // Without a rule book the grids fall back to 50 cells.
    const int weapons = book != nullptr ? book->MAX_WEAPON_INDEX : 50;
    if (UI_Page* page = page_of(ui, kCraftGridPage)) {
        ui::Builder grid = grid_on(world, page, page_top(page));
        // Cells count from 1, like the weapon numbers they carry, and stop at 199 however large
        // the rule book's maximum is.
        for (int n = 1; n <= weapons && n < 200; ++n) craft_cell(grid, &ui.node(), n);
        panel->Page_Claims += page->claim();
    }
    if (UI_Page* page = page_of(ui, kSoulBagPage)) {
        ui::Builder grid = grid_on(world, page, page_top(page));
        for (int n = 1; n <= weapons && n < 200; ++n) soul_cell(grid, n);
        panel->Page_Claims += page->claim();
    }
}

}  // namespace progression
