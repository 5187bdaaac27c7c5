/*
 * Builds node trees in code and hands back the component at the heart of each, its node fields
 * already wired to the children. Variants of a look, a gun or a drone body are all created up
 * front and switched off, and their lists are filled in number order, so a skin, weapon or level
 * number is also the list index. Mercenaries and towers are created without a parent and switched
 * off at their root; the looks and the drone hang under a node the caller gives.
 */
#include "combat/Ally_Templates.hpp"

#include <algorithm>
#include <string>

#include "combat/Parts_Friends.hpp"
#include "combat/Parts_Tower.hpp"
#include "combat/SetSkin_HR.hpp"
#include "combat/Set_Drone_Ob_Start.hpp"
#include "engine/animator.hpp"
#include "engine/node.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"

namespace ally_templates {
namespace {

eng::Node* child(eng::World& w, eng::Node* parent, const std::string& name, eng::Vec2 local) {
    eng::Node* c = w.create(name, parent);
    c->set_local_position(local);
    return c;
}

eng::Node* sprite_child(eng::World& w, eng::Node* parent, const std::string& name, eng::Vec2 local,
                        const std::string& sprite, eng::Vec2 size, int order = 0) {
    eng::Node* c = child(w, parent, name, local);
    c->add<eng::Sprite>(sprite, size)->set_sorting_order(order);
    return c;
}

// One body part: where it sits on the character, its picture and its size.
struct PartLayout {
    // Names the part's node and, with "_" and the skin number added, each variant under it.
    const char* node;
    // Both arms share one word, as do both feet, so left and right show the same picture for a
    // skin.
    const char* part;  // picture family word
    eng::Vec2 at;
    eng::Vec2 size;
};
constexpr PartLayout kHead{"Head", "head", {0.05f, 0.62f}, {0.62f, 0.62f}};
constexpr PartLayout kBody{"Body", "body", {0.0f, 0.02f}, {0.56f, 0.7f}};
constexpr PartLayout kArmRight{"Arm_Right", "arm", {-0.24f, 0.08f}, {0.22f, 0.5f}};
constexpr PartLayout kArmLeft{"Arm_Left", "arm", {0.26f, 0.04f}, {0.22f, 0.5f}};
constexpr PartLayout kFootRight{"Foot_Right", "foot", {-0.14f, -0.55f}, {0.26f, 0.36f}};
constexpr PartLayout kFootLeft{"Foot_Left", "foot", {0.16f, -0.55f}, {0.26f, 0.36f}};

// Skin s becomes entry s of SkinOb: for the head, s = 3 gives node "Head_3" with picture
// "hr_head_3". A count of 0 leaves the list empty.
eng::Node* build_part(eng::World& w, eng::Node* looks, const PartLayout& layout, int skins) {
    eng::Node* n = child(w, looks, layout.node, layout.at);
    SetSkin_num* part = n->add<SetSkin_num>();
    for (int s = 0; s < skins; ++s) {
        eng::Node* v = sprite_child(w, n, layout.node + std::string("_") + std::to_string(s), {},
                                    part_sprite(layout.part, s), layout.size);
        v->set_active(false);
        part->SkinOb.emplace_back(v);
    }
    return n;
}

}  // namespace

std::string part_sprite(const char* part, int skin) { return std::string("hr_") + part + "_" + std::to_string(skin); }

SetSkin_HR* build_looks(eng::World& w, eng::Node* parent, int skins, int weapons) {
    eng::Node* looks = child(w, parent, "Player_HR", {});
    auto* hr = looks->add<SetSkin_HR>();
    hr->Ob_Head = build_part(w, looks, kHead, skins);
    hr->Ob_Body = build_part(w, looks, kBody, skins);
    hr->Ob_Arm_Right = build_part(w, looks, kArmRight, skins);
    hr->Ob_Arm_Left = build_part(w, looks, kArmLeft, skins);
    hr->Ob_Foot_Right = build_part(w, looks, kFootRight, skins);
    hr->Ob_Foot_Left = build_part(w, looks, kFootLeft, skins);
    eng::Node* guns = child(w, looks, "Guns", {0.5f, 0.02f});
    auto* gun = guns->add<Gun_Select_Object>();
    // Same rule as the skins: entry g of GUN_OB is node "Gun_g" with picture "g" plus the number,
    // so pushing out of order would show the wrong gun.
    for (int g = 0; g < weapons; ++g) {
        eng::Node* v = sprite_child(w, guns, "Gun_" + std::to_string(g), {}, "g" + std::to_string(g), {0.8f, 0.4f});
        v->set_active(false);
        gun->GUN_OB.emplace_back(v);
    }
    hr->Ob_Guns = guns;
    return hr;
}

Set_Drone_Ob_Start* build_battle_drone(eng::World& w, eng::Node* parent) {
    eng::Node* root = child(w, parent, "Battle_Drone", {-0.35f, 1.55f});
    auto* drone = root->add<Set_Drone_Ob_Start>();
    // The three lists run in step, indexed by drone level. This blank entry shifts them so that
    // index 1 is level 1; a push to one list needs a push to the others.
    drone->Drone_Ins.emplace_back();  // level 0: no drone
    drone->OB_BIMS.emplace_back();
    drone->OB_FX_GUNFIRES.emplace_back();
    for (int level = 1; level <= kDroneLevels; ++level) {
        // Bigger drones carry more muzzles: one up to level 4, two up to 8, then three.
        const int muzzles = level <= 4 ? 1 : level <= 8 ? 2 : 3;
        eng::Node* body = child(w, root, "Drone_" + std::to_string(level), {});
        auto* in = body->add<Attack_Drone_In>();
        eng::Node* img = sprite_child(w, body, "Img", {}, "drone_body_" + std::to_string(level), {0.7f, 0.42f}, 40);
        in->Sprite_Imgs.emplace_back(img);
        in->ANI_TANK_TOP = img;
        img->add<eng::Animator>();
        for (int m = 0; m < muzzles; ++m) {
            // Spreads the muzzles 0.14 apart, centred on the body: one sits at 0, two at -0.07 and
            // 0.07, three at -0.14, 0 and 0.14.
            const float y = (static_cast<float>(m) - static_cast<float>(muzzles - 1) * 0.5f) * 0.14f;
            in->Pos_Shot.emplace_back(child(w, body, "Pos_Shot_" + std::to_string(m), {0.38f, y}));
        }
        body->set_active(false);
        drone->Drone_Ins.emplace_back(body);
        // Bullets change at the same levels as the muzzle count, so level 5 has two muzzles and
        // fires Bullet_1.
        drone->OB_BIMS.push_back(level <= 4 ? "Bullet_0" : level <= 8 ? "Bullet_1" : "Bullet_4");
        drone->OB_FX_GUNFIRES.push_back("Gunfire_0");
    }
    // The cooldown bar under the drone, filled from its left end.
    eng::Node* holder = child(w, root, "ULT_Bar_Holder", {0.0f, -0.34f});
    sprite_child(w, holder, "Back", {}, "bar_back", {0.7f, 0.09f}, 41)->get<eng::Sprite>()->set_tint({40, 40, 40, 255});
    // The bar node sits at the left end and its 0.66 wide fill is centred 0.33 to the right.
    // Scaling this node in x therefore keeps the left end in place: at 0.5 the fill runs from
    // -0.33 to 0 under the holder.
    eng::Node* bar = child(w, holder, "ULT_Bar", {-0.33f, 0.0f});
    sprite_child(w, bar, "Fill", {0.33f, 0.0f}, "bar_fill_drone", {0.66f, 0.06f}, 42)
        ->get<eng::Sprite>()
        ->set_tint({90, 200, 255, 255});
    drone->OB_ACTIVE_ULT_BAR = holder;
    drone->ULT_Bar = bar;
    // The bar and all bodies start off while the root stays on, unlike the mercenaries and towers,
    // whose root is switched off.
    holder->set_active(false);
    return drone;
}

Parts_Friends* build_mercenary(eng::World& w, int number, eng::Vec2 pos, int skins, int weapons) {
    eng::Node* n = w.create("Friend_" + std::to_string(number));
    n->set_position(pos);
    auto* f = n->add<Parts_Friends>();
    f->Friend_Numb = number;
    SetSkin_HR* looks = build_looks(w, n, skins, weapons);
    // The animator goes on the looks node, not the root, so Player_HR and Ani_Player both point at
    // that node.
    looks->node().add<eng::Animator>();
    f->Player_HR = &looks->node();
    f->Ani_Player = &looks->node();
    f->Pos_Slash = child(w, n, "Pos_Slash", {0.95f, 0.05f});
    f->Pos_Bullet_Empty = child(w, n, "Pos_Bullet_Empty", {0.2f, 0.05f});
    n->set_active(false);
    return f;
}

// The number picks the node name and the picture "rb_" plus number, and is not checked against
// kRobots here.
Parts_Tower* build_tower(eng::World& w, int number, eng::Vec2 pos) {
    eng::Node* n = w.create("Robot_" + std::to_string(number));
    n->set_position(pos);
    auto* t = n->add<Parts_Tower>();
    t->Robot_Numb = number;
    eng::Node* img = sprite_child(w, n, "Img", {}, "rb_" + std::to_string(number), {0.7f, 0.7f}, 3);
    img->add<eng::Animator>();
    t->Ani_Robot = img;
    t->Pos_Bim = child(w, n, "Pos_Bim", {0.4f, 0.1f});
    t->Ob_Gunfire = "Gunfire_0";
    // The list skips Bullet_3, so from index 3 on position and name differ: index 3 is Bullet_4
    // and index 4 is Bullet_5.
    t->Ob_Bim_All = {"Bullet_0", "Bullet_1", "Bullet_2", "Bullet_4", "Bullet_5"};
    n->set_active(false);
    return t;
}

}  // namespace ally_templates
