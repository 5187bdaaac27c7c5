/*
 * Builds the hero's battle HUD under a given parent and hands the hero references to the widgets
 * it will update. Control runs the other way through input: the touch field turns presses into
 * attack calls, and the skill buttons send their index to the hero's node. The hero must exist
 * before the HUD is built, since the builder writes straight into its fields. Texts start empty
 * and the reload bar hidden, as only the layout is settled here.
 */
#include "combat/Hero_HUD.hpp"

#include <string>

#include "combat/Player_Hero_Lobby.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "ui/builder.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/panel.hpp"
#include "ui/progress_bar.hpp"
#include "ui/sprite.hpp"

void Hero_Touch_Field::on_press(bool down) {
    // A press or release can arrive after the hero has been replaced. Comparing the pointer with
    // the current instance avoids calling through a stale one.
    if (hero_ == nullptr || Player_Hero_Lobby::instance != hero_) return;
    if (down) {
        hero_->toclick_attack();
        hero_->toclick_attack_on();
    } else {
        hero_->toclick_attack_off();
    }
}

eng::Node* build_hero_hud(eng::World& world, eng::Node* parent, Player_Hero_Lobby& hero,
                          const Hero_HUD_Layout& layout) {
    ui::Builder root(world, parent);
    ui::Builder hud = root.panel("Hero_HUD", layout.depth);
    eng::Node* hud_node = root.last();
    eng::Node* hero_node = &hero.node();

    // The field lies under everything else of the HUD.
    hud.group("Touch_Field", layout.field_centre);
    // With a field depth given, the touch field gets a panel of its own, so it can be ordered
    // apart from the rest of the HUD.
    if (layout.field_depth) hud.last()->add<ui::Panel>()->set_depth(*layout.field_depth);
    Hero_Touch_Field* touch = hud.last()->add<Hero_Touch_Field>(&hero);
    touch->set_size(layout.field_size);
    touch->set_depth(0);

    for (int i = 0; i < Player_Hero_Lobby::kSkills; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::string id = std::to_string(i + 1);
        const eng::Vec2 at = layout.skills_origin + eng::Vec2{layout.skill_step * static_cast<float>(i), 0.0f};
        ui::Builder slot = hud.group("Skill_" + id, at);
        const float size = layout.skill_size;
        // Slot measures are drawn for a 110 unit button and scaled by u. A size of 88 gives u =
        // 0.8: the glow is 104 wide, the bar sits at -52.8 and the charge label at -70.4.
        const float u = size / 110.0f;
        slot.sprite("ULT_EF", "fx_skill_glow", {}, {130.0f * u, 130.0f * u}).set_depth(1);
        // last() gives the node made most recently, so each reference is taken before the next
        // widget is created.
        hero.OB_ULT_EF[k] = slot.last();
        // Both buttons share the place and the handler, so a tap reaches toskill_ult in either
        // state, and the hero decides what it does.
        slot.button("ULT_BTN_OFF", "skill_" + id + "_off", {}, {size, size}, hero_node, "toskill_ult", i).set_depth(2);
        hero.ULT_BTN_OFF[k] = slot.last();
        slot.button("ULT_BTN_ON", "skill_" + id + "_on", {}, {size, size}, hero_node, "toskill_ult", i).set_depth(3);
        hero.ULT_BTN_ON[k] = slot.last();
        // The bar just under the button, the charge label just under the bar.
        const float bar_y = -(size * 0.5f + 11.0f * u);
        ui::ProgressBar& bar = slot.bar("ULT_UI_Bar", {0.0f, bar_y}, {100.0f * u, 12.0f * u});
        bar.set_depth(4);
        hero.ULT_UI_Bar[k] = &bar;
        const float label_y = bar_y - 22.0f * u;
        ui::Label& value = slot.label("Label_POWERUP_VALUE", "", {0.0f, label_y}, layout.skill_label_font);
        value.set_depth(5);
        hero.Label_POWERUP_VALUE[k] = &value;
        ui::Label& time = slot.label("Label_POWERUP_TIME", "", {0.0f, 0.0f}, static_cast<int>(40.0f * u));
        time.set_depth(6);
        hero.Label_POWERUP_TIME[k] = &time;
        // Only the first three skills get an icon, at -90, -30 and +30 from the magazine label;
        // the hero's buff fields for later skills are not set here.
        if (i < 3) {
            // The buff strip above the magazine: one icon per timed skill.
            const eng::Vec2 icon_at{layout.bullet_label.x - 90.0f + 60.0f * static_cast<float>(i),
                                    layout.bullet_label.y + 60.0f};
            ui::Builder buff = hud.group("Skill_Buff_" + id, icon_at);
            ui::Sprite& frame = buff.sprite("ULT_BUFF_ICON_SPRITE_FLAME", "buff_frame", {}, {54.0f, 54.0f});
            frame.set_depth(1);
            hero.ULT_BUFF_ICON_SPRITE_FLAME[k] = &frame;
            buff.sprite("ULT_BUFF_ICON_ON", "skill_" + id + "_on", {}, {46.0f, 46.0f}).set_depth(2);
            hero.ULT_BUFF_ICON_ON[k] = buff.last();
            buff.sprite("ULT_BUFF_ICON_OFF", "skill_" + id + "_off", {}, {46.0f, 46.0f}).set_depth(2);
            hero.ULT_BUFF_ICON_OFF[k] = buff.last();
            ui::Label& last = buff.label("ULT_BUFF_LABEL_LASTTIME", "", {0.0f, -36.0f}, 16);
            last.set_depth(3);
            hero.ULT_BUFF_LABEL_LASTTIME[k] = &last;
        }
    }

    ui::Label& bullets = hud.label("Label_Bullet", "", layout.bullet_label, 28);
    bullets.set_depth(5);
    hero.Label_Bullet = &bullets;

    // The reload bar is placed over the hero's head by SetPos_Reload_UI.
    ui::Builder reload = hud.group("UI_RELOAD");
    hero.UI_RELOAD = hud.last();
    // Its bottom edge on that point, whatever the camera's zoom.
    ui::ProgressBar& reload_bar = reload.bar("BAR_RELOAD", {0.0f, 9.0f}, {80.0f, 14.0f});
    reload_bar.set_depth(7);
    hero.BAR_RELOAD = &reload_bar;
    // Hidden at once, so the bar does not show at the group's default position before it is
    // placed.
    hero.UI_RELOAD.get(world)->set_active(false);
    return hud_node;
}
