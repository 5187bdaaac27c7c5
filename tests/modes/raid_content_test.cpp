// The single opponents' content: every raid and adventure stage row names a
// boss template, the adventure's bosses drop nothing, every event chain
// closes on itself, and bad rows and broken chains are refused.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "combat/CombatTemplates.hpp"
#include "data/DataTableManager.hpp"
#include "engine/animator.hpp"
#include "engine/art_atlas.hpp"
#include "engine/camera.hpp"
#include "engine/node.hpp"
#include "engine/physics_collider.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "modes/Battle_Scene.hpp"
#include "modes/Enemy_BossRaid.hpp"
#include "modes/Event_Target.hpp"
#include "modes/Raid_Templates.hpp"
#include "tests/combat/wallet_fixture.hpp"
#include "tests/modes/actors_fixture.hpp"

namespace {

using actors_fixture::shipped_content;
using wallet_fixture::shipped_tables;

// Stage rows name their boss by index, so the test gathers STAGE_BOSS_INDEX from both stage tables
// and uses each value as a subscript into the matching template list. Each boss is then built once
// per row that names it, and its parts are checked straight after instantiation, before any world
// step.
TEST(RaidContent, EveryRaidAndAdventureRowNamesABossThatBuilds) {
    eng::World world;
    battle_templates::register_all(world, shipped_content());
    raid_templates::register_all(world, shipped_content());
    struct Case {
        std::vector<std::string> list;
        std::vector<int> bosses;
        bool drops;
    };
    std::vector<int> raid, adv;
    for (int s : shipped_tables().refStage_B.ids()) raid.push_back(shipped_tables().refStage_B.at(s).STAGE_BOSS_INDEX);
    for (int s : shipped_tables().refStage_M4.ids()) adv.push_back(shipped_tables().refStage_M4.at(s).STAGE_BOSS_INDEX);
    // An empty table would let the loops below pass without building a single boss.
    ASSERT_FALSE(raid.empty());
    ASSERT_FALSE(adv.empty());
    // The two lists run through the same checks and differ only in the last value: raid bosses
    // must drop materials, adventure bosses must not.
    const Case cases[] = {{raid_templates::raid_list(shipped_content()), raid, true},
                          {raid_templates::adventure_list(shipped_content()), adv, false}};
    for (const Case& c : cases) {
        for (int boss : c.bosses) {
            // Index 0 is not accepted as a boss. Both bounds are ASSERTs because the value is used
            // as a subscript right after, and a bad one has to end the test first.
            ASSERT_GT(boss, 0);
            ASSERT_LT(boss, static_cast<int>(c.list.size()));
            eng::Node* n = world.instantiate(c.list[static_cast<std::size_t>(boss)]);
            ASSERT_NE(n, nullptr) << boss;
            auto* b = n->get<Enemy_BossRaid>();
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->Bool_Drop_Material, c.drops) << boss;
            // Ob_Attack holds template names, not nodes, so a wrong name would not show when the
            // boss itself is built. All three entries have to be registered.
            EXPECT_TRUE(world.has_template(b->Ob_Attack[0]));
            EXPECT_TRUE(world.has_template(b->Ob_Attack[1]));
            EXPECT_TRUE(world.has_template(b->Ob_Attack[2]));
            // Shield and body are separate colliders on nodes with different tags, and a swap of
            // the two would be caught here.
            EXPECT_EQ(b->Shield_Collider->node().tag(), "ENEMY_SHIELD");
            EXPECT_EQ(b->Boss_Collider->node().tag(), "ENEMY");
            n->destroy();
        }
    }
}

