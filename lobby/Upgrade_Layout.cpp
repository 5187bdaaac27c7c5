/*
 * Builds the shared pieces of the upgrade rows as nodes under the caller's builder. Each piece
 * sets its own draw depth, so backdrops at 2 lie under plates and buttons at 4, with captions and
 * icons at 5. Callers get back a node, label or builder to store or fill further.
 */
#include "lobby/Upgrade_Layout.hpp"

#include "data/FontManager.hpp"
#include "engine/world.hpp"
#include "lobby/UI_Message_Buttons.hpp"
#include "ui/label.hpp"
#include "ui/panel.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

namespace upgrade_layout {
namespace {
const ui::Color kRowBack = ui::Color::from_bytes(58, 52, 78);
constexpr int kListDepth = 31;  // over the menu's backdrop, as the other menus' lists
}  // namespace

ui::Label& label(ui::Builder& b, const std::string& name, const std::string& s, eng::Vec2 at, int size, int depth) {
    ui::Label& l = b.label(name, s, at, size);
    // The font follows the player's language as it is at this moment; the label isn't tied to
    // later changes here.
    FontManager::apply_font(l, FontManager::language(b.world()));
    l.set_depth(depth);
    return l;
}

ui::Builder row(ui::Builder& page, const std::string& name, eng::Vec2 at, float height) {
    ui::Builder r = page.group(name, at);
    r.sprite("Back", "bg_row", {}, {kWidth, height}).set_color(kRowBack).set_depth(2);
    return r;
}

eng::Node* int_button(ui::Builder& b, const std::string& name, const std::string& sprite, eng::Vec2 at, eng::Vec2 size,
                      eng::Node* root, const std::string& handler, const std::string& caption, NodeRef* sprite_out) {
    ui::Sprite& s = b.sprite(name, sprite, at, size);
    s.set_depth(4);
    auto* m = s.node().add<BTN_MSG_INT>();
    m->set_size(size);
    m->set_depth(4);
    m->set_target(root);
    // The handler is found by name on root, so this string must match the name registered there.
    m->functionName = handler;
    ui::Builder in = b.in(&s.node());
    // For a 62-high button the caption sits about 10.5 above centre, clear of the price line at
    // -16.
    label(in, "Label", caption, {0.0f, size.y * 0.17f}, 16, 5);
    if (sprite_out != nullptr) *sprite_out = &s.node();
    return &s.node();
}

NodeRef price(ui::Builder& button, const std::string& icon, NodeRef* icon_out) {
    ui::Sprite& i = button.sprite("Icon", icon, {-40.0f, -16.0f}, {22.0f, 22.0f});
    i.set_depth(5);
    if (icon_out != nullptr) *icon_out = &i.node();
    return &label(button, "Label_Price", "", {10.0f, -16.0f}, 16, 5).node();
}

eng::Node* marker(ui::Builder& b, const std::string& name, eng::Vec2 at, const std::string& caption, eng::Vec2 size) {
    ui::Builder m = b.group(name, at);
    ui::unavailable_plate(m, "Back", {}, size).set_depth(4);
    label(m, "Label", caption, {}, 18, 5).set_color(ui::kUnavailableCaption);
    return m.parent();
}

ui::Builder list(ui::Builder& page, const std::string& name, float top, float bottom, float pitch) {
    // Turns the two edges into a centre and a height: 268 and -540 give -136 and 808.
    ui::Builder l =
        page.scroll_list(name, {0.0f, (top + bottom) * 0.5f}, {kWidth, top - bottom}, ui::GridLayout{kWidth, pitch, 1});
    // The returned builder is for adding rows, so the panel is looked up by name under the page to
    // set its depth.
    if (eng::Node* n = page.parent()->find_child(name)) {
        if (auto* panel = n->get<ui::Panel>()) panel->set_depth(kListDepth);
    }
    return l;
}

}  // namespace upgrade_layout
