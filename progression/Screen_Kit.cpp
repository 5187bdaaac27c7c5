/*
 * Builds the widget groups that several screens share and fills them in afterwards. The building
 * functions lay parts out under a ui::Builder and hand back references or nodes; the set_ and
 * show_ functions look those references up in the world on each call and skip a widget that is no
 * longer there. A `depth` argument is the lowest layer of a group, and its parts stack upwards
 * from it. The sound helpers at the end are silent without an EffectManager.
 */
#include "progression/Screen_Kit.hpp"

#include "combat/EffectManager.hpp"
#include "data/FontManager.hpp"
#include "data/text_ids.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "lobby/UI_Page.hpp"
#include "rules/NumberFormat.hpp"
#include "rules/Set_Star_Grade.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"
#include "ui/unavailable.hpp"

namespace screen_kit {

std::string format_figure(float seconds) { return rules::format_shortest(seconds); }

// Fills the references that `card` points to, so frame, picture, stars, number and name must all
// be set by the caller. The layers run from `depth` for the frame to depth + 3 for stars and
// texts; whatever should lie over the card needs depth + 4 or more. Picture, number and name start
// empty.
void weapon_card(ui::Builder b, const Weapon_Card& card, const std::string& number_name, int depth) {
    ui::Sprite& f0 = b.sprite("Sprite_Weapon_Flame_0", "frame_item", {0.0f, -90.0f}, {170.0f, 170.0f});
    f0.set_depth(depth);
    ui::Sprite& f1 = b.sprite("Sprite_Weapon_Flame_1", "frame_item_edge", {0.0f, -90.0f}, {154.0f, 154.0f});
    f1.set_depth(depth + 1);
    *card.frame = {&f0, &f1};
    ui::Sprite& icon = b.sprite("Sprite_Weapon", "", {0.0f, -80.0f}, {124.0f, 124.0f});
    icon.set_depth(depth + 2);
    *card.picture = &icon;
    *card.stars = star_row(b, "Star_Ob", {0.0f, -150.0f}, 20.0f, depth + 3);
    ui::Label& no = ui::edged_tag(b.label(number_name, "", {-60.0f, -16.0f}, 18));
    no.set_depth(depth + 3);
    *card.number = &no;
    ui::Label& name = b.label("Label_Name", "", {0.0f, -200.0f}, 26);
    name.set_max_width(640.0f).set_depth(depth + 3);
    *card.name = &name;
}

// Weapon 12 gets the sprite "g12" and the text "no.12". The star colour tints both frame sprites
// and the name. The name's text is not written here, so the caller has to set it.
void show_weapon_card(eng::World& world, const Weapon_Card& card, int weapon, int star, ui::Color star_colour) {
    const std::string no = std::to_string(weapon);
    set_sprite(world, *card.picture, "g" + no);
    if (eng::Node* s = card.stars->get(world)) {
        if (auto* g = s->get<Set_Star_Grade>()) g->SetStar(star);
    }
    for (const auto& f : *card.frame) set_colour(world, f, star_colour);
    set_text(world, *card.number, "no." + no);
    set_colour(world, *card.name, star_colour);
}

// Entry i of kRows, of `values` and of the texts given to show_weapon_stats belong to the same
// stat. Reordering the table alone would put figures under the wrong captions.
void weapon_stat_rows(ui::Builder b, const Stat_Labels& values, float top, float pitch, int depth) {
    namespace info = text_ids::info;
    struct Row {
        const char* name;
        int caption;
    };
    static constexpr Row kRows[8] = {
        {"Damage", info::STAT_DAMAGE},
        {"Bullet", info::STAT_BULLETS},
        {"ReloadTime", info::STAT_RELOAD_SPEED},
        {"AT_Speed", info::STAT_ATTACK_SPEED},
        {"Pass", info::STAT_PIERCE},
        {"Headshot_Per", info::STAT_CRIT_CHANCE},
        {"Headshot_Dam", info::STAT_CRIT_DAMAGE},
        {"Doubleshot_Per", info::STAT_DOUBLE_SHOT},
    };
    // Two columns, filled left to right and then down. For i = 5 (Headshot_Per) x is 90 and i / 2
    // is 2, so the row lies two pitches below `top`.
    for (std::size_t i = 0; i < 8; ++i) {
        const float x = i % 2 == 0 ? -250.0f : 90.0f;
        const float y = top - pitch * static_cast<float>(i / 2);
        ui::Builder row = b.group(std::string("Stat_") + kRows[i].name, {x, y});
        ui::Label& cap = row.label("Caption", info_text(kRows[i].caption), {-70.0f, 0.0f}, 18);
        cap.set_alignment(ui::Align::Left).set_pivot({0.0f, 0.5f});
        cap.set_depth(depth).set_color(ui::Color::from_bytes(200, 200, 210));
        // The caption starts at -70 and may be 190 wide, so it ends by 120, short of the value's
        // position at 150.
        cap.set_max_width(190.0f);
        ui::Label& v = row.label("Value", "", {150.0f, 0.0f}, 20);
        v.set_depth(depth);
        *values[i] = &v;
    }
}

void show_weapon_stats(eng::World& world, const Stat_Labels& values, const std::array<std::string, 8>& texts) {
    for (std::size_t i = 0; i < 8; ++i) set_text(world, *values[i], texts[i]);
}

// Text id 0 gives an empty label for the caller to fill later. It still gets the current
// language's font, so text set afterwards is drawn with it.
ui::Label& lang_label(ui::Builder b, const std::string& name, int text_id, eng::Vec2 at, int size, int depth) {
    ui::Label& l = b.label(name, text_id != 0 ? lang_text(text_id) : std::string(), at, size);
    FontManager::apply_font(l, FontManager::language(b.world()));
    l.set_depth(depth);
    return l;
}

// A null `target` gives a button that sends no message and can't be pressed, leaving the caller to
// wire it. Caption 0 leaves the label out. The returned node is the button's own.
eng::Node* caption_button(ui::Builder b, const std::string& name, eng::Vec2 at, eng::Vec2 size, eng::Node* target,
                          const char* message, int caption, ui::Color colour, int depth, int text_size) {
    ui::Button& btn =
        target != nullptr ? b.button(name, "btn_ok", at, size, target, message) : b.button(name, "btn_ok", at, size);
    btn.set_depth(depth);
    if (target == nullptr) btn.set_interactable(false);
    // last() has to be read before anything else is built through `b`, since the colour and the
    // caption below go onto this node.
    eng::Node* n = b.last();
    if (auto* s = n->get<ui::Sprite>()) {
        s->set_color(colour);
        s->set_depth(depth);
    }
    if (caption != 0) lang_label(b.in(n), "Label", caption, {}, text_size, depth + 1);
    return n;
}

// Builds the recipe without figures: icons, needs and price stay empty until the caller fills
// them. The materials stand at x = -200, 0 and 200 and are named Material_1 to Material_3, while
// the arrays in the result count from 0.
Recipe_Block recipe_block(ui::Builder b, float title_y, float materials_y, float price_y, int depth,
                          const std::string& no_need_name) {
    Recipe_Block r;
    lang_label(b, "Recipe_Title", text_ids::lang::UI_RECIPE, {0.0f, title_y}, 22, depth + 3);
    for (int k = 0; k < 3; ++k) {
        const auto i = static_cast<std::size_t>(k);
        ui::Builder m =
            b.group("Material_" + std::to_string(k + 1), {-200.0f + 200.0f * static_cast<float>(k), materials_y});
        r.frame_bg[i] = &m.sprite("Sprite_M_Flame_bg", "frame_item_bg", {}, {96.0f, 96.0f});
        r.frame_bg[i]->set_depth(depth);
        r.frame[i] = &m.sprite("Sprite_M_Flame", "frame_item_edge", {}, {88.0f, 88.0f});
        r.frame[i]->set_depth(depth + 1);
        r.icon[i] = &m.sprite("Sprite_M", "", {}, {64.0f, 64.0f});
        r.icon[i]->set_depth(depth + 2);
        // The caller picks this label's name, so one block can be built under different naming.
        r.no_need[i] = &ui::edged_tag(m.label(no_need_name, "", {-26.0f, 40.0f}, 14));
        r.no_need[i]->set_depth(depth + 3);
        r.need[i] = &m.label("Label_Need_M", "", {0.0f, -62.0f}, 20);
        r.need[i]->set_depth(depth + 3);
    }
    ui::Builder price = b.group("Price", {0.0f, price_y});
    price.sprite("Icon_Gold", "Icon_Gold", {-80.0f, 0.0f}, {32.0f, 32.0f}).set_depth(depth + 2);
    r.price = &price.label("Label_Price_Craft", "", {20.0f, 0.0f}, 24);
    r.price->set_depth(depth + 3);
    return r;
}

float page_top(UI_Page* page, float fallback) { return page != nullptr ? page->content_top(fallback) : fallback; }

void set_shown(eng::World& world, const NodeRef& ref, bool on) {
    if (eng::Node* n = ref.get(world)) n->set_active(on);
}

void set_text(eng::World& world, const ui::WidgetRef<ui::Label>& ref, const std::string& text) {
    if (ui::Label* l = ref.get(world)) l->set_text(text);
}

void set_colour(eng::World& world, const ui::WidgetRef<ui::Label>& ref, ui::Color c) {
    if (ui::Label* l = ref.get(world)) l->set_color(c);
}

// Keeps the sprite's present alpha and ignores the one in `c`, so tinting doesn't undo an earlier
// set_alpha. The label version above takes the colour whole, alpha included.
void set_colour(eng::World& world, const ui::WidgetRef<ui::Sprite>& ref, ui::Color c) {
    if (ui::Sprite* s = ref.get(world)) s->set_color(ui::Color{c.r, c.g, c.b, s->alpha()});
}

void set_alpha(eng::World& world, const ui::WidgetRef<ui::Sprite>& ref, float a) {
    if (ui::Sprite* s = ref.get(world)) s->set_alpha(a);
}

// Dimming goes through set_pressable, so it affects whether the node can be pressed as well as its
// look.
void set_dimmed(eng::World& world, const ui::WidgetRef<ui::Sprite>& ref, bool dimmed, float dim_alpha) {
    if (ui::Sprite* s = ref.get(world)) ui::set_pressable(s->node(), !dimmed, dim_alpha, s);
}

void set_sprite(eng::World& world, const ui::WidgetRef<ui::Sprite>& ref, const std::string& name) {
    if (ui::Sprite* s = ref.get(world)) s->set_sprite_name(name);
}

// Places five stars centred on `at`. A `step` of zero or less means 1.1 times the size: size 20
// gives a gap of 22 and stars at -44, -22, 0, 22 and 44. The child names Star_0 to Star_4 matter,
// because the callback below finds the stars by them.
NodeRef star_row(ui::Builder b, const std::string& name, eng::Vec2 at, float size, int depth, float step) {
    eng::World& w = b.world();
    eng::Node* stars = b.group(name, at).parent();
    ui::Builder sb(w, stars);
    const float gap = step > 0.0f ? step : size * 1.1f;
    for (int i = 0; i < 5; ++i) {
        sb.sprite("Star_" + std::to_string(i), "star_empty", {(static_cast<float>(i) - 2.0f) * gap, 0.0f}, {size, size})
            .set_depth(depth);
    }
    auto* grade = stars->add<Set_Star_Grade>();
    const NodeRef ref = stars;
    // Holds a reference to the row instead of its node pointer and looks it up on each call, so a
    // vanished row is noticed. The world is captured by reference and has to outlive the callback.
    grade->on_star = [&w, ref](int slot, const std::string& sprite) {
        eng::Node* s = ref.get(w);
        if (s == nullptr || slot < 0 || slot > 4) return;
        if (eng::Node* one = s->find_child("Star_" + std::to_string(slot))) {
            if (auto* sp = one->get<ui::Sprite>()) sp->set_sprite_name(sprite);
        }
    };
    return stars;
}

// For rows made by star_row; a node without a Set_Star_Grade is left as it is.
void set_stars(eng::World& world, const NodeRef& stars, int n) {
    if (eng::Node* s = stars.get(world)) {
        if (auto* g = s->get<Set_Star_Grade>()) g->SetStar(n);
    }
}

void click_sound() {
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Click(0);
}

void equip_sound() {
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Equip(0);
}

void upgrade_sound() {
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Upgrade(0);
}

// Unlike the helpers above, which play clip 0, this one lets the caller choose the clip.
void sell_sound(int clip) {
    if (EffectManager* fx = EffectManager::instance) fx->AudioPlay_Sell(clip);
}

}  // namespace screen_kit
