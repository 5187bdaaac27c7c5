// Supply drones (the level reward's timeline and drop) and the gem drone
// (flight, the gated tap, paying once), and what still flies when the lobby goes.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "combat/Drone_Ob.hpp"
#include "combat/Drone_Ob_GEM.hpp"
#include "data/PrefKeys.hpp"
#include "engine/animator.hpp"
#include "rules/LV_Manager.hpp"
#include "tests/combat/field_fixture.hpp"

namespace {

using field_fixture::Field;

class Drones : public Field {
protected:
    std::vector<int> layers;  // the top layers the gem drone asked the frame for
    eng::HookHandle frame_;

    void SetUp() override {
        Field::SetUp();
        make_field_gsm();
        frame_ = gsm->frame_hooks().set_top_layer.fill([this](int layer) { layers.push_back(layer); });
        world.register_scene("Elsewhere", [](eng::World&) {});
        step_seconds(0.05f);
    }

    Drone_Ob* supply(const char* tmpl) {
        auto n = live(tmpl);
        return n.empty() ? nullptr : n.front()->get<Drone_Ob>();
    }
    static const eng::Animator* animator(const Drone_Ob& d) {
        eng::Node* n = d.Ani_Dron.get(d.world());
        return n != nullptr ? n->get<eng::Animator>() : nullptr;
    }
    static bool shown(const eng::World& w, const NodeRef& ref) {
        eng::Node* n = ref.get(w);
        return n != nullptr && n->active_self();
    }
    int weapons_held(int weapon) const {
        return static_cast<int>(std::count(gd.Weapon_Inven.begin() + 1, gd.Weapon_Inven.end(), weapon));
    }
    void fill_inventory() {
        for (int slot = 1; slot <= db->Max_Weapon_Inven(); ++slot) {
            if (gd.Weapon_Inven[static_cast<std::size_t>(slot)] == 0)
                gd.Weapon_Inven[static_cast<std::size_t>(slot)] = 1;
        }
    }
    // The lobby goes as in the game: the scene unloads object by object.
    void leave_lobby() {
        world.load_scene_now("Elsewhere");
        gsm = nullptr;
    }

    Drone_Ob_GEM* gem_drone() {
        eng::Node* n = make_gem_drone(world);
        return n != nullptr ? n->get<Drone_Ob_GEM>() : nullptr;
    }
    eng::Node* tap_target(Drone_Ob_GEM& g) {
        eng::Node* body = g.Drone_Object.get(world);
        return body != nullptr ? body->find_child("Drone_In") : nullptr;
    }
};

// Leaving level 3 the weapon is saved with the level-up; its drone only
// shows it: closed box, "STARTIT" at 2 s, open and drop at 7 s, "ENDIT" at
// 10 s, gone at 14 s; the pickup stays.
TEST_F(Drones, ALevelRewardsSupplyDroneKeepsItsTimelineAndDropsThePicture) {
    gsm->LV = 3;
    gsm->GetExp(LV_Manager::Need_Exp(3));
    ASSERT_EQ(gsm->LV, 4);
    ASSERT_EQ(weapons_held(2), 1) << "credited at the level-up";
    Drone_Ob* d = supply(combat_templates::kDroneWeapon);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getweaponindex, 2);
    EXPECT_TRUE(d->Picture_Only);

    step_seconds(1.9f);
    EXPECT_EQ(animator(*d)->state_name(), "Wait");
    EXPECT_TRUE(shown(world, d->OB_CHEST_CLOSE));
    EXPECT_FALSE(shown(world, d->OB_CHEST_OPEN));
    step_seconds(0.2f);
    EXPECT_EQ(animator(*d)->state_name(), "In");
    step_seconds(4.8f);  // 6.9 s
    EXPECT_EQ(count_live("Weapon_Pickup"), 0);
    EXPECT_FALSE(d->dropped());
    step_seconds(0.2f);  // 7.1 s
    auto pickups = live("Weapon_Pickup");
    ASSERT_EQ(pickups.size(), 1u);
    const Item_Weapon* w = pickups[0]->get<Item_Weapon>();
    EXPECT_EQ(w->MATERIAL_INDEX, 2);
    EXPECT_TRUE(w->Picture_Only);
    EXPECT_FALSE(shown(world, d->OB_CHEST_CLOSE));
    EXPECT_TRUE(shown(world, d->OB_CHEST_OPEN));
    step_seconds(2.8f);  // 9.9 s
    EXPECT_NE(animator(*d)->state_name(), "Out");
    step_seconds(0.2f);
    EXPECT_EQ(animator(*d)->state_name(), "Out");
    step_seconds(3.8f);  // 13.9 s
    EXPECT_EQ(count_live(combat_templates::kDroneWeapon), 1);
    step_seconds(0.2f);
    EXPECT_EQ(count_live(combat_templates::kDroneWeapon), 0);
    EXPECT_EQ(count_live("Weapon_Pickup"), 1);
    EXPECT_EQ(weapons_held(2), 1) << "nothing credited twice";
}

