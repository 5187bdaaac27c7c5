#pragma once
// Small helpers the progression screens share: texts of the language tables,
// showing and hiding linked objects, the interface sounds, and widget
// lookups that read as "not there" when a link is empty.

#include <array>
#include <string>

#include "combat/NodeRef.hpp"
#include "data/TableRecords.hpp"
#include "data/Table_Text.hpp"
#include "engine/vec2.hpp"
#include "ui/builder.hpp"
#include "ui/color.hpp"
#include "ui/widget_ref.hpp"

class UI_Page;

namespace ui {
class Label;
class Sprite;
}  // namespace ui

namespace screen_kit {

// A seconds figure as the panels write it (the shortest form).
std::string format_figure(float seconds);

// A weapon's or robot's combat figures, from its table row into the panel
// fields of the same names that the book, the craft panel and the robot
// panel each keep.
template <class Panel>
void take_weapon_figures(Panel& p, const RefWeaponCommon& row) {
    p.damage = row.W_DAMAGE;
    p.bullet = row.W_BULLET;
    p.reload_time = row.W_RELOADTIME;
    p.attack_speed = row.W_AT_SPEED;
    p.pass = row.W_PASS_PERSENT;
    p.headshot_persent = row.W_HEAD_PERSENT;
    p.headshot_damage = row.W_HEAD_DAMAGE;
    p.doubleshot_persent = row.W_DOUBLE_PERSENT;
}

// The top of a weapon panel (the book's weapon information, the weapon
// craft panel): the frame in the star's colour, the weapon's picture, its
// star row, its "no." label and its name, each linked into the panel's field.
struct Weapon_Card {
    std::array<ui::WidgetRef<ui::Sprite>, 2>* frame;
    ui::WidgetRef<ui::Sprite>* picture;
    NodeRef* stars;
    ui::WidgetRef<ui::Label>* number;
    ui::WidgetRef<ui::Label>* name;
};
// Builds it from `depth` (the frame) up; the "no." label is named `number_name`.
void weapon_card(ui::Builder b, const Weapon_Card& card, const std::string& number_name, int depth);
// Shows weapon `weapon` of star `star` in it; the name's text is the panel's own.
void show_weapon_card(eng::World& world, const Weapon_Card& card, int weapon, int star, ui::Color star_colour);

// The weapon-stat rows of the same panels: eight caption-and-value rows in
// the order of the figures.
using Stat_Labels = std::array<ui::WidgetRef<ui::Label>*, 8>;

template <class Panel>
Stat_Labels weapon_stat_labels(Panel& p) {
    return {&p.Label_Damage, &p.Label_Bullet,       &p.Label_ReloadTime,   &p.Label_AT_Speed,
            &p.Label_Pass,   &p.Label_Headshot_Per, &p.Label_Headshot_Dam, &p.Label_Doubleshot_Per};
}

// Builds the rows in two columns, the first at `top`, `pitch` apart, and links their values.
void weapon_stat_rows(ui::Builder b, const Stat_Labels& values, float top, float pitch, int depth);

// Shows the figures a panel took (take_weapon_figures) in its rows.
void show_weapon_stats(eng::World& world, const Stat_Labels& values, const std::array<std::string, 8>& texts);
template <class Panel>
void show_weapon_figures(eng::World& world, Panel& p) {
    show_weapon_stats(
        world, weapon_stat_labels(p),
        {std::to_string(p.damage), std::to_string(p.bullet), format_figure(p.reload_time),
         format_figure(p.attack_speed), std::to_string(p.pass) + "%", std::to_string(p.headshot_persent) + "%",
         std::to_string(p.headshot_damage) + "%", std::to_string(p.doubleshot_persent) + "%"});
}

// The tables' one text lookup (data/Table_Text.hpp), by the names the screens use.
using ::info_text;
using ::lang_text;
// A label in the player's language font, showing language text `text_id`
// (0: empty), at that depth.
ui::Label& lang_label(ui::Builder b, const std::string& name, int text_id, eng::Vec2 at, int size, int depth);
// A "btn_ok" button tinted `colour`, it and its sprite at `depth`, sending
// `message` to `target` (without a target it cannot be pressed), with
// language text `caption` (0: none) on it in a label "Label" of `text_size`.
eng::Node* caption_button(ui::Builder b, const std::string& name, eng::Vec2 at, eng::Vec2 size, eng::Node* target,
                          const char* message, int caption, ui::Color colour, int depth, int text_size);

// Where a page's content starts (UI_Page::content_top); `fallback` without a page.
float page_top(UI_Page* page, float fallback = 300.0f);

void set_shown(eng::World& world, const NodeRef& ref, bool on);
void set_text(eng::World& world, const ui::WidgetRef<ui::Label>& ref, const std::string& text);
void set_colour(eng::World& world, const ui::WidgetRef<ui::Label>& ref, ui::Color c);
void set_colour(eng::World& world, const ui::WidgetRef<ui::Sprite>& ref, ui::Color c);
void set_alpha(eng::World& world, const ui::WidgetRef<ui::Sprite>& ref, float a);
// A plate that cannot be pressed now: its alpha, the unavailable look, and no taps for the
// button on its node (ui::set_pressable).
void set_dimmed(eng::World& world, const ui::WidgetRef<ui::Sprite>& ref, bool dimmed, float dim_alpha);
void set_sprite(eng::World& world, const ui::WidgetRef<ui::Sprite>& ref, const std::string& name);

// Five star sprites of `size` under a node of that name, `step` apart
// (0: 1.1 x size), with the Set_Star_Grade ("SetStar") that draws them;
// the node is returned.
NodeRef star_row(ui::Builder b, const std::string& name, eng::Vec2 at, float size, int depth, float step = 0.0f);
// Shows n stars on a star row, directly (also on a row not shown yet).
void set_stars(eng::World& world, const NodeRef& stars, int n);

// A development recipe: its title, three material cells (frame background,
// frame, icon, the "not needed" mark named `no_need_name`, the held-against-
// needed count) and the gold price, at the three heights given.
struct Recipe_Block {
    std::array<ui::Sprite*, 3> frame_bg{}, frame{}, icon{};
    std::array<ui::Label*, 3> no_need{}, need{};
    ui::Label* price = nullptr;
};
Recipe_Block recipe_block(ui::Builder b, float title_y, float materials_y, float price_y, int depth,
                          const std::string& no_need_name);

// The feedback hub's sounds (nothing while there is no hub).
void click_sound();
void equip_sound();
void upgrade_sound();
void sell_sound(int clip);

// The grey of locked and empty cells.
inline constexpr ui::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

}  // namespace screen_kit