// The boss's phase cues move its look: up and hovering while it flies, back
// on the ground after landing, a lunge towards the wall on a melee attack,
// and a fall to the ground on death; the hit areas stay where they are.
// Every raid and adventure boss, placed where the battle places it, keeps
// its health and shield bars inside the field (a wide adventure boss once
// ran its bar off the right edge).
TEST(RaidContent, EveryBossesBarsLieInsideTheFieldWhereItStands) {
    eng::World world;
    battle_templates::register_all(world, shipped_content());
    raid_templates::register_all(world, shipped_content());
    // Half the field's width is its half height times the camera's aspect; a half height of 5 at
    // an aspect of 1.5 would give 7.5. The field is taken as centred on x = 0, so its edges are
    // -half_field and +half_field.
    const float half_field = combat_templates::kWorldHalfHeight * eng::Camera::aspect();
    // Empty entries and names without a template are left out while this list is filled, so the
    // size check after it makes sure that enough bosses remain for the test to mean something.
    std::vector<std::string> names;
    for (const auto& list :
         {raid_templates::raid_list(shipped_content()), raid_templates::adventure_list(shipped_content())})
        for (const std::string& n : list)
            if (!n.empty() && world.has_template(n)) names.push_back(n);
    ASSERT_GT(names.size(), 10u);
    for (const std::string& name : names) {
        eng::Node* n = world.instantiate(name, modes::kBossSpawn);
        ASSERT_NE(n, nullptr) << name;
        auto* b = n->get<Enemy_BossRaid>();
        ASSERT_NE(b, nullptr) << name;
        world.step(1.0f / 60.0f);  // its start hides the bars until it is hit
        for (const NodeRef* bar : {&b->HPBAR_ACTIVE, &b->SDBAR_ACTIVE}) {
            eng::Node* g = bar->get(world);
            ASSERT_NE(g, nullptr) << name;
            // The bars can only be switched on after the first step, because the boss's start,
            // which runs in that step, would hide them again.
            g->set_active(true);
        }
        world.step(1.0f / 60.0f);
        for (const NodeRef* bar : {&b->HPBAR_ACTIVE, &b->SDBAR_ACTIVE}) {
            eng::Node* back = bar->get(world)->find_child("Bar_Back");
            ASSERT_NE(back, nullptr) << name;
            const auto* s = back->get<eng::Sprite>();
            ASSERT_NE(s, nullptr) << name;
            // The bar is measured by its background sprite, taken as centred on its node: a width
            // of 2 at x = 3 covers 2 to 4. Only the sprite's own size is used, so a scale on the
            // node would not enter the sum.
            const float x = back->position().x, half = s->size().x * 0.5f;
            EXPECT_GE(x - half, -half_field) << name << " " << bar->get(world)->name();
            EXPECT_LE(x + half, half_field) << name << " " << bar->get(world)->name();
        }
        // The boss is destroyed and the world stepped once more before the next one is placed at
        // the same spot.
        n->destroy();
        world.step(1.0f / 60.0f);
    }
}

// Two animators share the work: AniThis_In moves the inner look up and down, AniThis moves the
// body sideways. The test fires their triggers by hand and reads local positions, so the place
// where the boss stands does not matter.
TEST(RaidContent, TheBossShowsItsFlightLandingLungeAndDeath) {
    eng::World world;
    battle_templates::register_all(world, shipped_content());
    raid_templates::register_all(world, shipped_content());
    const std::vector<std::string> list = raid_templates::raid_list(shipped_content());
    ASSERT_GT(list.size(), 1u);
    eng::Node* n = world.instantiate(list[1]);
    ASSERT_NE(n, nullptr);
    auto* b = n->get<Enemy_BossRaid>();
    ASSERT_NE(b->AniThis_In, nullptr);
    ASSERT_NE(b->AniThis, nullptr);
    const eng::Node& look = b->AniThis_In->node();
    const eng::Node& body = b->AniThis->node();
    // Advances the world in steps of 0.05 s, so run(1.0f) is about twenty steps. The time is a
    // running float sum and may overshoot slightly, which is why the checks compare settled
    // positions or loose bounds instead of counting frames.
    auto run = [&](float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.05f) world.step(0.05f);
    };
    run(0.2f);
    EXPECT_FLOAT_EQ(look.local_position().y, 0.0f);
    b->AniThis_In->set_trigger("FLY");
    run(1.0f);
    EXPECT_EQ(b->AniThis_In->state_name(), "Hover");
    const float up = look.local_position().y;
    EXPECT_GT(up, 0.3f);
    EXPECT_FLOAT_EQ(b->Boss_Collider->node().local_position().y, 0.0f);
    b->AniThis_In->set_trigger("DOWN");
    run(1.0f);
    EXPECT_EQ(b->AniThis_In->state_name(), "Ground");
    EXPECT_NEAR(look.local_position().y, 0.0f, 1e-4f);
    b->AniThis->set_trigger("ATTACK");
    // The lunge is over quickly, so it is caught 0.15 s in, while the body is still displaced.
    // Negative x is the direction of the wall, and half a second later the body must be back at 0.
    run(0.15f);
    EXPECT_LT(body.local_position().x, -0.05f) << "lunges towards the wall";
    run(0.5f);
    EXPECT_NEAR(body.local_position().x, 0.0f, 1e-4f);
    // The boss is sent up again so that its death begins in the air. From the ground, the final
    // height check would pass even if the death cue did not bring it down.
    b->AniThis_In->set_trigger("FLY");
    run(1.0f);
    b->AniThis_In->set_trigger("DEATH");
    b->AniThis->set_trigger("DEATH");
    run(0.5f);
    EXPECT_EQ(b->AniThis_In->state_name(), "Dead");
    EXPECT_NEAR(look.local_position().y, 0.0f, 1e-4f) << "lies on the ground";
    n->destroy();
}

