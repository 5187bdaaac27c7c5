/*
 * Builds the book menu inside the lobby frame's pages: a scrolling grid of cells for weapons,
 * zombies and skins, and the weapon information page. build_book_part creates the list manager and
 * the message handler first, then claims each page and fills it, registering the new cells with
 * the manager. The pieces are wired while being built: widgets are stored in the cell or page
 * component that paints them later, and buttons get the node that answers their message. A page
 * that cannot be claimed is skipped and the rest is still built.
 */
#include "progression/Book_Frame.hpp"

#include <string>
#include <tuple>
#include <type_traits>

#include "data/text_ids.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/UI_Page.hpp"
#include "progression/Book_Actions.hpp"
#include "progression/Book_Cells.hpp"
#include "progression/Book_Wp_Enable.hpp"
#include "progression/Lobby_Book_Manager.hpp"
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
// The base layer of the cells and the information page; the parts stack upward from it by small
// offsets, so raising one part may cover another.
constexpr int kDepth = 6;
constexpr int kListDepth = 31;  // above the menu panel's backdrop (depth 30)
// Five columns of 130 make the grid 650 wide.
constexpr float kCellW = 130.0f;
constexpr float kCellH = 156.0f;

using screen_kit::page_top;

// A button with a caption whose sprite sits at the button's depth.
ui::Button& small_button(ui::Builder b, const std::string& name, eng::Vec2 at, eng::Vec2 size, eng::Node* target,
                         const char* message, ui::Color colour, int depth) {
    // A plate for a tint: the colour shows whole, never as dull as what cannot be pressed.
    ui::Button& btn = b.button(name, "btn_white", at, size, target, message);
    // The depth is given to the button here and to its sprite just below, so that both sit on the
    // same layer.
    btn.set_depth(depth);
    // last() is the node just made, so this has to directly follow the creation of the button.
    if (auto* s = b.last()->get<ui::Sprite>()) s->set_color(colour).set_depth(depth);
    return btn;
}

// One book entry: frames, picture, number, and the information and reward
// buttons inside OB_ACTIVE; the lock beside it.
template <class Cell>
Cell* book_cell(ui::Builder grid, const std::string& name, int numb, int plus, bool with_stars) {
    eng::World& w = grid.world();
    ui::Builder c = grid.group(name);
    // The component goes on the group's own node, with the visible parts as children. The cell can
    // therefore hide its parts without switching itself off.
    auto* cell = c.parent()->add<Cell>();
    cell->Numb = numb;
    cell->Plus_Numb = plus;
    ui::Builder on = c.group("OB_ACTIVE");
    cell->OB_ACTIVE = on.parent();
    ui::Sprite& back = on.sprite("Sprite_Frames_0", "frame_item", {0.0f, 14.0f}, {118.0f, 118.0f});
    back.set_depth(kDepth);
    ui::Sprite& edge = on.sprite("Sprite_Frames_1", "frame_item_edge", {0.0f, 14.0f}, {106.0f, 106.0f});
    edge.set_depth(kDepth + 1);
    // The order counts: fill_common sets the alpha of entry 0, the back, and the skin book grays
    // only entry 1, the edge, when a skin is not collected.
    cell->Sprite_Frames = {&back, &edge};
    ui::Sprite& pic = on.sprite("Sprite_Item", "", {0.0f, 20.0f}, {78.0f, 78.0f});
    pic.set_depth(kDepth + 2);
    // The weapon cell names its picture Sprite_Weapon and the others Sprite_Eq. A plain if would
    // not compile, as both branches would have to be valid for each cell type.
    if constexpr (std::is_same_v<Cell, Lobby_GunBook>) {
        cell->Sprite_Weapon = &pic;
    } else {
        cell->Sprite_Eq = &pic;
    }
    if (with_stars) {
        // Star_Ob exists only in the weapon cell, so with_stars has no effect for the other types.
        if constexpr (std::is_same_v<Cell, Lobby_GunBook>) {
            cell->Star_Ob = screen_kit::star_row(on, "Star_Ob", {0.0f, -30.0f}, 13.0f, kDepth + 3);
        }
    }
    // Both buttons report to the cell's node, where Book_Cell adds the item number and forwards
    // the press to the frame.
    eng::Node* self = c.parent();
    ui::Button& info = small_button(on, "OB_BOOK_INFOR", {0.0f, -60.0f}, {112.0f, 30.0f}, self, "book_infor",
                                    ui::Color::from_bytes(70, 110, 170), kDepth + 2);
    screen_kit::lang_label(on.in(&info.node()), "Label", t::lang::UI_INFO, {}, 16, kDepth + 3);
    cell->OB_BOOK_INFOR = &info.node();
    // Takes the same place and size as the information button, which works because fill_common
    // shows one of them at a time.
    ui::Button& gem = small_button(on, "OB_BOOK_GETGEM", {0.0f, -60.0f}, {112.0f, 30.0f}, self, "book_getgem",
                                   ui::Color::from_bytes(90, 200, 110), kDepth + 2);
    ui::Builder gb = on.in(&gem.node());
    gb.sprite("Icon_Gem", "Icon_Gem", {-38.0f, 0.0f}, {22.0f, 22.0f}).set_depth(kDepth + 3);
    screen_kit::lang_label(gb, "Label", t::lang::UI_CLAIM, {10.0f, 0.0f}, 16, kDepth + 3);
    cell->OB_BOOK_GETGEM = &gem.node();
    // Starts hidden, as does the lock below, so a new cell looks like a plain active entry until
    // its first refill.
    gem.node().set_active(false);
    // Made from c and not from on: as a sibling of OB_ACTIVE the lock stays visible when the
    // active part is hidden.
    ui::Builder off = c.group("OB_LOCKED");
    off.sprite("Back", "frame_item", {0.0f, 14.0f}, {118.0f, 118.0f})
        .set_color(ui::Color::from_bytes(60, 56, 70))
        .set_depth(kDepth);
    off.sprite("Lock", "icon_lock", {0.0f, 14.0f}, {44.0f, 44.0f}).set_depth(kDepth + 2);
    cell->OB_LOCKED = off.parent();
    off.parent()->set_active(false);
    ui::Label& no = ui::edged_tag(c.label("Label_No_Numb", "", {-30.0f, 62.0f}, 15));
    no.set_depth(kDepth + 4);
    cell->Label_No_Numb = &no;
    (void)w;
    return cell;
}

