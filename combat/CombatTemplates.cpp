/*
 * Registers, under fixed names, the factories from which the world builds shots, effects, numbers,
 * pickups, zombies and messages, and fills the managers with those same names. The name is the
 * only link between the two halves, so a template renamed in a register function must be renamed
 * in the fill function too. Both halves run over the same tables and counts: register_all and
 * fill_item_manager need the same material_count, or the manager's lists and the registered
 * templates no longer match.
 */
#include "combat/CombatTemplates.hpp"

#include <string>
#include <string_view>

#include "combat/Bim_Shotgun.hpp"
#include "combat/Bim_Trigger.hpp"
#include "combat/Bim_Trigger_Sp.hpp"
#include "combat/Bomb_Trigger.hpp"
#include "combat/EffectManager.hpp"
#include "combat/Enemy_InGame.hpp"
#include "combat/Float_Up.hpp"
#include "combat/Fx_Anim.hpp"
#include "combat/Img_Text.hpp"
#include "combat/ItemManager.hpp"
#include "combat/Items.hpp"
#include "combat/Labels.hpp"
#include "combat/ObManager.hpp"
#include "combat/SFX_Players.hpp"
#include "combat/SceneKit.hpp"
#include "combat/Template_Kit.hpp"
#include "engine/node.hpp"
#include "engine/physics_body.hpp"
#include "engine/physics_collider.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "ui/builder.hpp"
#include "ui/label.hpp"
#include "ui/panel.hpp"
#include "ui/sprite.hpp"

