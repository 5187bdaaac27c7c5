/*
 * Builds the kind-18 and the rank equipment panels in code and wires them up. Each panel is a
 * logic node under a common host, while its widgets go into the content of a page of the lobby
 * frame: a detail box on top and a scrolling grid of cells below. The builders store the widgets
 * in the panel's fields, and the buttons and cells name that panel node as the target of their
 * messages, so taps lead back to it. Value labels and item icons start empty, for the panel to
 * fill. A missing page costs only its own panel.
 */
#include "progression/Equipment_Frame.hpp"

#include <string>

#include "data/DataTableManager.hpp"
#include "data/text_ids.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/UIEF_Frame.hpp"
#include "lobby/UIEF_W_Script.hpp"
#include "lobby/UI_Page.hpp"
#include "progression/INVEN_UI_EQ_18.hpp"
#include "progression/INVEN_UI_EQ_19.hpp"
#include "progression/Screen_Kit.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/panel.hpp"
#include "ui/sprite.hpp"

namespace progression {
namespace {

namespace t = text_ids;
// The base of the widget layers: the detail's back lies one under it, frames at 0 and 1, icons at
// 2, texts at 3 and a cell's marks at 5, so a mark covers everything else in its cell.
constexpr int kDepth = 6;
constexpr int kListDepth = 31;  // above the menu panel's backdrop (depth 30)
// The grid's pitch. A cell's frame is 8 units smaller, 96 of 104, which leaves a gap of 8 between
// neighbours.
constexpr float kCell = 104.0f;

using screen_kit::page_top;
constexpr float kPageTop = 250.0f;  // without a page

// A null target and message make a plain state box that sends nothing. Callers that put their own
// widgets on the button pass caption 0.
eng::Node* button(ui::Builder b, const std::string& name, eng::Vec2 at, eng::Vec2 size, eng::Node* target,
                  const char* message, int caption, ui::Color colour) {
    return screen_kit::caption_button(b, name, at, size, target, message, caption, colour, kDepth + 2, 20);
}

ui::Label& value(ui::Builder b, const std::string& name, eng::Vec2 at, int size) {
    ui::Label& l = b.label(name, "", at, size);
    l.set_depth(kDepth + 3);
    return l;
}

// A cell of either grid: frames, icon, level and copies, and its marks.
template <class Cell>
Cell* cell(ui::Builder grid, eng::Node* panel, const char* message, int index, const char* prefix) {
    // The index is part of the node's name, so piece 7 of the kind-18 grid is "Eq_18_7".
    ui::Builder c = grid.group(std::string(prefix) + std::to_string(index));
    ui::Sprite& back = c.sprite("Sprite_Flame_0", "frame_item", {}, {kCell - 8.0f, kCell - 8.0f});
    back.set_depth(kDepth);
    // The button sits on the group node itself and takes the frame's size, so the frame, texts and
    // marks are all its children.
    auto* b = c.parent()->add<Cell>();
    b->set_size({kCell - 8.0f, kCell - 8.0f});
    b->set_depth(kDepth);
    // Both fields carry the same number, the piece or the rank, and must stay equal; it counts
    // from 1 and is not a position in the panel's list.
    b->Index_This = index;
    b->num = index;
    b->functionName = message;
    b->set_target(panel);
    b->Sprite_Flame[0] = &back;
    ui::Sprite& edge = c.sprite("Sprite_Flame_1", "frame_item_edge", {}, {kCell - 18.0f, kCell - 18.0f});
    edge.set_depth(kDepth + 1);
    b->Sprite_Flame[1] = &edge;
    ui::Sprite& icon = c.sprite("Sprite_EQ", "", {}, {kCell - 34.0f, kCell - 34.0f});
    icon.set_depth(kDepth + 2);
    b->Sprite_EQ = &icon;
    b->Label_Lv = &value(c, "Label_Lv", {22.0f, -34.0f}, 16);
    b->Label_Have = &value(c, "Label_Have", {28.0f, 34.0f}, 16);
    // Marks are built hidden and returned as nodes, so the panel can switch each one on by itself.
    auto mark = [&c](const char* name, const char* sprite, eng::Vec2 at, eng::Vec2 size, ui::Color col) {
        ui::Sprite& m = c.sprite(name, sprite, at, size);
        m.set_color(col).set_depth(kDepth + 5);
        m.node().set_active(false);
        return &m.node();
    };
    b->UIOB_LOCK = mark("UIOB_LOCK", "icon_lock", {}, {36.0f, 36.0f}, ui::Color::white());
    // At 102 units the selection frame stands 3 outside the cell's 96 on each side, yet stays
    // inside the pitch of 104.
    b->UI_SELECT =
        mark("UI_SELECT", "frame_select", {}, {kCell - 2.0f, kCell - 2.0f}, ui::Color::from_bytes(255, 220, 60, 220));
    b->UI_EQUIP_Eq =
        mark("UI_EQUIP_Eq", "icon_check", {-30.0f, 30.0f}, {26.0f, 26.0f}, ui::Color::from_bytes(120, 255, 120));
    return b;
}

// A clipped scrolling grid under the detail, six cells a row.
ui::Builder grid(ui::Builder b, const std::string& name, float top) {
    // The list fills the space from `top` down to a fixed bottom edge, so `top` must lie above
    // -540. With a top of -55 it is 485 high and centred at -297.5.
    const float bottom = -540.0f;
    ui::Builder g = b.scroll_list(name, {0.0f, (top + bottom) * 0.5f}, {kCell * 6.0f, top - bottom}, {kCell, kCell, 6});
    // last() must be read straight after scroll_list, while it still refers to the list just made.
    if (auto* panel = b.last()->get<ui::Panel>()) panel->set_depth(kListDepth);
    return g;
}

// Plain pointers used only to pass the sprites on to the panel's fields; the struct does not own
// them.
struct Framed {
    ui::Sprite* bg;
    ui::Sprite* frame;
    ui::Sprite* icon;
};
// Three sprites on one centre, each smaller and one layer higher than the one before, so the
// background and the edge show as rims around the icon.
Framed framed(ui::Builder b, eng::Vec2 at) {
    Framed f{};
    f.bg = &b.sprite("bg", "frame_item", at, {150.0f, 150.0f});
    f.bg->set_depth(kDepth);
    f.frame = &b.sprite("frame", "frame_item_edge", at, {136.0f, 136.0f});
    f.frame->set_depth(kDepth + 1);
    f.icon = &b.sprite("Icon", "", at, {110.0f, 110.0f});
    f.icon->set_depth(kDepth + 2);
    return f;
}

// The page is checked before any node is made, so a failure leaves no half-built panel behind. The
// later steps rely on its content being there.
void build_18(eng::World& w, GameScript_UI& ui, eng::Node* host) {
    UI_Page* page = ui.page(kEquipment18Page);
    if (page == nullptr || page->content() == nullptr) {
        eng::log_error(std::string("kind-18 panel: the frame has no page ") + kEquipment18Page);
        return;
    }
    eng::Node* node = w.create("INVEN_UI_EQ_18", host);
    auto* p = node->add<INVEN_UI_EQ_18>();
    const float top = page_top(page, kPageTop);
    ui::Builder b(w, page->content());
    // The box is 290 high and centred 150 under the page top, so it ends at top - 295; the grid's
    // start at top - 305 leaves a gap of 10. Change these numbers together.
    ui::Builder d = b.group("Detail_18", {0.0f, top - 150.0f});
    // The pulse goes on the whole detail group, and only when the interface effects exist to hold
    // it.
    if (UIEF_W_Script* ef = lobby::interface_effects(ui)) ef->Ani_Equip_Tb = &lobby::add_widget_pulse(*d.parent());
    d.sprite("Back", "bg_subpanel", {}, {690.0f, 290.0f})
        .set_color(ui::Color::from_bytes(56, 50, 72))
        .set_depth(kDepth - 1);
    const Framed f = framed(d, {-250.0f, 40.0f});
    p->Sprite_selected_3_helmet_bg = f.bg;
    p->Sprite_selected_3_helmet_frame = f.frame;
    p->Sprite_selected_3_helmet_Icon = f.icon;
    p->Label_selected_3_helmet_Plus = &value(d, "Label_Plus", {-195.0f, -10.0f}, 22);
    p->Label_Have = &value(d, "Label_Have", {-190.0f, 100.0f}, 20);
    p->Label_selected_3_helmet_Name = &value(d, "Label_Name", {-250.0f, -60.0f}, 22);
    p->Label_selected_3_helmet_Rare = &value(d, "Label_Rare", {-250.0f, -88.0f}, 18);
    screen_kit::lang_label(d, "Caption_Damup", t::lang::UI_DAMAGE_UP, {-40.0f, 110.0f}, 20, kDepth + 3);
    p->Label_Damup = &value(d, "Label_Damup", {90.0f, 110.0f}, 20);
    screen_kit::lang_label(d, "Caption_ATK", t::lang::UI_DIVISION_DAMAGE, {-40.0f, 76.0f}, 20, kDepth + 3);
    p->Label_ATK = &value(d, "Label_ATK", {130.0f, 76.0f}, 20);
    // Wear: one of equip, worn, locked.
    const eng::Vec2 eq_at{-40.0f, 20.0f};
    // These three share one place and would cover each other, so no more than one may be active at
    // a time. Only the first sends a message.
    p->BTN_EQUIP = button(d, "BTN_EQUIP", eq_at, {150.0f, 50.0f}, node, "toequip_18", t::lang::UI_EQUIP,
                          ui::Color::from_bytes(90, 200, 110));
    p->BTN_EQUIPED = button(d, "BTN_EQUIPED", eq_at, {150.0f, 50.0f}, nullptr, nullptr, t::lang::UI_EQUIPPED,
                            ui::Color::from_bytes(110, 110, 130));
    p->BTN_LOCKED = button(d, "BTN_LOCKED", eq_at, {150.0f, 50.0f}, nullptr, nullptr, t::lang::UI_LOCKED,
                           ui::Color::from_bytes(130, 80, 80));
    // Upgrade with its price, break, and merge with its two pieces and count.
    eng::Node* up = button(d, "BTN_UPGRADE", {150.0f, 20.0f}, {190.0f, 50.0f}, node, "toupgrade_18", 0,
                           ui::Color::from_bytes(230, 170, 60));
    p->BTN_UPGRADE = up;
    p->Sprite_Alpha_Upgrade = up->get<ui::Sprite>();
    {
        // Rooted on the button, so the positions count from its centre and the texts are shown and
        // hidden with it. Caption and price are its two lines, at 10 and -12.
        ui::Builder ub(w, up);
        screen_kit::lang_label(ub, "Caption", t::lang::UPGRADE, {0.0f, 10.0f}, 16, kDepth + 3);
        p->Label_Price_Upgrade = &value(ub, "Label_Price_Upgrade", {0.0f, -12.0f}, 16);
    }
    eng::Node* brk = button(d, "BTN_BREAK", {-40.0f, -60.0f}, {150.0f, 50.0f}, node, "tobreak_18", t::lang::UI_BREAK,
                            ui::Color::from_bytes(200, 90, 90));
    p->BTN_BREAK = brk;
    p->Sprite_Alpha_Break = brk->get<ui::Sprite>();
    eng::Node* merge = button(d, "BTN_MERGE", {150.0f, -60.0f}, {190.0f, 50.0f}, node, "tomerge_18", 0,
                              ui::Color::from_bytes(90, 140, 220));
    p->BTN_MERGE = merge;
    p->Sprite_Alpha_Merge = merge->get<ui::Sprite>();
    {
        // From the left: the present piece, an arrow, the next piece and the price label, all
        // inside the button's half width of 95.
        ui::Builder mb(w, merge);
        p->Sprite_Icon_Merge_Now = &mb.sprite("Icon_Now", "", {-70.0f, 0.0f}, {36.0f, 36.0f});
        p->Sprite_Icon_Merge_Now.get(w)->set_depth(kDepth + 3);
        mb.label("Arrow", ">", {-46.0f, 0.0f}, 18).set_depth(kDepth + 3);
        p->Sprite_Icon_Merge_Next = &mb.sprite("Icon_Next", "", {-22.0f, 0.0f}, {36.0f, 36.0f});
        p->Sprite_Icon_Merge_Next.get(w)->set_depth(kDepth + 3);
        p->Label_Price_Merge = &value(mb, "Label_Price_Merge", {40.0f, 0.0f}, 18);
    }
    // Equip is the one left visible until the panel sets the state of the selected piece.
    p->BTN_EQUIPED.get(w)->set_active(false);
    p->BTN_LOCKED.get(w)->set_active(false);
    ui::Builder g = grid(b, "Inven_18", top - 305.0f);
    // Pieces count from 1 and the last is included, so piece k lies at INVEN_BTNS[k - 1].
    for (int k = 1; k <= INVEN_UI_EQ_18::last_piece(); ++k) {
        p->INVEN_BTNS.emplace_back(cell<BTN_18>(g, node, "toselect_18", k, "Eq_18_"));
    }
    // Claimed last, so a panel that was not built holds no claim on a page.
    p->Page_Claims += page->claim();
}

// Built in the same order as the kind-18 panel, but with no upgrade, break or merge, and with
// cells that depend on the rank table.
void build_19(eng::World& w, GameScript_UI& ui, eng::Node* host) {
    UI_Page* page = ui.page(kEquipment19Page);
    if (page == nullptr || page->content() == nullptr) {
        eng::log_error(std::string("rank panel: the frame has no page ") + kEquipment19Page);
        return;
    }
    eng::Node* node = w.create("INVEN_UI_EQ_19", host);
    auto* p = node->add<INVEN_UI_EQ_19>();
    const float top = page_top(page, kPageTop);
    ui::Builder b(w, page->content());
    // 250 high and centred 130 under the page top, the box ends at top - 255, again 10 above the
    // grid.
    ui::Builder d = b.group("Detail_19", {0.0f, top - 130.0f});
    if (UIEF_W_Script* ef = lobby::interface_effects(ui)) ef->Ani_Equip_19_Adv = &lobby::add_widget_pulse(*d.parent());
    d.sprite("Back", "bg_subpanel", {}, {690.0f, 250.0f})
        .set_color(ui::Color::from_bytes(56, 50, 72))
        .set_depth(kDepth - 1);
    const Framed f = framed(d, {-250.0f, 20.0f});
    p->Sprite_selected_eq_frame = {f.bg, f.frame};
    p->Sprite_selected_eq_Icon = f.icon;
    ui::Label& name = value(d, "Label_selected_eq_Name", {60.0f, 95.0f}, 24);
    // 420 units around x = 60 reach from -150 to 270, clear of the picture, whose background ends
    // at -175.
    name.set_max_width(420.0f);
    p->Label_selected_eq_Name = &name;
    // Captions and labels pair up by index, so reorder both or neither. Go by the caption for what
    // a label shows: Label_Hpup stands beside UI_DIVISION_DAMAGE and Label_Potionup beside
    // UI_EXTRA_BULLETS.
    const int captions[3] = {t::lang::UI_DAMAGE_UP, t::lang::UI_DIVISION_DAMAGE, t::lang::UI_EXTRA_BULLETS};
    ui::WidgetRef<ui::Label>* labels[3] = {&p->Label_Damup, &p->Label_Hpup, &p->Label_Potionup};
    for (int i = 0; i < 3; ++i) {
        const float y = 55.0f - 32.0f * static_cast<float>(i);
        screen_kit::lang_label(d, "Caption_" + std::to_string(i), captions[i], {-20.0f, y}, 20, kDepth + 3);
        *labels[i] = &value(d, "Value_" + std::to_string(i), {150.0f, y}, 20);
    }
    const eng::Vec2 eq_at{-20.0f, -80.0f};
    p->BTN_EQUIP = button(d, "BTN_EQUIP", eq_at, {170.0f, 50.0f}, node, "toequip_eq", t::lang::UI_EQUIP,
                          ui::Color::from_bytes(90, 200, 110));
    p->BTN_EQUIPED = button(d, "BTN_EQUIPED", eq_at, {170.0f, 50.0f}, nullptr, nullptr, t::lang::UI_EQUIPPED,
                            ui::Color::from_bytes(110, 110, 130));
    p->BTN_LOCKED = button(d, "BTN_LOCKED", eq_at, {170.0f, 50.0f}, nullptr, nullptr, t::lang::UI_LOCKED,
                           ui::Color::from_bytes(130, 80, 80));
    // Its node is not kept in the panel, unlike the wear buttons, which the panel has to switch.
    button(d, "BTN_GO_DUNGEON", {190.0f, -80.0f}, {200.0f, 50.0f}, node, "togo_dungeon", t::lang::MODE_ADVENTURE,
           ui::Color::from_bytes(90, 140, 220));
    p->BTN_EQUIPED.get(w)->set_active(false);
    p->BTN_LOCKED.get(w)->set_active(false);
    ui::Builder g = grid(b, "Inven_19", top - 265.0f);
    // One cell for each rank the table holds.
    const DataTableManager* tables = DataTableManager::Instance;
    // A rank missing from the table gets no cell, so a place in DIV_INVENS does not tell the rank:
    // without rank 3, slot 2 holds rank 4. With no tables the grid stays empty.
    for (int i = 1; i <= INVEN_UI_EQ_19::kLastRank; ++i) {
        if (tables == nullptr || !tables->ref19Adv.contains(i)) continue;
        p->DIV_INVENS.emplace_back(cell<BTN_19>(g, node, "toselect_eq", i, "Rank_"));
    }
    p->Page_Claims += page->claim();
}

}  // namespace

// Each call makes a new host and new widgets, so call it once for a frame, after its pages exist.
// The host hangs under the frame's node, and either panel can be built without the other.
void build_equipment_part(eng::World& world, GameScript_UI& ui) {
    eng::Node* host = world.create("GameScript_UI_Equipment", &ui.node());
    build_18(world, ui, host);
    build_19(world, ui, host);
}

}  // namespace progression
