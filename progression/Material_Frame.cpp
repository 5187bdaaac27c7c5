/*
 * Builds the widgets of the material screen and hands references to them to the objects that fill
 * them later. build_material_part creates the screen node first, because the jump and fold buttons
 * send their messages to it, then builds the battlefield widget, the detail and one list of cells
 * for each bag page. The cells' taps go to the lobby frame's node instead. No material's name or
 * count is read here: the labels and icons stand empty or with a start value until their owners
 * write them.
 */
#include "progression/Material_Frame.hpp"

#include <string>

#include "data/text_ids.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/UI_Message_Buttons.hpp"
#include "lobby/UI_Page.hpp"
#include "progression/GameScript_Material.hpp"
#include "progression/Lobby_Mathave.hpp"
#include "progression/Screen_Kit.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/panel.hpp"
#include "ui/scroll_list.hpp"
#include "ui/sprite.hpp"

namespace progression {
namespace {

// Base depth for a cell's layers: the plate lies at 6, the framed picture at 7 to 9, the selection
// frame and the lock at 11, the two labels at 12.
constexpr int kDepth = 6;
// Grid step in both directions. The plate is 8 smaller (110), which leaves a gap of 8 between
// neighbours, and five columns make a list 590 wide.
constexpr float kCell = 118.0f;
constexpr int kMenuListDepth = 31;  // above the menu panel's backdrop (depth 30)

// The top of a page's area: where its "not built yet" line sits.
using screen_kit::page_top;

// Two frame sprites and an icon, the look every item cell has.
struct Framed {
    // Plain pointers for use during the build; the callers copy them into widget references.
    ui::Sprite* back;
    ui::Sprite* edge;
    ui::Sprite* icon;
};
// Takes up three depths from `depth` upwards, so whatever should lie over the picture has to start
// at depth + 3. With size 88 the edge is 79.2 and the icon 61.6 wide. The icon has no sprite name
// until its owner sets one.
Framed framed(ui::Builder b, eng::Vec2 at, float size, int depth) {
    Framed f{};
    f.back = &b.sprite("Frame_0", "frame_item", at, {size, size});
    f.back->set_depth(depth);
    f.edge = &b.sprite("Frame_1", "frame_item_edge", at, {size * 0.9f, size * 0.9f});
    f.edge->set_depth(depth + 1);
    f.icon = &b.sprite("Icon", "", at, {size * 0.7f, size * 0.7f});
    f.icon->set_depth(depth + 2);
    return f;
}

// `n` counts through both pages, from 0 to 99, and is the material's number. It is stored in the
// cell as soon as the component exists, since the cell's refill goes by it.
void material_cell(ui::Builder grid, eng::Node* frame_node, int n) {
    ui::Builder c = grid.group("Mat_" + std::to_string(n));
    auto* cell = c.parent()->add<Lobby_Mathave>();
    cell->Numb = n;
    // The button under the picture takes the tap; the picture is drawn over it.
    ui::Sprite& hit = c.sprite("BTN_MAT", "bg_subpanel", {}, {kCell - 8.0f, kCell - 8.0f});
    hit.set_color(ui::Color::from_bytes(40, 36, 56)).set_depth(kDepth);
    auto* btn = hit.node().add<BTN_MSG_INT>();
    // The button has a size and depth of its own; they repeat the plate's so that the area that
    // takes the tap is the area seen.
    btn->set_size({kCell - 8.0f, kCell - 8.0f});
    btn->set_depth(kDepth);
    btn->functionName = "mat_btn";
    btn->set_target(frame_node);
    cell->BTN_MAT = &hit.node();
    const Framed f = framed(c, {0.0f, 8.0f}, 88.0f, kDepth + 1);
    cell->Sprite_Flame = {f.back, f.edge};
    cell->Sprite_Zombie = f.icon;
    // The number and the count lie over the selection frame (depth + 5),
    // whose edge they reach over: under it, they were dimmed below reading.
    ui::Label& no = ui::edged_tag(c.label("Label_No_Numb", "", {-30.0f, 44.0f}, 16));
    no.set_depth(kDepth + 6);
    cell->Label_No_Numb = &no;
    ui::Label& count = ui::edged_tag(c.label("Label_Z_Numb", "", {0.0f, -44.0f}, 20));
    count.set_depth(kDepth + 6);
    cell->Label_Z_Numb = &count;
    ui::Sprite& sel = c.sprite("OB_SELECTED", "frame_select", {}, {kCell - 4.0f, kCell - 4.0f});
    sel.set_color(ui::Color::from_bytes(255, 220, 60, 200)).set_depth(kDepth + 5);
    cell->OB_SELECTED = &sel.node();
    ui::Sprite& lock = c.sprite("OB_LOCKED", "icon_lock", {}, {40.0f, 40.0f});
    lock.set_depth(kDepth + 5);
    cell->OB_LOCKED = &lock.node();
    // Both marks start hidden, so a cell shows neither a selection nor a lock before its first
    // refill.
    sel.node().set_active(false);
    lock.node().set_active(false);
}

// The picked material: icon, name and the four drop places with their jumps.
void build_detail(eng::World& w, ui::Builder b, GameScript_Material& m, eng::Node* screen, float top) {
    // The group's centre is 120 below `top` and its backdrop 220 high, so it reaches from top - 10
    // to top - 230. The lists begin at top - 240; a taller backdrop would run into them.
    ui::Builder d = b.group("Material_Select", {0.0f, top - 120.0f});
    d.sprite("Back", "bg_subpanel", {0.0f, 0.0f}, {680.0f, 220.0f})
        .set_color(ui::Color::from_bytes(56, 50, 72))
        .set_depth(kDepth - 1);
    const Framed f = framed(d, {-250.0f, 20.0f}, 130.0f, kDepth);
    m.Flame_Mat = {f.back, f.edge};
    m.Sprite_Mat = f.icon;
    ui::Label& name = d.label("Label_Name", "", {-250.0f, -78.0f}, 22);
    name.set_max_width(200.0f).set_depth(kDepth + 3);
    m.Label_Name = &name;
    screen_kit::lang_label(d, "Label_Drop_Title", text_ids::lang::UI_DROP_PLACES, {110.0f, 88.0f}, 22, kDepth + 3);
    for (int i = 0; i < GameScript_Material::kDropPlaces; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Rows step down by 42 from y = 44: 44, 2, -40, -82. A fourth row's button, 36 high, ends
        // at -100, still within the backdrop's lower edge at -110.
        ui::Builder row =
            d.group("OB_drop_place_" + std::to_string(i), {110.0f, 44.0f - 42.0f * static_cast<float>(i)});
        ui::Label& text = row.label("Label_drop_text", "", {-90.0f, 0.0f}, 20);
        text.set_alignment(ui::Align::Left).set_depth(kDepth + 3);
        // With the pivot at the left middle, x = -90 is where the text begins, whatever its
        // length.
        text.set_pivot({0.0f, 0.5f});
        m.Label_drop_text[k] = &text;
        // The row's index travels with the message, so one handler can serve all the places.
        row.button("BTN_GO", "btn_ok", {170.0f, 0.0f}, {96.0f, 36.0f}, screen, "go_mat_place", i).set_depth(kDepth + 2);
        // last() is the button just made; this step and the caption below depend on nothing else
        // being added to the row in between.
        if (auto* s = row.last()->get<ui::Sprite>()) {
            s->set_color(ui::Color::from_bytes(90, 200, 110));
            s->set_depth(kDepth + 2);
        }
        screen_kit::lang_label(row.in(row.last()), "Label", text_ids::lang::UI_GO, {}, 18, kDepth + 3);
        m.OB_drop_place[k] = row.parent();
    }
    (void)w;
}

// The widget on the battlefield: the target zombie, its two drop materials
// with the wallet's counts, and the fold.
void build_widget(ui::Builder field, GameScript_Material& m, eng::Node* screen) {
    // Panel depth 29 is one below the menu panel's 30, so an open menu covers the widget.
    ui::Builder p = field.panel("NowMat", 29, {-225.0f, -282.0f});
    ui::Builder open = p.group("UI_NOWMAT_OPEN");
    open.sprite("Back", "bg_subpanel", {}, {250.0f, 96.0f})
        .set_color(ui::Color::from_bytes(30, 26, 40, 200))
        .set_depth(0);
    ui::Sprite& z = open.sprite("Sprite_Now_Zombie", "z1", {-82.0f, 0.0f}, {70.0f, 70.0f});
    z.set_depth(2);
    m.Sprite_Now_Zombie = &z;
    // Fills the three references it is given, which lets both materials share one layout. Their
    // centres are 68 apart and the frames 58 wide, leaving 10 between them.
    auto material = [&open](const char* name, float x, std::array<ui::WidgetRef<ui::Sprite>, 2>& flame,
                            ui::WidgetRef<ui::Sprite>& icon, ui::WidgetRef<ui::Label>& number) {
        ui::Builder g = open.group(name, {x, 8.0f});
        const Framed f = framed(g, {}, 58.0f, 2);
        flame = {f.back, f.edge};
        icon = f.icon;
        ui::Label& l = g.label("Number", "0", {0.0f, -38.0f}, 18);
        l.set_depth(6);
        number = &l;
    };
    material("NOWMAT_M1", -8.0f, m.NOWMAT_M1_FLAME, m.NOWMAT_M1_ICON, m.NOWMAT_M1_Number);
    material("NOWMAT_M2", 60.0f, m.NOWMAT_M2_FLAME, m.NOWMAT_M2_ICON, m.NOWMAT_M2_Number);
    open.button("BTN_FOLD", "btn_arrow_left", {108.0f, 0.0f}, {30.0f, 60.0f}, screen, "Btn_NowMat_Open_Close")
        .set_depth(3);
    open.in(open.last()).label("Label", "<", {}, 22).set_depth(4);
    m.UI_NOWMAT_OPEN = open.parent();
    ui::Builder closed = p.group("UI_NOWMAT_CLOSE");
    closed.button("BTN_UNFOLD", "btn_arrow_right", {-110.0f, 0.0f}, {30.0f, 60.0f}, screen, "Btn_NowMat_Open_Close")
        .set_depth(3);
    closed.in(closed.last()).label("Label", ">", {}, 22).set_depth(4);
    m.UI_NOWMAT_CLOSE = closed.parent();
    // The widget starts unfolded. Both arrows send the same message, so the handler has to tell
    // from the present state which half to show.
    closed.parent()->set_active(false);
}

}  // namespace

void build_material_part(eng::World& world, GameScript_UI& ui) {
    eng::Node* screen = world.create("GameScript_Material", &ui.node());
    auto* m = screen->add<GameScript_Material>();
    ui.node().add<GameScript_UI_Mat>();
    // Comes before the page checks below, so the battlefield widget is there even when the
    // material pages are missing.
    if (eng::Node* field = ui.UI_ON_OFF[0].get(world)) build_widget(ui::Builder(world, field), *m, screen);
    UI_Page* host = ui.page(kMaterialHost);
    UI_Page* first = ui.page(kMaterialPages[0]);
    if (host == nullptr || host->content() == nullptr || first == nullptr) {
        eng::log_error("material screen: the frame has no material pages");
        return;
    }
    // One top, measured on the first bag page, places the detail and both lists.
    const float top = page_top(first, 200.0f);
    build_detail(world, ui::Builder(world, host->content()), *m, screen, top);
    for (int p = 0; p < 2; ++p) {
        UI_Page* page = ui.page(kMaterialPages[p]);
        if (page == nullptr || page->content() == nullptr) {
            eng::log_error(std::string("material screen: the frame has no page ") + kMaterialPages[p]);
            // A missing page loses its own fifty cells; the other page is still built.
            continue;
        }
        ui::Builder b(world, page->content());
        const float list_top = top - 240.0f;
        const float bottom = -540.0f;
        const float height = list_top - bottom;
        // The list is placed by its centre. With top = 400 it runs from 160 down to -540: height
        // 700, centre -190.
        ui::Builder grid =
            b.scroll_list("Material_List", {0.0f, list_top - height * 0.5f}, {kCell * 5.0f, height}, {kCell, kCell, 5});
        // The second page continues the count: its first cell is 50, its last 99.
        for (int i = 0; i < kMaterialsPerPage; ++i) material_cell(grid, &ui.node(), p * kMaterialsPerPage + i);
        // The list clips its cells; they draw over the menu's backdrop.
        if (eng::Node* list = page->content()->find_child("Material_List")) {
            if (auto* panel = list->get<ui::Panel>()) panel->set_depth(kMenuListDepth);
        }
        m->Page_Claims += page->claim();
    }
}

}  // namespace progression
