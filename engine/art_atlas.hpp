#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render_image.hpp"

namespace eng {

// Every sprite name draws something: the art is generated from the name.
// Families are told apart by their prefix and each has its own silhouette;
// the colour comes from a hash of the whole name, and numbered names also
// carry their number as a row of pips, so two items never look alike.
enum class ArtFamily {
    Weapon,      // "g" + number
    Material,    // "m_" + number
    Zombie,      // "z" + number
    Skin,        // "c_" + number
    BodyPart,    // "hr_head_", "hr_body_", "hr_arm_", "hr_foot_" + skin number
    Shield,      // "eq_18_" ...: the kind-18 relics (shields, amulets, idols, chalices)
    Helmet,      // "eq_17_" ...
    Armour,      // "eq_19_" ...: the kind-19 adventurer ranks (medals)
    Accessory,   // "acc_" ...
    Gold,        // "Icon_Gold"
    Gem,         // "Icon_Gem"
    SkinBox,     // "Icon_Skinbox": hero tickets, drawn as "icon_skin_ticket"
    RedDot,      // "Icon_RedDot": the notification dot
    Digit,       // "0".."999", "num_" + digits: filled digits with a dark outline
    Word,        // "txt_" + a word ("txt_miss"): the word in outlined capitals
    Effect,      // "fx_" ...: sparks, bursts, flashes, status marks (engine/art_fx.hpp)
    Drone,       // "dr_" + number, "drone_body_" + level, the lobby drones' parts "drone_supply",
                 // "drone_gem", "drone_rotor", "drone_box_close", "drone_box_open"
    Robot,       // "rb_" + number
    Base,        // "base_" + number
    Chest,       // "chest_" + kind
    Blueprint,   // "blueprint_" + stars
    Bullet,      // "bullet_" + look, "bullet_sp_" + status, "casing_" + look, "bomb_" ...
    Mark,        // widget marks: "icon_lock", "icon_check", "icon_check_mark", "icon_pointer",
                 // "Icon_Ticket", "icon_ticket_<mode>", "icon_stat_point", "weapon_box", the
                 // switches "Btn_On" / "Btn_Off", the menu emblems "btn_menu_<n>" and
                 // "btn_ability", the skills "skill_<n>_on" / "_off", the unlock flash
                 // "ef_unlock_<frame>", the hero ticket "icon_skin_ticket", the battle's
                 // "icon_fence" and "icon_wave_boss", the lobby's buffs "Icon_Buff_<kind>",
                 // the stage maps "MAP_<n>", the caption back "msg_back", "icon_hp",
                 // "icon_arrow_up", "icon_video", the unknown looks "z_question",
                 // "c_question", "m_question", the result's new-best "mark_new"
    Egg,         // "egg_" + item + "_" + crack (0 whole, 1 cracked, 2 breaking): the event's eggs
    Orb,         // "orb_" + item + "_" + crack: the event's orbs
    Comic,       // "comic_" + page + "_" + panel: the story comic's panels
    Title,       // "logo_..." the title wordmark, "bg_promotion" the title card (engine/art_scenes.hpp)
    Poster,      // "promo_image", "promo_" + row, "notice_image", "notice_" + id: the fetched pictures
    Tutorial,    // "tutorial_" + page: the first-run tutorial's pictures
    Fence,       // "bg_fence", "bg_fence_" + damage stage 0..3: the battle's wall (engine/art_field.hpp)
    Obstacle,    // "bg_sandbag", "bg_barrel", "bg_wreck", "bg_barricade": the field's obstacles
    Button,      // names starting "btn" or "button"
    Frame,       // names holding "frame"
    Bar,         // names holding "bar" or "gauge"; one ending "_bg" is an empty dark track
    Star,        // names holding "star"
    Background,  // names starting "bg" or "background"
    Generic,     // anything else
};

ArtFamily art_family(std::string_view name);
std::string_view art_family_name(ArtFamily family);

// The item number a name carries (its last run of digits), if any.
std::optional<std::uint32_t> art_number(std::string_view name);

// 64-bit FNV-1a of the name: the seed of its colours and patterns.
std::uint64_t art_hash(std::string_view name);

// The picture for a sprite name; never empty. A name ending in "~pressed"
// is the picture of the rest of the name pushed in (lower and darker), the
// look of a held button.
Image generate_art(std::string_view name);

// The plate a widget that cannot be pressed now is drawn with (ui::Sprite's
// unavailable look).
inline constexpr const char* kUnavailableArt = "btn_unavailable";

// The pressed look of a sprite name.
std::string art_pressed(std::string_view name);

}  // namespace eng
