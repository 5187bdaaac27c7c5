/*
 * Turns the rows of Battle_Content into templates the world can spawn by name, and into lists of
 * those names indexed by number. register_all registers the shared effects, then the bosses and
 * event targets; each row is copied into a builder lambda that assembles the node tree only when
 * the template is spawned. A boss brings three further templates, two shots and a melee strike,
 * which it refers to by name. Bosses and targets share the bar and status helpers. Registration
 * and lists take their names from the same functions, which keeps the two in step.
 */
#include "modes/Raid_Templates.hpp"

#include <algorithm>

#include "combat/CombatTemplates.hpp"
#include "combat/Enemy_Parts.hpp"
#include "combat/SceneKit.hpp"
#include "combat/Template_Kit.hpp"
#include "engine/animator.hpp"
#include "engine/behaviour.hpp"
#include "engine/camera.hpp"
#include "engine/node.hpp"
#include "engine/physics_body.hpp"
#include "engine/physics_collider.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "modes/Battle_Content.hpp"
#include "modes/Bim_Trigger_BR.hpp"
#include "modes/Bim_Trigger_Zombie.hpp"
#include "modes/Enemy_BossRaid.hpp"
#include "modes/Event_Target.hpp"
#include "modes/Raid_Boss_Motion.hpp"

