/*
 * Builds the weapon screen's four pages, the weapon list and the upgrade, break and option panels,
 * and gives the screen script links to the widgets it will fill, show or hide. build_weapon_part
 * creates that script on a node under the frame and passes one shared Layout through the page
 * builders; buttons and grid cells send their messages to the script's node. The pages come first,
 * since the effects step afterwards needs the picked weapon's icon from the list. It then supplies
 * default effects, looks up the lobby's allies among the world's roots and registers the develop
 * popups.
 */
#include "progression/Weapon_Screen_Layout.hpp"

#include <memory>
#include <string>
#include <vector>

#include "combat/EffectManager.hpp"
#include "combat/SceneKit.hpp"
#include "data/FontManager.hpp"
#include "data/text_ids.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "lobby/UIEF_Frame.hpp"
#include "lobby/UIEF_W_Script.hpp"
#include "lobby/UI_Page.hpp"
#include "progression/BTN_Weapon_.hpp"
#include "progression/Dev_Popups.hpp"
#include "progression/GameScript_UI_Weapon.hpp"
#include "progression/Screen_Kit.hpp"
#include "rules/Set_Star_Grade.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/panel.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

namespace progression {
namespace {

// Depth set on a widget, keeping its own type for further calls.
template <class T>
T& at_depth(T& w, int d) {
    w.set_depth(d);
    return w;
}

namespace t = text_ids::lang;
namespace ti = text_ids::info;

// Menu 1's body lies below the title and the owner row; the sub-panels cover
// the same area (their backdrop at depth 5), so the list's widgets stay
// below that and the panels' widgets above it.
constexpr float kTop = 330.0f;
// Lower edge of the body; build_list works out the height of the weapon grid from it.
constexpr float kBottom = -548.0f;
constexpr int kMenuDepth = 30;
// Panel pieces are given depths from 8 to 11 and the list's pieces 0 to 4, on either side of the
// backdrop at 5. A new layer has to stay within its own band.
constexpr int kPanelDepth = 8;
constexpr float kCell = 116.0f;
constexpr int kCellsPerRow = 6;

const ui::Color kCaption = ui::Color::from_bytes(200, 200, 215);
const ui::Color kOption = ui::Color::from_bytes(225, 140, 255);

// What the page builders share. The world and the screen are held by reference, so a Layout must
// not outlive them; build_weapon_part keeps one on its stack for the length of the build.
struct Layout {
    eng::World& w;
    GameScript_UI_Weapon& screen;
    eng::Node* target;  // the screen's node: every button sends there
    int lang = 0;

    // Base of the text on these pages: it applies the font of the layout's language, then
    // alignment and depth. With left alignment the pivot moves too, so texts of different length
    // in a column start at the same x.
    ui::Label& label(ui::Builder& b, const std::string& name, const std::string& text, eng::Vec2 at, int size,
                     int depth, ui::Align align = ui::Align::Center) {
        ui::Label& l = b.label(name, text, at, size);
        FontManager::apply_font(l, lang);
        l.set_alignment(align);
        if (align == ui::Align::Left) l.set_pivot({0.0f, 0.5f});  // the position is the text's left edge
        l.set_depth(depth);
        return l;
    }
    // info chooses which of two text tables the id belongs to: true for text_ids::info, false for
    // text_ids::lang. An id passed with the wrong flag would be looked up in the other table.
    ui::Label& caption(ui::Builder& b, const std::string& name, bool info, int id, eng::Vec2 at, int size, int depth,
                       ui::Align align = ui::Align::Center) {
        ui::Label& l = label(b, name, info ? info_text(id) : lang_text(id), at, size, depth, align);
        l.set_color(kCaption);
        return l;
    }

    // Five star sprites with the star widget that draws them.
    NodeRef stars(ui::Builder& b, const std::string& name, eng::Vec2 at, float star, int depth) {
        return screen_kit::star_row(b, name, at, star - 2.0f, depth, star);
    }