TEST_F(Drones, AMaterialDroneDropsFivePickupsOfOneWithinOneAndAHalfUnits) {
    const int before = gsm->Now_Material(26);
    gsm->hooks().make_material_lobby(26, 5, true);
    Drone_Ob* d = supply(combat_templates::kDroneMaterial);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->Bool_Mat_Drop);
    step_seconds(7.05f);
    const float x = d->Pos_Drop.get(world)->position().x;
    auto pickups = live(combat_templates::material(26));
    ASSERT_EQ(pickups.size(), 5u);
    for (eng::Node* p : pickups) {
        const Item_Material* m = p->get<Item_Material>();
        EXPECT_EQ(m->MATERIAL_INDEX, 26);
        EXPECT_EQ(m->MATERIAL_NUMB, 1);
        EXPECT_TRUE(m->Picture_Only);
        // Pushed by physics since the drop: each lands within the spread of
        // the drop point plus how far a frame's push carries it.
        EXPECT_LE(std::fabs(p->position().x - x), Drone_Ob::kDropSpread + 0.2f);
        world.send(p, "GetItem");
    }
    EXPECT_EQ(gsm->Now_Material(26), before) << "the five were credited at the level-up";
}

TEST_F(Drones, AnUnknownMaterialDropsFromTheLastTemplateAndIsLogged) {
    gsm->hooks().make_material_lobby(250, 2, true);
    step_seconds(7.05f);
    EXPECT_EQ(count_live(combat_templates::material(GameScript_GSM::kMaterials - 1)), 2);
}

// The lobby goes while a reward still flies: what was not credited at the
// level-up (a weapon that found the inventory full, here with room again) is
// credited and saved once; a credited one is not credited again.
TEST_F(Drones, LeavingTheLobbyCreditsAnUncreditedRewardInFlightOnceAndSavesIt) {
    struct Case {
        const char* what;
        bool credited;
        float fly;  // seconds before the lobby goes: 1 carried, 8 dropped
        int held;
    };
    for (const Case c : {Case{"carried by its drone", false, 1.0f, 1}, Case{"its pickup on the field", false, 8.0f, 1},
                         Case{"credited at its level-up", true, 1.0f, 0}}) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        at_save = gd;
        gsm->hooks().make_weapon_lobby(5, c.credited);
        step_seconds(c.fly);
        const int saves_before = saves;
        leave_lobby();
        EXPECT_EQ(weapons_held(5), c.held);
        EXPECT_EQ(at_save.Weapon_Inven, gd.Weapon_Inven) << "kept by a save";
        EXPECT_EQ(saves > saves_before, !c.credited);
        EXPECT_FALSE(prefs->has(pref_keys::kRewardWeaponWait));
    }
}

// Still no room when the lobby goes: the weapon waits for the next lobby,
// whose spawner flies it in again uncredited.
TEST_F(Drones, AWeaponWithoutRoomWhenTheLobbyGoesFliesAgainNextTime) {
    fill_inventory();
    gsm->hooks().make_weapon_lobby(5, false);
    step_seconds(1.0f);
    leave_lobby();
    EXPECT_EQ(weapons_held(5), 0);
    EXPECT_EQ(prefs->get_string(pref_keys::kRewardWeaponWait), "5");

    prefs->set_string(pref_keys::kRewardWeaponWait, "5,x,0,99999");  // what no weapon is, is dropped
    eng::Node* im = world.create("ItemManager");
    items = im->add<ItemManager>();
    combat_templates::fill_item_manager(*items, GameScript_GSM::kMaterials);
    make_field_gsm();
    step_seconds(0.05f);
    EXPECT_EQ(prefs->get_string(pref_keys::kRewardWeaponWait), "5") << "listed until it is credited";
    auto drones = live(combat_templates::kDroneWeapon);
    ASSERT_EQ(drones.size(), 1u);
    EXPECT_EQ(drones[0]->get<Drone_Ob>()->getweaponindex, 5);
    EXPECT_FALSE(drones[0]->get<Drone_Ob>()->Picture_Only);
    EXPECT_TRUE(drones[0]->get<Drone_Ob>()->Listed);
}