// A scrolling grid filling the page from `top` to the menu's bottom.
ui::Builder book_grid(eng::World& w, UI_Page* page, float top) {
    ui::Builder b(w, page->content());
    const float bottom = -540.0f;
    // The list is placed by its centre. With top at 300 the centre is (300 - 540) / 2 = -120 and
    // the height is 840, which reaches from 300 down to -540.
    ui::Builder grid =
        b.scroll_list("Book_List", {0.0f, (top + bottom) * 0.5f}, {kCellW * 5.0f, top - bottom}, {kCellW, kCellH, 5});
    if (eng::Node* list = page->content()->find_child("Book_List")) {
        if (auto* panel = list->get<ui::Panel>()) panel->set_depth(kListDepth);
    }
    return grid;
}

UI_Page* claim(eng::World& w, GameScript_UI& ui, const char* name, eng::HookHandles& claims) {
    // A page without content is refused as well, so callers can build into content() without
    // checking again.
    UI_Page* page = ui.page(name);
    if (page == nullptr || page->content() == nullptr) {
        eng::log_error(std::string("book menu: the frame has no page ") + name);
        return nullptr;
    }
    // The handle goes into the caller's collection, which belongs to the list manager, so the
    // claim does not depend on this function's locals.
    claims += page->claim();
    (void)w;
    return page;
}