namespace raid_templates {
namespace {

// The code below adds 1 to 4 to this for the shield, the bars and the status pictures, so the
// whole boss sorts below shots and effects.
constexpr int kOrderBoss = 0;
constexpr int kOrderShot = 25;
constexpr int kOrderEffect = 30;
constexpr const char* kShotHit = "FX_Strike_Hit";  // the walkers' strike effect
constexpr const char* kDie = "FX_Raid_Die";
constexpr const char* kShieldBreak = "FX_Shield_Break";
constexpr const char* kEggBreak = "FX_Egg_Break";
constexpr const char* kEggDie = "FX_Egg_Die";
constexpr const char* kMuzzle = "FX_Raid_Muzzle";

using template_kit::child;
using template_kit::kStatusTint;
eng::Sprite* sprite(eng::Node* n, const std::string& name, eng::Vec2 size, int order,
                    eng::Rgba tint = {255, 255, 255, 255}) {
    return template_kit::add_sprite(n, name, size, order, tint);
}

void effect(eng::World& world, const char* name, const char* look, float size, float life, eng::Rgba tint) {
    template_kit::register_effect(world, name, look, size, life, tint, kOrderEffect);
}

// A boss's bars stand over its middle unless that runs them off the side of
// the field (a wide boss at the right): then they slide in. Checked when
// the boss stands somewhere new (it is placed after it is built; only its
// looks move while it fights), so a frame costs one comparison.
class Bars_In_View : public eng::Behaviour {
public:
    explicit Bars_In_View(float width) : width_(width) {}
    void late_update() override {
        eng::Node* boss = node().parent();
        // Exact float comparison is enough, since it only asks whether x is the very value seen
        // last time.
        if (boss == nullptr || boss->position().x == placed_x_) return;
        placed_x_ = boss->position().x;
        const float half_field = combat_templates::kWorldHalfHeight * eng::Camera::aspect() - kMargin;
        const float half = width_ * 0.5f + 0.02f;  // the back plate's edge
        const float x = placed_x_ + home_x_;
        // At most one term is non-zero while the bar is narrower than the field. With half_field
        // 8, a boss at x 7 and a width of 3, half is 1.52 and the right end would reach 8.52, so
        // shift is -0.52.
        const float shift = std::min(0.0f, half_field - (x + half)) + std::max(0.0f, -half_field - (x - half));
        eng::Vec2 at = node().local_position();
        // Counted from the resting offset and not from the current x, so corrections for
        // successive places do not add up.
        at.x = home_x_ + shift;
        node().set_local_position(at);
    }
    // The resting offset is read here, so the node must have its place before this component is
    // added, as bars() does it.
    void awake() override { home_x_ = node().local_position().x; }

private:
    static constexpr float kMargin = 0.08f;
    float width_;
    float home_x_ = 0.0f;
    // Far outside any field, so the first late_update with a parent always works out the shift.
    float placed_x_ = 1e30f;
};

// A bar group: back plate, trailing and fast bar, each scaled from its left end.
struct Bars {
    // fast and slow are the pivot nodes at the left end, not the pictures; scaling their x
    // shortens the bar.
    eng::Node* group;
    eng::Node* fast;
    eng::Node* slow;
};
Bars bars(eng::World& w, eng::Node* parent, const char* name, eng::Vec2 at, float width, eng::Rgba fill) {
    eng::Node* g = child(w, parent, name, at);
    g->add<Bars_In_View>(width);
    sprite(child(w, g, "Bar_Back", {}), "bar_back", {width + 0.04f, 0.2f}, kOrderBoss + 1, {40, 40, 40, 255});
    // The pivot sits at the left end and the picture half a width to its right. With width 2 the
    // pivot is at -1; scaled to 0.5 in x, the fill spans -1 to 0, so the left end stays put.
    eng::Node* slow = child(w, g, "Bar_Slow", {-width * 0.5f, 0.0f});
    sprite(child(w, slow, "Fill", {width * 0.5f, 0.0f}), "bar_fill_slow", {width, 0.14f}, kOrderBoss + 2,
           {255, 220, 60, 255});
    // Drawn one order above the trailing bar, which therefore shows only where this one has
    // already shrunk.
    eng::Node* fast = child(w, g, "Bar", {-width * 0.5f, 0.0f});
    sprite(child(w, fast, "Fill", {width * 0.5f, 0.0f}), "bar_fill_hp", {width, 0.14f}, kOrderBoss + 3, fill);
    return {g, fast, slow};
}

template <class E>
void status_effects(eng::World& w, eng::Node* n, E* e, eng::Vec2 size) {
    // States count from 1, so slot 0 of EF_STATE is not filled here. The pictures are spread
    // around the middle: with a height of 3, state 1 sits at -0.9, state 4 at 0 and state 7 at
    // 0.9. All start switched off.
    for (int s = 1; s <= 7; ++s) {
        eng::Node* ef = child(w, n, "State_" + std::to_string(s), {0.0f, size.y * 0.1f * static_cast<float>(s - 4)});
        sprite(ef, "fx_state_" + std::to_string(s), {size.x * 0.6f, size.x * 0.3f}, kOrderBoss + 4, kStatusTint[s]);
        ef->set_active(false);
        e->EF_STATE[static_cast<std::size_t>(s)] = ef;
    }
}

// j counts from 0 but the name from 1: j = 0 for "Raid_Boss_2" gives "Raid_Boss_2_Shot_1".
// Registration and build_boss both call these two helpers, so a shot is found under the name it
// was registered with.
std::string shot_name(const std::string& boss, int j) { return boss + "_Shot_" + std::to_string(j + 1); }
std::string melee_name(const std::string& boss) { return boss + "_Melee"; }

void register_shot(eng::World& world, const std::string& name, const Raid_Boss_Row& row, int j) {
    const auto i = static_cast<std::size_t>(j);
    const float speed = row.SHOT_SPEED[i];
    const int damage = row.SHOT_DAMAGE[i], hp = row.SHOT_HP[i];
    const bool down = row.SHOT_DOWN[i];
    const eng::Rgba tint = row.TINT;
    // Captures by value, because the builder runs at each spawn, after this call and its row
    // reference are gone.
    world.register_template(name, [=](eng::World& w) -> eng::Node* {
        eng::Node* n = w.create(name);
        n->set_tag("ENEMY");
        sprite(n, down ? "fx_spit" : "fx_fire_ring", {0.6f, 0.45f}, kOrderShot, tint);
        auto* body = n->add<eng::RigidBody>(eng::BodyType::Kinematic);
        body->set_gravity_scale(0.0f);
        auto* s = n->add<Bim_Trigger_BR>();
        s->Speed = speed;
        s->Damage = damage;
        s->get_persent = hp;
        s->DownBim = down;
        s->This_Collider = n->add<eng::CircleCollider>(0.25f, true);
        s->FX_HIT = kShotHit;
        return n;
    });
}

void register_melee(eng::World& world, const std::string& name, int damage) {
    world.register_template(name, [=](eng::World& w) -> eng::Node* {
        eng::Node* n = w.create(name);
        // Picture and hit box share one fixed size, whatever the size of the boss that strikes.
        sprite(n, "fx_claw", {2.0f, 2.8f}, kOrderShot, {255, 200, 200, 200});
        auto* t = n->add<Bim_Trigger_Zombie>();
        t->This_Collider = n->add<eng::BoxCollider>(eng::Vec2{2.0f, 2.8f}, true);
        t->FX_HIT = kShotHit;
        t->SetDamage(damage);
        n->add<Des_Second>(0.25f);
        return n;
    });
}

struct BossMotion {
    eng::AnimatorControllerPtr flight;
    eng::AnimatorControllerPtr body;
};

// Assembles one boss under a root that stays where it is placed. The flight animator sits on
// Boss_Look and so carries both the live and the dead look; the body animator sits on OB_ACTIVE
// and moves the live look alone. Hit boxes, muzzle points and bars hang from the root, outside
// both animators. The controllers in motion come from register_boss and are shared by all bosses
// of this template.
eng::Node* build_boss(eng::World& w, const std::string& name, const Raid_Boss_Row& row, const BossMotion& motion) {
    eng::Node* n = w.create(name);
    n->set_tag("ENEMY");
    auto* b = n->add<Enemy_BossRaid>();
    const eng::Vec2 size{row.BODY_W, row.BODY_H};
    b->HP = row.HP;
    b->SHIELD = row.SHIELD;
    b->PHASE_WAIT_TIME = row.WAIT;
    b->AS_AT = row.AS;
    b->MoveSpeed = row.MOVE_SPEED;
    b->attack_range = row.ATTACK_RANGE;
    b->Bool_Drop_Material = row.DROP;
    b->SuperArmor = row.SUPER_ARMOR;
    // The looks move under their animators; the hit areas and bars stay put.
    eng::Node* look = child(w, n, "Boss_Look", {});
    b->AniThis_In = look->add<eng::Animator>(motion.flight);
    eng::Node* active = child(w, look, "OB_ACTIVE", {});
    b->Sprite_This.push_back(sprite(active, row.LOOK, size, kOrderBoss, row.TINT));
    b->AniThis = active->add<eng::Animator>(motion.body);
    b->OB_ACTIVE = active;
    // The flattened picture is 0.4 of the height and centred 0.3 below the middle, so its lower
    // edge is at -0.5 of the height, level with the feet of the live look.
    eng::Node* dead = child(w, look, "OB_DEATH", {0.0f, -size.y * 0.3f});
    sprite(dead, row.LOOK, {size.x, size.y * 0.4f}, kOrderBoss, {90, 90, 90, 255});
    dead->set_active(false);
    b->OB_DEATH = dead;
    // The body's and the shield's hit areas pass hits on to the boss.
    eng::Node* body = child(w, n, "Boss_Body", {});
    body->set_tag("ENEMY");
    body->add<Boss_Body>()->Parent_Ob = n;
    b->Boss_Collider = body->add<eng::BoxCollider>(eng::Vec2{size.x * 0.75f, size.y}, true);
    eng::Node* shield = child(w, n, "Boss_Shield", {});
    shield->set_tag("ENEMY_SHIELD");
    shield->add<Boss_Shield>()->Parent_Ob = n;
    // Wider and taller than the body's box, so it covers the body on all sides.
    b->Shield_Collider = shield->add<eng::BoxCollider>(eng::Vec2{size.x, size.y * 1.1f}, true);
    sprite(shield, "fx_fire_ring", {size.x * 1.1f, size.y * 1.15f}, kOrderBoss + 1, {120, 200, 255, 90});
    // Pos_Attack, Ob_Attack and Ob_Gunfire run in parallel: entries 0 and 1 are the shots, entry 2
    // the melee strike, which has no muzzle effect. For a 4 by 5 boss the points are (-1.8, 0.75),
    // (-1.2, 3.0) and (-2.4, 0), the second above its head and the third in front of it. Keep the
    // order the same in all three.
    b->Pos_Attack = {child(w, n, "Pos_Attack_1", {-size.x * 0.45f, size.y * 0.15f}),
                     child(w, n, "Pos_Attack_2", {-size.x * 0.3f, size.y * 0.6f}),
                     child(w, n, "Pos_Attack_3", {-size.x * 0.5f - 0.4f, 0.0f})};
    b->Ob_Attack = {shot_name(name, 0), shot_name(name, 1), melee_name(name)};
    b->Ob_Gunfire = {kMuzzle, kMuzzle, ""};
    b->FX_DIE = kDie;
    b->FX_DIE_SD = kShieldBreak;
    const float width = size.x * 0.9f;
    const Bars hp = bars(w, n, "HPBAR_ACTIVE", {0.0f, size.y * 0.5f + 0.25f}, width, {230, 40, 40, 255});
    b->HPBAR_ACTIVE = hp.group;
    b->Hp_Bar = hp.fast;
    b->Hp_Bar_Slow = hp.slow;
    // A quarter unit above the HP bar; the back plates are 0.2 high, which leaves a gap of 0.05.
    const Bars sd = bars(w, n, "SDBAR_ACTIVE", {0.0f, size.y * 0.5f + 0.5f}, width, {80, 170, 255, 255});
    b->SDBAR_ACTIVE = sd.group;
    b->Sd_Bar = sd.fast;
    b->Sd_Bar_Slow = sd.slow;
    status_effects(w, n, b, size);
    return n;
}

void register_boss(eng::World& world, const std::string& name, const Raid_Boss_Row& row) {
    register_shot(world, shot_name(name, 0), row, 0);
    register_shot(world, shot_name(name, 1), row, 1);
    register_melee(world, melee_name(name), row.MELEE_DAMAGE);
    // Made once per boss kind and captured by the builder, so a spawn copies two pointers and
    // builds no clips. Rise and lunge scale with the body: 4 high gives a rise of 1.4.
    const BossMotion motion{boss_flight_controller(row.BODY_H * 0.35f), boss_body_controller(row.BODY_W * 0.15f)};
    world.register_template(name, [name, row, motion](eng::World& w) { return build_boss(w, name, row, motion); });
}

// T is Egg_Enemy or Orbs_Enemy; both must offer the fields set here, as they are filled by the
// same code.
template <class T>
eng::Node* build_target(eng::World& w, const std::string& name, const Event_Target_Row& row) {
    eng::Node* n = w.create(name);
    n->set_tag("ENEMY");
    auto* t = n->add<T>();
    t->HP = row.HP;
    t->Term_Drop = row.TERM_DROP;
    t->Mat_Index = row.MAT_INDEX;
    t->Stone_Persent = row.STONE_PERSENT;
    t->NEXT_EGG_NUMBER = row.NEXT;
    t->SuperArmor = row.SUPER_ARMOR;
    const eng::Vec2 size{2.6f, 3.0f};
    // Whole, cracked and breaking: the item's own picture, darker as it breaks.
    const std::uint8_t shade[3] = {255, 200, 150};
    for (int i = 0; i < 3; ++i) {
        eng::Node* s = child(w, n, "EggSprite_" + std::to_string(i), {});
        // The product is worked out in int before the division, so it cannot overflow a byte: a
        // red of 200 at shade 150 gives 30000 / 255 = 117. Alpha is fixed at 255, whatever the
        // row's tint says.
        const eng::Rgba tint{static_cast<std::uint8_t>(row.TINT.r * shade[i] / 255),
                             static_cast<std::uint8_t>(row.TINT.g * shade[i] / 255),
                             static_cast<std::uint8_t>(row.TINT.b * shade[i] / 255), 255};
        t->EggSprite.push_back(
            sprite(s, row.LOOK + "_" + std::to_string(row.NUMBER) + "_" + std::to_string(i), size, kOrderBoss, tint));
        // Only the whole picture is shown at first.
        s->set_active(i == 0);
    }
    // Has to follow the loop, as it copies the list with all three pictures in it.
    t->Sprite_This = t->EggSprite;
    t->ThisCollider = n->add<eng::BoxCollider>(size * 0.8f, true);
    t->BREAK_OB = kEggBreak;
    t->DIE_OB = kEggDie;
    const Bars hp = bars(w, n, "HPBAR_ACTIVE", {0.0f, size.y * 0.5f + 0.25f}, size.x * 0.9f, {230, 40, 40, 255});
    t->HPBAR_ACTIVE = hp.group;
    t->Hp_Bar = hp.fast;
    t->Hp_Bar_Slow = hp.slow;
    status_effects(w, n, t, size);
    return n;
}

// Entry n holds the name for id n, so the list is sized by the highest id, not by the row count:
// ids 1, 2 and 4 give five entries with 0 and 3 empty. An empty table gives a single empty entry.
// Ids are used as indices directly and must not be negative.
template <class R>
std::vector<std::string> list_of(const Table<R>& t, std::string (*name)(int)) {
    int last = 0;
    for (int id : t.ids()) last = std::max(last, id);
    std::vector<std::string> out(static_cast<std::size_t>(last) + 1);
    for (int id : t.ids()) out[static_cast<std::size_t>(id)] = name(id);
    return out;
}

// Like list_of, but for the rows of one KIND and indexed by NUMBER instead of the table id, since
// eggs and orbs share one table. If two rows of a kind share a NUMBER, they share the entry too.
std::vector<std::string> kind_list(const Battle_Content& c, int kind, std::string (*name)(int)) {
    int last = 0;
    for (int id : c.event_targets.ids()) {
        if (c.event_targets.at(id).KIND == kind) last = std::max(last, c.event_targets.at(id).NUMBER);
    }
    std::vector<std::string> out(static_cast<std::size_t>(last) + 1);
    for (int id : c.event_targets.ids()) {
        const Event_Target_Row& r = c.event_targets.at(id);
        if (r.KIND == kind) out[static_cast<std::size_t>(r.NUMBER)] = name(r.NUMBER);
    }
    return out;
}

}  // namespace

std::string raid_boss(int n) { return "Raid_Boss_" + std::to_string(n); }
std::string adventure_boss(int n) { return "Adv_Boss_" + std::to_string(n); }
std::string egg(int n) { return "Egg_" + std::to_string(n); }
std::string orb(int n) { return "Orb_" + std::to_string(n); }

void register_all(eng::World& world, const Battle_Content& content) {
    // These names are the ones the builders above put into their effect fields. kShotHit is only
    // referred to here, so its effect has to be registered elsewhere.
    effect(world, kDie, "fx_die_smoke", 3.6f, 0.8f, {220, 200, 255, 160});
    effect(world, kShieldBreak, "fx_burst", 4.0f, 0.6f, {120, 200, 255, 220});
    effect(world, kEggBreak, "fx_burst", 3.0f, 0.5f, {255, 240, 200, 220});
    effect(world, kEggDie, "fx_die_smoke", 3.4f, 0.7f, {255, 240, 200, 200});
    effect(world, kMuzzle, "fx_muzzle_0", 0.8f, 0.12f, {255, 220, 160, 255});
    for (int id : content.raid_bosses.ids()) register_boss(world, raid_boss(id), content.raid_bosses.at(id));
    for (int id : content.adventure_bosses.ids()) {
        register_boss(world, adventure_boss(id), content.adventure_bosses.at(id));
    }
    for (int id : content.event_targets.ids()) {
        const Event_Target_Row row = content.event_targets.at(id);
        // KIND should be 0 or 1: anything but 0 is built as an orb, while orb_list takes 1 alone.
        if (row.KIND == 0) {
            const std::string name = egg(row.NUMBER);
            world.register_template(name, [name, row](eng::World& w) { return build_target<Egg_Enemy>(w, name, row); });
        } else {
            const std::string name = orb(row.NUMBER);
            world.register_template(name,
                                    [name, row](eng::World& w) { return build_target<Orbs_Enemy>(w, name, row); });
        }
    }
}

std::vector<std::string> raid_list(const Battle_Content& c) { return list_of(c.raid_bosses, &raid_boss); }
std::vector<std::string> adventure_list(const Battle_Content& c) {
    return list_of(c.adventure_bosses, &adventure_boss);
}
std::vector<std::string> egg_list(const Battle_Content& c) { return kind_list(c, 0, &egg); }
std::vector<std::string> orb_list(const Battle_Content& c) { return kind_list(c, 1, &orb); }

// Indexed by event stage, with entry 0 left empty. Rows whose STAGE is not 1 or 2 are passed over;
// if several rows name the same stage, the last one visited wins.
std::vector<std::string> first_list(const Battle_Content& c) {
    std::vector<std::string> out(3);
    for (int id : c.event_targets.ids()) {
        const Event_Target_Row& r = c.event_targets.at(id);
        if (r.STAGE >= 1 && r.STAGE <= 2)
            out[static_cast<std::size_t>(r.STAGE)] = r.KIND == 0 ? egg(r.NUMBER) : orb(r.NUMBER);
    }
    return out;
}

}  // namespace raid_templates
