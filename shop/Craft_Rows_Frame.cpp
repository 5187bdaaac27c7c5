/*
 * Builds the widgets of the recipe list and of the robot page, attaches a row or panel component
 * to each group and hands it references to the widgets it will fill. build_craft_part is the
 * entry: it creates a host node for the page claims, then builds the two pages, and a page that
 * cannot be claimed is left out. Most labels and pictures start empty, because the components
 * write them in their own SetUI. A press travels one of two ways: as a plain message to the row's
 * own node or the weapon screen, or as a numbered message to the frame's node. Message names and
 * child names are plain strings, so renaming a handler or a node means changing both ends.
 */
#include "shop/Craft_Rows_Frame.hpp"

#include <string>
#include <vector>

#include "data/DataTableManager.hpp"
#include "data/text_ids.hpp"
#include "engine/behaviour.hpp"
#include "engine/hook.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/UIEF_Frame.hpp"
#include "lobby/UIEF_W_Script.hpp"
#include "lobby/UI_Message_Buttons.hpp"
#include "lobby/UI_Page.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/Set_Star_Grade.hpp"
#include "shop/Craft_Panels.hpp"
#include "shop/Craft_Rows.hpp"
#include "shop/Shop_Pages.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/panel.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

namespace shop {
namespace {

namespace t = text_ids::lang;
namespace ti = text_ids::info;

// The middle of three layers: backs lie at 5, frames and button plates at 6, pictures and captions
// at 7. A new widget needs one of these depths, or it may disappear behind the back of its row.
constexpr int kDepth = 6;
constexpr float kWidth = 680.0f;
constexpr float kBottom = -530.0f;  // above the bottom bar
// Sets the number of rows and switches, the rows given to the build panel and the height at which
// the strip begins. The switch cells are 170 apart on a page 680 wide, so four of them just fill
// it.
constexpr int kRobots = 4;
const ui::Color kRowBack = ui::Color::from_bytes(48, 44, 64);
// On a plate for a tint ("btn_white"), so that it shows whole: a pressable
// button is never as dull as what cannot be pressed.
const ui::Color kAction = ui::Color::from_bytes(90, 170, 110);
const ui::Color kNote = ui::Color::from_bytes(200, 200, 210);

// Keeps the page claims on a node of the lobby, so that they last beyond the build functions,
// which return as soon as the widgets stand.
class Craft_Pages : public eng::Behaviour {
public:
    eng::HookHandles claims;
};

// A sprite at a depth (the builder's setters return the base widget).
ui::Sprite& spr(ui::Builder b, const std::string& name, const std::string& sprite, eng::Vec2 at, eng::Vec2 size,
                int depth) {
    ui::Sprite& s = b.sprite(name, sprite, at, size);
    s.set_depth(depth);
    return s;
}

// Gives null before anything is claimed when the page or its content node is absent, so a page on
// which nothing gets built is not claimed either. Callers must test the result.
UI_Page* claim(GameScript_UI& ui, Craft_Pages& pages, const std::string& name) {
    UI_Page* page = ui.page(name);
    if (page == nullptr || page->content() == nullptr) return nullptr;
    pages.claims += page->claim();
    return page;
}

ui::Label& text(ui::Builder b, const std::string& name, int id, eng::Vec2 at, int size) {
    return screen_kit::lang_label(b, name, id, at, size, kDepth + 1);
}

// An empty label on the caption layer; the text comes later, from the row's redraw or from the
// caller.
ui::Label& plain(ui::Builder b, const std::string& name, eng::Vec2 at, int size) {
    ui::Label& l = b.label(name, "", at, size);
    l.set_depth(kDepth + 1);
    return l;
}

// A coloured button with its caption; returns its sprite.
ui::Sprite* action(ui::Builder b, const std::string& name, int caption, eng::Vec2 at, eng::Vec2 size, eng::Node* target,
                   const std::string& message) {
    // The target gets the bare message without a number, so it has to know by itself which row it
    // stands for.
    ui::Button& btn = b.button(name, "btn_white", at, size, target, message);
    btn.set_depth(kDepth);
    // The plate's sprite has a depth of its own besides the button's, so both are set. Without a
    // sprite the function returns null, and the caller's reference then points at nothing.
    auto* s = btn.node().get<ui::Sprite>();
    if (s != nullptr) s->set_color(kAction).set_depth(kDepth);
    // The caption is a child of the button and moves with it. Four units stay free on each side: a
    // button 104 wide gives its text 96.
    text(b.in(&btn.node()), "Label", caption, {}, 18).set_max_width(size.x - 8.0f);
    return s;
}

// A message button (it sends its handler name with the number it was given).
eng::Node* int_button(ui::Builder b, const std::string& name, int caption, eng::Vec2 at, eng::Vec2 size,
                      eng::Node* target, const std::string& handler, ui::Sprite** sprite) {
    // Made from a sprite and a BTN_MSG_INT instead of a ui::Button, so size, depth and target must
    // be given to the message part separately. The number to send is not set here; the row that
    // owns the button supplies it. The last parameter may be null when the caller has no use for
    // the sprite.
    ui::Sprite& s = b.sprite(name, "btn_white", at, size);
    s.set_color(kAction).set_depth(kDepth);
    auto* msg = s.node().add<BTN_MSG_INT>();
    msg->set_size(size);
    msg->set_depth(kDepth);
    msg->set_target(target);
    msg->functionName = handler;
    text(b.in(&s.node()), "Label", caption, {}, 18).set_max_width(size.x - 8.0f);
    if (sprite != nullptr) *sprite = &s;
    return &s.node();
}

// Plate and caption hang under one group, and that group's node is returned, so a row can show or
// hide the whole marker with a single switch.
eng::Node* marker(ui::Builder b, const std::string& name, const std::string& caption, eng::Vec2 at, eng::Vec2 size) {
    ui::Builder g = b.group(name, at);
    ui::unavailable_plate(g, "Back", {}, size).set_depth(kDepth);
    plain(g, "Label", {}, 18).set_text(caption).set_color(ui::kUnavailableCaption);
    return g.parent();
}

// Stretches the list from top down to kBottom. With top at 400 the centre is (400 - 530) / 2 = -65
// and the height 930, which puts the edges at 400 and -530. The returned builder adds rows to the
// list, one column wide and pitch apart; the panel itself has to be looked up by name.
ui::Builder list(eng::World& w, UI_Page& page, const std::string& name, float top, float pitch) {
    ui::Builder b(w, page.content());
    ui::Builder l =
        b.scroll_list(name, {0.0f, (top + kBottom) * 0.5f}, {kWidth, top - kBottom}, ui::GridLayout{kWidth, pitch, 1});
    if (eng::Node* n = page.content()->find_child(name)) {
        // The list clips its rows; they draw over the menu panel (depth 30).
        if (auto* p = n->get<ui::Panel>()) p->set_depth(31);
    }
    return l;
}

// ---- the recipe rows (craft menu tab 3) ----

void recipe_row(ui::Builder& l, eng::Node* frame, UIEF_W_Script* ef, int recipe, bool full_list) {
    // Both kinds of row share this layout. The full list leaves out the two material frames and
    // the tenfold button, so those references stay unset there and code that uses them must allow
    // for that.
    ui::Builder r = l.group("Recipe_" + std::to_string(recipe));
    // The recipe number is also the index under which the level-up effect finds this row. Without
    // the effects script the row is built all the same, only unlinked.
    if (ef != nullptr) lobby::link_level_up_row(ef->EF_CRAFT_MAT, recipe, *r.parent());
    r.sprite("Back", "bg_subpanel", {}, {kWidth - 16.0f, 88.0f}).set_color(kRowBack).set_depth(kDepth - 1);
    Btn_Material_Craft* row =
        full_list ? r.parent()->add<Btn_Material_Craft_All>() : r.parent()->add<Btn_Material_Craft>();
    row->Numb = recipe;
    if (!full_list) {
        row->Sprite_Frame_Next_Mat[0] =
            &spr(r, "Frame_Need", "frame_item_edge", {-280.0f, 0.0f}, {74.0f, 74.0f}, kDepth);
        row->Sprite_Frame_Next_Mat[1] =
            &spr(r, "Frame_End", "frame_item_edge", {-120.0f, 0.0f}, {74.0f, 74.0f}, kDepth);
    }
    row->Sprite_Need_Mat = &spr(r, "Sprite_Need_Mat", "", {-280.0f, 6.0f}, {56.0f, 56.0f}, kDepth + 1);
    // The counts lie on the materials' frames.
    row->Label_Craft_Need_Mat = &ui::edged_tag(plain(r, "Label_Craft_Need_Mat", {-280.0f, -30.0f}, 15));
    r.label("Arrow", ">", {-200.0f, 0.0f}, 30).set_depth(kDepth + 1);
    row->Sprite_End_Mat = &spr(r, "Sprite_End_Mat", "", {-120.0f, 6.0f}, {56.0f, 56.0f}, kDepth + 1);
    row->Label_Craft_End_Mat = &ui::edged_tag(plain(r, "Label_Craft_End_Mat", {-120.0f, -30.0f}, 15));
    r.sprite("Icon_Gold", "Icon_Gold", {-30.0f, 0.0f}, {24.0f, 24.0f}).set_depth(kDepth + 1);
    row->Label_Craft_Price = &plain(r, "Label_Craft_Price", {40.0f, 0.0f}, 18);
    if (full_list) {
        // The handler name is the same in both branches but the receiver differs: here the frame's
        // node gets it together with the recipe number, while in the short list the row's own
        // tocraft_material gets it and uses its Numb.
        ui::Sprite* s = nullptr;
        row->Btn_Craft =
            int_button(r, "Btn_Craft", t::UI_CRAFT, {250.0f, 0.0f}, {140.0f, 64.0f}, frame, "tocraft_material", &s);
        row->Sprite_Btn_Craft = s;
    } else {
        row->Sprite_Btn_Craft =
            action(r, "Btn_Craft", t::UI_CRAFT, {158.0f, 0.0f}, {104.0f, 64.0f}, r.parent(), "tocraft_material");
        // action returns the sprite, so the button's node is fetched by its name.
        row->Btn_Craft = r.parent()->find_child("Btn_Craft");
        row->Sprite_Btn_Craft_10x = action(r, "Btn_Craft_10x", t::UI_CRAFT, {270.0f, 0.0f}, {110.0f, 64.0f}, r.parent(),
                                           "tocraft_material_10x");
        if (eng::Node* b = r.parent()->find_child("Btn_Craft_10x")) {
            row->Btn_Craft_10x = b;
            // Both buttons are built with the same caption, and the tenfold one is then rewritten
            // with " x10" behind the translated word.
            if (eng::Node* c = b->find_child("Label")) {
                if (auto* lb = c->get<ui::Label>()) lb->set_text(screen_kit::lang_text(t::UI_CRAFT) + " x10");
            }
        }
    }
}

// Nine rows, the heading and twelve more rows make 22 cells of 96 units, or 2112 in all, hence the
// scrolling list. A row's back is 88 high, which leaves a gap of 8.
void build_recipes(eng::World& w, GameScript_UI& ui, Craft_Pages& pages) {
    UI_Page* page = claim(ui, pages, "UI_10_IN_3");
    if (page == nullptr) return;
    ui::Builder l = list(w, *page, "Recipe_List", page->content_top(kPageTop) - 8.0f, 96.0f);
    UIEF_W_Script* ef = lobby::interface_effects(ui);
    for (int r : {0, 1, 2, 3, 20, 21, 22, 23, 24}) recipe_row(l, &ui.node(), ef, r, false);
    // The heading takes a full cell of the grid, so it has to be added between the two loops to
    // stand between the two groups of rows.
    ui::Builder h = l.group("Heading_All");
    text(h, "Label", t::SHOP2_ALL_RECIPES, {}, 24).set_color(ui::Color::from_bytes(255, 220, 120));
    for (int r = 53; r <= 64; ++r) recipe_row(l, &ui.node(), ef, r, true);
}

// ---- a stat line of a panel: caption left, value right ----

ui::Label& stat(ui::Builder b, int info_id, eng::Vec2 at) {
    // Only the value label is returned, since the caption does not change after this. A caption at
    // x -130 has its value at x 90. The info id is part of both names, which keeps the lines of
    // one panel apart.
    ui::Label& c = b.label("Caption_" + std::to_string(info_id), screen_kit::info_text(info_id), at, 17);
    c.set_depth(kDepth + 1).set_color(kNote);
    c.set_alignment(ui::Align::Left);
    ui::Label& v = plain(b, "Value_" + std::to_string(info_id), {at.x + 220.0f, at.y}, 18);
    return v;
}

void stars(ui::Builder b, std::array<ui::WidgetRef<ui::Sprite>, 5>& out, eng::Vec2 at) {
    // Offsets run -44, -22, 0, 22 and 44, so the five stars are centred on the given point.
    for (std::size_t s = 0; s < 5; ++s) {
        out[s] = &spr(b, "Star_" + std::to_string(s), "star_empty",
                      {at.x - 44.0f + 22.0f * static_cast<float>(s), at.y}, {20.0f, 20.0f}, kDepth + 1);
    }
}

// ---- a robot's switch: one cell of the strip under the robot rows ----

void robot_switch(ui::Builder b, int n, eng::Vec2 at) {
    // The component sits on the cell's group node, which is also the target of the switch button,
    // so a press arrives at toONOFF_Btn of this very robot.
    ui::Builder r = b.group("Robot_OnOff_" + std::to_string(n), at);
    auto* row = r.parent()->add<Btn_Robot_OnOff>();
    row->Numb = n;
    r.sprite("Back", "bg_subpanel", {}, {164.0f, 96.0f}).set_color(kRowBack).set_depth(kDepth - 1);
    row->Sprite_Frames[0] = &spr(r, "Frame", "frame_item_edge", {-52.0f, 8.0f}, {60.0f, 60.0f}, kDepth);
    row->Sprite_Robot = &spr(r, "Sprite_Robot", "", {-52.0f, 8.0f}, {48.0f, 48.0f}, kDepth + 1);
    row->Label_Lv = &plain(r, "Label_Lv", {-52.0f, -34.0f}, 14);
    row->Label_Name = &plain(r, "Label_Name", {28.0f, 30.0f}, 14);
    row->Label_Name.get(b.world())->set_max_width(100.0f);
    // The switch with its caption forms one group at the same spot as the lock marker below, so
    // the row has to show one of the two and hide the other.
    ui::Builder on = r.group("Btn_Active", {30.0f, -8.0f});
    row->Btn_Active = on.parent();
    ui::Button& sw = on.button("Switch", "Btn_Off", {}, {92.0f, 40.0f}, r.parent(), "toONOFF_Btn");
    sw.set_depth(kDepth);
    // The picture sorts by its own depth: above the cell's back, or the switch is not seen.
    if (auto* s = sw.node().get<ui::Sprite>()) s->set_depth(kDepth);
    // The button's own picture doubles as the state sprite, so changing the state's look changes
    // the button itself.
    row->Sprite_Active_On_Off = sw.node().get<ui::Sprite>();
    text(on, "Label", t::SHOP2_SWITCH, {0.0f, -30.0f}, 12);
    row->Btn_Locked = marker(r, "Btn_Locked", screen_kit::lang_text(t::UI_LOCKED), {30.0f, -8.0f}, {92.0f, 50.0f});
}

// ---- the base menu's robot page: rows and the build panel ----

void robot_row(ui::Builder b, eng::Node* frame, UIEF_W_Script* ef, int n, float y) {
    // Select button, upgrade button, maximum marker and lock all stand at x 250 on the right. They
    // overlap, so the row's redraw decides which of them is visible. The group's name matters as
    // well: build_robot_page finds the rows by it.
    ui::Builder r = b.group("Robot_" + std::to_string(n), {0.0f, y});
    if (ef != nullptr) lobby::link_level_up_row(ef->LVUP_ROBOT, n, *r.parent());
    auto* row = r.parent()->add<Btn_Robot_Craft>();
    row->Numb = n;
    r.sprite("Back", "bg_subpanel", {}, {kWidth, 98.0f}).set_color(kRowBack).set_depth(kDepth - 1);
    row->Sprite_Frame_Bg = &spr(r, "Frame", "frame_item_edge", {-285.0f, 0.0f}, {96.0f, 96.0f}, kDepth);
    row->Sprite_Robot = &spr(r, "Sprite_Robot", "", {-285.0f, 4.0f}, {74.0f, 74.0f}, kDepth + 1);
    row->Label_Lv = &plain(r, "Label_Lv", {-285.0f, -38.0f}, 15);
    row->Label_Name = &plain(r, "Label_Name", {-210.0f, 34.0f}, 20);
    row->Label_Name.get(b.world())->set_alignment(ui::Align::Left);
    row->Label_Damage = &plain(r, "Label_Damage", {-210.0f, 4.0f}, 17);
    row->Label_Damage.get(b.world())->set_alignment(ui::Align::Left);
    row->Label_Damage_Final = &plain(r, "Label_Damage_Final", {-210.0f, -26.0f}, 17);
    row->Label_Damage_Final.get(b.world())->set_alignment(ui::Align::Left);
    row->Label_Attackspeed = &plain(r, "Label_Attackspeed", {20.0f, -26.0f}, 17);
    row->Sprite_Active_On_Off = &spr(r, "Sprite_Active_On_Off", "Btn_Off", {60.0f, 30.0f}, {70.0f, 30.0f}, kDepth + 1);
    ui::Sprite* s = nullptr;
    row->Btn_Craft =
        int_button(r, "Btn_Craft", t::UI_SELECT, {250.0f, 0.0f}, {150.0f, 70.0f}, frame, "torobot_craft", nullptr);
    // The caption is looked up inside the button because the row changes its text between "Select"
    // and "Selected".
    if (eng::Node* craft = row->Btn_Craft.get(b.world()))
        if (eng::Node* caption = craft->find_child("Label")) row->Label_Craft = caption->get<ui::Label>();
    // Raised by 10 to leave room for the price label: that label is a child of the button at -44,
    // which is -34 in the row.
    row->Btn_Upgrade =
        int_button(r, "Btn_Upgrade", t::UI_UPGRADE, {250.0f, 10.0f}, {150.0f, 60.0f}, frame, "torobot_upgrade", &s);
    row->Sprite_Upgrade = s;
    // The material held against the price, under the upgrade button (shown with it).
    row->Label_UpgradePrice =
        &plain(ui::Builder(b.world(), row->Btn_Upgrade.get(b.world())), "Label_UpgradePrice", {0.0f, -44.0f}, 15);
    row->Btn_MaxLv = marker(r, "Btn_MaxLv", screen_kit::lang_text(t::UI_MAX), {250.0f, 0.0f}, {150.0f, 60.0f});
    // Not made with marker, because it carries an icon and its text is written by the row through
    // Label_Unlock_Text.
    ui::Builder lock = r.group("Btn_Locked", {250.0f, 0.0f});
    row->Btn_Locked = lock.parent();
    ui::unavailable_plate(lock, "Back", {}, {150.0f, 70.0f}).set_depth(kDepth);
    lock.sprite("Icon", "icon_lock", {-40.0f, 0.0f}, {30.0f, 30.0f}).set_depth(kDepth + 1);
    ui::Label& unlock = plain(lock, "Label_Unlock_Text", {20.0f, 0.0f}, 18);
    unlock.set_color(ui::kUnavailableCaption);
    row->Label_Unlock_Text = &unlock;
}

// Everything is measured down from the page's top. Row centres lie 54, 158, 262 and 366 below it,
// the switch strip 460 and the build panel 646. Changing the row pitch or count moves the strip
// and the panel along.
void build_robot_page(eng::World& w, GameScript_UI& ui, Craft_Pages& pages, eng::Node* weapon_screen) {
    UI_Page* page = claim(ui, pages, "UI_4_1_IN_1");
    if (page == nullptr) return;
    const float top = page->content_top(kPageTop);
    ui::Builder b(w, page->content());
    UIEF_W_Script* ef = lobby::interface_effects(ui);
    for (int n = 0; n < kRobots; ++n) robot_row(b, &ui.node(), ef, n, top - 54.0f - 104.0f * static_cast<float>(n));
    // The switches in one strip under the rows.
    const float strip = top - 54.0f - 104.0f * kRobots + 10.0f;
    for (int n = 0; n < kRobots; ++n) robot_switch(b, n, {-255.0f + 170.0f * static_cast<float>(n), strip});
    // Half the strip (48), a gap of 8 and half the panel (130) separate the two centres.
    const float y = strip - 48.0f - 8.0f - 130.0f;
    ui::Builder pb = b.group("Craft_Enable_Robot", {0.0f, y});
    auto* p = pb.parent()->add<Craft_Enable_Robot>();
    // The rows are found by name, so they must already be built at this point; an earlier lookup
    // would store references to nothing.
    for (int n = 0; n < kRobots; ++n)
        p->Robot_Rows.emplace_back(page->content()->find_child("Robot_" + std::to_string(n)));
    pb.sprite("Back", "bg_subpanel", {}, {kWidth, 260.0f})
        .set_color(ui::Color::from_bytes(60, 54, 80))
        .set_depth(kDepth - 1);
    p->Sprite_Frame_Robot[0] = &spr(pb, "Frame_0", "frame_item", {-260.0f, 56.0f}, {110.0f, 110.0f}, kDepth);
    p->Sprite_Frame_Robot[1] = &spr(pb, "Frame_1", "frame_item_edge", {-260.0f, 56.0f}, {96.0f, 96.0f}, kDepth);
    p->Sprite_Weapon = &spr(pb, "Sprite_Weapon", "", {-260.0f, 56.0f}, {84.0f, 84.0f}, kDepth + 1);
    stars(pb, p->Stars, {-260.0f, -8.0f});
    p->Label_Name = &plain(pb, "Label_Name", {-260.0f, -36.0f}, 18);
    p->Label_Damage = &stat(pb, ti::STAT_DAMAGE, {-130.0f, 108.0f});
    p->Label_AT_Speed = &stat(pb, ti::STAT_ATTACK_SPEED, {-130.0f, 84.0f});
    p->Label_Pass = &stat(pb, ti::STAT_PIERCE, {-130.0f, 60.0f});
    // No critical lines: a tower never rolls a critical hit, whatever its row says.
    p->Label_Doubleshot_Per = &stat(pb, ti::STAT_DOUBLE_SHOT, {-130.0f, 36.0f});
    for (std::size_t i = 0; i < 3; ++i) {
        // The groups are numbered from 1 while the arrays count from 0: index 0 is Material_1 at x
        // -150, followed by x -40 and x 70.
        ui::Builder m =
            pb.group("Material_" + std::to_string(i + 1), {-150.0f + 110.0f * static_cast<float>(i), -66.0f});
        p->Sprite_M_Flame[i] = &spr(m, "Sprite_M_Flame", "frame_item_edge", {}, {64.0f, 64.0f}, kDepth);
        p->Sprite_M[i] = &spr(m, "Sprite_M", "", {}, {48.0f, 48.0f}, kDepth + 1);
        p->Label_Need_M[i] = &plain(m, "Label_Need_M", {0.0f, -46.0f}, 14);
    }
    pb.sprite("Icon_Gold", "Icon_Gold", {180.0f, -50.0f}, {24.0f, 24.0f}).set_depth(kDepth + 1);
    p->Label_Price_Craft = &plain(pb, "Label_Price_Craft", {250.0f, -50.0f}, 18);
    // The build press goes to the weapon screen's node and not to this panel, and it carries no
    // robot number.
    p->Sprite_CRAFT_BTN_Flame =
        action(pb, "Btn_Craft", t::SHOP2_BUILD, {230.0f, -96.0f}, {180.0f, 50.0f}, weapon_screen, "tocraft_robot");
}

}  // namespace

// The host comes first, since both page builders store their claims in its component.
void build_craft_part(eng::World& world, GameScript_UI& ui) {
    eng::Node* host = world.create("Craft_Pages", &ui.node());
    auto* pages = host->add<Craft_Pages>();
    // The weapon screen's node answers the development and robot builds.
    eng::Node* weapon_screen = ui.node().find_child("GameScript_UI_Weapon");
    // Without a weapon screen node the build message goes to the frame's own node, so the button
    // still has a target.
    if (weapon_screen == nullptr) weapon_screen = &ui.node();
    build_recipes(world, ui, *pages);
    build_robot_page(world, ui, *pages, weapon_screen);
}

}  // namespace shop
