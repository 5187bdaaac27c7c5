/*
 * Builds the development result popups and fills them from messages. register_dev_popups gives the
 * world one builder function per template name; each makes a node with the shared dimmed frame,
 * adds the popup's behaviour and ties its widget references to the widgets just made.
 * fill_dev_popup_names hands the same names to the EffectManager. Once a popup exists, GetNum_ and
 * its companion messages replace the starting pictures and texts, and on closing the two weapon
 * popups send the lobby frame to another screen.
 */
#include "progression/Dev_Popups.hpp"

#include <string>

#include "combat/EffectManager.hpp"
#include "data/DataTableManager.hpp"
#include "data/FontManager.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/GameScript_UI.hpp"
#include "rules/DataBaseScript.hpp"
#include "rules/RuleSafe.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/panel.hpp"
#include "ui/sprite.hpp"

namespace {

// Depth set on a widget, keeping its own type for further calls.
template <class T>
T& at_depth(T& w, int d) {
    w.set_depth(d);
    return w;
}

// Star colour and name of a weapon; nullopt (logged) for one the table lacks.
struct Weapon_Look {
    ui::Color colour;
    std::string name;
    int star = 0;
};

// A missing table manager is treated as a missing row, so both end in the same logged nullopt.
// Callers must test the result before they use the colour or star.
std::optional<Weapon_Look> weapon_look(int w) {
    const DataBaseScript* book = DataBaseScript::instance;
    const DataTableManager* tables = DataTableManager::Instance;
    const RefWeapons* row = tables != nullptr ? tables->refWeapons.try_get(w) : nullptr;
    if (book == nullptr || row == nullptr) {
        eng::log_error("development popup: no weapon " + std::to_string(w));
        return std::nullopt;
    }
    return Weapon_Look{book->Get_Color_Star(row->W_STAR),
                       rule_safe::call([&] { return book->GetName_Weapons(w); }, std::string{}, "weapon name"),
                       row->W_STAR};
}

// Takes only red, green and blue from the colour and fixes the alpha at 0.25, whatever alpha the
// star colour has.
void glow(eng::World& w, const ui::WidgetRef<ui::Sprite>& ref, ui::Color c) {
    if (ui::Sprite* s = ref.get(w)) s->set_color(ui::Color{c.r, c.g, c.b, 0.25f});
}

}  // namespace

// ---------------------------------------------------------------- developed weapon

UI_WP_Develop::UI_WP_Develop() {
    on_message("GetNum_", &UI_WP_Develop::GetNum_);
    on_message("tonew", &UI_WP_Develop::tonew);
    on_message("tonumb", &UI_WP_Develop::tonumb);
}

void UI_WP_Develop::GetNum_(int w) {
    Numb = w;
    const std::optional<Weapon_Look> look = weapon_look(w);
    // For a weapon the table lacks, the popup stays as the template built it, with picture "g1"
    // and a blank name.
    if (!look) return;
    eng::World& world_ = world();
    glow(world_, Sprite_Glow, look->colour);
    if (ui::Sprite* s = Sprite_Zombie.get(world_)) s->set_sprite_name("g" + std::to_string(w));
    if (ui::Label* l = Label_Name.get(world_)) {
        l->set_color(look->colour);
        l->set_text(look->name);
    }
}

// Only stored here; close_work reads it, so it must arrive before the popup closes. Without the
// message it stays false, the value for a weapon already in the book.
void UI_WP_Develop::tonew(bool new_) { bool_new = new_; }

void UI_WP_Develop::tonumb(int n) {
    if (ui::Label* l = Label_Get_Numb.get(world())) l->set_text("x" + std::to_string(n));
}

void UI_WP_Develop::close_work() {
    if (GameScript_UI* frame = GameScript_UI::instance) frame->toopen_inven_craft(bool_new);
}

// ---------------------------------------------------------------- highest level

UI_WP_Upgrade::UI_WP_Upgrade() { on_message("GetNum_", &UI_WP_Upgrade::GetNum_); }