namespace combat_templates {
namespace {

// Sorting orders of the battlefield (background at -100).
constexpr int kOrderZombie = 0;
// The gaps between the layers leave room for parts of one object: the weapon pickup puts its gun
// and star at 11, and the gold number puts its dust at 49.
constexpr int kOrderPickup = 10;
constexpr int kOrderShot = 20;
constexpr int kOrderEffect = 30;
constexpr int kOrderNumber = 50;

using template_kit::add_sprite;
using template_kit::child;

// Shots and pickups pass through their own kind and each other: a shot
// answers only a target (an enemy, a shield, a box), a pickup only the
// ground and the walls, so a stream of shots or a pile of pickups costs the
// physics no contacts among themselves.
constexpr std::uint16_t kPickupCategory = 0x0002;
constexpr std::uint16_t kShotCategory = 0x0004;
// Negating a category gives a negative int, and the AND with 0xFFFF brings it back to 16 bits. The
// pickup mask comes out as 0xFFFD and still admits shots; the shot mask, 0xFFF9, is the one that
// rules out the pair of a shot and a pickup.
constexpr eng::CollisionFilter kPickupFilter{kPickupCategory, static_cast<std::uint16_t>(0xFFFF & ~kPickupCategory)};
constexpr eng::CollisionFilter kShotFilter{kShotCategory,
                                           static_cast<std::uint16_t>(0xFFFF & ~(kShotCategory | kPickupCategory))};

// ---------------------------------------------------------------- shots

struct BulletSpec {
    const char* sprite;
    eng::Vec2 size;
    float speed;  // world units per second
    int pellets;  // 0: one bullet; else a pellet set spread over 16 degrees
};
// By the weapon table's bullet look 0..5.
constexpr BulletSpec kBullets[] = {
    {"bullet_0", {0.30f, 0.08f}, 22.0f, 0}, {"bullet_1", {0.36f, 0.10f}, 24.0f, 0},
    {"bullet_2", {0.44f, 0.12f}, 20.0f, 0}, {"bullet_3", {0.20f, 0.10f}, 18.0f, 5},
    {"bullet_4", {0.60f, 0.16f}, 26.0f, 0}, {"bullet_5", {0.50f, 0.20f}, 16.0f, 0},
};
// This count and the next serve both register_shots and fill_ob_manager, so the lists in ObManager
// name just the templates that exist. A higher count also needs a sprite for the new number, and a
// new flash needs a gun clip.
constexpr int kCasings = 3;
constexpr int kFlashes = 6;

// Builds one flying body, used both as a whole bullet (parent null) and as a pellet under a
// shotgun set. The collider is a trigger, so a hit reaches Bim_Trigger::on_trigger_enter without
// the physics pushing either side.
eng::Node* make_bullet_body(eng::World& w, const std::string& name, eng::Node* parent, const BulletSpec& b) {
    eng::Node* n = w.create(name, parent);
    add_sprite(n, b.sprite, b.size, kOrderShot);
    auto* body = n->add<eng::RigidBody>(eng::BodyType::Dynamic);
    // Without gravity the single push given in Bim_Trigger::start carries the bullet along a
    // straight line.
    body->set_gravity_scale(0.0f);
    body->set_freeze_rotation(true);
    n->add<eng::BoxCollider>(b.size, true)->set_filter(kShotFilter);
    auto* t = n->add<Bim_Trigger>();
    t->Speed = b.speed;
    t->FX_HIT = "FX_Hit";
    return n;
}

void register_shots(eng::World& world) {
    for (int i = 0; i < static_cast<int>(std::size(kBullets)); ++i) {
        const BulletSpec def = kBullets[i];
        const std::string name = "Bullet_" + std::to_string(i);
        // The factory runs long after this loop has ended, so it keeps its own copies of the row
        // and the name; references to them would dangle.
        world.register_template(name, [def, name](eng::World& w) -> eng::Node* {
            if (def.pellets == 0) return make_bullet_body(w, name, nullptr, def);
            eng::Node* set = w.create(name);
            auto* shotgun = set->add<Bim_Shotgun>();
            for (int p = 0; p < def.pellets; ++p) {
                // Pellets are children of the set, so turning the set turns the whole fan, and
                // each pellet then flies along its own right. Being children also ties them to the
                // set that Bim_Shotgun destroys after its wait.
                eng::Node* pellet = make_bullet_body(w, "Pellet_" + std::to_string(p), set, def);
                const float spread = 16.0f;
                // Spaces the pellets evenly from -8 to +8 degrees: with 5 of them the step is 16 /
                // 4 = 4, giving -8, -4, 0, 4 and 8. The division by pellets - 1 means a set needs
                // at least 2 pellets.
                pellet->set_local_rotation(-spread * 0.5f +
                                           spread * static_cast<float>(p) / static_cast<float>(def.pellets - 1));
                // Bim_Shotgun::awake builds its attack list from these references, and the damage
                // is divided by the length of that list. A pellet left out here would fly without
                // a share.
                shotgun->Bim_ob.emplace_back(pellet);
            }
            return set;
        });
    }
    // Statuses count from 1 because an SP_TYPE of 0 means no status in the carriers.
    // fill_ob_manager keeps slot 0 of its list empty for the same reason.
    for (int s = 1; s <= 7; ++s) {
        world.register_template("Bullet_Sp_" + std::to_string(s), [s](eng::World& w) -> eng::Node* {
            eng::Node* n = w.create("Bullet_Sp_" + std::to_string(s));
            add_sprite(n, "bullet_sp_" + std::to_string(s), {0.40f, 0.16f}, kOrderShot);
            auto* body = n->add<eng::RigidBody>(eng::BodyType::Dynamic);
            body->set_gravity_scale(0.0f);
            n->add<eng::BoxCollider>(eng::Vec2{0.40f, 0.16f}, true)->set_filter(kShotFilter);
            auto* t = n->add<Bim_Trigger_Sp>();
            t->SP_TYPE = s;
            t->Speed = 18.0f;
            return n;
        });
    }
    for (int c = 0; c < kCasings; ++c) {
        world.register_template("Bullet_Empty_" + std::to_string(c), [c](eng::World& w) -> eng::Node* {
            eng::Node* n = w.create("Bullet_Empty_" + std::to_string(c));
            add_sprite(n, "casing_" + std::to_string(c), {0.12f, 0.05f}, kOrderShot);
            // There is no collider on a casing, so it touches neither the ground nor a target, and
            // the shot filter is not needed.
            n->add<eng::RigidBody>(eng::BodyType::Dynamic);
            n->add<Item_Bullet_Empty>();
            return n;
        });
    }
    for (int f = 0; f < kFlashes; ++f) {
        world.register_template("Gunfire_" + std::to_string(f), [f](eng::World& w) -> eng::Node* {
            eng::Node* n = w.create("Gunfire_" + std::to_string(f));
            add_sprite(n, "fx_gunfire_" + std::to_string(f), {0.42f, 0.30f}, kOrderEffect);
            // The node's lifetime and Fx_Anim's Life are the same 0.06 s, so the animation runs
            // its full length and no longer. Change them together.
            n->add<Des_Second>(0.06f);
            auto* a = n->add<Fx_Anim>();
            a->Life = 0.06f;
            a->Start_Scale = 0.7f;
            a->End_Scale = 1.05f;
            a->Fade_From = 0.4f;
            n->add<SFX_GUNFIRE>(f);  // gun clip f
            return n;
        });
    }
    // This bomb has two ways to go off: on contact through Bomb_Type, or after Bomb_Time through
    // Bool_Bomb_Throw, whichever comes first. Unlike the bullets it leaves the body's gravity
    // scale alone. Unturned, it starts at about 51 degrees, from 4 to the right and 5 up.
    world.register_template(kSkillBomb, [](eng::World& w) -> eng::Node* {
        eng::Node* n = w.create(kSkillBomb);
        add_sprite(n, "bomb_0", {0.35f, 0.35f}, kOrderShot);
        n->add<eng::RigidBody>(eng::BodyType::Dynamic);
        n->add<eng::CircleCollider>(0.18f, true)->set_filter(kShotFilter);
        auto* t = n->add<Bim_Trigger>();
        t->Bomb_Type = true;
        t->Bool_Bomb_Throw = true;
        t->Speed = 4.0f;
        t->Speed_Up = 5.0f;
        t->Bomb_Time = 1.0f;
        // Just a name, looked up when the bomb goes off, so the explosion may be registered after
        // the bomb.
        t->FX_HIT = "Explosion";
        return n;
    });
    world.register_template("Explosion", [](eng::World& w) -> eng::Node* {
        eng::Node* n = w.create("Explosion");
        // The fire ring widens over the blast's reach and fades; its middle
        // stays see-through, so the zombies inside stay in sight.
        add_sprite(n, "fx_explosion", {2.4f, 2.4f}, kOrderEffect, {255, 255, 255, 235});
        // The radius is half of the sprite's 2.4, so the reach of the blast agrees with the ring
        // at scale 1.
        n->add<eng::CircleCollider>(1.2f, true);
        // Bomb_Trigger keeps its collider on for C_Destime, 0.5 s unless set, which fits within
        // the 0.6 s the node lives. A node life shorter than that window would cut the blast
        // short.
        n->add<Bomb_Trigger>();
        n->add<Des_Second>(0.6f);
        auto* a = n->add<Fx_Anim>();
        a->Life = 0.6f;
        a->Start_Scale = 0.35f;
        a->End_Scale = 1.05f;
        a->Spin = 40.0f;
        a->Fade_From = 0.35f;
        auto* sparks = n->add<Fx_Sparks>();
        sparks->Sprite_Name = "fx_hit";
        sparks->Count = 10;
        sparks->Size = 0.34f;
        sparks->Speed = 4.5f;
        sparks->Life = 0.55f;
        sparks->Gravity = 3.0f;
        n->add<SFX_HIT>(3);
        return n;
    });
}

// ---------------------------------------------------------------- effects

// Event clips of the hit player (after its four hit kinds).
constexpr int kSoundCoin = 4;
// Both clips are also plain SFX_HIT numbers: this one goes through the effect table's hit_sound
// column, the coin's is added by register_numbers.
constexpr int kSoundChest = 5;

// One row of kEffects. Rows are filled by position and may stop early, in which case the remaining
// fields take the defaults given here: FX_Hit_SD_Dam1 ends at its end scale and so neither turns
// nor throws sparks. To set a late field, the ones before it must be written out, as FX_Die does
// to reach its tint.
struct EffectSpec {
    const char* name;
    const char* sprite;
    float size;
    float life;
    int hit_sound = -1;  // hit clip made with it (-1 none)
    // Motion: start and end scale, turn (degrees a second), and thrown sparks.
    float start_scale = 0.6f;
    float end_scale = 1.1f;
    float spin = 0.0f;
    int sparks = 0;
    const char* spark_sprite = "fx_hit";
    eng::Rgba tint{255, 255, 255, 255};
};
constexpr EffectSpec kEffects[] = {
    {"FX_Hit", "fx_hit", 0.45f, 0.15f, 0, 0.5f, 1.1f, 200.0f},
    {"FX_Hit_Cri", "fx_hit_cri", 0.8f, 0.25f, 1, 0.5f, 1.2f, 90.0f, 5, "fx_hit"},
    {"FX_Hit_SD_Normal", "fx_hit_sd", 0.55f, 0.2f, 2, 0.5f, 1.1f},
    {"FX_Hit_SD_Cri", "fx_hit_sd_cri", 0.7f, 0.22f, 2, 0.5f, 1.2f, 90.0f, 4, "fx_hit"},
    {"FX_Hit_SD_Dam1", "fx_hit_sd_1", 0.45f, 0.2f, -1, 0.7f, 1.2f},
    {"FX_Hit_SD_Div", "fx_hit_sd_div", 0.6f, 0.22f, -1, 0.6f, 1.2f, 120.0f},
    {"FX_Hit_Desbox", "fx_hit_box", 0.55f, 0.2f, 2, 0.6f, 1.15f},
    {"FX_Item_Open", "fx_item_open", 1.1f, 0.5f, kSoundChest, 0.4f, 1.1f, 30.0f, 6, "fx_gold_dust"},
    {"FX_Gold_Dust", "fx_gold_dust", 0.5f, 0.4f, -1, 0.6f, 1.0f, 0.0f, 4, "fx_gold_dust"},
    {"FX_Die", "fx_die_smoke", 1.2f, 0.4f, -1, 0.7f, 1.4f, 0.0f, 0, "fx_hit", {255, 255, 255, 150}},
    {kPing, "fx_ping", 1.0f, 0.4f, -1, 0.3f, 1.5f},
    {kSlashHead, "fx_slash_head", 0.55f, 0.1f, -1, 0.8f, 1.1f},
    {kSlashSp, "fx_slash_sp", 0.55f, 0.1f, -1, 0.8f, 1.1f},
};

void register_effects(eng::World& world) {
    for (const EffectSpec& e : kEffects) {
        const EffectSpec def = e;
        // The copied row holds bare char pointers; they stay valid because they point to string
        // literals.
        world.register_template(def.name, [def](eng::World& w) -> eng::Node* {
            eng::Node* n = w.create(def.name);
            add_sprite(n, def.sprite, {def.size, def.size}, kOrderEffect, def.tint);
            n->add<Des_Second>(def.life);
            // 0 is a real clip, the one of FX_Hit, so silence is -1 and the test has to include 0.
            if (def.hit_sound >= 0) n->add<SFX_HIT>(def.hit_sound);
            auto* a = n->add<Fx_Anim>();
            a->Life = def.life;
            a->Start_Scale = def.start_scale;
            a->End_Scale = def.end_scale;
            a->Spin = def.spin;
            if (def.sparks > 0) {
                auto* sp = n->add<Fx_Sparks>();
                sp->Sprite_Name = def.spark_sprite;
                sp->Count = def.sparks;
                // Sparks grow and quicken with the effect. FX_Hit_Cri, of size 0.8, throws sparks
                // of size 0.24 at speed 2.5 + 1.6 = 4.1, which last as long as the effect itself.
                sp->Size = def.size * 0.3f;
                sp->Speed = 2.5f + def.size * 2.0f;
                sp->Life = def.life;
            }
            return n;
        });
    }
    for (int s = 1; s <= 7; ++s) {
        // One effect for each status 1 to 7; fill_item_manager lists them so that the index in
        // FX_HIT_CONDITION is the status number.
        world.register_template("FX_Hit_Cond_" + std::to_string(s), [s](eng::World& w) -> eng::Node* {
            eng::Node* n = w.create("FX_Hit_Cond_" + std::to_string(s));
            add_sprite(n, "fx_cond_" + std::to_string(s), {0.8f, 0.8f}, kOrderEffect);
            n->add<Des_Second>(0.3f);
            auto* a = n->add<Fx_Anim>();
            a->Life = 0.3f;
            a->Start_Scale = 0.5f;
            a->End_Scale = 1.15f;
            return n;
        });
    }
}

// ---------------------------------------------------------------- numbers

struct NumberSpec {
    const char* name;
    float digit;  // digit height in world units
    eng::Rgba tint;
    float pop = 1.2f;  // scale at the start, settling to 1
};
// Sized to read at a glance on a phone-sized window; criticals and last
// hits larger, coloured, and popping in.
constexpr NumberSpec kNumbers[] = {
    {"Num_Damage", 0.5f, {255, 255, 255, 255}},      {"Num_Critical", 0.74f, {255, 150, 30, 255}, 1.6f},
    {"Num_Div", 0.5f, {210, 140, 255, 255}},         {"Num_Gem", 0.52f, {255, 120, 230, 255}},
    {"Num_Status_3", 0.44f, {255, 80, 80, 255}},     {"Num_Status_5", 0.44f, {255, 140, 40, 255}},
    {"Num_Status_6", 0.44f, {130, 230, 255, 255}},   {"Num_Status_7", 0.44f, {255, 240, 70, 255}},
    {"Num_LastHit", 0.8f, {255, 60, 60, 255}, 1.7f}, {"Num_Gold", 0.46f, {255, 215, 40, 255}},
    {"Num_Material", 0.46f, {150, 215, 255, 255}},
};

// Builds each number as a row of digit sprites that Img_Text refers to through NumberRender. The
// digits are made once with the template and switched on and off, so their order in that list is
// what gives them their decimal place.
void register_numbers(eng::World& world) {
    for (const NumberSpec& s : kNumbers) {
        const NumberSpec def = s;
        world.register_template(def.name, [def](eng::World& w) -> eng::Node* {
            eng::Node* n = w.create(def.name);
            auto* text = n->add<Img_Text>();
            // A digit is 0.62 times as wide as it is high, and the same figure is the spacing, so
            // neighbours touch without overlapping. Num_Damage, 0.5 high, has a step of 0.31.
            const float step = def.digit * 0.62f;
            for (int k = 0; k < Img_Text::kPlaces; ++k) {
                // Places run from right to left: with a step of 0.31, Digit_0 sits at x 0.775 and
                // Digit_1 at 0.465. The 2.5 centres a row of six, so a different kPlaces would
                // need a different start.
                eng::Node* d = child(w, n, "Digit_" + std::to_string(k), {(2.5f - static_cast<float>(k)) * step, 0.0f});
                text->NumberRender.push_back(add_sprite(d, "0", {step, def.digit}, kOrderNumber, def.tint));
                // Inactive from the start, so a number that has not been given its value shows no
                // stray zeros.
                d->set_active(false);
            }
            // The view compares the text; comparing the two char pointers would compare addresses.
            if (std::string_view(def.name) == "Num_Gold") {
                // The dust lies just left of the sixth place and one layer below the digits, so it
                // never covers them.
                add_sprite(child(w, n, "Dust", {-2.6f * step, 0.0f}), "fx_gold_dust", {def.digit, def.digit},
                           kOrderNumber - 1);
                n->add<SFX_HIT>(kSoundCoin);
            }
            n->add<Float_Up>()->Pop = def.pop;
            return n;
        });
    }
    // The two words are pictures rather than digits and need no Img_Text; they rise by the same
    // Float_Up as the numbers.
    for (const char* name : {"Txt_Miss", "Txt_Block"}) {
        const std::string nm = name;
        world.register_template(nm, [nm](eng::World& w) -> eng::Node* {
            eng::Node* n = w.create(nm);
            eng::Node* c = child(w, n, "Text", {});
            add_sprite(c, nm == "Txt_Miss" ? "txt_miss" : "txt_block", {1.1f, 0.41f}, kOrderNumber);
            n->add<Float_Up>()->Pop = 1.3f;
            return n;
        });
    }
    world.register_template(kSkillText, [](eng::World& w) -> eng::Node* {
        eng::Node* n = w.create(kSkillText);
        ui::Builder b(w, n);
        auto* t = n->add<UI_TEXT_Ingame>();
        ui::Label& l = b.label("Label_TEXT", "", {0.0f, 60.0f}, 34);
        l.set_outline(ui::Color::from_bytes(40, 20, 0), 2.5f).set_color(ui::Color::from_bytes(255, 230, 90));
        // The label is built under this node, so the pointer stays good for as long as the
        // component that holds it.
        t->Label_TEXT = &l;
        n->add<Des_Second>(1.0f);
        return n;
    });
}

// ---------------------------------------------------------------- pickups

eng::Node* pickup_node(eng::World& w, const std::string& name, const std::string& sprite, float size,
                       eng::Rgba tint = {255, 255, 255, 255}) {
    // Common base of the pickups: a picture, a falling body and a solid round collider as wide as
    // the picture. The callers add the item component that gives the pickup its meaning. The
    // collider is no trigger, unlike those of the shots, because a pickup has to come to rest on
    // the ground.
    eng::Node* n = w.create(name);
    n->set_tag("ITEM_LOBBY");
    add_sprite(n, sprite, {size, size}, kOrderPickup, tint);
    auto* body = n->add<eng::RigidBody>(eng::BodyType::Dynamic);
    // A round collider would otherwise roll and turn the picture with it.
    body->set_freeze_rotation(true);
    body->set_drag(1.5f);
    // Pickups rest on the ground and walls but pass through each other, so a
    // pile of them costs the solver no contacts among themselves.
    n->add<eng::CircleCollider>(size * 0.5f, false)->set_filter(kPickupFilter);
    return n;
}

// Coin bands 0..5: bigger coins for bigger values.
constexpr float kCoinSize[6] = {0.30f, 0.34f, 0.38f, 0.42f, 0.46f, 0.50f};
// Chest kinds 0..3: {MIN, MAX, GemDrop_Max}.
constexpr int kChests[4][3] = {{1, 2, 1}, {2, 3, 1}, {3, 5, 2}, {5, 8, 3}};

// Makes the pickups in a plain and, for most kinds, a hunting form. The two forms differ in name
// and in MODE_HUNTING, and look alike. The factories for coins, gems and scrolls switch AUTO_GET
// on; those for chests, materials and weapons leave it alone.
void register_pickups(eng::World& world, int material_count) {
    for (int band = 0; band < 6; ++band) {
        world.register_template("Coin_" + std::to_string(band), [band](eng::World& w) -> eng::Node* {
            // band also indexes kCoinSize, so the loop's limit and the length of that array must
            // stay equal.
            eng::Node* n = pickup_node(w, "Coin_" + std::to_string(band), "Icon_Gold", kCoinSize[band]);
            n->add<Item_Gold>()->AUTO_GET = true;
            return n;
        });
    }
    world.register_template("Coin_Hunting", [](eng::World& w) -> eng::Node* {
        eng::Node* n = pickup_node(w, "Coin_Hunting", "Icon_Gold", 0.34f);
        auto* g = n->add<Item_Gold>();
        g->AUTO_GET = true;
        g->MODE_HUNTING = true;
        return n;
    });
    for (int k = 0; k < 4; ++k) {
        world.register_template("Chest_" + std::to_string(k), [k](eng::World& w) -> eng::Node* {
            eng::Node* n = pickup_node(w, "Chest_" + std::to_string(k), "chest_" + std::to_string(k), 0.6f);
            auto* c = n->add<Item_Mat_Chest>();
            // A kind 2 chest, for example, gets MIN 3, MAX 5 and GemDrop_Max 2.
            c->MIN = kChests[k][0];
            c->MAX = kChests[k][1];
            c->GemDrop_Max = kChests[k][2];
            return n;
        });
    }
    // Registers two templates per material, so index 4 yields Material_4 and Material_Hunting_4. A
    // count of 0 registers none. The plain name has to agree with material(), which
    // fill_item_manager uses for its list.
    for (int m = 0; m < material_count; ++m) {
        for (bool hunting : {false, true}) {
            const std::string name = (hunting ? "Material_Hunting_" : "Material_") + std::to_string(m);
            world.register_template(name, [m, hunting, name](eng::World& w) -> eng::Node* {
                eng::Node* n = pickup_node(w, name, "m_" + std::to_string(m), 0.4f);
                auto* item = n->add<Item_Material>();
                item->MATERIAL_INDEX = m;
                item->MODE_HUNTING = hunting;
                return n;
            });
        }
    }
    world.register_template("Gem", [](eng::World& w) -> eng::Node* {
        eng::Node* n = pickup_node(w, "Gem", "Icon_Gem", 0.34f);
        n->add<Item_Gem>()->AUTO_GET = true;
        return n;
    });
    // Stars run from 0 to 7 inclusive, eight plain and eight hunting templates; fill_item_manager
    // uses the same limits, so a scroll's index in its list is its star number.
    for (int star = 0; star <= 7; ++star) {
        for (bool hunting : {false, true}) {
            const std::string name = (hunting ? "Scroll_Hunting_" : "Scroll_") + std::to_string(star);
            world.register_template(name, [star, hunting, name](eng::World& w) -> eng::Node* {
                eng::Node* n = pickup_node(w, name, "blueprint_" + std::to_string(star), 0.45f);
                auto* s = n->add<Item_Scroll>();
                s->AUTO_GET = true;
                s->MODE_HUNTING = hunting;
                return n;
            });
        }
    }
    for (bool hunting : {false, true}) {
        const std::string name = hunting ? "Weapon_Pickup_Hunting" : "Weapon_Pickup";
        world.register_template(name, [hunting, name](eng::World& w) -> eng::Node* {
            eng::Node* n = pickup_node(w, name, "weapon_box", 0.7f);
            // Gun and star are separate child nodes, so either picture can be changed without
            // touching the box behind them.
            add_sprite(child(w, n, "Gun", {0.0f, 0.05f}), "g1", {0.6f, 0.3f}, kOrderPickup + 1);
            add_sprite(child(w, n, "Star", {0.0f, -0.35f}), "star_1", {0.5f, 0.12f}, kOrderPickup + 1);
            auto* wp = n->add<Item_Weapon>();
            wp->MODE_HUNTING = hunting;
            return n;
        });
    }
}

// ---------------------------------------------------------------- zombies

void register_zombies(eng::World& world, int zombie_count) {
    // The name comes from zombie(), the same function that is open to callers, so a spawner using
    // it always asks for a name of the registered form. Valid numbers are 0 to zombie_count - 1.
    for (int z = 0; z < zombie_count; ++z) {
        world.register_template(zombie(z), [z](eng::World& w) -> eng::Node* {
            eng::Node* n = w.create(zombie(z));
            n->set_tag("ENEMY");
            auto* e = n->add<Enemy_InGame>();
            eng::Node* body = child(w, n, "Body", {});
            e->Sprite_This.push_back(add_sprite(body, "z" + std::to_string(z), {1.6f, 1.8f}, kOrderZombie));
            // The collider sits on the root beside Enemy_InGame, not on the Body child, because
            // shots look for components on the very node they touched. It is narrower than the
            // picture, 1.2 against 1.6, so a shot has to pass the edge of the sprite before it
            // hits.
            e->ThisCollider = n->add<eng::BoxCollider>(eng::Vec2{1.2f, 1.8f}, true);
            // Bars: a back plate, then the slow and the fast bar, each scaled
            // from its left end (the sprite sits right of its pivot node).
            eng::Node* bars = child(w, n, "Bars", {0.0f, 1.15f});
            add_sprite(child(w, bars, "Bar_Back", {}), "bar_back", {1.44f, 0.18f}, kOrderZombie + 1, {40, 40, 40, 255});
            // The fill is 1.4 wide and centred 0.7 right of its pivot, so its left edge lies on
            // the pivot. Scaled to half its width it covers -0.7 to 0 in the bars' space and still
            // starts at the same place.
            eng::Node* slow = child(w, bars, "Hp_Bar_Slow", {-0.7f, 0.0f});
            add_sprite(child(w, slow, "Fill", {0.7f, 0.0f}), "bar_fill_slow", {1.4f, 0.12f}, kOrderZombie + 2,
                       {255, 220, 60, 255});
            eng::Node* fast = child(w, bars, "Hp_Bar", {-0.7f, 0.0f});
            // One layer above the slow bar and of the same size, so the yellow shows only where
            // the slow bar is longer than this one.
            add_sprite(child(w, fast, "Fill", {0.7f, 0.0f}), "bar_fill_hp", {1.4f, 0.12f}, kOrderZombie + 3,
                       {230, 40, 40, 255});
            e->Hp_Bar = fast;
            e->Hp_Bar_Slow = slow;
            // The marks stand 0.22 apart and centred over the zombie: status 1 at x -0.66, status
            // 4 at 0 and status 7 at 0.66.
            for (int s = 1; s <= 7; ++s) {
                // Marks ride in a row above the health bars, clear of the body.
                eng::Node* ef =
                    child(w, n, "State_" + std::to_string(s), {-0.66f + 0.22f * static_cast<float>(s - 1), 1.45f});
                // Adding s gives every mark a layer of its own, 5 to 11; the marks are 0.6 wide at
                // a spacing of 0.22, so neighbours overlap and need a fixed order.
                add_sprite(ef, "fx_state_" + std::to_string(s), {0.6f, 0.3f}, kOrderZombie + 4 + s);
                // Rates run from 2.3 for status 1 to 4.1 for status 7, so several marks shown at
                // once do not bob in step.
                ef->add<Fx_Bob>()->Rate = 2.0f + 0.3f * static_cast<float>(s);
                ef->set_active(false);
                // Indexed by the status itself, so slot 0 is not filled here and the array needs
                // at least 8 places.
                e->EF_STATE[static_cast<std::size_t>(s)] = ef;
            }
            e->FX_DIE = "FX_Die";
            return n;
        });
    }
}

// ---------------------------------------------------------------- hub templates

struct MessageSpec {
    // Serves twice: it ends the template's name, SysMsg_9 for 9, and is the index into
    // EffectManager's SystemMessageOb. It has to stay below the 11 slots that fill_effect_manager
    // makes.
    int colour;
    ui::Color tint;
};
const MessageSpec kMessages[] = {
    {0, ui::Color::white()},
    {1, ui::Color::from_bytes(120, 255, 120)},
    {2, ui::Color::from_bytes(255, 120, 120)},
    {9, ui::Color::from_bytes(255, 230, 90)},
    {10, ui::Color::from_bytes(255, 80, 80)},
};

// Messages and toasts answer what the player just did, often inside an open
// menu: they sort above the menus and the hub's popups (below the lobby's).
constexpr int kToastPanelDepth = 600;

// Builds a one-line message: a dark back, an optional icon and a label that starts empty. The
// widgets are placed around the same point, and their depths 900, 901 and 902 keep the text above
// the icon and the icon above the back. Label_Message gets the label so that the text can be set
// after the node is made, and Des_Second removes the whole after life seconds.
eng::Node* label_template(eng::World& w, const std::string& name, eng::Vec2 at, int font, ui::Color c, float life,
                          const std::string& icon = {}) {
    eng::Node* n = w.create(name);
    n->add<ui::Panel>()->set_depth(kToastPanelDepth);
    ui::Builder b(w, n);
    b.sprite("Back", "msg_back", at, {560.0f, 56.0f}).set_color(ui::Color{0.0f, 0.0f, 0.0f, 0.6f}).set_depth(900);
    // An empty name means no icon; otherwise it goes 120 left of the text's centre.
    if (!icon.empty()) b.sprite("Icon", icon, at + eng::Vec2{-120.0f, 0.0f}, {40.0f, 40.0f}).set_depth(901);
    ui::Label& l = b.label("Label_This", "", at, font);
    l.set_outline(ui::Color::from_bytes(20, 16, 28), 2.0f).set_color(c).set_depth(902);
    n->add<Label_Message>()->Label_This = &l;
    n->add<Des_Second>(life);
    return n;
}

void register_hub(eng::World& world) {
    for (const MessageSpec& m : kMessages) {
        const MessageSpec def = m;
        world.register_template("SysMsg_" + std::to_string(def.colour), [def](eng::World& w) {
            return label_template(w, "SysMsg_" + std::to_string(def.colour), {0.0f, 260.0f}, 26, def.tint, 2.0f);
        });
    }
    // A notice about the saved game: long, so it wraps inside the screen and
    // stays long enough to be read.
    world.register_template("SysMsg_Notice", [](eng::World& w) {
        // Starts as an ordinary message and is then enlarged. The back grows from 560 by 56 to 660
        // by 150, and the text wraps at 620, which leaves 20 free on each side. The children are
        // found by the names label_template gives them, so those names must not change there
        // alone.
        eng::Node* n = label_template(w, "SysMsg_Notice", {0.0f, 260.0f}, 24, ui::Color::from_bytes(255, 80, 80), 8.0f);
        if (eng::Node* back = n->find_child("Back")) back->get<ui::Sprite>()->set_size({660.0f, 150.0f});
        if (eng::Node* text = n->find_child("Label_This"))
            text->get<ui::Label>()->set_max_width(620.0f).set_alignment(ui::Align::Center);
        return n;
    });
    world.register_template("Toast_Gem", [](eng::World& w) {
        return label_template(w, "Toast_Gem", {0.0f, 400.0f}, 34, ui::Color::from_bytes(255, 120, 230), 1.5f,
                              "Icon_Gem");
    });
    // Has the same place and size as the gem toast, so the two would cover each other if shown
    // together.
    world.register_template("Toast_Gold", [](eng::World& w) {
        return label_template(w, "Toast_Gold", {0.0f, 400.0f}, 34, ui::Color::from_bytes(255, 215, 0), 1.5f,
                              "Icon_Gold");
    });
    world.register_template("Toast_Power", [](eng::World& w) {
        return label_template(w, "Toast_Power", {0.0f, 330.0f}, 26, ui::Color::white(), 2.0f);
    });
    world.register_template("Toast_GetGem", [](eng::World& w) {
        return label_template(w, "Toast_GetGem", {0.0f, 200.0f}, 26, ui::Color::from_bytes(255, 120, 230), 1.5f,
                              "Icon_Gem");
    });
    world.register_template("Toast_GetMat", [](eng::World& w) -> eng::Node* {
        eng::Node* n = w.create("Toast_GetMat");
        n->add<ui::Panel>()->set_depth(kToastPanelDepth);
        ui::Builder b(w, n);
        auto* g = n->add<Label_getmat>();
        b.sprite("Back", "msg_back", {-20.0f, 200.0f}, {240.0f, 72.0f})
            .set_color(ui::Color{0.0f, 0.0f, 0.0f, 0.85f})
            .set_depth(900);
        ui::Sprite& icon = b.sprite("Sprite_Mat", "m_1", {-60.0f, 200.0f}, {56.0f, 56.0f});
        icon.set_depth(901);
        ui::Label& count = b.label("Label_This", "", {20.0f, 200.0f}, 26);
        count.set_depth(902);
        // The component keeps plain pointers to widgets under its own node, which go away together
        // with it.
        g->Sprite_Mat = &icon;
        g->Label_This = &count;
        n->add<Des_Second>(1.5f);
        return n;
    });
    world.register_template("Toast_Break_Wp", [](eng::World& w) -> eng::Node* {
        eng::Node* n = w.create("Toast_Break_Wp");
        n->add<ui::Panel>()->set_depth(kToastPanelDepth);
        ui::Builder b(w, n);
        auto* t = n->add<Label_break_wp>();
        // On a dark back, so it reads over the weapon menu it answers.
        b.sprite("Back", "msg_back", {0.0f, 180.0f}, {320.0f, 150.0f})
            .set_color(ui::Color{0.0f, 0.0f, 0.0f, 0.85f})
            .set_depth(900);
        // Sets a depth and hands back the same widget. The parameter is a reference, so
        // decltype(widget) is one too, and the address taken below is that of the real widget,
        // with its own type of Sprite or Label.
        auto layer = [](auto& widget, int depth) -> decltype(widget) {
            widget.set_depth(depth);
            return widget;
        };
        // Weapon on the left and material on the right use the same three steps: frame at 901,
        // picture at 902, number at 903. A picture at the depth of its frame would have no sure
        // place above it.
        t->Sprite_Wp_Color_Bg = &layer(b.sprite("Wp_Frame", "frame_item", {-90.0f, 200.0f}, {80.0f, 80.0f}), 901);
        t->Sprite_Wp = &layer(b.sprite("Wp_Icon", "g1", {-90.0f, 200.0f}, {64.0f, 64.0f}), 902);
        t->Label_Wp_Numb = &layer(b.label("Wp_Numb", "", {-90.0f, 140.0f}, 22), 903);
        t->Sprite_Color_Bg = &layer(b.sprite("Mat_Frame", "frame_item", {90.0f, 200.0f}, {80.0f, 80.0f}), 901);
        t->Sprite_Mat = &layer(b.sprite("Mat_Icon", "m_1", {90.0f, 200.0f}, {64.0f, 64.0f}), 902);
        t->Label_This = &layer(b.label("Mat_Numb", "", {90.0f, 140.0f}, 22), 903);
        n->add<Des_Second>(1.5f);
        return n;
    });
}

}  // namespace

// Both functions only form a name; they do not check that a template with that number was
// registered.
std::string zombie(int n) { return "Zombie_" + std::to_string(n); }
std::string material(int n) { return "Material_" + std::to_string(n); }

// Gives a world the messages and toasts alone. register_all includes the same set through
// register_hub, so a world that runs register_all does not need this call.
void register_messages(eng::World& world) { register_hub(world); }

// The order of these calls carries no meaning here: templates refer to each other by name, and a
// name is looked up when something is spawned. Each number must match what the managers are filled
// with.
void register_all(eng::World& world, int material_count, int zombie_count) {
    register_shots(world);
    register_effects(world);
    register_numbers(world);
    register_pickups(world, material_count);
    register_zombies(world, zombie_count);
    register_hub(world);
    register_hub_popups(world);
    register_drones(world);
}

// Writes the template names into the fields from which ItemManager picks them. Lists are cleared
// or assigned before they grow, so a second call replaces the names instead of doubling them. In
// the lists, the position is the meaning: chest kind, material index, coin band, star or status.
void fill_item_manager(ItemManager& m, int material_count) {
    m.Drone_Item_Weapon = kDroneWeapon;
    m.Drone_Item_Material = kDroneMaterial;
    m.Drone_Item_Gem = kDroneGem;
    m.Item_Weapon = "Weapon_Pickup";
    m.Item_Weapon_Hunting = "Weapon_Pickup_Hunting";
    m.Item_Chest = {"Chest_0", "Chest_1", "Chest_2", "Chest_3"};
    m.Item_Material.clear();
    m.Item_Material_Hunting.clear();
    for (int i = 0; i < material_count; ++i) {
        m.Item_Material.push_back(material(i));
        m.Item_Material_Hunting.push_back("Material_Hunting_" + std::to_string(i));
    }
    // Slot 0 is left blank on purpose of position, so the gem has index 1.
    m.Item = {"", "Gem"};
    m.Item_Golds = {"Coin_0", "Coin_1", "Coin_2", "Coin_3", "Coin_4", "Coin_5"};
    m.Item_Gold_Hunting = {"Coin_Hunting"};
    m.Item_Scroll.clear();
    m.Item_Scroll_Hunting.clear();
    for (int s = 0; s <= 7; ++s) {
        m.Item_Scroll.push_back("Scroll_" + std::to_string(s));
        m.Item_Scroll_Hunting.push_back("Scroll_Hunting_" + std::to_string(s));
    }
    // The blank slot 0 makes the index equal to the status, as in OB_Bullet_Sp.
    m.FX_HIT_CONDITION = {""};
    for (int s = 1; s <= 7; ++s) m.FX_HIT_CONDITION.push_back("FX_Hit_Cond_" + std::to_string(s));
    m.FX_HIT_SD_NORMAL = "FX_Hit_SD_Normal";
    m.FX_HIT_SD_CRITICAL = "FX_Hit_SD_Cri";
    m.FX_HIT_SD_DAM_1 = "FX_Hit_SD_Dam1";
    m.FX_HIT_SD_DIVDAM = "FX_Hit_SD_Div";
    m.FX_HIT_DESBOX = "FX_Hit_Desbox";
    m.FX_HIT_CRI = {"FX_Hit_Cri"};
    m.FX_ITEM = {"FX_Item_Open"};
    m.FX_GOLD_DUST = "FX_Gold_Dust";
    // Number kinds 0 normal, 1 critical, 2 upright reference, 7 gem, 12 divide damage.
    m.Sprite_Number_T.assign(13, "");
    // The table has 13 slots so that kind 12 fits; kinds not set below keep an empty name.
    m.Sprite_Number_T[0] = "Num_Damage";
    m.Sprite_Number_T[1] = "Num_Critical";
    m.Sprite_Number_T[2] = "Num_Damage";
    m.Sprite_Number_T[7] = "Num_Gem";
    m.Sprite_Number_T[12] = "Num_Div";
    m.Sprite_DamTxt_Sp.assign(8, "");
    // Only these four statuses have a number template in kNumbers, so the other slots stay empty.
    // A status added here needs its Num_Status row there as well.
    for (int s : {3, 5, 6, 7}) m.Sprite_DamTxt_Sp[static_cast<std::size_t>(s)] = "Num_Status_" + std::to_string(s);
    m.Sprite_DamTxt_LastHit = "Num_LastHit";
    m.Sprite_Txt_Gold = "Num_Gold";
    // The materials all share one template. At least one slot is made, so index 0 can be read even
    // without materials, and a negative count is not turned into a huge size.
    m.Sprite_Txt_Material.assign(static_cast<std::size_t>(material_count > 0 ? material_count : 1), "Num_Material");
    m.Sprite_Txt_Miss = "Txt_Miss";
    m.Sprite_Txt_Block = "Txt_Block";
}

const std::vector<std::string> kInterfaceClips = {"close_0", "gem"};
const std::vector<std::string> kClickClips = {"click_0", "click_1"};

void fill_effect_manager(EffectManager& fx) {
    // Colours go up to 10, hence 11 slots. kMessages covers 0, 1, 2, 9 and 10; slots 3 to 8 stay
    // empty. A greater colour in that table would write past the end unless this size grows with
    // it.
    fx.SystemMessageOb.assign(11, "");
    for (const MessageSpec& m : kMessages) {
        fx.SystemMessageOb[static_cast<std::size_t>(m.colour)] = "SysMsg_" + std::to_string(m.colour);
    }
    // Index 0 is the gem toast, index 1 the gold one.
    fx.SystemMessageOb_Gem = {"Toast_Gem", "Toast_Gold"};
    fx.SYSMSG_GET_BREAK_WP = "Toast_Break_Wp";
    fx.SMSG_POWER_UPDOWN = "Toast_Power";
    fx.SystemMessageOb_LVUP = kPopupLvUp;
    fx.SystemMessageOb_Weapon_BluePrint = kPopupBlueprint;
    fx.SystemMessageOb_Weapon_BluePrint_Hunting = kPopupBlueprintHunting;
    fx.UI_POPUP_DRAW_1x = kPopupDraw1x;
    fx.UI_POPUP_DRAW_11x = kPopupDraw11x;
    fx.UI_POPUP_DRAW_55x = kPopupDraw55x;
    fx.UI_POPUP_DRAW_STONE_220x = kPopupDrawStone220x;
    fx.AudioSound_ = kInterfaceClips;
    fx.SFX_Button_Click = kClickClips;
    fx.SFX_Success = {"success_0", "success_1"};
    fx.SFX_Equip = {"equip_0"};
    fx.SFX_Upgrade = {"upgrade_0", "upgrade_1", "upgrade_2"};
    fx.SFX_Sell = {"sell_0", "sell_1"};
    fx.SFX_Error = {"error_0"};
    fx.SFX_Fail = {"failure_0"};
}

// Lists the shot templates by number. Sizes come from kBullets, kCasings and kFlashes, as in
// register_shots, so a new bullet row appears in both places without a change here. Each list is
// emptied or assigned first, which lets the function run again.
void fill_ob_manager(ObManager& ob) {
    ob.OB_Bullet.clear();
    for (int i = 0; i < static_cast<int>(std::size(kBullets)); ++i)
        ob.OB_Bullet.push_back("Bullet_" + std::to_string(i));
    ob.OB_Bullet_Empty.clear();
    for (int i = 0; i < kCasings; ++i) ob.OB_Bullet_Empty.push_back("Bullet_Empty_" + std::to_string(i));
    // Special bullets are numbered from 1, so the blank first entry keeps Bullet_Sp_3 at index 3.
    ob.OB_Bullet_Sp = {""};
    for (int s = 1; s <= 7; ++s) ob.OB_Bullet_Sp.push_back("Bullet_Sp_" + std::to_string(s));
    ob.OB_Gunfire.clear();
    for (int i = 0; i < kFlashes; ++i) ob.OB_Gunfire.push_back("Gunfire_" + std::to_string(i));
}

}  // namespace combat_templates
