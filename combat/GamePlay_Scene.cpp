#include "combat/GamePlay_Scene.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "combat/Ally_Templates.hpp"
#include "combat/Cam_Manager.hpp"
#include "combat/CombatTemplates.hpp"
#include "combat/EffectManager.hpp"
#include "combat/EffectManager_Sound.hpp"
#include "combat/GameScript_GSM.hpp"
#include "combat/Hero_HUD.hpp"
#include "combat/ItemManager.hpp"
#include "combat/ObManager.hpp"
#include "combat/Parts_Friends.hpp"
#include "combat/Parts_Tower.hpp"
#include "combat/Player_Hero_Lobby.hpp"
#include "combat/SceneKit.hpp"
#include "combat/SetSkin_HR.hpp"
#include "combat/Set_Drone_Ob_Start.hpp"
#include "combat/UI_Lobby_Header.hpp"
#include "data/DataTableManager.hpp"
#include "data/GameData.hpp"
#include "engine/audio_source.hpp"
#include "engine/camera.hpp"
#include "engine/hook.hpp"
#include "engine/node.hpp"
#include "engine/physics_collider.hpp"
#include "engine/physics_world.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "ui/builder.hpp"
#include "ui/sprite.hpp"

namespace combat_scene {
namespace {

// Zombie templates for every zombie number of the table (at least the
// shipped 45, so a run without tables still has its lure 0..44).
int zombie_count() {
    int n = 45;
    if (const DataTableManager* t = DataTableManager::Instance) {
        for (int id : t->refZombie.ids()) n = std::max(n, id + 1);
    }
    return std::min(n, 1000);
}

// Every base number the base table holds that a save can choose (1 to the
// record's base count), or the shipped ones without tables.
std::vector<int> base_numbers() {
    std::vector<int> out;
    const int last = static_cast<int>(GameData{}.Map_Unlock.size()) - 1;
    if (const DataTableManager* t = DataTableManager::Instance; t != nullptr && !t->refBase.empty()) {
        for (int id : t->refBase.ids()) {
            if (id >= 1 && id <= last) out.push_back(id);
        }
    } else {
        for (int b = 1; b <= kBases; ++b) out.push_back(b);
    }
    return out;
}

// Look variants for every skin and weapon number of the tables (at least the
// shipped ones, so a run without tables still dresses the hero).
template <class TableOf>
int variant_count(int shipped, TableOf table_of) {
    int n = shipped;
    if (const DataTableManager* t = DataTableManager::Instance) {
        for (int id : table_of(*t).ids()) n = std::max(n, id + 1);
    }
    return std::min(n, 1000);
}

eng::Node* sprite_node(eng::World& w, const std::string& name, eng::Node* parent, eng::Vec2 pos,
                       const std::string& sprite, eng::Vec2 size, int order) {
    eng::Node* n = w.create(name, parent);
    n->set_local_position(pos);
    n->add<eng::Sprite>(sprite, size)->set_sorting_order(order);
    return n;
}

// Keeps the builder's fillings of the scene objects' hooks while the scene lives.
struct SceneHooks : eng::Behaviour {
    eng::HookHandles handles;
    void on_destroy() override { handles.reset(); }
};

}  // namespace

ItemManager& build_drops_and_effects(eng::World& world) {
    eng::Node* ob_node = world.create("ObManager");
    combat_templates::fill_ob_manager(*ob_node->add<ObManager>());

    eng::Node* items_node = world.create("ItemManager");
    ItemManager* items = items_node->add<ItemManager>();
    combat_templates::fill_item_manager(*items, GameScript_GSM::kMaterials);
    items->Drone_Home = combat_templates::kSupplyDroneHome;
    items->Scroll_Home = combat_templates::kSupplyDroneHome;
    eng::HookHandles& filled = items_node->add<SceneHooks>()->handles;
    filled += items->hooks().audio_play.fill([](int clip) {
        if (EffectManager_GamePlay* s = EffectManager_GamePlay::instance) s->AudioPlay(clip);
    });
    filled += items->hooks().audio_get_item.fill([] {
        if (EffectManager_GamePlay* s = EffectManager_GamePlay::instance) s->AudioPlay_Get_Item();
    });
    build_sound(world);

    eng::Node* fx_node = world.create("EffectManager");
    combat_templates::fill_effect_manager(*fx_node->add<EffectManager>());
    EffectManager_GetItem* get_item = fx_node->add<EffectManager_GetItem>();
    get_item->UI_GET_GEM = {"Toast_GetGem"};
    get_item->UI_GET_Material = {"Toast_GetMat"};
    fx_node->add<EffectManager_Game>();
    return *items;
}

namespace {
// The lobby's hero HUD: the skill buttons in one row at the bottom right,
// clear of the guide quest's panel on the left (the lobby's frame lifts them
// above its bottom bar).
Hero_HUD_Layout lobby_hud_layout() {
    Hero_HUD_Layout l;
    l.skill_size = 88.0f;
    l.skill_step = 90.0f;
    l.skill_label_font = 16;
    l.skills_origin = {360.0f - 4.0f - 45.0f - 3.0f * l.skill_step, -545.0f};
    // The battlefield's gift, buff and event buttons lie over the field.
    l.field_depth = -1;
    return l;
}
}  // namespace

Hero_Build build_hero_and_allies(eng::World& world, eng::Vec2 hero_pos, const Mercenary_Places& mercenaries) {
    eng::Node* hero_node = world.create("Player");
    hero_node->set_position(hero_pos);
    const int skins = variant_count(
        29, [](const DataTableManager& t) -> const auto& { return t.refSkin; });
    const int weapons = variant_count(
        61, [](const DataTableManager& t) -> const auto& { return t.refWeapons; });
    SetSkin_HR* looks = ally_templates::build_looks(world, hero_node, skins, weapons);
    eng::Node* look = &looks->node();
    Set_Drone_Ob_Start* drone = ally_templates::build_battle_drone(world, hero_node);
    eng::Node* slash = world.create("Pos_Slash", hero_node);
    slash->set_local_position({0.55f, 0.15f});
    eng::Node* casing = world.create("Pos_Bullet_Empty", hero_node);
    casing->set_local_position({0.15f, 0.1f});
    eng::Node* ping = world.create("Pos_Skill_Ping", hero_node);
    ping->set_local_position({0.0f, 1.2f});
    Player_Hero_Lobby* hero = hero_node->add<Player_Hero_Lobby>();
    hero->Player_Animator = look;
    hero->Pos_Slash = slash;
    hero->Pos_Bullet_Empty = casing;
    hero->Pos_Skill_Ping = ping;
    hero->Bomb_Ob = {combat_templates::kSkillBomb};
    hero->Skill_Text_Pop = combat_templates::kSkillText;
    hero->EF_Ping = combat_templates::kPing;
    hero->EF_Ping_SP = combat_templates::kPing;
    hero->EF_Slash_Head_Shot = combat_templates::kSlashHead;
    hero->EF_Slash_Sp_Shot = combat_templates::kSlashSp;
    // The hero wears its looks and fires with its drone through its hooks.
    const NodeRef look_ref = look;
    const auto looks_of = [&world, look_ref]() -> SetSkin_HR* {
        eng::Node* n = look_ref.get(world);
        return n != nullptr ? n->get<SetSkin_HR>() : nullptr;
    };
    hero->hooks().set_skin = [looks_of](int skin) {
        if (SetSkin_HR* hr = looks_of()) hr->SetSkin(skin);
    };
    hero->hooks().set_gun_look = [looks_of](int gun) {
        if (SetSkin_HR* hr = looks_of()) hr->SetGun(gun);
    };
    hero->hooks().set_depth = [looks_of](int depth) {
        if (SetSkin_HR* hr = looks_of()) hr->SetDepth_Setting(depth);
    };
    const NodeRef drone_ref = &drone->node();
    const auto drone_of = [&world, drone_ref]() -> Set_Drone_Ob_Start* {
        eng::Node* n = drone_ref.get(world);
        return n != nullptr ? n->get<Set_Drone_Ob_Start>() : nullptr;
    };
    hero->hooks().drone_set = [drone_of] {
        if (Set_Drone_Ob_Start* d = drone_of()) d->SetDrone_Ob();
    };
    hero->hooks().drone_shot = [drone_of] {
        if (Set_Drone_Ob_Start* d = drone_of()) d->Shot_Drone();
    };

    // Allies beside the hero, hidden and off until the weapon screen shows them,
    // at the scene's places behind the hero's back.
    Hero_Build out;
    out.hero = hero;
    out.drone = drone;
    Parts_Friends* friends[ally_templates::kMercenaries] = {
        ally_templates::build_mercenary(world, 0, hero_pos + mercenaries[0], skins, weapons),
        ally_templates::build_mercenary(world, 1, hero_pos + mercenaries[1], skins, weapons)};
    for (int r = 0; r < ally_templates::kRobots; ++r) {
        out.towers[static_cast<std::size_t>(r)] = ally_templates::build_tower(
            world, r, {-3.15f + 0.5f * static_cast<float>(r % 2), 1.3f + 0.9f * static_cast<float>(r / 2)});
    }
    hero->hooks().world_to_ui = [&world](eng::Vec2 p) {
        const auto ui = Cam_Manager::to_ui(world, p.x, p.y, 0.0f);
        return eng::Vec2{ui[0], ui[1]};
    };

    out.friends = {friends[0], friends[1]};
    return out;
}

void build_gameplay(eng::World& world) {
    if (eng::PhysicsWorld::of(world) == nullptr) eng::install_physics(world);
    const int zombies = zombie_count();
    combat_templates::register_all(world, GameScript_GSM::kMaterials, zombies);

    // Battle camera: 100 screen units per world unit.
    eng::Node* cam = world.create("Main Camera");
    cam->add<eng::Camera>()->set_orthographic_size(combat_templates::kWorldHalfHeight);
    Cam_Shake* shake = cam->add<Cam_Shake>();

    eng::Node* kit = world.create("SceneKit");
    kit->add<Cam_Manager>()->Worldcam = cam;
    kit->add<FrameManager>();
    kit->add<BackGroundManager>();

    // Backgrounds by base number (entry 0 is no base); the controller shows
    // the one of the current base.
    eng::Node* maps = world.create("Maps");
    std::vector<NodeRef> map_refs;
    for (int b : base_numbers()) {
        eng::Node* m = sprite_node(world, "Map_" + std::to_string(b), maps, {0.0f, 0.0f},
                                   "bg_base_" + std::to_string(b), {7.2f, 12.8f}, -100);
        sprite_node(world, "Floor", m, {0.0f, kGroundY - 2.3f}, "bg_floor_" + std::to_string(b), {7.2f, 4.6f}, -99);
        if (map_refs.size() <= static_cast<std::size_t>(b)) map_refs.resize(static_cast<std::size_t>(b) + 1);
        map_refs[static_cast<std::size_t>(b)] = m;
    }

    // Ground and side walls keep the pickups on the field.
    eng::Node* ground = world.create("Ground");
    ground->set_position({0.0f, kGroundY - 0.25f});
    ground->add<eng::BoxCollider>(eng::Vec2{12.0f, 0.5f}, false);
    for (float x : {-3.85f, 3.85f}) {
        eng::Node* wall = world.create("Wall");
        wall->set_position({x, 0.0f});
        wall->add<eng::BoxCollider>(eng::Vec2{0.5f, 14.0f}, false);
    }
    eng::Node* spawn = world.create("Enemy_Pos");
    spawn->set_position(kEnemyPos);

    build_drops_and_effects(world).Number_Field = {kNumberFieldMin, kNumberFieldMax};

    // The hero is built before the controller, so its steps come first.
    const Hero_Build built = build_hero_and_allies(world, kHeroPos, kLobbyMercenaries);
    Player_Hero_Lobby* hero = built.hero;

    // Interface: the hero's HUD and the lobby header.
    eng::Node* ui_root = world.create("UI Root");
    build_hero_hud(world, ui_root, *hero, lobby_hud_layout());
    eng::Node* header_node = world.create("Lobby_Header", ui_root);
    UI_Lobby_Header* header = header_node->add<UI_Lobby_Header>();

    eng::Node* gsm_node = world.create("GameScript_GSM");
    GameScript_GSM* gsm = gsm_node->add<GameScript_GSM>();
    gsm->PlayerOb = &hero->node();
    gsm->Friend_1_Ob = &built.friends[0]->node();
    gsm->Friend_2_Ob = &built.friends[1]->node();
    gsm->DroneOb = &built.drone->node();
    gsm->Enemy_Pos = spawn;
    gsm->MapOb = map_refs;
    gsm->EnemyOb.clear();
    for (int z = 0; z < zombies; ++z) gsm->EnemyOb.push_back(combat_templates::zombie(z));
    const NodeRef cam_ref = cam;
    gsm_node->add<SceneHooks>()->handles +=
        gsm->hooks().cam_trigger.fill([&world, cam_ref, shake](const std::string& trigger) {
            if (cam_ref.get(world) != nullptr) shake->trigger(trigger);
        });
    header->attach(*gsm);

    // The opening cover: black over everything while the lobby settles (the
    // controller shows it for its first 2 s).
    ui::Builder cover = ui::Builder(world, ui_root).panel("BLACK_UI", 900);
    ui::Sprite& black = cover.sprite("Black", "bg_cover", {}, {720.0f, 1280.0f});
    black.set_color(ui::Color::black());
    gsm->BLACK_UI = cover.parent();
}

void build_sound(eng::World& world) {
    eng::Node* n = world.create("SoundManager");
    auto* gun = n->add<EffectManager_Gunfire>();
    for (int i = 0; i < 3; ++i) gun->audioSources.push_back(n->add<eng::AudioSource>());
    for (int c = 0; c < 6; ++c) gun->AudioSound_.push_back("shot_" + std::to_string(c));
    auto* hit = n->add<EffectManager_Hit>();
    hit->Audio_This = n->add<eng::AudioSource>();
    // Hit kinds 0 ordinary, 1 critical, 2 special round or crate, 3 explosion;
    // then the events whose templates sound through this player: 4 coins,
    // 5 an opened chest, 6 a level-up, 7 a draw.
    hit->AudioSound_ = {"hit_0", "hit_1", "hit_2", "hit_3", "coin", "chest", "levelup", "draw"};
    auto* pick = n->add<EffectManager_GamePlay>();
    pick->Audio_This = n->add<eng::AudioSource>();
    pick->AudioSound_ = {"gem", "weapon"};
    pick->AudioSound_Get_Item = "item";
}

void register_gameplay_scene(eng::World& world) { world.register_scene(kSceneName, build_gameplay); }

}  // namespace combat_scene