// The event's eggs and orbs: each item of the chain and each of its crack
// stages shows a picture of its family, and no two of them draw the same.
TEST(RaidContent, EachEventEggAndOrbAndEachCrackStageHasItsOwnPicture) {
    eng::World world;
    raid_templates::register_all(world, shipped_content());
    // A set of copied strings: the names outlive the destroyed nodes, and a sprite name shared by
    // two stages or items is counted once, which would pull the total below the 24 expected at the
    // end.
    std::set<std::string> names;
    for (const auto& list :
         {raid_templates::egg_list(shipped_content()), raid_templates::orb_list(shipped_content())}) {
        for (const std::string& t : list) {
            if (t.empty()) continue;
            eng::Node* n = world.instantiate(t);
            ASSERT_NE(n, nullptr) << t;
            for (eng::Sprite* s : n->get<Event_Target>()->EggSprite) names.insert(s->sprite_name());
            n->destroy();
        }
    }
    std::map<eng::ArtFamily, std::map<std::string, std::string>> seen;  // family -> picture -> name
    for (const std::string& name : names) {
        const eng::ArtFamily family = eng::art_family(name);
        EXPECT_EQ(family, name.starts_with("egg_") ? eng::ArtFamily::Egg : eng::ArtFamily::Orb) << name;
        const eng::Image img = eng::generate_art(name);
        int drawn = 0;
        // Every fourth byte, starting at index 3, is a pixel's alpha. The sum counts the pixels
        // that are not fully transparent, and more than a quarter of the image must be: for 64 by
        // 64 that is more than 1024.
        for (std::size_t i = 3; i < img.rgba.size(); i += 4) drawn += img.rgba[i] != 0 ? 1 : 0;
        EXPECT_GT(drawn, img.width * img.height / 4) << name;
        // The whole pixel buffer becomes the map key, so only pictures that match byte for byte
        // collide. On a collision emplace keeps the earlier entry, and the failure message can
        // name both sprites.
        const std::string print(img.rgba.begin(), img.rgba.end());
        const auto [it, fresh] = seen[family].emplace(print, name);
        EXPECT_TRUE(fresh) << name << " draws the same picture as " << it->second;
    }
    // Four eggs and four orbs, three stages each.
    EXPECT_EQ(names.size(), 24u);
}

// The first list is indexed by stage, with entry 0 unused, hence three entries for two stages.
// Stage 1 must open an egg chain and stage 2 an orb chain. Eight steps are more than the four
// items of either family, so the walk also passes the point where a chain returns to an earlier
// item.
TEST(RaidContent, EachEventStageOpensAChainWhoseSuccessorsAllExist) {
    eng::World world;
    raid_templates::register_all(world, shipped_content());
    const auto firsts = raid_templates::first_list(shipped_content());
    const auto eggs = raid_templates::egg_list(shipped_content());
    const auto orbs = raid_templates::orb_list(shipped_content());
    ASSERT_EQ(firsts.size(), 3u);
    for (int stage = 1; stage <= 2; ++stage) {
        eng::Node* n = world.instantiate(firsts[static_cast<std::size_t>(stage)]);
        ASSERT_NE(n, nullptr) << stage;
        // Follow the chain for longer than it is: every successor builds.
        for (int step = 0; step < 8; ++step) {
            auto* t = n->get<Event_Target>();
            ASSERT_NE(t, nullptr);
            const bool egg = n->get<Egg_Enemy>() != nullptr;
            EXPECT_EQ(egg, stage == 1);
            // NEXT_EGG_NUMBER is an index into the list of the item's own kind, for orbs as well
            // as eggs, so the kind has to be known before the successor is looked up.
            const auto& list = egg ? eggs : orbs;
            ASSERT_LT(t->NEXT_EGG_NUMBER, static_cast<int>(list.size()));
            n->destroy();
            n = world.instantiate(list[static_cast<std::size_t>(t->NEXT_EGG_NUMBER)]);
            ASSERT_NE(n, nullptr);
        }
    }
}