void UI_WP_Upgrade::GetNum_(const std::vector<int>& data) {
    // The size is tested before the three reads below. As an example, {12, 30, 40} shows picture
    // "g12" with "+30" and "+40".
    if (data.size() != 3) {
        eng::log_error("level-cap popup: needs {weapon, before, after}, got " + std::to_string(data.size()) +
                       " numbers");
        return;
    }
    Index_ = data[0];
    Numb_now = data[1];
    Numb_next = data[2];
    eng::World& w = world();
    if (ui::Sprite* s = Sprite_Wp.get(w)) s->set_sprite_name("g" + std::to_string(Index_));
    const DataBaseScript* book = DataBaseScript::instance;
    // The look is needed only for its star, which picks the stone's material number. If the lookup
    // fails the stone keeps the template's "m_25", while the weapon picture and both levels are
    // still filled.
    if (const std::optional<Weapon_Look> look = weapon_look(Index_); look && book != nullptr) {
        if (ui::Sprite* s = Sprite_Stone.get(w))
            s->set_sprite_name("m_" + std::to_string(book->GetMat_Break_Weapon_Index(look->star)));
    }
    if (ui::Label* l = Label_Numb_now.get(w)) l->set_text("+" + std::to_string(Numb_now));
    if (ui::Label* l = Label_Numb_next.get(w)) l->set_text("+" + std::to_string(Numb_next));
}

void UI_WP_Upgrade::close_work() {
    if (GameScript_UI* frame = GameScript_UI::instance) frame->selectbot(1);
}

// ---------------------------------------------------------------- developed lure

UI_ZB_Develop::UI_ZB_Develop() { on_message("GetNum_", &UI_ZB_Develop::GetNum_); }

void UI_ZB_Develop::GetNum_(int z) {
    Numb = z;
    eng::World& w = world();
    // Only the alpha changes here; the green tint comes from the template, since a lure has no
    // star colour to look up.
    if (ui::Sprite* s = Sprite_Glow.get(w)) s->set_alpha(0.25f);
    if (ui::Sprite* s = Sprite_Zombie.get(w)) s->set_sprite_name("z" + std::to_string(z));
    const DataBaseScript* book = DataBaseScript::instance;
    if (ui::Label* l = Label_Name.get(w)) {
        l->set_text(book != nullptr
                        ? rule_safe::call([&] { return book->GetName_Zombie(z); }, std::string{}, "zombie name")
                        : std::string{});
    }
}

// ---------------------------------------------------------------- templates