// The waiting rewards fly as the lobby starts, whatever the store's writer
// does (here another program holds the store), and each stays in the stored
// list until the save that credits it: at every frame, what the file holds
// (what a kill would leave) has each weapon either waiting or saved, once.
// A listed weapon that still finds no room as the lobby goes stays listed as
// it was, never twice.
TEST_F(Drones, WaitingRewardsStayListedUntilTheCommitOfTheSaveThatCreditsThem) {
    leave_lobby();
    ASSERT_TRUE(prefs->set_string(pref_keys::kRewardWeaponWait, "5,6"));
    prefs->start_writer();
    // The saves go to the store as the keeper's do: the record's weapons,
    // as one job committed with the staged values.
    const std::string save_key = "test_saved_weapons";
    const auto next_lobby = [&] {
        eng::Node* im = world.create("ItemManager");
        items = im->add<ItemManager>();
        combat_templates::fill_item_manager(*items, GameScript_GSM::kMaterials);
        GSM_Env env = make_env();
        env.save_data = [this, save_key, inner = env.save_data] {
            inner();
            std::string held;
            for (std::size_t slot = 1; slot < gd.Weapon_Inven.size(); ++slot)
                held += "," + std::to_string(gd.Weapon_Inven[slot]);
            prefs->write_in_background([save_key, held](plat::PrefStore::Entries& out, std::string&) {
                out.emplace_back(save_key, held + ",");
                return true;
            });
        };
        gsm = add_gsm(world.create("GameScript_GSM"), std::move(env));
        for (int z = 0; z < 45; ++z) gsm->EnemyOb.push_back(combat_templates::zombie(z));
    };
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "prefs.db").string().c_str(), &other), SQLITE_OK);
    sqlite3_busy_timeout(other, 10000);
    const auto stored = [&](const std::string& key) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(other, "SELECT value FROM prefs WHERE key = CAST(?1 AS BLOB)", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::string v;
        if (sqlite3_step(st) == SQLITE_ROW) {
            const auto* b = static_cast<const char*>(sqlite3_column_blob(st, 0));
            v.assign(b ? b : "", static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
        }
        sqlite3_finalize(st);
        return "," + v + ",";
    };
    const auto occurrences = [](const std::string& list, int w) {
        int n = 0;
        const std::string word = "," + std::to_string(w) + ",";
        for (std::size_t at = list.find(word); at != std::string::npos; at = list.find(word, at + 1)) ++n;
        return n;
    };
    // What a kill now would leave: each weapon once, waiting or saved.
    const auto once_on_disk = [&](const char* when) {
        // Both from one read of the file, as a kill leaves it.
        sqlite3_exec(other, "BEGIN", nullptr, nullptr, nullptr);
        const std::string list = stored(std::string(pref_keys::kRewardWeaponWait));
        const std::string saved = stored(save_key);
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        for (int w : {5, 6})
            EXPECT_EQ(occurrences(list, w) + occurrences(saved, w), 1)
                << when << ": weapon " << w << ", list " << list << ", saved " << saved;
    };

    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    next_lobby();
    step_seconds(0.05f);
    std::vector<int> flying;
    for (eng::Node* d : live(combat_templates::kDroneWeapon)) flying.push_back(d->get<Drone_Ob>()->getweaponindex);
    std::sort(flying.begin(), flying.end());
    EXPECT_EQ(flying, (std::vector<int>{5, 6})) << "in flight at once, under the lock";
    EXPECT_EQ(prefs->get_string(pref_keys::kRewardWeaponWait), "5,6");
    step_seconds(Drone_Ob::kOpen + 20.5f);  // dropped, then collected by their own timers
    EXPECT_EQ(weapons_held(5), 1);
    EXPECT_EQ(weapons_held(6), 1);
    EXPECT_FALSE(prefs->has(pref_keys::kRewardWeaponWait)) << "off the list as far as the game reads";
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    once_on_disk("under the lock");

    // The lock goes: frame by frame until the autosave's commit lands.
    for (int frame = 0; frame < 60 * 20 && stored(std::string(pref_keys::kRewardWeaponWait)) != ",,"; ++frame) {
        world.step(1.0f / 60.0f);
        once_on_disk("after the lock");
    }
    ASSERT_TRUE(prefs->flush());
    once_on_disk("at the end");
    EXPECT_EQ(stored(std::string(pref_keys::kRewardWeaponWait)), ",,");
    EXPECT_EQ(occurrences(stored(save_key), 5), 1);

    // No room: the weapon flies, waits on the field, and stays listed once.
    leave_lobby();
    fill_inventory();
    ASSERT_TRUE(prefs->set_string(pref_keys::kRewardWeaponWait, "9"));
    next_lobby();
    step_seconds(Drone_Ob::kOpen + 21.0f);
    EXPECT_EQ(count_live("Weapon_Pickup"), 1);
    leave_lobby();
    ASSERT_TRUE(prefs->flush());
    EXPECT_EQ(prefs->get_string(pref_keys::kRewardWeaponWait), "9");
    EXPECT_EQ(stored(std::string(pref_keys::kRewardWeaponWait)), ",9,");
    EXPECT_EQ(weapons_held(9), 0);
    sqlite3_close(other);
}