// Each case feeds the loader a table with one thing wrong and expects a TableLoadError that names
// the file and the column. Columns count from 0: HP is the fifth heading of the raid table and is
// reported as 4.
TEST(RaidContent, BadBossRowsAndBrokenChainsAreRefused) {
    const std::string raid_head =
        "ID,LOOK,BODY_W,BODY_H,HP,SHIELD,WAIT_0,WAIT_1,WAIT_2,AS_1,AS_2,AS_MELEE,MOVE_SPEED,ATTACK_RANGE,MELEE_DAMAGE,"
        "SHOT_SPEED_1,SHOT_DAMAGE_1,SHOT_HP_1,SHOT_DOWN_1,SHOT_SPEED_2,SHOT_DAMAGE_2,SHOT_HP_2,SHOT_DOWN_2,DROP,"
        "SUPER_ARMOR,TINT\n";
    const std::string event_head =
        "ID,KIND,NUMBER,STAGE,HP,TERM_DROP,MAT_INDEX,STONE_PERSENT,NEXT,SUPER_ARMOR,LOOK,TINT\n";
    // A valid orb row for stage 2 whose NEXT points to itself. It is added to every event table
    // here, so that stage 2 has its chain and the egg rows alone cause the refusal.
    const std::string orb = "\n11,1,1,2,5000,1000,40,5000,1,0,orb,96C8FF";
    struct Case {
        const char* file;
        std::string text;
        int column;
    } cases[] = {
        {Battle_Content::kRaidFile,
         raid_head + "1,z33,3.2,3.8,4000,1500,3,8,8,0,2,1.2,0.6,0.3,4,3,1,1,0,2.4,2,2,1,1,0,D2A0FF",
         9},  // a shot every frame
        {Battle_Content::kRaidFile,
         raid_head + "1,z33,3.2,3.8,0,1500,3,8,8,1.5,2,1.2,0.6,0.3,4,3,1,1,0,2.4,2,2,1,1,0,D2A0FF", 4},  // no HP
        {Battle_Content::kRaidFile,
         raid_head + "1,z33,3.2,3.8,4000,1500,3,8,8,1.5,2,1.2,0.6,0.3,4,3,1,101,0,2.4,2,2,1,1,0,D2A0FF", 17},
        {Battle_Content::kEventFile, event_head + "1,0,1,1,5000,1000,25,5000,2,0,egg,F0E6C8" + orb, 8},  // no egg 2
        {Battle_Content::kEventFile, event_head + "1,0,1,0,5000,1000,25,5000,1,0,egg,F0E6C8" + orb, 3},  // no stage 1
        {Battle_Content::kEventFile,
         event_head + "1,0,1,1,5000,1000,25,5000,1,0,egg,F0E6C8\n2,0,1,0,5000,1000,25,5000,1,0,egg,F0E6C8" + orb, 2},
        {Battle_Content::kEventFile, event_head + "1,0,1,1,5000,0,25,5000,1,0,egg,F0E6C8" + orb, 5},  // term 0
    };
    for (const Case& c : cases) {
        // A fresh object for each case, so nothing left by a refused load can affect the next one.
        Battle_Content content;
        try {
            content.load_texts({{{c.file, c.text}, {}, {}, {}, {}, {}, {}}});
            ADD_FAILURE() << c.text;
        } catch (const TableLoadError& e) {
            // File and column are both compared, so a table refused for some other reason does not
            // pass as the expected refusal.
            EXPECT_EQ(e.file(), c.file);
            EXPECT_EQ(e.column(), c.column) << c.text;
        }
    }
    // The counterpart to the refusals: one egg and one orb, each its own successor, load without
    // complaint. This shows that a chain of length one is allowed and that the shared heading and
    // orb row are not what the event cases fail on.
    Battle_Content ok;
    EXPECT_NO_THROW(
        ok.load_texts({{{Battle_Content::kEventFile, event_head + "1,0,1,1,5000,1000,25,5000,1,0,egg,F0E6C8" + orb},
                        {},
                        {},
                        {},
                        {},
                        {},
                        {}}}));
}

}  // namespace