void build_info_page(eng::World& w, UI_Page* page, float top) {
    // Added to the page's node, which is also the target of the arrow messages, while the widgets
    // go under the page's content.
    auto* info = page->node().add<Book_Wp_Enable>();
    ui::Builder b(w, page->content());
    eng::Node* self = &page->node();
    // The positions below are relative to this group, 40 under the top. With top at 300 the group
    // is at 260, and the back, 780 high and centred 360 lower, spans 290 to -490.
    ui::Builder d = b.group("Weapon_Infor", {0.0f, top - 40.0f});
    d.sprite("Back", "bg_subpanel", {0.0f, -360.0f}, {690.0f, 780.0f})
        .set_color(ui::Color::from_bytes(56, 50, 72))
        .set_depth(kDepth - 1);
    // The weapon between the page arrows.
    screen_kit::weapon_card(d, info->card(), "Label_No_Wp", kDepth);
    for (const auto& [name, sprite, x, message] : {std::tuple{"BTN_LEFT", "btn_arrow_left", -250.0f, "toleft"},
                                                   std::tuple{"BTN_RIGHT", "btn_arrow_right", 250.0f, "toright"}}) {
        d.button(name, sprite, {x, -90.0f}, {70.0f, 110.0f}, self, message).set_depth(kDepth + 2);
        // The sign of x picks the side: -250 fills entry 0, the left arrow, and 250 fills entry 1.
        info->BTN_ARROWS[x < 0.0f ? 0 : 1] = d.last();
        if (auto* s = d.last()->get<ui::Sprite>()) s->set_depth(kDepth + 2);
        d.in(d.last()).label("Label", x < 0.0f ? "<" : ">", {}, 36).set_depth(kDepth + 3);
    }
    // The table numbers in two columns.
    screen_kit::weapon_stat_rows(d, screen_kit::weapon_stat_labels(*info), -250.0f, 38.0f, kDepth + 3);
    {
        ui::Builder row = d.group("Stat_Sp", {-250.0f, -402.0f});
        screen_kit::lang_label(row, "Caption", t::lang::UI_STATUS_EFFECT, {-70.0f, 0.0f}, 18, kDepth + 3)
            .set_alignment(ui::Align::Left)
            .set_color(ui::Color::from_bytes(200, 200, 210))
            .set_pivot({0.0f, 0.5f});
        ui::Label& v = row.label("Value", "", {150.0f, 0.0f}, 20);
        v.set_depth(kDepth + 3);
        // The component keeps the value label alone, because the caption gets its text here and
        // does not change with the weapon.
        info->Label_Sp = &v;
    }
    // The recipe: three materials and the price.
    const screen_kit::Recipe_Block r =
        screen_kit::recipe_block(d, -460.0f, -560.0f, -660.0f, kDepth, "Label_No_Need_Material");
    // Copies the block's three material slots index by index, so frame, icon and amount with the
    // same i belong to one material.
    for (std::size_t i = 0; i < 3; ++i) {
        info->Sprite_M_Flame_bg[i] = r.frame_bg[i];
        info->Sprite_M_Flame[i] = r.frame[i];
        info->Sprite_M[i] = r.icon[i];
        info->Label_No_Need_Material[i] = r.no_need[i];
        info->Label_Need_M[i] = r.need[i];
    }
    r.price->set_color(ui::Color::from_bytes(255, 220, 80));
    info->Label_Price_Craft = r.price;
}

}  // namespace

// Expects to run once per frame, since each call adds another manager and another handler. The
// rule book is read only here for the number of weapon and zombie cells, so a limit that changes
// later does not add or remove cells.
void build_book_part(eng::World& world, GameScript_UI& ui) {
    eng::Node* host = world.create("Lobby_Book_Manager", &ui.node());
    auto* list = host->add<Lobby_Book_Manager>();
    // Placed on the frame's own node because the cells send their reward and information messages
    // to exactly that node.
    ui.node().add<Book_Actions>();
    // A reference, not a copy: the claims made below have to end up in the manager.
    eng::HookHandles& claims = list->Page_Claims;
    const DataBaseScript* book = DataBaseScript::instance;
    // The fixed counts stand in when the rule book is not there yet, so the grids are still built.
    const int weapons = book != nullptr ? book->MAX_WEAPON_INDEX : 50;
    const int zombies = book != nullptr ? book->MAX_INDEX_ZOMBIE : 44;

    if (UI_Page* page = claim(world, ui, kWeaponBookPage, claims)) {
        ui::Builder grid = book_grid(world, page, page_top(page));
        // The bound of 200 matches the save's arrays: with a limit of 250 the loop ends after cell
        // 199.
        for (int n = 1; n <= weapons && n < 200; ++n) {
            list->Invens_Book_Weapon.emplace_back(
                book_cell<Lobby_GunBook>(grid, "Book_Weapon_" + std::to_string(n), n, 0, true));
        }
    }
    if (UI_Page* page = claim(world, ui, kZombieBookPage, claims)) {
        ui::Builder grid = book_grid(world, page, page_top(page));
        for (int n = 1; n <= zombies && n < 200; ++n) {
            list->Invens_Book_Zombie.emplace_back(
                book_cell<Lobby_Book_Zombie>(grid, "Book_Zombie_" + std::to_string(n), n, 0, false));
        }
    }
    // The skin book: the same fifteen entries on each page, the second
    // page's shifted by fifteen.
    for (int p = 0; p < 2; ++p) {
        // The second page passes a shift of 15, so its cell 1 shows skin 16 and its cell 15 shows
        // skin 30.
        UI_Page* page = claim(world, ui, kSkinBookPages[p], claims);
        if (page == nullptr) continue;
        ui::Builder grid = book_grid(world, page, page_top(page));
        for (int n = 1; n <= kSkinsPerBookPage; ++n) {
            // Both pages use the same node names, so Book_Skin_1 is unique only within its grid.
            // The manager's list holds the cells of both pages in one row, first page first.
            list->Invens_Book_Skin.emplace_back(
                book_cell<Lobby_Book_Skin>(grid, "Book_Skin_" + std::to_string(n), n, p * kSkinsPerBookPage, false));
        }
    }
    if (UI_Page* page = claim(world, ui, kWeaponInfoPage, claims)) build_info_page(world, page, page_top(page));
}

}  // namespace progression
