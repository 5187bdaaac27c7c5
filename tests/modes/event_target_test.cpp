// The event's eggs and orbs: the drop meter, the crack and break bursts, the
// death's fifteen, the count and the successor of each kind, the statuses
// that run in every state with their cap, and the untouchable start.

#include <gtest/gtest.h>

#include "data/PrefKeys.hpp"
#include "engine/sprite.hpp"
#include "platform/prefs.hpp"
#include "tests/modes/raid_fixture.hpp"

namespace {

using raid_fixture::Raid_Field;

class Event_Targets : public Raid_Field {
protected:
    // A target of full HP hp and drop term term, with its three sprites.
    template <class T>
    T* target(float hp = 5000.0f, int term = 1000, int next = 3) {
        eng::Node* n = world.create("Target");
        n->set_position({1.0f, 0.0f});
        auto* t = n->add<T>();
        t->HP = hp;
        t->Term_Drop = term;
        t->Mat_Index = 60;
        t->Stone_Persent = 10000;
        t->NEXT_EGG_NUMBER = next;
        t->BREAK_OB = "FX_Strike_Hit";
        t->DIE_OB = "FX_Walker_Die";
        t->ThisCollider = n->add<eng::BoxCollider>(eng::Vec2{2.0f, 2.0f}, true);
        for (int i = 0; i < 3; ++i) {
            eng::Node* s = world.create("Egg_" + std::to_string(i), n);
            t->EggSprite.push_back(s->add<eng::Sprite>("egg", eng::Vec2{2.0f, 2.0f}));
            s->set_active(i == 0);
        }
        t->Sprite_This = t->EggSprite;
        t->HPBAR_ACTIVE = world.create("Bars", n);
        world.step(0.0f);
        return t;
    }
    int coins() { return count_live("Coin_Hunting"); }
    int stones() { return count_live("Material_Hunting_60"); }
    void clear_pickups() {
        for (eng::Node* r : world.roots()) {
            if (r->name() == "Coin_Hunting" || r->name().rfind("Material_Hunting_", 0) == 0) r->destroy();
        }
        world.step(0.0f);
    }
    int shown(Event_Target* t) {
        for (int i = 0; i < 3; ++i) {
            if (t->EggSprite[static_cast<std::size_t>(i)]->node().active_self() &&
                t->EggSprite[static_cast<std::size_t>((i + 1) % 3)]->node().active_self() == false &&
                t->EggSprite[static_cast<std::size_t>((i + 2) % 3)]->node().active_self() == false)
                return i;
        }
        return -1;
    }
};

TEST_F(Event_Targets, GoldOfADropIsTwiceTheGoldOfOneTerm) {
    Egg_Enemy* e = target<Egg_Enemy>();
    EXPECT_EQ(e->getgold, 2 * db->Gold_By_Hp(1000));
    EXPECT_EQ(e->getgold, 166);
    EXPECT_FLOAT_EQ(e->MAX_HP, 5000.0f);
    EXPECT_FLOAT_EQ(e->Bar_Speed, 1000.0f);
}

// Hits as (damage) and the coins after each: one regular drop per term at
// most one per hit, the five at the crack, the ten at the break, the fifteen at death.
TEST_F(Event_Targets, DropMeterAndBurstsFollowTheHits) {
    struct Case {
        const char* what;
        std::vector<int> hits;
        std::vector<int> coins_after;  // running total after each hit
        std::vector<int> sprite_after;
        int phase;
    };
    const Case cases[] = {
        {"a triple term gives one, the rest stays", {3000, 1}, {5 + 1, 5 + 1 + 1}, {1, 1}, 1},
        {"small hits fill the meter", {400, 400, 400}, {0, 0, 1}, {0, 0, 0}, 0},
        {"80 % to 50 %: burst, then the regular drop", {1000, 1500}, {1, 1 + 5 + 1}, {0, 1}, 1},
        {"cracked to 30 %: ten and the break", {2000, 1600}, {5 + 1, 6 + 10 + 1}, {1, 2}, 2},
        {"to 25 % at once: no burst, none later", {3750, 100, 100}, {1, 2, 3}, {2, 2, 2}, 0},
        {"killing a cracked one: ten, one, fifteen", {2000, 3000}, {6, 6 + 10 + 1 + 15}, {1, 2}, 2},
    };
    for (const Case& c : cases) {
        Egg_Enemy* e = target<Egg_Enemy>();
        step_seconds(1.6f, 0.1f);
        for (std::size_t i = 0; i < c.hits.size(); ++i) {
            e->GetDamage(c.hits[i]);
            EXPECT_EQ(coins(), c.coins_after[i]) << c.what << " hit " << i;
            EXPECT_EQ(stones(), c.coins_after[i]) << c.what << " (every material roll at 100 % wins)";
            if (e->Alive) {
                EXPECT_EQ(shown(e), c.sprite_after[i]) << c.what << " hit " << i;
            }
        }
        EXPECT_EQ(e->phase, c.phase) << c.what;
        if (e->Alive) {
            EXPECT_EQ(count_live("FX_Strike_Hit"), c.phase == 2 ? 1 : 0) << c.what;
            e->node().destroy();
        }
        for (eng::Node* r : live("FX_Strike_Hit")) r->destroy();
        clear_pickups();
        log.clear();
    }
}

TEST_F(Event_Targets, DeathCountsTheTargetAndAsksForItsSuccessor) {
    struct Case {
        bool egg;
        int shake_pref;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {true, 0, {"Death_Egg 2", "Egg 3", "Shake_Cam 2"}},
        {true, 1, {"Death_Egg 2", "Egg 3"}},
        {false, 0, {"Death_Egg 2", "Orb 3"}},
    };
    for (const Case& c : cases) {
        prefs->set_int(pref_keys::kShakeCam, c.shake_pref);
        Event_Target* t =
            c.egg ? static_cast<Event_Target*>(target<Egg_Enemy>()) : static_cast<Event_Target*>(target<Orbs_Enemy>());
        if (!c.egg) t->BREAK_OB = t->DIE_OB = "";  // an orb may have neither
        t->GetDamage(4999);
        clear_pickups();
        log.clear();
        t->GetDamage(1);
        EXPECT_EQ(coins(), 1 + 15) << "the meter's drop, then the death's";
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(count_live("FX_Walker_Die"), c.egg ? 1 : 0);
        t->GetDamage(1);
        world.step(0.0f);
        EXPECT_EQ(count_live("Target"), 0);
        clear_pickups();
        for (eng::Node* r : world.roots()) {
            if (r->name().rfind("FX_", 0) == 0) r->destroy();
        }
    }
    prefs->set_int(pref_keys::kShakeCam, 0);
}

TEST_F(Event_Targets, KillingBleedTickGivesOnlyTheDeathDropsInAnyBattleState) {
    playing = false;  // e.g. the clear animation
    Orbs_Enemy* o = target<Orbs_Enemy>();
    o->HP = 50.0f;  // stage 0, never hit directly
    o->Bloody(10.0f);
    step_seconds(1.01f, 0.01f);
    EXPECT_EQ(coins(), 15) << "no burst, no meter";
    EXPECT_EQ(log, (std::vector<std::string>{"Death_Egg 2", "Orb 3"}));
}

TEST_F(Event_Targets, TicksAreCappedAndStatusesStartOrShowTheirHitEffect) {
    Egg_Enemy* e = target<Egg_Enemy>(1.0e6f);
    e->Bloody(10.0f);
    e->Fire(7.0f);
    step_seconds(1.01f, 0.01f);
    EXPECT_FLOAT_EQ(e->HP, 1.0e6f - 20000.0f);
    EXPECT_EQ(e->Stream_Term, 0) << "status damage feeds no meter";
    EXPECT_EQ(shown(e), 0);

    Egg_Enemy* armoured = target<Egg_Enemy>();
    armoured->SuperArmor = true;
    const int fx_before = count_live("FX_Hit_Cond_1");
    armoured->Condition_Hit(SP_STUN);
    EXPECT_FALSE(armoured->status_on(SP_STUN));
    EXPECT_EQ(count_live("FX_Hit_Cond_1"), fx_before + 1) << "the refused stun still shows its hit effect";
    // Durations are the rule book's on every target.
    EXPECT_FLOAT_EQ(status_duration(armoured->status_body(), SP_STUN, 5.0f), 5.0f);
}

TEST_F(Event_Targets, NewTargetCannotBeHitForItsFirstSecondAndAHalf) {
    Egg_Enemy* e = target<Egg_Enemy>();
    step_seconds(1.4f, 0.1f);
    EXPECT_FALSE(e->ThisCollider->enabled());
    step_seconds(0.2f, 0.1f);
    EXPECT_TRUE(e->ThisCollider->enabled());
}

TEST_F(Event_Targets, BarsTrailAndNeverDrawBelowEmpty) {
    Egg_Enemy* e = target<Egg_Enemy>();
    e->Hp_Bar = world.create("Bar", &e->node());
    e->GetDamage(1000);
    step_seconds(0.5f, 0.05f);
    EXPECT_FLOAT_EQ(e->Hp_Slow, 4500.0f);
    EXPECT_FLOAT_EQ(e->Hp_Bar.get(world)->local_scale().x, 0.8f);
}

}  // namespace