namespace progression {
namespace {

// Base of the layers inside a popup: dimmed button +0, box +1, its edge +2, glow or banner +3,
// pictures and the banner's text +4, other labels +5. A new widget needs a depth that fits this
// order.
constexpr int kDepth = 0;

// Above the lobby's menus and effects, on a dimmed full-screen close button.
ui::Builder popup_frame(eng::World& w, eng::Node* root, eng::Vec2 box) {
    root->add<ui::Panel>()->set_depth(500);
    ui::Builder b(w, root);
    b.button("Btn_Close", "bg_dim", {}, {720.0f, 1280.0f}, root, "DesThis").set_depth(kDepth);
    // last() must still mean the close button, so this has to come before the next widget is
    // built.
    if (auto* dim = b.last()->get<ui::Sprite>()) {
        dim->set_color(ui::Color::black());
        dim->set_alpha(0.6f);
    }
    b.sprite("Box", "bg_popup", {0.0f, 60.0f}, box)
        .set_color(ui::Color::from_bytes(150, 160, 200))
        .set_depth(kDepth + 1);
    // Puts the 12-high strip just inside the box's edge. For a box 400 high the edge lies at 60 +
    // 200 = 260, and the strip is centred 6 lower, at 254.
    b.sprite("Box_Edge", "bar_popup_edge", {0.0f, 60.0f + box.y * 0.5f - 6.0f}, {box.x, 12.0f})
        .set_color(ui::Color::from_bytes(255, 200, 60))
        .set_depth(kDepth + 2);
    return b;
}

// The label starts empty and is filled later by a message or the caller. Its font is chosen for
// the language in use when the popup is built, and the 480 width limit keeps text within the 520
// and 540 wide boxes.
ui::Label& text(eng::World& w, ui::Builder& b, const std::string& name, eng::Vec2 at, int size) {
    ui::Label& l = b.label(name, "", at, size);
    FontManager::apply_font(l, FontManager::language(w));
    l.set_max_width(480.0f);
    l.set_depth(kDepth + 5);
    return l;
}

}  // namespace

void register_dev_popups(eng::World& world) {
    world.register_template(kPopupDevelop, [](eng::World& w) -> eng::Node* {
        eng::Node* n = w.create(kPopupDevelop);
        ui::Builder b = popup_frame(w, n, {520.0f, 400.0f});
        auto* p = n->add<UI_WP_Develop>();
        // The picture names given here are only starting values. at_depth returns the sprite with
        // its own type, so its address can go straight into the typed reference.
        p->Sprite_Glow = &at_depth(b.sprite("Sprite_Glow", "fx_glow", {0.0f, 110.0f}, {320.0f, 220.0f}), kDepth + 3);
        p->Sprite_Zombie = &at_depth(b.sprite("Sprite_Zombie", "g1", {0.0f, 110.0f}, {240.0f, 140.0f}), kDepth + 4);
        p->Label_Name = &text(w, b, "Label_Name", {0.0f, -20.0f}, 34);
        p->Label_Get_Numb = &text(w, b, "Label_Get_Numb", {0.0f, -80.0f}, 30);
        return n;
    });
    // The position in kPopupUpgrade is the upgrade result, so the order of the names decides the
    // banner: 0 grey, 1 green, 2 gold.
    for (std::size_t r = 0; r < kPopupUpgrade.size(); ++r) {
        const std::string name = kPopupUpgrade[r];
        // The three differ by their banner: how the last attempt went.
        const ui::Color banner =
            r == 2 ? ui::Color::from_bytes(255, 215, 80)
                   : (r == 1 ? ui::Color::from_bytes(120, 255, 120) : ui::Color::from_bytes(200, 200, 200));
        // Name and banner are captured by value because the function is kept by the world and runs
        // after this loop turn has ended; references would dangle.
        world.register_template(name, [name, banner](eng::World& w) -> eng::Node* {
            eng::Node* n = w.create(name);
            ui::Builder b = popup_frame(w, n, {540.0f, 380.0f});
            b.sprite("Banner", "bar_banner", {0.0f, 210.0f}, {420.0f, 44.0f}).set_color(banner).set_depth(kDepth + 3);
            b.label("Label_Max", "MAX", {0.0f, 210.0f}, 30).set_color(ui::Color::black()).set_depth(kDepth + 4);
            auto* p = n->add<UI_WP_Upgrade>();
            p->Sprite_Wp = &at_depth(b.sprite("Sprite_Wp", "g1", {0.0f, 110.0f}, {240.0f, 140.0f}), kDepth + 4);
            p->Sprite_Stone =
                &at_depth(b.sprite("Sprite_Stone", "m_25", {-200.0f, 110.0f}, {70.0f, 70.0f}), kDepth + 4);
            p->Label_Numb_now = &text(w, b, "Label_Numb_now", {-90.0f, -20.0f}, 36);
            // The arrow never changes, so no reference to it is kept.
            text(w, b, "Arrow", {0.0f, -20.0f}, 36).set_text("->");
            p->Label_Numb_next = &text(w, b, "Label_Numb_next", {90.0f, -20.0f}, 36);
            return n;
        });
    }
    world.register_template(kPopupDevZombie, [](eng::World& w) -> eng::Node* {
        eng::Node* n = w.create(kPopupDevZombie);
        ui::Builder b = popup_frame(w, n, {520.0f, 400.0f});
        auto* p = n->add<UI_ZB_Develop>();
        ui::Sprite& glow = at_depth(b.sprite("Sprite_Glow", "fx_glow", {0.0f, 110.0f}, {320.0f, 220.0f}), kDepth + 3);
        glow.set_color(ui::Color::from_bytes(160, 255, 120));
        p->Sprite_Glow = &glow;
        p->Sprite_Zombie = &at_depth(b.sprite("Sprite_Zombie", "z1", {0.0f, 110.0f}, {180.0f, 180.0f}), kDepth + 4);
        p->Label_Name = &text(w, b, "Label_Name", {0.0f, -40.0f}, 34);
        return n;
    });
}

// These must be the same constants that register_dev_popups uses, or the hub would ask for
// templates that are not registered.
void fill_dev_popup_names(EffectManager& fx) {
    fx.SYSMSG_GET_WP_CRAFT = kPopupDevelop;
    fx.SystemMessageOb_Weapon_Upgrade = kPopupUpgrade;
    fx.SystemMessageOb_Dev_Zombie = kPopupDevZombie;
}

}  // namespace progression