TEST_F(Drones, AGemDroneNobodyTapsIsGonePastTenToTheLeftWithNothingDropped) {
    Drone_Ob_GEM* g = gem_drone();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(make_gem_drone(world), nullptr) << "one gem drone at a time";
    const float x0 = g->Drone_Object.get(world)->position().x;
    const float seconds = (x0 - Drone_Ob_GEM::kGoneLeft) / g->Speed;
    step_seconds(seconds - 0.1f);
    EXPECT_EQ(count_live(combat_templates::kDroneGem), 1);
    step_seconds(0.2f);
    EXPECT_EQ(count_live(combat_templates::kDroneGem), 0);
    EXPECT_EQ(count_live("Gem"), 0);
}

TEST_F(Drones, ATapWhileTheGateIsClosedIsIgnoredAndALaterOneStopsTheDrone) {
    Drone_Ob_GEM* g = gem_drone();
    ASSERT_NE(g, nullptr);
    step_seconds(0.5f);
    gate_open = false;  // a modal popup is open
    world.send(tap_target(*g), "Click_Drone");
    EXPECT_EQ(g->State_This, 0);
    EXPECT_FALSE(tap_target(*g)->get<Drone_In>()->clicked);
    EXPECT_TRUE(layers.empty());

    gate_open = true;
    world.send(tap_target(*g), "Click_Drone");
    EXPECT_EQ(g->State_This, 1);
    EXPECT_EQ(layers, std::vector<int>{Drone_Ob_GEM::kChoiceLayer});
    const eng::Vec2 at = g->Drone_Object.get(world)->position();
    step_seconds(1.0f);
    EXPECT_EQ(g->Drone_Object.get(world)->position().x, at.x) << "it waits for the choice";
    world.send(tap_target(*g), "Click_Drone");
    EXPECT_EQ(layers.size(), 1u) << "a second tap is ignored";
}

// 6 gems for the plain choice, 5 x 6 = 30 for the five-fold one; only after
// the tap, and once; then it leaves upwards and is gone at y 13.
TEST_F(Drones, TheGemDronePaysOnceAfterItsTapAndLeavesUpwards) {
    struct Case {
        const char* message;
        int pickups;
    };
    for (const Case c : {Case{"GetGem_End", 1}, Case{"GetGem_End_5x", 5}}) {
        SCOPED_TRACE(c.message);
        TearDown();
        SetUp();
        Drone_Ob_GEM* g = gem_drone();
        ASSERT_NE(g, nullptr);
        const int gems = gsm->Now_Gem();
        world.send(&g->node(), c.message);
        EXPECT_EQ(count_live("Gem"), 0) << "not before the tap";
        world.send(tap_target(*g), "Click_Drone");
        world.send(&g->node(), c.message);
        world.send(&g->node(), "GetGem_End");
        world.send(&g->node(), "GetGem_End_5x");
        auto pickups = live("Gem");
        ASSERT_EQ(static_cast<int>(pickups.size()), c.pickups);
        for (eng::Node* p : pickups) EXPECT_EQ(p->get<Item_Gem>()->GETGEM, Drone_Ob_GEM::kGemValue);
        EXPECT_TRUE(g->paid());

        step_seconds(2.1f);
        EXPECT_EQ(g->State_This, 2);
        step_seconds(1.0f);
        EXPECT_EQ(gsm->Now_Gem(), gems + c.pickups * Drone_Ob_GEM::kGemValue);
        EXPECT_EQ(at_save.gem, gd.gem);
        const float y = g->Drone_Object.get(world)->position().y;
        const float up = (Drone_Ob_GEM::kGoneUp - y) / (2.0f * g->Speed);
        step_seconds(up - 0.1f);
        EXPECT_EQ(count_live(combat_templates::kDroneGem), 1);
        step_seconds(0.2f);
        EXPECT_EQ(count_live(combat_templates::kDroneGem), 0);
    }
}

TEST_F(Drones, GemsStillOnTheFieldWhenTheLobbyGoesAreCreditedAndSaved) {
    Drone_Ob_GEM* g = gem_drone();
    ASSERT_NE(g, nullptr);
    const int gems = gd.gem;
    world.send(tap_target(*g), "Click_Drone");
    world.send(&g->node(), "GetGem_End_5x");
    step_seconds(1.0f);
    leave_lobby();
    EXPECT_EQ(gd.gem, gems + 30);
    EXPECT_EQ(at_save.gem, gems + 30);
}

}  // namespace