    // A button sending `message` to the screen, with its caption.
    ui::Button& button(ui::Builder& b, const std::string& name, const std::string& message, eng::Vec2 at,
                       eng::Vec2 size, const std::string& text, int depth, ui::Color colour) {
        // The button sends to the screen's node, whichever page it stands on.
        ui::Button& btn = b.button(name, "btn_action", at, size, target, message);
        btn.set_depth(depth);
        ui::Sprite* look = btn.node().get<ui::Sprite>();
        look->set_color(colour);
        look->set_depth(depth);  // the picture is a widget of its own
        ui::Builder in = b.in(&btn.node());
        // The width limit leaves 4 on either side, so a button 110 wide holds a caption of up to
        // 102. The node name "Label" matters: build_option_panel finds the caption by it to move
        // it.
        label(in, "Label", text, {}, 22, depth + 1).set_max_width(size.x - 8.0f).set_color(ui::Color::black());
        return btn;
    }
};

// Builds the main page: the picked weapon with its numbers, the three owners' weapons, the action
// buttons and the grid of weapons. Texts that depend on a weapon are created empty here and linked
// for the screen to fill.
void build_list(Layout& L, eng::Node* content) {
    GameScript_UI_Weapon& s = L.screen;
    ui::Builder b(L.w, content);

    // The picked weapon.
    {
        ui::Builder pick = b.group("Picked", {-235.0f, 215.0f});
        ui::Sprite& back = pick.sprite("Sprite_Weapon_Frame_0", "frame_item", {}, {210.0f, 190.0f});
        back.set_depth(1);
        ui::Sprite& edge = pick.sprite("Sprite_Weapon_Frame_1", "frame_item_edge", {}, {196.0f, 176.0f});
        edge.set_depth(2);
        s.Sprite_Weapon_Frame = {&back, &edge};
        ui::Sprite& icon = pick.sprite("Sprite_Weapon_Icon_3", "g1", {0.0f, 12.0f}, {180.0f, 120.0f});
        icon.set_depth(3);
        // Index 3 is the picked weapon, in the icon links as in the level labels; indexes 0 to 2
        // are the owners built further down.
        s.Sprite_Weapon_Icon[3] = &icon;
        // The pulse is added to the group, so icon, frames and stars move together.
        // build_weapon_part reaches this same node as the icon's parent, so the icon has to stay a
        // direct child of the group.
        lobby::add_widget_pulse(*pick.parent());
        s.Label_Weapon_Plus[3] = &L.label(pick, "Label_Weapon_Plus_3", "", {70.0f, 72.0f}, 24, 4);
        s.Label_No = &ui::edged_tag(L.label(pick, "Label_No", "", {-62.0f, 76.0f}, 18, 4));
        s.StarOb = L.stars(pick, "StarOb", {0.0f, -70.0f}, 26.0f, 4);
    }
    s.Label_Weapon_Name = &L.label(b, "Label_Weapon_Name", "", {110.0f, 292.0f}, 26, 3);
    s.Label_Weapon_Name.get(L.w)->set_max_width(420.0f);

    // Its numbers, and the damage against the owner's weapon.
    const int stat_ids[4] = {ti::STAT_DAMAGE, ti::STAT_BULLETS, ti::STAT_ATTACK_SPEED, ti::STAT_RELOAD_SPEED};
    // Rows stand 36 apart at y 248, 212, 176 and 140. The special option's group at 104 continues
    // the same step as a fifth row.
    for (int i = 0; i < 4; ++i) {
        const float y = 248.0f - 36.0f * static_cast<float>(i);
        L.caption(b, "Caption_Ability_" + std::to_string(i), true, stat_ids[i], {-110.0f, y}, 20, 3, ui::Align::Left);
        s.Label_Weapon_Ability[static_cast<std::size_t>(i)] =
            &L.label(b, "Label_Weapon_Ability_" + std::to_string(i), "", {30.0f, y}, 22, 3, ui::Align::Left);
    }
    // The markers: up for a stronger pick, down for a weaker one.
    s.OB_UP_DAMAGE = &L.label(b, "OB_UP_DAMAGE", "\u25B2", {250.0f, 248.0f}, 20, 3)
                          .set_color(ui::Color::from_bytes(0, 255, 23))
                          .node();
    // Both markers stand on the same spot beside the damage row, so showing the two at once would
    // draw one over the other.
    s.OB_DOWN_DAMAGE = &L.label(b, "OB_DOWN_DAMAGE", "\u25BC", {250.0f, 248.0f}, 20, 3)
                            .set_color(ui::Color::from_bytes(255, 0, 0))
                            .node();
    s.LABEL_UP_DOWN_DAMAGE = &L.label(b, "LABEL_UP_DOWN_DAMAGE", "", {266.0f, 248.0f}, 20, 3, ui::Align::Left);
    {
        // Caption and value share a group, so the screen can treat the whole option row through
        // one link. The value is entry 4 of the ability labels, after the four plain numbers.
        ui::Builder sp = b.group("UIOB_SP_VIEW", {0.0f, 104.0f});
        L.caption(sp, "Caption_Sp", true, ti::STAT_SPECIAL_OPTION, {-110.0f, 0.0f}, 20, 3, ui::Align::Left);
        ui::Label& l = L.label(sp, "Label_Weapon_Ability_4", "", {30.0f, 0.0f}, 22, 3, ui::Align::Left);
        l.set_color(kOption);
        s.Label_Weapon_Ability[4] = &l;
        s.UIOB_SP_VIEW = sp.parent();
    }

    // The three owners' weapons.
    const std::string owners[3] = {lang_text(t::HERO), lang_text(t::MERCENARY) + " 1", lang_text(t::MERCENARY) + " 2"};
    // Owner 0 is the hero, 1 and 2 the mercenaries, at x -300, -190 and -80. The loop index is
    // also the index of the icon and level links, so this order has to match the one used for
    // owners elsewhere.
    for (int i = 0; i < 3; ++i) {
        ui::Builder o = b.group("Owner_" + std::to_string(i), {-300.0f + 110.0f * static_cast<float>(i), 48.0f});
        o.sprite("Frame", "frame_item", {}, {100.0f, 72.0f}).set_color(ui::Color::from_bytes(70, 64, 88)).set_depth(1);
        ui::Sprite& icon = o.sprite("Sprite_Weapon_Icon", "g1", {}, {84.0f, 56.0f});
        icon.set_depth(2);
        s.Sprite_Weapon_Icon[static_cast<std::size_t>(i)] = &icon;
        s.Label_Weapon_Plus[static_cast<std::size_t>(i)] = &L.label(o, "Label_Weapon_Plus", "", {30.0f, 24.0f}, 16, 3);
        L.label(o, "Label_Owner", owners[i], {0.0f, -46.0f}, 15, 3).set_max_width(104.0f).set_color(kCaption);
    }

    // The actions.
    const ui::Color act = ui::Color::from_bytes(255, 210, 90);
    const float by = 64.0f;
    // The equip button and the equipped plate below have the same place and size, as two looks of
    // one spot. The screen gets a link to both in order to switch between them.
    s.BTN_EQUIP =
        &L.button(b, "BTN_EQUIP", "toequip", {60.0f, by}, {110.0f, 60.0f}, lang_text(t::UI_EQUIP), 2, act).node();
    {
        // A plate without a button: it sends no message when tapped.
        ui::Builder e = b.group("BTN_EQUIPED", {60.0f, by});
        ui::unavailable_plate(e, "Sprite", {}, {110.0f, 60.0f}).set_depth(2);
        L.label(e, "Label", lang_text(t::UI_EQUIPPED), {}, 20, 3).set_max_width(104.0f).set_color(ui::Color::white());
        s.BTN_EQUIPED = e.parent();
    }
    s.BTN_UPGRADE = &L.button(b, "BTN_UPGRADE", "toupgrade", {178.0f, by}, {110.0f, 60.0f}, lang_text(t::UI_UPGRADE), 2,
                              ui::Color::from_bytes(120, 230, 120))
                         .node();
    {
        // The plate for the highest level takes the upgrade button's place in the same way.
        ui::Builder m = b.group("BTN_MAXLV", {178.0f, by});
        ui::unavailable_plate(m, "Sprite", {}, {110.0f, 60.0f}).set_depth(2);
        L.label(m, "Label", lang_text(t::UI_MAX), {}, 22, 3).set_color(ui::Color::white());
        s.BTN_MAXLV = m.parent();
    }
    s.BTN_SELL = &L.button(b, "BTN_SELL", "tobreak", {296.0f, by}, {110.0f, 60.0f}, lang_text(t::UI_BREAK), 2,
                           ui::Color::from_bytes(240, 120, 110))
                      .node();
    {
        // Made directly instead of through L.button, which would add a text caption; this button
        // carries two lock pictures instead. Its colour and depth are therefore set by hand.
        ui::Button& lock = b.button("BTN_LOCK", "btn_action", {60.0f, -4.0f}, {110.0f, 52.0f}, L.target, "tolock");
        lock.set_depth(2);
        lock.node().get<ui::Sprite>()->set_color(ui::Color::from_bytes(190, 190, 210));
        lock.node().get<ui::Sprite>()->set_depth(2);
        ui::Builder in = b.in(&lock.node());
        // Open: a pale lock; locked: a gold one.
        s.SPRITE_LOCK_BTN = &in.sprite("SPRITE_LOCK_BTN", "icon_lock", {}, {34.0f, 34.0f})
                                 .set_color(ui::Color{1.0f, 1.0f, 1.0f, 0.45f})
                                 .set_depth(3)
                                 .node();
        // Lies exactly over the open lock's picture, at the same depth, so the two are meant to be
        // shown in turn.
        s.SPRITE_LOCKED = &in.sprite("SPRITE_LOCKED", "icon_lock", {}, {34.0f, 34.0f})
                               .set_color(ui::Color::from_bytes(255, 200, 60))
                               .set_depth(3)
                               .node();
        s.BTN_LOCK = &lock.node();
    }
    // Centred at 237 and 228 wide, it runs from x 123 to 351, which lines up with the outer edges
    // of the upgrade and break buttons above it.
    s.BTN_CHANGESP = &L.button(b, "BTN_CHANGESP", "tochangesp", {237.0f, -4.0f}, {228.0f, 52.0f},
                               lang_text(t::UI_CHANGE_OPTION), 2, kOption)
                          .node();

    // The grid: the owner's equipped weapon first, then slots 1 to 99.
    const float grid_top = -56.0f;
    // Six cells of 116 make the view 696 wide. Its height is -56 + 548 - 6 = 486, so it ends at y
    // -542, 6 above the bottom of the body. The list below is placed by its centre, hence the half
    // height.
    const eng::Vec2 view{kCell * kCellsPerRow, grid_top - kBottom - 6.0f};
    ui::Builder list =
        b.scroll_list("Invens_Eq", {0.0f, grid_top - view.y * 0.5f}, view, ui::GridLayout{kCell, kCell, kCellsPerRow});
    // The list has a panel of its own, whose depth is set apart from those of the widgets inside
    // it.
    if (eng::Node* n = content->find_child("Invens_Eq")) {
        if (auto* panel = n->get<ui::Panel>()) panel->set_depth(kMenuDepth);
    }
    // Cells are made once, for every place a weapon can have, and stay empty here; the screen gets
    // them in Invens_Eq to fill.
    for (int i = 0; i < kWeaponCells; ++i) {
        ui::Builder c = list.group("Cell_" + std::to_string(i));
        eng::Node* n = c.parent();
        auto* cell = n->add<BTN_Weapon_>();
        cell->set_size({kCell - 4.0f, kCell - 4.0f});
        cell->Selected_NO_0 = i == 0;
        // num and Plus_Numb add up to i. Cell 0, the equipped weapon, has 0 + 0; cell 1 has 0 + 1
        // for slot 1 and cell 99 has 98 + 1 for slot 99. Changing one of the two without the other
        // would make a cell point at a neighbour's slot.
        cell->num = i == 0 ? 0 : i - 1;
        cell->Plus_Numb = i == 0 ? 0 : 1;
        cell->functionName = "select_weapon";
        cell->set_target(L.target);
        // As large as the full cell and behind the rest: the back is 102 wide against 116, so a
        // rim of 7 remains visible around a selected weapon.
        cell->OB_SELECTED = &c.sprite("OB_SELECTED", "frame_selected", {}, {kCell, kCell})
                                 .set_color(ui::Color::from_bytes(255, 230, 80))
                                 .set_depth(0)
                                 .node();
        ui::Sprite& back = c.sprite("Frame_Back", "frame_item", {}, {kCell - 14.0f, kCell - 14.0f});
        back.set_depth(1);
        ui::Sprite& edge = c.sprite("Frame", "frame_item_edge", {}, {kCell - 24.0f, kCell - 24.0f});
        edge.set_depth(2);
        cell->Sprite_Frames = {&back, &edge};
        cell->Sprite_Item = &at_depth(c.sprite("Sprite_Item", "g1", {0.0f, 6.0f}, {88.0f, 58.0f}), 3);
        cell->Label_Plus = &ui::edged_tag(L.label(c, "Label_Plus", "", {28.0f, 36.0f}, 18, 4));
        cell->Script_Star = L.stars(c, "Script_Star", {0.0f, -38.0f}, 15.0f, 4);
        cell->UIOB_LOCK = &c.sprite("UIOB_LOCK", "icon_lock", {-36.0f, 36.0f}, {22.0f, 22.0f})
                               .set_color(ui::Color::from_bytes(255, 200, 60))
                               .set_depth(4)
                               .node();
        // Cell 0 alone carries the equipped tag, because it stands for the owner's weapon and not
        // for a slot.
        if (i == 0) ui::edged_tag(L.caption(c, "Label_Equiped", false, t::UI_EQUIPPED, {-14.0f, 40.0f}, 13, 4));
        // Appended in build order, so the position in Invens_Eq equals i.
        s.Invens_Eq.emplace_back(n);
    }
}

// The star-coloured look of one weapon on a panel: frames, icon, stars, level.
struct Look {
    // Holds the back first and, if it was asked for, the edge second. Callers read it by position,
    // so the order counts.
    std::vector<ui::Sprite*> frames;
    ui::Sprite* icon = nullptr;
    NodeRef stars;
    ui::Label* plus = nullptr;
    eng::Node* node = nullptr;
};

// Builds the weapon picture the three panels share and returns plain pointers to its pieces, which
// the caller passes on to the screen's own links. The name label is not part of it, as each panel
// places its own.
Look weapon_look(Layout& L, ui::Builder& b, const std::string& name, eng::Vec2 at, bool two_frames) {
    ui::Builder g = b.group(name, at);
    Look k;
    k.node = g.parent();
    ui::Sprite& back = g.sprite("Frame_Back", "frame_item", {}, {210.0f, 180.0f});
    back.set_depth(kPanelDepth);
    k.frames.push_back(&back);
    // Without the edge, frames has one entry. The break panel asks for that and reads frames[0]
    // alone; the option panel also reads frames[1] and so has to pass true.
    if (two_frames) {
        ui::Sprite& edge = g.sprite("Frame", "frame_item_edge", {}, {196.0f, 166.0f});
        edge.set_depth(kPanelDepth + 1);
        k.frames.push_back(&edge);
    }
    k.icon = &g.sprite("Icon", "g1", {0.0f, 12.0f}, {176.0f, 116.0f});
    k.icon->set_depth(kPanelDepth + 2);
    k.stars = L.stars(g, "Stars", {0.0f, -66.0f}, 24.0f, kPanelDepth + 3);
    k.plus = &L.label(g, "Label_Plus", "", {72.0f, 68.0f}, 26, kPanelDepth + 3);
    return k;
}

// Builds the upgrade panel: the weapon now and after the upgrade side by side, the four numbers,
// the chances and the attempt buttons. ef may be null, in which case the panel is complete but no
// effect script learns of its two weapons.
void build_upgrade_panel(Layout& L, eng::Node* content, UIEF_W_Script* ef) {
    GameScript_UI_Weapon& s = L.screen;
    ui::Builder b(L.w, content);
    const int d = kPanelDepth;
    L.label(b, "Title", lang_text(t::UI_UPGRADE), {0.0f, 296.0f}, 30, d);
    Look now = weapon_look(L, b, "UU_Now", {-170.0f, 170.0f}, true);
    Look next = weapon_look(L, b, "UU_Next", {170.0f, 170.0f}, true);
    s.SP_UU_Weapon_1 = now.icon;
    s.SP_UU_Weapon_2 = next.icon;
    s.UU_WP_Star_1 = now.stars;
    s.UU_WP_Star_2 = next.stars;
    // Both looks go into one list: 0 and 1 are the back and edge of the present weapon, 2 and 3
    // those of the next. Swapping these two loops would colour the wrong weapon.
    for (ui::Sprite* f : now.frames) s.Sprite_Frames_UU_Weapons.emplace_back(f);
    for (ui::Sprite* f : next.frames) s.Sprite_Frames_UU_Weapons.emplace_back(f);
    s.Label_UU_Weapon_Plus_1 = now.plus;
    s.Label_UU_Weapon_Plus_2 = next.plus;
    lobby::add_widget_pulse(*now.node);
    lobby::add_widget_pulse(*next.node);
    if (ef != nullptr) {
        ef->UI_MOVE_Weapon_Upgrade_Now = now.node;
        ef->UI_MOVE_Weapon_Upgrade_Next = next.node;
    }
    L.label(b, "Arrow", ">", {0.0f, 170.0f}, 44, d).set_color(ui::Color::from_bytes(255, 210, 90));
    s.Label_UU_Weapon_Name = &L.label(b, "Label_UU_Weapon_Name", "", {0.0f, 48.0f}, 28, d);

    const int stat_ids[4] = {ti::STAT_DAMAGE, ti::STAT_BULLETS, ti::STAT_ATTACK_SPEED, ti::STAT_RELOAD_SPEED};
    // Pointers to the screen's links let one loop fill all four. stat_ids, values and names are
    // matched by index, so a new or moved row must change in all three.
    ui::WidgetRef<ui::Label>* values[4] = {&s.Label_UU_Dam, &s.Label_UU_Ammo, &s.Label_UU_FireRate, &s.Label_UU_Reload};
    const char* names[4] = {"Label_UU_Dam", "Label_UU_Ammo", "Label_UU_FireRate", "Label_UU_Reload"};
    for (int i = 0; i < 4; ++i) {
        // The rows run from y -2 down to -104 in steps of 34, which leaves room for the option
        // hint at -150.
        const float y = -2.0f - 34.0f * static_cast<float>(i);
        L.caption(b, std::string("Caption_") + names[i], true, stat_ids[i], {-250.0f, y}, 20, d, ui::Align::Left);
        *values[i] = &L.label(b, names[i], "", {10.0f, y}, 22, d, ui::Align::Left);
    }
    s.UIOB_SP_VIEW_UPGRADE =
        &L.label(b, "UIOB_SP_VIEW_UPGRADE", lang_text(t::UI_SP_HINT), {0.0f, -150.0f}, 20, d).set_color(kOption).node();

    L.caption(b, "Caption_Chance", false, t::UI_SUCCESS_CHANCE, {-170.0f, -196.0f}, 20, d);
    L.caption(b, "Caption_Chance_10x", false, t::UI_SUCCESS_CHANCE, {170.0f, -196.0f}, 20, d);
    s.Label_Upgrade_Persent = &L.label(b, "Label_Upgrade_Persent", "", {-170.0f, -232.0f}, 32, d);
    s.Label_Upgrade_Persent_10x = &L.label(b, "Label_Upgrade_Persent_10x", "", {170.0f, -232.0f}, 32, d);

    // One attempt for one stone; the ten-fold attempt for ten (or its lock).
    const eng::Vec2 bsize{210.0f, 120.0f};
    // Builds one attempt button and returns its node. The three links are passed by reference, so
    // the same code fills the members for one stone or for ten.
    auto attempt = [&](const std::string& name, const std::string& message, eng::Vec2 at, const std::string& title,
                       ui::WidgetRef<ui::Sprite>& back, ui::WidgetRef<ui::Sprite>& mat,
                       ui::WidgetRef<ui::Label>& numb) -> eng::Node* {
        ui::Button& btn = b.button(name, "btn_action_back", at, bsize, L.target, message);
        btn.set_depth(d);
        // The button's own picture is made fully transparent, so colour changes must go to the
        // sprite handed out through back, or they would not be seen.
        btn.node().get<ui::Sprite>()->set_alpha(0.0f);  // the tap area; its look is the sprite below
        ui::Builder in = b.in(&btn.node());
        // The node name depends on the button's name: any name other than BTN_UU_UPGRADE takes the
        // ten-fold one. A third kind of attempt would need its own case here.
        ui::Sprite& look = in.sprite(name == "BTN_UU_UPGRADE" ? "SP_UU_UPGRADE_BTN" : "SP_UU_UPGRADE_BTN_x10",
                                     "btn_action", {}, bsize);
        look.set_color(ui::Color::from_bytes(120, 230, 120)).set_depth(d + 1);
        back = &look;
        // The stones held against those needed sit in a dark well, where the
        // red of a missing stone reads as well as the green of enough.
        at_depth(in.sprite("Well", "bg_row", {0.0f, 18.0f}, {bsize.x - 24.0f, 44.0f}), d + 2)
            .set_color(ui::Color::black());
        mat = &at_depth(in.sprite("SP_UU_MAT", "m_25", {-70.0f, 18.0f}, {52.0f, 52.0f}), d + 3);
        numb = &L.label(in, "Label_UU_MAT_NUMB", "", {30.0f, 18.0f}, 22, d + 3);
        L.label(in, "Label", title, {0.0f, -28.0f}, 24, d + 2)
            .set_max_width(bsize.x - 20.0f)
            .set_color(ui::Color::black());
        return &btn.node();
    };
    s.BTN_UU_UPGRADE = attempt("BTN_UU_UPGRADE", "toupgrade_end", {-225.0f, -340.0f}, lang_text(t::UI_UPGRADE),
                               s.SP_UU_UPGRADE_BTN, s.SP_UU_MAT, s.Label_UU_MAT_NUMB);
    s.BTN_UU_UPGRADE_x10 =
        attempt("BTN_UU_UPGRADE_x10", "toupgrade_end_x10", {225.0f, -340.0f}, lang_text(t::UI_UPGRADE) + " x10",
                s.SP_UU_UPGRADE_BTN_x10, s.SP_UU_MAT_x10, s.Label_UU_MAT_NUMB_x10);
    {
        // Stands in for the ten-fold button at the same place and size. It has no button, so a tap
        // on it sends no message.
        ui::Builder lock = b.group("BTN_UU_UPGRADE_x10_lock", {225.0f, -340.0f});
        ui::unavailable_plate(lock, "Sprite", {}, bsize).set_depth(d + 1);
        lock.sprite("Icon_Lock", "icon_lock", {0.0f, 14.0f}, {44.0f, 44.0f}).set_depth(d + 2);
        // Inside the plate, under the lock, in every language.
        L.label(lock, "Label", lang_text(t::UI_UPGRADE) + " x10", {0.0f, -28.0f}, 24, d + 2)
            .set_max_width(bsize.x - 20.0f)
            .set_color(ui::kUnavailableCaption);
        s.BTN_UU_UPGRADE_x10_lock = lock.parent();
    }
    // At level 0: what four stones would take the weapon to (+4 is sure).
    {
        // Nothing spends four stones at once: it is never pressed, so it
        // wears the unavailable look (its alpha stays the record of enough).
        ui::Builder four = b.group("BTN_UU_UPGRADE_4", {0.0f, -340.0f});
        // At 200 wide it spans x -100 to 100, between the two attempt buttons, whose inner edges
        // are at -120 and 120.
        ui::Sprite& look = ui::unavailable_plate(four, "SP_UU_UPGRADE_BTN_4", {}, {200.0f, 120.0f});
        look.set_depth(d + 1);
        s.SP_UU_UPGRADE_BTN_4 = &look;
        at_depth(four.sprite("Well", "bg_row", {0.0f, 18.0f}, {176.0f, 44.0f}), d + 2).set_color(ui::Color::black());
        s.SP_UU_MAT_4 = &at_depth(four.sprite("SP_UU_MAT_4", "m_25", {-60.0f, 18.0f}, {52.0f, 52.0f}), d + 3);
        s.Label_UU_MAT_NUMB_4 = &L.label(four, "Label_UU_MAT_NUMB_4", "", {30.0f, 18.0f}, 22, d + 3);
        L.label(four, "Label", "+4", {0.0f, -32.0f}, 24, d + 2).set_color(ui::kUnavailableCaption);
        s.BTN_UU_UPGRADE_4 = four.parent();
    }
}

// Builds the break panel: the weapon to be broken, the two materials it can give and the button
// that goes on.
void build_break_panel(Layout& L, eng::Node* content) {
    GameScript_UI_Weapon& s = L.screen;
    ui::Builder b(L.w, content);
    const int d = kPanelDepth;
    L.label(b, "Title", lang_text(t::UI_BREAK_ASK), {0.0f, 290.0f}, 30, d);
    Look k = weapon_look(L, b, "BU_Weapon", {0.0f, 150.0f}, false);
    s.SP_BU_Weapon = k.icon;
    // One frame is enough here, so the screen's link is a single sprite and not a list.
    s.Sprite_Frame_Break_Weapon = k.frames[0];
    s.Star_Grade_Break_Weapon = k.stars;
    s.Label_BU_Weapon_Plus = k.plus;
    s.Label_BU_Weapon_Name = &L.label(b, "Label_BU_Weapon_Name", "", {0.0f, 34.0f}, 28, d);
    L.caption(b, "Caption_Gets", false, t::UI_BREAK_GETS, {0.0f, -30.0f}, 22, d);
    // The first material stands at x -120 and the second at 120. Node names count from 1 while i
    // counts from 0, so i 0 fills the M1 links.
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -120.0f : 120.0f;
        b.sprite("Frame_M" + std::to_string(i + 1), "frame_item", {x, -110.0f}, {110.0f, 110.0f})
            .set_color(ui::Color::from_bytes(70, 64, 88))
            .set_depth(d);
        ui::Sprite& icon = b.sprite("SP_BU_WB_M" + std::to_string(i + 1), "m_25", {x, -110.0f}, {80.0f, 80.0f});
        icon.set_depth(d + 1);
        ui::Label& numb = L.label(b, "Label_BU_WB_M" + std::to_string(i + 1) + "_NUMB", "", {x, -190.0f}, 26, d);
        (i == 0 ? s.SP_BU_WB_M1 : s.SP_BU_WB_M2) = &icon;
        (i == 0 ? s.Label_BU_WB_M1_NUMB : s.Label_BU_WB_M2_NUMB) = &numb;
    }
    L.label(b, "Label_Or", "/", {0.0f, -110.0f}, 30, d).set_color(kCaption);
    // No link to this button is kept: the screen gets its message but cannot hide or recolour it
    // through a member.
    L.button(b, "BTN_BREAK_END", "tobreak_end_popup", {0.0f, -320.0f}, {260.0f, 80.0f}, lang_text(t::UI_BREAK), d,
             ui::Color::from_bytes(240, 120, 110));
}

// Builds the panel that rolls a new special option: the weapon, its present option and two
// buttons, one with a gem price and one free.
void build_option_panel(Layout& L, eng::Node* content) {
    GameScript_UI_Weapon& s = L.screen;
    ui::Builder b(L.w, content);
    const int d = kPanelDepth;
    L.label(b, "Title", info_text(ti::STAT_SPECIAL_OPTION), {0.0f, 290.0f}, 30, d);
    Look k = weapon_look(L, b, "SP_CHANGE_Weapon", {0.0f, 150.0f}, true);
    s.SP_SP_CHANGE_Weapon = k.icon;
    s.SP_SP_FLAME_CHANGE_Weapon = {k.frames[0], k.frames[1]};
    s.Star_Grade_ChangeSp_Weapon = k.stars;
    s.Label_SP_CHANGE_Weapon_Plus = k.plus;
    s.Label_SP_CHANGE_Weapon_Name = &L.label(b, "Label_SP_CHANGE_Weapon_Name", "", {0.0f, 34.0f}, 28, d);
    L.caption(b, "Caption_Now", false, t::UI_NOW_OPTION, {0.0f, -40.0f}, 22, d);
    ui::Label& now_sp = L.label(b, "Label_SP_CHANGE_Weapon_NOWSP", "", {0.0f, -84.0f}, 30, d);
    now_sp.set_color(kOption);
    s.Label_SP_CHANGE_Weapon_NOWSP = &now_sp;
    ui::Button& paid = L.button(b, "BTN_SP_CHANGE_END", "touchange_end", {0.0f, -300.0f}, {280.0f, 96.0f},
                                lang_text(t::UI_REROLL), d, kOption);
    // Raises the caption from the middle to y 18, so that the gem and the price fit below it at
    // -22 within the button's height of 96.
    if (eng::Node* l = paid.node().find_child("Label")) l->set_local_position({0.0f, 18.0f});
    ui::Builder pin = b.in(&paid.node());
    pin.sprite("Icon_Gem", "Icon_Gem", {-30.0f, -22.0f}, {30.0f, 30.0f}).set_depth(d + 1);
    // The price shown is the screen's own constant, so changing kRerollPrice changes this label
    // with it.
    L.label(pin, "Label_Price", std::to_string(GameScript_UI_Weapon::kRerollPrice), {14.0f, -22.0f}, 22, d + 1)
        .set_color(ui::Color::black());
    s.BTN_SP_CHANGE_END = &paid.node();
    // The free roll has the paid button's place and size but its own message. Both nodes are
    // linked so the screen can show the one that applies.
    s.BTN_SP_CHANGE_END_BUG =
        &L.button(b, "BTN_SP_CHANGE_END_BUG", "touchange_end_bug", {0.0f, -300.0f}, {280.0f, 96.0f},
                  lang_text(t::UI_REROLL) + " (" + lang_text(t::UI_FREE) + ")", d, ui::Color::from_bytes(120, 230, 120))
             .node();
}

// The touch effect and the upgrade result effects the screen plays, where
// the effects' lists hold nothing yet.
void fill_effects(eng::World& w, UIEF_W_Script& ef) {
    // Registers a template for a short glow with an optional line of text. The inner function runs
    // later, when an effect is spawned, so it keeps copies of the name, text, colour and life;
    // references to these parameters would be dangling by then. The world is handed to it anew.
    const auto flash = [&w](const std::string& name, const std::string& text, ui::Color c, float life) {
        w.register_template(name, [name, text, c, life](eng::World& world) -> eng::Node* {
            eng::Node* n = world.create(name);
            ui::Builder b(world, n);
            ui::Sprite& glow = b.sprite("Glow", "fx_glow", {}, {160.0f, 160.0f});
            glow.set_color(ui::Color{c.r, c.g, c.b, 0.5f}).set_depth(20);
            // An effect with no text stays a glow alone, as the touch and upgrade start effects
            // do.
            if (!text.empty()) {
                ui::Label& l = b.label("Label", text, {0.0f, 0.0f}, 30);
                // The font is chosen when the effect is spawned, whereas the text was looked up
                // when the template was registered.
                FontManager::apply_font(l, FontManager::language(world));
                l.set_color(c).set_depth(21);
            }
            n->add<Des_Second>(life);
            return n;
        });
    };
    flash("UIEF_Touch", "", ui::Color::from_bytes(255, 240, 160), 0.4f);
    flash("UIEF_Upgrade_Start", "", ui::Color::from_bytes(255, 255, 255), 0.3f);
    flash("UIEF_Upgrade_Fail", lang_text(t::UI_UPGRADE_FAILED), ui::Color::from_bytes(255, 90, 90), 1.0f);
    flash("UIEF_Upgrade_Plus1", lang_text(t::UI_UPGRADE_SUCCESS), ui::Color::from_bytes(120, 255, 120), 1.0f);
    flash("UIEF_Upgrade_Plus2", lang_text(t::UI_UPGRADE_GREAT), ui::Color::from_bytes(255, 215, 80), 1.2f);
    // Grows the list to two entries if it is shorter; longer lists and names already present are
    // kept.
    if (ef.UI_EFFECT.size() < 2) ef.UI_EFFECT.resize(2);
    for (std::string& e : ef.UI_EFFECT)
        if (e.empty()) e = "UIEF_Touch";
    // The loop below indexes this list directly, and the size is checked against kEfUpgradePlus2
    // alone. That constant therefore has to stay the largest of the four result indexes.
    if (ef.UI_EFFECT_OB.size() <= UIEF_W_Script::kEfUpgradePlus2)
        ef.UI_EFFECT_OB.resize(UIEF_W_Script::kEfUpgradePlus2 + 1);
    const std::pair<int, const char*> results[] = {{UIEF_W_Script::kEfUpgradeStart, "UIEF_Upgrade_Start"},
                                                   {UIEF_W_Script::kEfUpgradeFail, "UIEF_Upgrade_Fail"},
                                                   {UIEF_W_Script::kEfUpgradePlus1, "UIEF_Upgrade_Plus1"},
                                                   {UIEF_W_Script::kEfUpgradePlus2, "UIEF_Upgrade_Plus2"}};
    for (const auto& [i, name] : results) {
        std::string& e = ef.UI_EFFECT_OB[static_cast<std::size_t>(i)];
        // A name that is already set wins over the default, so effects configured elsewhere are
        // not replaced.
        if (e.empty()) e = name;
    }
}

// Returns the first behaviour of type T on a root with this name. A root that has the name but not
// the behaviour is passed over and the search goes on; null if none fits.
template <class T>
T* find_root_behaviour(eng::World& w, const std::string& name) {
    for (eng::Node* n : w.roots()) {
        if (n->name() == name)
            if (T* b = n->get<T>()) return b;
    }
    return nullptr;
}

// Looks at root nodes alone, not at their children, and returns the first match or null.
eng::Node* find_root(eng::World& w, const std::string& name) {
    for (eng::Node* n : w.roots())
        if (n->name() == name) return n;
    return nullptr;
}

}  // namespace

