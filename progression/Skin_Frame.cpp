/*
 * Builds the skin screen inside the lobby frame and links its widgets into the fields of
 * GameScript_UI_Skin. The behaviour's node is created first, because the buttons and cells built
 * afterwards take it as the target of their messages. The detail panel, the scrolling grid of
 * cells and the merge panels then follow, the first two on the page's content. The builders here
 * set positions, depths and first visibility; showing a skin is left to the behaviour, through the
 * links.
 */
#include "progression/Skin_Frame.hpp"

#include <string>

#include "combat/GameScript_GSM.hpp"
#include "data/text_ids.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/UIEF_Frame.hpp"
#include "lobby/UIEF_W_Script.hpp"
#include "lobby/UI_Page.hpp"
#include "progression/BTN_Skin_.hpp"
#include "progression/GameScript_UI_Skin.hpp"
#include "progression/Screen_Kit.hpp"
#include "progression/Skin_Mix_Frame.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/Set_Star_Grade.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/panel.hpp"
#include "ui/scroll_list.hpp"
#include "ui/sprite.hpp"

namespace progression {
namespace {

namespace t = text_ids;
// Base of the draw order on the page. The offsets run from -1 for the detail's backdrop through
// frames, pictures, texts and marks to +6 for a cell's count, so a new widget needs an offset that
// fits between its neighbours.
constexpr int kDepth = 6;
constexpr int kListDepth = 31;  // above the menu panel's backdrop (depth 30)

// A button with a caption, its sprite drawn at the button's depth.
eng::Node* button(ui::Builder b, const std::string& name, eng::Vec2 at, eng::Vec2 size, eng::Node* target,
                  const char* message, int caption, ui::Color colour) {
    return screen_kit::caption_button(b, name, at, size, target, message, caption, colour, kDepth + 2, 22);
}

// Builds the selected skin's panel and fills the links of s as it goes. ef may be null; the two
// effect links are then not made and the panel is otherwise the same.
void build_detail(eng::World& w, ui::Builder b, GameScript_UI_Skin& s, eng::Node* screen, float top,
                  UIEF_W_Script* ef) {
    // The group is centred 170 under top and its back is 330 high, so the panel reaches from top -
    // 5 to top - 335. build_skin_part starts the list at top - 345, which leaves a gap of 10; a
    // taller panel has to move the list too.
    ui::Builder d = b.group("Skin_Detail", {0.0f, top - 170.0f});
    d.sprite("Back", "bg_subpanel", {}, {690.0f, 330.0f})
        .set_color(ui::Color::from_bytes(56, 50, 72))
        .set_depth(kDepth - 1);
    // The selected skin's picture in its frames, its number and stars.
    s.Sprite_Skin_Frame[0] = &d.sprite("Sprite_Skin_Frame_0", "frame_item", {-250.0f, 40.0f}, {160.0f, 160.0f});
    s.Sprite_Skin_Frame[0].get(w)->set_depth(kDepth);
    s.Sprite_Skin_Frame[1] = &d.sprite("Sprite_Skin_Frame_1", "frame_item_edge", {-250.0f, 40.0f}, {146.0f, 146.0f});
    s.Sprite_Skin_Frame[1].get(w)->set_depth(kDepth + 1);
    // Slot 3 is the selected skin; slots 0 to 2 of the same array are the owners' pictures built
    // further down.
    s.Sprite_Skins[3] = &d.sprite("Sprite_Skin_Selected", "", {-250.0f, 40.0f}, {120.0f, 120.0f});
    s.Sprite_Skins[3].get(w)->set_depth(kDepth + 2);
    // The panel answers an upgrade, the picture a pick, an equip and an upgrade.
    if (ef != nullptr) {
        ef->LVUP_SKIN = &lobby::add_row_level_up(*d.parent());
        ef->UI_MOVE_SKIN = &lobby::add_widget_pulse(s.Sprite_Skins[3].get(w)->node());
    }
    ui::Label& no = d.label("Label_no", "", {-300.0f, 135.0f}, 18);
    no.set_depth(kDepth + 3);
    s.Label_no = &no;
    ui::Label& have = d.label("Label_Skin_Have", "", {-195.0f, 100.0f}, 20);
    ui::edged_tag(have);
    have.set_depth(kDepth + 3).set_color(ui::Color::from_bytes(255, 230, 120));
    s.Label_Skin_Have = &have;
    ui::Label& lv = d.label("Label_Skin_Lv", "", {-300.0f, -15.0f}, 22);
    lv.set_depth(kDepth + 3).set_color(ui::Color::from_bytes(153, 255, 102));
    s.Label_Skin_Lv = &lv;
    if (eng::Node* stars = screen_kit::star_row(d, "Star_Rare", {-250.0f, -60.0f}, 20.0f, kDepth + 3).get(w)) {
        s.Star_Rare = stars->get<Set_Star_Grade>();
    }
    // Name, passive damage and the six bonuses.
    ui::Label& name = d.label("Label_Skin_Name", "", {80.0f, 140.0f}, 24);
    name.set_max_width(440.0f).set_depth(kDepth + 3);
    s.Label_Skin_Name = &name;
    screen_kit::lang_label(d, "Label_Passive_Title", t::lang::UI_PASSIVE_DAMAGE, {-20.0f, 104.0f}, 20, kDepth + 3);
    ui::Label& passive = d.label("Label_selected_skin_passive_data", "", {160.0f, 104.0f}, 20);
    passive.set_depth(kDepth + 3);
    s.Label_selected_skin_passive_data = &passive;
    // The order is that of Label_Data_Skin and OB_Data_Skins, which share the index i, so a
    // caption moved here would stand beside another stat's value.
    static constexpr int kStatNames[6] = {t::info::STAT_ATTACK_SPEED, t::info::STAT_BULLETS, t::info::STAT_RELOAD_SPEED,
                                          t::info::STAT_ITEM_DROP,    t::info::STAT_GOLD,    t::info::STAT_EXPERIENCE};
    for (int i = 0; i < 6; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // The first three go to the left column and the rest to the right, with rows 32 apart: i =
        // 4 lands at x 150, y 64 - 32 = 32.
        const float x = i < 3 ? -80.0f : 150.0f;
        const float y = 64.0f - 32.0f * static_cast<float>(i % 3);
        ui::Builder row = d.group("Data_" + std::to_string(i), {x, y});
        ui::Label& cap = row.label("Caption", screen_kit::info_text(kStatNames[i]), {0.0f, 0.0f}, 17);
        cap.set_depth(kDepth + 3).set_color(ui::Color::from_bytes(200, 200, 210));
        ui::Label& v = row.label("Label_Data_Skin", "", {90.0f, 0.0f}, 18);
        v.set_depth(kDepth + 3);
        s.Label_Data_Skin[k] = &v;
        ui::Sprite& mark = row.sprite("OB_Data_Skins", "icon_arrow_up", {-90.0f, 0.0f}, {14.0f, 14.0f});
        mark.set_color(ui::Color::from_bytes(153, 255, 102)).set_depth(kDepth + 3);
        s.OB_Data_Skins[k] = &mark.node();
    }
    // The seventh value (the special stat) keeps its own text; it only takes the colour.
    ui::Label& sp = d.label("Label_Data_Skin_6", "SP", {-240.0f, -100.0f}, 16);
    sp.set_depth(kDepth + 3);
    s.Label_Data_Skin[6] = &sp;
    // The three owners' skins (hero, mercenary 1, mercenary 2) and the hero's in the mercenary view.
    for (int i = 0; i < 3; ++i) {
        // Centres lie at x 40, 104 and 168, so the 48 wide pictures stand 16 apart.
        ui::Sprite& o = d.sprite("Sprite_Skin_Owner_" + std::to_string(i), "",
                                 {40.0f + 64.0f * static_cast<float>(i), -64.0f}, {48.0f, 48.0f});
        o.set_depth(kDepth + 2);
        s.Sprite_Skins[static_cast<std::size_t>(i)] = &o;
    }
    ui::Sprite& hero = d.sprite("Sprite_Icon_Survivor_In_Mercen", "", {-30.0f, -64.0f}, {40.0f, 40.0f});
    hero.set_depth(kDepth + 2);
    s.Sprite_Icon_Survivor_In_Mercen = &hero;
    // Equip: one of equip, worn, locked.
    const eng::Vec2 eq_at{-60.0f, -120.0f};
    // The three plates share one spot, so one at a time may be shown. Equip is the one left
    // visible by the loop at the end; the other two have no target because they report a state.
    s.BTN_EQUIP = button(d, "BTN_EQUIP", eq_at, {170.0f, 56.0f}, screen, "toequip_skin", t::lang::UI_EQUIP,
                         ui::Color::from_bytes(90, 200, 110));
    s.BTN_EQUIPPED = button(d, "BTN_EQUIPPED", eq_at, {170.0f, 56.0f}, nullptr, nullptr, t::lang::UI_EQUIPPED,
                            ui::Color::from_bytes(110, 110, 130));
    s.BTN_LOCKED = button(d, "BTN_LOCKED", eq_at, {170.0f, 56.0f}, nullptr, nullptr, t::lang::UI_LOCKED,
                          ui::Color::from_bytes(130, 80, 80));
    // Upgrade with spare copies, or the cap's mark.
    const eng::Vec2 up_at{170.0f, -120.0f};
    // Built without a caption, since the icon and the cost label laid on it below take that room.
    s.BTN_SKIN_UPGRADE = button(d, "BTN_SKIN_UPGRADE", up_at, {250.0f, 56.0f}, screen, "toupgrade_skin", 0,
                                ui::Color::from_bytes(230, 170, 60));
    if (eng::Node* up = s.BTN_SKIN_UPGRADE.get(w)) {
        s.Sprite_selected_skin_upgrade_btn = up->get<ui::Sprite>();
        // Rooted at the button, so the icon and the cost are placed relative to it and disappear
        // with it when the MAX plate takes its spot.
        ui::Builder ub(w, up);
        ui::Sprite& icon = ub.sprite("Icon", "", {-95.0f, 0.0f}, {40.0f, 40.0f});
        icon.set_depth(kDepth + 3);
        s.Sprite_selected_skin_upgrade_Icon = &icon;
        ui::Label& cost = ub.label("Label_selected_skin_upgrade", "", {20.0f, 0.0f}, 22);
        cost.set_depth(kDepth + 3);
        s.Label_selected_skin_upgrade = &cost;
    }
    s.BTN_SKIN_MAXLV = button(d, "BTN_SKIN_MAXLV", up_at, {250.0f, 56.0f}, nullptr, nullptr, t::lang::UI_MAX,
                              ui::Color::from_bytes(110, 110, 130));
    // The show-all switch with its two marks (0 owned only, 1 every skin).
    eng::Node* sw = button(d, "BTN_ONOFF_SKIN", {250.0f, 140.0f}, {150.0f, 40.0f}, screen, "to_onoff_items", 0,
                           ui::Color::from_bytes(120, 190, 250));
    if (sw != nullptr) {
        ui::Builder sb(w, sw);
        s.ONOFF_OWNED[0] =
            &screen_kit::lang_label(sb, "ONOFF_OWNED_0", t::lang::UI_OWNED_ONLY, {}, 18, kDepth + 3).node();
        s.ONOFF_OWNED[1] =
            &screen_kit::lang_label(sb, "ONOFF_OWNED_1", t::lang::UI_SHOW_ALL, {}, 18, kDepth + 3).node();
    }
    // Sets the first state after the links are made: equip, upgrade and the owned-only mark stay
    // visible, their alternatives are hidden. A link left empty, such as the switch's mark when
    // there is no switch, is passed over.
    for (const NodeRef* r : {&s.BTN_EQUIPPED, &s.BTN_LOCKED, &s.BTN_SKIN_MAXLV, &s.ONOFF_OWNED[1]}) {
        if (eng::Node* n = r->get(w)) n->set_active(false);
    }
}

// Builds the cell of skin n and stores it at index n of UI_Invens_Skin. The group gets no position
// here, so the cells lie on one another until the screen lays them out.
void skin_cell(ui::Builder grid, GameScript_UI_Skin& s, eng::Node* screen, int n) {
    ui::Builder c = grid.group("Skin_" + std::to_string(n));
    ui::Sprite& back = c.sprite("Sprite_Color_0", "frame_item", {}, {120.0f, 120.0f});
    back.set_depth(kDepth);
    // The button sits on the group's own node, with the size of the back sprite, so the tap area
    // matches the visible cell.
    auto* cell = c.parent()->add<BTN_Skin_>();
    cell->set_size({120.0f, 120.0f});
    cell->set_depth(kDepth);
    cell->num = n;
    cell->functionName = "select_skin";
    cell->set_target(screen);
    cell->Sprite_Color[0] = &back;
    ui::Sprite& edge = c.sprite("Sprite_Color_1", "frame_item_edge", {}, {108.0f, 108.0f});
    edge.set_depth(kDepth + 1);
    cell->Sprite_Color[1] = &edge;
    ui::Sprite& pic = c.sprite("Sprite_Item", "", {0.0f, 6.0f}, {84.0f, 84.0f});
    pic.set_depth(kDepth + 2);
    cell->Sprite_Item = &pic;
    // The count lies over the marks (depth + 5): its last digit reaches over
    // the selection frame's edge, which dimmed it below reading.
    ui::Label& plus = c.label("Label_Plus", "", {36.0f, 40.0f}, 18);
    ui::edged_tag(plus);
    plus.set_depth(kDepth + 6).set_color(ui::Color::from_bytes(255, 230, 120));
    cell->Label_Plus = &plus;
    cell->StarOb = screen_kit::star_row(c, "StarOb", {0.0f, -44.0f}, 14.0f, kDepth + 4);
    // Makes a mark that starts hidden and returns its node for the cell's link. At depth + 5 the
    // marks cover the picture at + 2 and the stars at + 4.
    auto mark = [&c](const char* name, const char* sprite, eng::Vec2 at, eng::Vec2 size, ui::Color col) {
        ui::Sprite& m = c.sprite(name, sprite, at, size);
        m.set_color(col).set_depth(kDepth + 5);
        m.node().set_active(false);
        return &m.node();
    };
    cell->UIOB_LOCK = mark("UIOB_LOCK", "icon_lock", {0.0f, 6.0f}, {44.0f, 44.0f}, ui::Color::white());
    cell->UIOB_SELECTED =
        mark("UIOB_SELECTED", "frame_select", {}, {126.0f, 126.0f}, ui::Color::from_bytes(255, 220, 60, 220));
    // The two check marks share place and size and differ in colour alone, green here and grey for
    // the other, so showing both would stack them.
    cell->UIOB_EQUIPED =
        mark("UIOB_EQUIPED", "icon_check", {-38.0f, 38.0f}, {30.0f, 30.0f}, ui::Color::from_bytes(120, 255, 120));
    cell->UIOB_EQUIPED_Other =
        mark("UIOB_EQUIPED_Other", "icon_check", {-38.0f, 38.0f}, {30.0f, 30.0f}, ui::Color::from_bytes(150, 150, 160));
    // Grows the list when it is too short for n and leaves earlier cells in place. The first cell,
    // n = 1, makes it two long, with entry 0 left without a cell.
    if (s.UI_Invens_Skin.size() <= static_cast<std::size_t>(n))
        s.UI_Invens_Skin.resize(static_cast<std::size_t>(n) + 1);
    s.UI_Invens_Skin[static_cast<std::size_t>(n)] = cell;
}

}  // namespace

// Builds the whole screen once under the frame's node. If the skins page is missing it logs and
// returns early: the behaviour then exists without widgets, and the merge panels aren't built
// either.
void build_skin_part(eng::World& world, GameScript_UI& ui) {
    eng::Node* screen = world.create("GameScript_UI_Skin", &ui.node());
    auto* s = screen->add<GameScript_UI_Skin>();
    // The lobby's controller is built, but registers only in its creation
    // step, after this build: its node holds the hero and the mercenaries.
    const eng::Node* gsm_node = world.find("GameScript_GSM");
    if (const GameScript_GSM* gsm = gsm_node != nullptr ? gsm_node->get<GameScript_GSM>() : nullptr) {
        // Hero first, then the two mercenaries, the same order as the owner pictures in the detail
        // panel.
        s->PLAYER_OB = {gsm->PlayerOb, gsm->Friend_1_Ob, gsm->Friend_2_Ob};
    } else {
        eng::log_error("skin screen: no lobby controller; an equip dresses nobody until the lobby loads again");
    }
    UI_Page* page = ui.page(kSkinPage);
    if (page == nullptr || page->content() == nullptr) {
        eng::log_error(std::string("skin screen: the frame has no page ") + kSkinPage);
        return;
    }
    // 300 holds for a page without a Not_Built node; with one, the content starts 34 above it, so
    // a node at y 266 also gives 300.
    float top = 300.0f;
    if (eng::Node* nb = page->Not_Built.get(world)) top = nb->local_position().y + 34.0f;
    ui::Builder b(world, page->content());
    build_detail(world, b, *s, screen, top, lobby::interface_effects(ui));
    // The grid: a clipped scrolling view; the screen places the cells itself.
    const float list_top = top - 345.0f;
    const float bottom = -540.0f;
    // With top at 300 the list runs from -45 down to -540: a view 495 high, centred at -292.5.
    const eng::Vec2 view{660.0f, list_top - bottom};
    eng::Node* list = b.group("Skin_List", {0.0f, (list_top + bottom) * 0.5f}).parent();
    list->add<ui::Panel>()->set_clipping(view).set_depth(kListDepth);
    auto* scroll = list->add<ui::ScrollList>();
    scroll->set_size(view);
    eng::Node* content = world.create("UI_Invens_Skin", list);
    // Puts the content's origin half a grid step under the view's upper edge, so a cell centred on
    // y 0 has its full step inside the clipped area.
    content->set_local_position({0.0f, view.y * 0.5f - GameScript_UI_Skin::kGridStep * 0.5f});
    scroll->set_content(content);
    s->Grid_Content = content;
    const DataBaseScript* book = DataBaseScript::instance;
    // Without the rules object the grid falls back to 23 cells. The loop below starts at 1 and
    // stops at 199 however high the index goes.
    const int last = book != nullptr ? book->MAX_SKIN_INDEX : 23;
    ui::Builder grid(world, content);
    for (int n = 1; n <= last && n < 200; ++n) skin_cell(grid, *s, screen, n);
    // Added to the member, because build_mix_panels adds the claims of its own pages to the same
    // one.
    s->Page_Claims += page->claim();
    build_mix_panels(world, ui, *s, screen);
}

}  // namespace progression
