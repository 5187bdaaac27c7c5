/*
 * Turns the content's rows into templates that the world makes by name, and builds the wall, maps
 * and obstacles at once as nodes. register_all registers effects and melee swings under fixed
 * names, then a walker per zombie and boss row. Templates are linked by name alone: a walker keeps
 * the names of its strike and death effect, a strike that of its hit effect, so a new name must be
 * changed at both ends.
 */
#include "modes/Battle_Templates.hpp"

#include <string>

#include "combat/SceneKit.hpp"
#include "combat/Template_Kit.hpp"
#include "engine/node.hpp"
#include "engine/physics_body.hpp"
#include "engine/physics_collider.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "modes/Battle_Content.hpp"
#include "modes/Battle_Field.hpp"
#include "modes/Bim_Trigger_Zombie.hpp"
#include "modes/Enemy_Hunting.hpp"
#include "modes/Sprite_Flash.hpp"
#include "modes/Wall_Ob.hpp"

namespace battle_templates {
namespace {

// Sorting orders of the battle field (the map at -100).
constexpr int kOrderObstacle = -50;
constexpr int kOrderWall = -10;
// A walker's pictures use this order and the four above it (body 0, bars 1 to 3, statuses 4), so
// strikes must stay above 4 to show in front of them.
constexpr int kOrderEnemy = 0;
constexpr int kOrderStrike = 25;
constexpr int kOrderEffect = 30;

constexpr const char* kEnemyDie = "FX_Walker_Die";
constexpr const char* kStrikeHit = "FX_Strike_Hit";

using template_kit::add_sprite;
using template_kit::child;
using template_kit::kStatusTint;

void register_effect(eng::World& world, const char* name, const char* sprite, float size, float life, eng::Rgba tint) {
    template_kit::register_effect(world, name, sprite, size, life, tint, kOrderEffect);
}

// A swing: a trigger box in front of the enemy that lasts a moment.
void register_melee(eng::World& world, const char* name, eng::Vec2 size) {
    world.register_template(name, [=](eng::World& w) -> eng::Node* {
        eng::Node* n = w.create(name);
        add_sprite(n, "fx_claw", size, kOrderStrike, {255, 200, 200, 200});
        auto* t = n->add<Bim_Trigger_Zombie>();
        t->This_Collider = n->add<eng::BoxCollider>(size, true);
        t->FX_HIT = kStrikeHit;
        // A swing's hit does not destroy it, because Range stays false; this timer is what removes
        // it, hit or miss.
        n->add<Des_Second>(0.25f);
        return n;
    });
}

// A projectile pushed to the left; gone after 6 s if it meets nothing.
void register_shot(eng::World& world, int kind, const Enemy_Template_Row& row) {
    const std::string name = shot(kind);
    const float speed = row.SHOT_SPEED;
    const eng::Rgba tint = row.TINT;
    world.register_template(name, [name, speed, tint](eng::World& w) -> eng::Node* {
        eng::Node* n = w.create(name);
        add_sprite(n, "fx_spit", {0.4f, 0.26f}, kOrderStrike, tint);
        auto* body = n->add<eng::RigidBody>(eng::BodyType::Dynamic);
        // The shot gets a single push when it starts, so gravity would bend its path down on the
        // way to the wall.
        body->set_gravity_scale(0.0f);
        body->set_freeze_rotation(true);
        auto* t = n->add<Bim_Trigger_Zombie>();
        t->Range = true;
        t->Speed = speed;
        t->This_Collider = n->add<eng::CircleCollider>(0.15f, true);
        t->FX_HIT = kStrikeHit;
        n->add<Des_Second>(6.0f);
        return n;
    });
}

// kind is a zombie number, or a boss number when boss is set. The root carries the tag, the script
// and the trigger box; the pictures hang on children. Offsets are measured from the body's centre
// and follow the row's width and height.
eng::Node* build_walker(eng::World& w, const std::string& name, int kind, bool boss, const Enemy_Template_Row& row) {
    eng::Node* n = w.create(name);
    n->set_tag("ENEMY");
    auto* e = n->add<Enemy_Hunting>();
    e->Boss_Bool = boss;
    e->Zombie_Index = kind;
    e->Damage = row.DAMAGE;
    e->attack_range = row.ATTACK_RANGE;
    e->SuperArmor = row.SUPER_ARMOR;
    const eng::Vec2 size{row.BODY_W, row.BODY_H};
    e->ThisCollider = n->add<eng::BoxCollider>(eng::Vec2{size.x * 0.75f, size.y}, true);
    eng::Node* body = child(w, n, "Body", {});
    e->Sprite_This.push_back(add_sprite(body, row.LOOK, size, kOrderEnemy, row.TINT));
    // The strike comes from the front, at chest height.
    e->Pos_Attack = child(w, n, "Pos_Attack", {-size.x * 0.5f - 0.3f, 0.0f});
    e->Ob_Attack = row.RANGED ? shot(kind) : (boss ? kStrikeMeleeBoss : kStrikeMelee);
    e->FX_DIE = kEnemyDie;
    // Bars: a back plate, the trailing and the fast bar, each scaled from its left end.
    const float bar_w = size.x * 0.8f;
    eng::Node* bars = child(w, n, "HPBAR_ACTIVE", {0.0f, size.y * 0.5f + 0.2f});
    add_sprite(child(w, bars, "Bar_Back", {}), "bar_back", {bar_w + 0.04f, 0.18f}, kOrderEnemy + 1, {40, 40, 40, 255});
    // The pivot sits at the bar's left end and the fill half a bar to its right. With a body 1.0
    // wide the bar is 0.8: pivot at -0.4, fill centred on 0. Scaling the pivot to 0.5 in x leaves
    // a bar from -0.4 to 0, its left end unmoved.
    eng::Node* slow = child(w, bars, "Hp_Bar_Slow", {-bar_w * 0.5f, 0.0f});
    add_sprite(child(w, slow, "Fill", {bar_w * 0.5f, 0.0f}), "bar_fill_slow", {bar_w, 0.12f}, kOrderEnemy + 2,
               {255, 220, 60, 255});
    // Same place as the slow bar but one order higher, so the yellow fill shows only where it is
    // longer than the red.
    eng::Node* fast = child(w, bars, "Hp_Bar", {-bar_w * 0.5f, 0.0f});
    add_sprite(child(w, fast, "Fill", {bar_w * 0.5f, 0.0f}), "bar_fill_hp", {bar_w, 0.12f}, kOrderEnemy + 3,
               {230, 40, 40, 255});
    e->HPBAR_ACTIVE = bars;
    e->Hp_Bar = fast;
    e->Hp_Bar_Slow = slow;
    // Statuses count from 1, so slot 0 of EF_STATE is not filled here. The pictures spread around
    // the centre by s - 4: on a body 2.0 high, status 1 sits at -0.6, status 4 at 0 and status 7
    // at 0.6.
    for (int s = 1; s <= 7; ++s) {
        eng::Node* ef = child(w, n, "State_" + std::to_string(s), {0.0f, size.y * 0.1f * static_cast<float>(s - 4)});
        add_sprite(ef, "fx_state_" + std::to_string(s), {size.x * 0.7f, size.x * 0.35f}, kOrderEnemy + 4,
                   kStatusTint[s]);
        ef->set_active(false);
        e->EF_STATE[static_cast<std::size_t>(s)] = ef;
    }
    return n;
}

// Sizes the list by the largest id, so that an id is its own index and gaps stay empty strings:
// ids 1, 2 and 4 give five entries, with 0 and 3 empty. A table without ids gives one empty entry.
// Ids must not be negative, as they are cast to an index.
std::vector<std::string> list_of(const Table<Enemy_Template_Row>& t, std::string (*name)(int)) {
    int last = 0;
    for (int id : t.ids()) last = std::max(last, id);
    std::vector<std::string> out(static_cast<std::size_t>(last) + 1);
    for (int id : t.ids()) out[static_cast<std::size_t>(id)] = name(id);
    return out;
}

}  // namespace

std::string walker(int kind) { return "Walker_" + std::to_string(kind); }
std::string walker_boss(int boss) { return "Walker_Boss_" + std::to_string(boss); }
std::string shot(int kind) { return "Strike_Shot_" + std::to_string(kind); }

void register_all(eng::World& world, const Battle_Content& content) {
    register_effect(world, kEnemyDie, "fx_die_smoke", 1.4f, 0.5f, {220, 220, 220, 140});
    register_effect(world, kStrikeHit, "fx_hit", 0.6f, 0.2f, {255, 180, 160, 255});
    register_effect(world, kWallBreak, "fx_wall_break", 3.0f, 1.5f, {200, 170, 130, 255});
    register_melee(world, kStrikeMelee, {1.2f, 1.6f});
    register_melee(world, kStrikeMeleeBoss, {1.8f, 2.6f});
    for (int id : content.zombies.ids()) {
        const Enemy_Template_Row& row = content.zombies.at(id);
        if (row.RANGED) register_shot(world, id, row);
        // Id and row are captured by value, since the template runs later, when a walker is made
        // and the loop's reference is gone.
        world.register_template(walker(id),
                                [id, row](eng::World& w) { return build_walker(w, walker(id), id, false, row); });
    }
    for (int id : content.bosses.ids()) {
        const Enemy_Template_Row& row = content.bosses.at(id);
        world.register_template(walker_boss(id),
                                [id, row](eng::World& w) { return build_walker(w, walker_boss(id), id, true, row); });
    }
}

std::vector<std::string> walker_list(const Battle_Content& content) { return list_of(content.zombies, &walker); }
std::vector<std::string> boss_list(const Battle_Content& content) { return list_of(content.bosses, &walker_boss); }

Wall_Ob* build_wall(eng::World& world, eng::Node* parent) {
    eng::Node* n = world.create("Wall_Ob", parent);
    if (parent == nullptr) n->set_position(battle_field::kWallPos);
    n->set_tag("WALL");
    auto* wall = n->add<Wall_Ob>();
    n->add<eng::BoxCollider>(battle_field::kWallSize, true);
    // Three stacked pieces of fence, each flashing on its own.
    for (int i = 0; i < 3; ++i) {
        // Pieces are stacked from the bottom up by their centres: for a wall 3.0 high each is 1.0
        // high, at -1.0, 0 and 1.0 from the wall's centre.
        const float h = battle_field::kWallSize.y / 3.0f;
        eng::Node* piece = child(world, n, "Fence_" + std::to_string(i),
                                 {0.0f, -battle_field::kWallSize.y * 0.5f + h * (static_cast<float>(i) + 0.5f)});
        eng::Sprite* s =
            add_sprite(piece, "bg_fence_0", {battle_field::kWallSize.x + 0.2f, h}, kOrderWall, {255, 245, 235, 255});
        wall->WallOb.push_back(s);
        auto* flash = piece->add<Sprite_Flash>();
        flash->Target = s;
        wall->damageFlashScript.push_back(flash);
    }
    wall->Pos_Body = child(world, n, "Pos_Body", {0.6f, 0.8f});
    wall->FX_DIE = kWallBreak;
    return wall;
}

// Makes a node for each number from 0 to the largest id. A number without a row gets an empty node
// instead of a null entry, so a map number can be used directly as an index.
std::vector<eng::Node*> build_maps(eng::World& world, const Battle_Content& content, eng::Node* parent) {
    int last = 0;
    for (int id : content.maps.ids()) last = std::max(last, id);
    std::vector<eng::Node*> out(static_cast<std::size_t>(last) + 1, nullptr);
    for (std::size_t k = 0; k < out.size(); ++k) {
        eng::Node* m = world.create("Map_" + std::to_string(k), parent);
        if (const Battle_Map_Row* row = content.maps.try_get(static_cast<int>(k))) {
            add_sprite(m, "bg_battle_" + std::to_string(k), {7.2f, 12.8f}, -100, row->SKY);
            add_sprite(child(world, m, "Ground", {0.0f, battle_field::kEnemySpawn.y - 3.0f}),
                       "bg_ground_" + std::to_string(k), {7.2f, 4.6f}, -99, row->GROUND);
        }
        m->set_active(false);
        out[k] = m;
    }
    return out;
}

std::vector<eng::Node*> build_obstacles(eng::World& world, const Battle_Content& content, eng::Node* parent) {
    int last = 0;
    for (int id : content.obstacles.ids()) last = std::max(last, id);
    std::vector<eng::Node*> out(static_cast<std::size_t>(last) + 1, nullptr);
    for (std::size_t k = 0; k < out.size(); ++k) {
        eng::Node* set = world.create("Obstacle_" + std::to_string(k), parent);
        if (const Battle_Obstacle_Row* row = content.obstacles.try_get(static_cast<int>(k))) {
            for (std::size_t p = 0; p < 3; ++p) {
                // Both coordinates at exactly zero mark an unused slot, so a piece cannot be
                // placed on the set's origin; one zero alone is a valid place. Skipped slots leave
                // gaps in the names: slots 0 and 2 give Piece_0 and Piece_2.
                if (row->X[p] == 0.0f && row->Y[p] == 0.0f) continue;
                add_sprite(child(world, set, "Piece_" + std::to_string(p), {row->X[p], row->Y[p]}), row->LOOK,
                           {0.9f, 0.6f}, kOrderObstacle);
            }
        }
        set->set_active(false);
        out[k] = set;
    }
    return out;
}

}  // namespace battle_templates