// Call this once the frame has its pages and the battlefield has built its allies: both are looked
// up a single time here, and whatever is created later is not linked.
void build_weapon_part(eng::World& world, GameScript_UI& ui) {
    eng::Node* host = world.create("GameScript_UI_Weapon", &ui.node());
    auto* screen = host->add<GameScript_UI_Weapon>();
    // The language is read once, so labels built here get the font of the language in use at this
    // moment.
    Layout L{world, *screen, host, FontManager::language(world)};

    // May be null; the pages are still built, and the effects step further down is left out.
    UIEF_W_Script* ef = lobby::interface_effects(ui);

    // The builders that need nothing but the layout and a page share one signature and can sit in
    // a table. The upgrade panel also takes the effects script, so it is called separately.
    const std::pair<const char*, void (*)(Layout&, eng::Node*)> pages[] = {
        {"UI_1_1_Body", &build_list}, {"UI_2_BREAK_1", &build_break_panel}, {"UI_2_BREAK_3", &build_option_panel}};
    for (const auto& [name, build] : pages) {
        UI_Page* page = ui.page(name);
        // A missing page is logged and passed over, so the other pages still work; the links its
        // builder would have filled stay unset.
        if (page == nullptr || page->content() == nullptr) {
            eng::log_error(std::string("weapon screen: no page ") + name);
            continue;
        }
        build(L, page->content());
        // Pages lists just the pages that were really built.
        screen->Pages.emplace_back(name);
    }
    if (UI_Page* page = ui.page("UI_2_BREAK_2"); page != nullptr && page->content() != nullptr) {
        build_upgrade_panel(L, page->content(), ef);
        screen->Pages.emplace_back("UI_2_BREAK_2");
    }
    // Has to follow the page builders: the icon link is set by build_list and is empty if the list
    // page was missing, in which case UI_MOVE_GUN is left as it was.
    if (ef != nullptr) {
        // The picked weapon's preview pulses on a pick and an equip.
        if (ui::Sprite* icon = screen->Sprite_Weapon_Icon[3].get(world)) ef->UI_MOVE_GUN = icon->node().parent();
        fill_effects(world, *ef);
    }

    // The lobby's allies, built hidden by the battlefield.
    for (int i = 0; i < 2; ++i)
        screen->Friend_Ob[static_cast<std::size_t>(i)] = find_root(world, "Friend_" + std::to_string(i));
    // Links Robot_0 to Robot_3, like Friend_0 and Friend_1 above. An ally that is not in the world
    // gives an empty link.
    for (int i = 0; i < 4; ++i)
        screen->Robot_Ob[static_cast<std::size_t>(i)] = find_root(world, "Robot_" + std::to_string(i));

    register_dev_popups(world);
    // The popups are registered in either case, but their names are entered only if the world has
    // an EffectManager root to take them.
    if (EffectManager* fx = find_root_behaviour<EffectManager>(world, "EffectManager")) fill_dev_popup_names(*fx);
}

}  // namespace progression
