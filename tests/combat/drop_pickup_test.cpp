// Drops and pickups: coin bands, self-collection and taps credited once, the
// end of life without self-collection, the battle credit path, chests, gems,
// the weapon pickup without room, the "texton1" switch and bad template indices.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "combat/Img_Text.hpp"
#include "combat/UI_EQ.hpp"
#include "engine/log.hpp"
#include "engine/sprite.hpp"
#include "tests/combat/field_fixture.hpp"
#include "ui/sprite.hpp"

namespace {

using field_fixture::Field;

class Drop : public Field {
protected:
    void SetUp() override {
        Field::SetUp();
        // Level rewards land here at once, without their supply drones (which
        // the drone tests fly).
        items->Drone_Item_Weapon.clear();
        items->Drone_Item_Material.clear();
        make_field_gsm();
        step_seconds(0.05f);
    }
    // Far from the field's zombie, on nothing: pickups fall freely.
    static constexpr eng::Vec2 kAt{-50.0f, 50.0f};

    std::string shown(const std::string& tmpl) {
        auto n = live(tmpl);
        return n.empty() ? "<none>" : n.front()->get<Img_Text>()->shown_text();
    }
    void clear(const std::string& tmpl) {
        for (eng::Node* n : live(tmpl)) n->destroy();
        world.step(1.0f / 60.0f);
    }
};

TEST_F(Drop, CoinBandsByValueAndTheLastTemplateForHigherBands) {
    struct Case {
        int gold, band;
    };
    for (const Case c : {Case{1, 0}, Case{49, 0}, Case{50, 1}, Case{499, 1}, Case{500, 2}, Case{24999, 3},
                         Case{99999, 4}, Case{100000, 5}}) {
        EXPECT_EQ(ItemManager::gold_band(c.gold), c.band) << c.gold;
    }
    items->Item_Golds.resize(4);
    items->Make_Gold_Lobby_Drop(100000, kAt);
    auto last = live("Coin_3");
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0]->get<Item_Gold>()->GETGOLD, 100000);
}

TEST_F(Drop, ACoinCollectsItselfAfterOneSecondAndATapCreditsItOnce) {
    const double gold = gsm->Now_Gold();
    items->Make_Gold_Lobby_Drop(40, kAt);
    step_seconds(0.9f);
    EXPECT_EQ(gsm->Now_Gold(), gold);
    step_seconds(0.2f);
    EXPECT_EQ(gsm->Now_Gold(), gold + 40);
    EXPECT_EQ(count_prefix("Coin_"), 0);
    EXPECT_EQ(shown("Num_Gold"), "40");

    // Tapped before its timer, twice in one frame: once.
    items->Make_Gold_Lobby_Drop(7, kAt);
    world.step(1.0f / 60.0f);
    eng::Node* coin = live("Coin_0").front();
    world.send(coin, "GetItem");
    coin->get<Item_Gold>()->GetItem();
    step_seconds(1.5f);
    EXPECT_EQ(gsm->Now_Gold(), gold + 47);

    // The battle's coin credits the battle's result keeper, not the wallet.
    int hunting = 0;
    const eng::HookHandle battle_keeper = items->hooks().hunting_gold.fill([&](int g) { hunting += g; });
    items->Make_Gold_Drop(9, kAt, false);
    step_seconds(1.2f);
    EXPECT_EQ(hunting, 9);
    EXPECT_EQ(gsm->Now_Gold(), gold + 47);
}

// Without self-collection a pickup waits for a tap for its life, then goes
// uncredited: a coin and a gem 60 s, a lobby blueprint 300 s.
TEST_F(Drop, APickupThatNeverCollectsItselfGoesAtTheEndOfItsLife) {
    struct Case {
        const char* tmpl;
        float life;
    };
    const double gold = gsm->Now_Gold();
    const int gems = gsm->Now_Gem();
    for (const Case c : {Case{"Coin_0", 60.0f}, Case{"Gem", 60.0f}, Case{"Scroll_1", 300.0f}}) {
        SCOPED_TRACE(c.tmpl);
        eng::Node* n = world.instantiate(c.tmpl, kAt);
        ASSERT_NE(n, nullptr);
        if (auto* coin = n->get<Item_Gold>()) coin->AUTO_GET = false;
        if (auto* gem = n->get<Item_Gem>()) gem->AUTO_GET = false;
        if (auto* scroll = n->get<Item_Scroll>()) scroll->AUTO_GET = false;
        step_seconds(c.life - 0.5f, 0.25f);
        EXPECT_EQ(count_live(c.tmpl), 1);
        step_seconds(1.0f, 0.25f);
        EXPECT_EQ(count_live(c.tmpl), 0);
    }
    EXPECT_EQ(gsm->Now_Gold(), gold);
    EXPECT_EQ(gsm->Now_Gem(), gems);
}

TEST_F(Drop, WithNumbersOffAPickupShowsDustAndIsStillCredited) {
    prefs->set_int("texton1", 1);
    const int mat = 3;
    const int have = gsm->Now_Material(mat);
    items->Make_Drop_Item_Material(mat, 2, kAt, true);
    items->Make_Txt_Damage(0, 50, kAt);
    step_seconds(9.9f);
    EXPECT_EQ(gsm->Now_Material(mat), have);
    step_seconds(0.2f);  // a lobby material collects itself after 10 s
    EXPECT_EQ(gsm->Now_Material(mat), have + 2);
    EXPECT_EQ(count_live("Num_Material"), 0);
    EXPECT_EQ(count_live("Num_Damage"), 0);
    EXPECT_EQ(count_live("FX_Gold_Dust"), 1);
    EXPECT_EQ(count_live(combat_templates::material(mat)), 0);
}

TEST_F(Drop, AChestOpensIntoItsMaterialsAndSometimesGems) {
    items->Make_Drop_Item_Chest(3, 26, kAt, true);
    world.step(1.0f / 60.0f);
    eng::Node* chest = live("Chest_3").front();
    world.random().script_ints({6, 500, 3});  // six materials, the gem roll at its edge, three gems
    world.send(chest, "GetItem");
    world.step(1.0f / 60.0f);
    EXPECT_EQ(count_live(combat_templates::material(26)), 6);
    auto gems = live("Gem");
    ASSERT_EQ(gems.size(), 3u);
    for (eng::Node* g : gems) EXPECT_EQ(g->get<Item_Gem>()->GETGEM, 1);
    EXPECT_EQ(count_live("FX_Item_Open"), 1);
    EXPECT_EQ(count_live("Chest_3"), 0);

    // Left alone, a chest opens after 180 s; a gem roll above 500 gives none.
    items->Make_Drop_Item_Chest(0, 27, kAt, true);
    world.step(1.0f / 60.0f);
    step_seconds(179.5f, 0.25f);
    EXPECT_EQ(count_live("Chest_0"), 1);
    world.random().script_ints({1, 501});
    step_seconds(1.0f, 0.25f);
    EXPECT_EQ(count_live("Chest_0"), 0);
    EXPECT_EQ(count_live(combat_templates::material(27)), 1);

    // Only the lobby has chests.
    items->Make_Drop_Item_Chest(1, 27, kAt, false);
    EXPECT_EQ(count_prefix("Chest_"), 0);
}

TEST_F(Drop, AGemIsCreditedAndSavedWithItsNumberWhateverTheSwitch) {
    prefs->set_int("texton1", 1);
    const int gems = gsm->Now_Gem();
    const int saves_before = saves;
    eng::Node* g = items->spawn(items->Item[1], kAt);
    world.send(g, "Set_Gem", 6);
    world.send(g, "GetItem");
    EXPECT_EQ(gsm->Now_Gem(), gems + 6);
    EXPECT_GT(saves, saves_before);
    EXPECT_EQ(shown("Num_Gem"), "6");
}

// A shower of rare materials (chests opening, a level-up's rewards) collects
// itself in one frame: every pickup is credited to the wallet and reaches the
// record by the frame's end, and the save road runs once for all of them.
TEST_F(Drop, ABurstOfPickupsInOneFrameCreditsEachAndRunsTheSaveRoadOnce) {
    constexpr int kRare = 26, kCommon = 3, kEach = 150;
    const int rare = gsm->Now_Material(kRare);
    const int common = gsm->Now_Material(kCommon);
    for (int i = 0; i < kEach; ++i) {
        items->Make_Drop_Item_Material(kRare, 2, kAt, true);
        items->Make_Drop_Item_Material(kCommon, 1, kAt, true);
    }
    step_seconds(9.9f, 0.1f);
    ASSERT_EQ(count_live(combat_templates::material(kRare)), kEach);
    int burst_frames = 0;
    for (int frame = 0; frame < 10 && count_live(combat_templates::material(kRare)) > 0; ++frame) {
        const int saves_before = saves;
        log.clear();
        world.step(0.05f);
        if (count_live(combat_templates::material(kRare)) == kEach) continue;
        ++burst_frames;
        EXPECT_EQ(count_live(combat_templates::material(kRare)), 0) << "all were made in one frame";
        EXPECT_EQ(saves - saves_before, 1);
        EXPECT_EQ(count("red_dots"), 1);
        EXPECT_EQ(count("fast_quest"), 1);
        EXPECT_EQ(count("SetUI_Lv"), 1);
    }
    EXPECT_EQ(burst_frames, 1);
    EXPECT_EQ(count_live(combat_templates::material(kCommon)), 0);
    EXPECT_EQ(gsm->Now_Material(kRare), rare + 2 * kEach);
    EXPECT_EQ(gsm->Now_Material(kCommon), common + kEach);
    EXPECT_EQ(gd.Item_Material[kRare], rare + 2 * kEach);
    EXPECT_EQ(at_save.Item_Material[kRare], rare + 2 * kEach);
    EXPECT_EQ(at_save.Item_Material[kCommon], common + kEach);

    // Between frames (a script's command, a test's call) a grant saves at once.
    const int saves_before = saves;
    gsm->Get_Materials(kRare, 1);
    EXPECT_EQ(saves, saves_before + 1);
    EXPECT_EQ(gd.Item_Material[kRare], rare + 2 * kEach + 1);
}

// A grant asked to save in a frame whose lobby then goes is saved as the
// controller goes, not lost with it.
TEST_F(Drop, AGrantOfTheLobbysLastFrameIsSavedAsTheLobbyGoes) {
    const int rare = gsm->Now_Material(26);
    class Grant : public eng::Behaviour {
    public:
        eng::Node* lobby = nullptr;
        void update() override {
            if (lobby == nullptr) return;
            GameScript_GSM::instance->Get_Materials(26, 4);
            lobby->destroy();
            lobby = nullptr;
        }
    };
    world.create("Grant")->add<Grant>()->lobby = &gsm->node();
    const int saves_before = saves;
    world.step(1.0f / 60.0f);
    EXPECT_EQ(saves, saves_before + 1);
    EXPECT_EQ(gd.Item_Material[26], rare + 4);
}

TEST_F(Drop, AWeaponPickupWithoutRoomWarnsAndStays) {
    gd.Weapon_Inven[99] = 1;  // the inventory's last slot is taken
    eng::Node* w = world.instantiate("Weapon_Pickup", kAt);
    world.send(w, "Set_Material", 5);
    EXPECT_EQ(w->get<Item_Weapon>()->star(), eq->Get_Rare_Weapon(5));
    step_seconds(20.2f, 0.1f);
    EXPECT_EQ(count_live("SysMsg_10"), 1);
    EXPECT_FALSE(w->is_destroyed());
    step_seconds(25.0f, 0.25f);  // its timer does not run again; the message has gone by itself
    EXPECT_EQ(count_live("SysMsg_10"), 0);
    world.send(w, "GetItem");
    EXPECT_EQ(count_live("SysMsg_10"), 1);
    EXPECT_FALSE(w->is_destroyed());

    // With room the tap stores the weapon.
    gd.Weapon_Inven[99] = 0;
    world.send(w, "GetItem");
    EXPECT_TRUE(w->is_destroyed());
    bool stored = false;
    for (int slot = 1; slot < 100; ++slot) stored = stored || gd.Weapon_Inven[static_cast<std::size_t>(slot)] == 5;
    EXPECT_TRUE(stored);
}

// A weapon pickup that credited nothing is not lost with its pickup: in the
// lobby a weapon the wallet refuses (no such weapon), in a battle whose result
// keeper is not there; each stays for another tap and says why. In the battle
// the tap after the keeper came credits it and lets it go.
TEST_F(Drop, AWeaponPickupThatCreditedNothingStays) {
    std::vector<std::string> errors;
    const eng::LogSink previous = eng::set_log_sink([&](eng::LogLevel level, std::string_view text) {
        if (level == eng::LogLevel::Error) errors.emplace_back(text);
    });
    struct Case {
        const char* what;
        bool battle;
        int weapon;
    };
    const GameData before = gd;
    for (const Case c : {Case{"lobby, no such weapon", false, static_cast<int>(gd.Weapon_Book.size())},
                         Case{"battle, no result keeper", true, 5}}) {
        SCOPED_TRACE(c.what);
        errors.clear();
        eng::Node* w = world.instantiate("Weapon_Pickup", kAt);
        ASSERT_NE(w, nullptr);
        w->get<Item_Weapon>()->MODE_HUNTING = c.battle;
        world.send(w, "Set_Material", c.weapon);
        const std::uint64_t id = w->id();
        step_seconds(c.battle ? 2.2f : 20.2f, 0.1f);  // its own collection
        if (world.by_id(id) != nullptr) world.send(w, "GetItem");
        world.step(1.0f / 60.0f);
        if (world.by_id(id) == nullptr) {
            ADD_FAILURE() << "the pickup went with nothing credited";
            continue;
        }
        EXPECT_GE(errors.size(), 2u) << "each refused collection is logged";
        EXPECT_EQ(gd.Weapon_Inven, before.Weapon_Inven);
        if (!c.battle) {
            w->destroy();
            continue;
        }
        int found = 0;
        const eng::HookHandle keeper = items->hooks().hunting_weapon.fill([&](int weapon) { found = weapon; });
        world.send(w, "GetItem");
        EXPECT_EQ(found, c.weapon);
        EXPECT_TRUE(w->is_destroyed());
    }
    eng::set_log_sink(previous);
}

TEST_F(Drop, IndicesOutsideTheTemplateListsSpawnNothing) {
    const std::size_t before = world.node_count();
    items->Make_Drop_Item_Material(100, 1, kAt, true);
    items->Make_Drop_Item_Material(-1, 1, kAt, true);
    items->Make_Drop_Item_Chest(4, 1, kAt, true);
    items->Make_Txt_Damage(13, 5, kAt);
    items->Make_Txt_Damage_Condition(8, 5, kAt);
    items->Make_Fx_Hit_Condition(0, kAt);
    items->Make_Material_Lobby({1});
    EXPECT_EQ(world.node_count(), before);
}

TEST_F(Drop, LevelRewardsWithoutSupplyDronesLandAtTheDropPoint) {
    items->Drone_Home = kAt;
    gsm->hooks().make_material_lobby(26, 3, false);
    EXPECT_EQ(count_live(combat_templates::material(26)), 3);
    gsm->hooks().make_weapon_lobby(4, false);
    auto w = live("Weapon_Pickup");
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0]->get<Item_Weapon>()->MATERIAL_INDEX, 4);
    EXPECT_FALSE(w[0]->get<Item_Weapon>()->Picture_Only);
}

// A reward saved with its level-up flies only as its picture: collecting it
// shows it and credits nothing a second time.
TEST_F(Drop, ACreditedLevelRewardIsOnlyItsPicture) {
    items->Drone_Home = kAt;
    const int mats = gsm->Now_Material(26);
    gsm->hooks().make_material_lobby(26, 3, true);
    for (eng::Node* p : live(combat_templates::material(26))) world.send(p, "GetItem");
    world.step(0.0f);
    EXPECT_EQ(gsm->Now_Material(26), mats);
    EXPECT_EQ(count_live(combat_templates::material(26)), 0);

    const GameData before = gd;
    gsm->hooks().make_weapon_lobby(4, true);
    auto w = live("Weapon_Pickup");
    ASSERT_EQ(w.size(), 1u);
    world.send(w[0], "GetItem");
    EXPECT_TRUE(w[0]->is_destroyed());
    EXPECT_EQ(gd.Weapon_Inven, before.Weapon_Inven);
    EXPECT_EQ(gd.Weapon_Book, before.Weapon_Book);
    EXPECT_EQ(count_live("Popup_Draw_1x"), 1) << "its popup shows the weapon";
}

TEST_F(Drop, ATakenWeaponPickupShowsItsPopup) {
    gsm->hooks().make_weapon_lobby(4, false);
    auto w = live("Weapon_Pickup");
    ASSERT_EQ(w.size(), 1u);
    world.send(w[0], "GetItem");
    EXPECT_TRUE(gd.Weapon_Book[4]);
    auto popups = live("Popup_Draw_1x");
    ASSERT_EQ(popups.size(), 1u);
    const UI_EQ* cell = popups[0]->get_in_children<UI_EQ>();
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->Sprite_Eq.get(world), nullptr);
    EXPECT_EQ(cell->Sprite_Eq.get(world)->sprite_name(), eq->Get_Sprite_Name_Equipment(1, 4));
}

TEST_F(Drop, RewardsOfSuccessiveLevelUpsLandOnDifferentSpots) {
    items->Drone_Home = kAt;
    std::vector<float> xs;
    for (int i = 0; i < 3; ++i) {
        gsm->hooks().make_weapon_lobby(2 + i, true);
        xs.push_back(live("Weapon_Pickup").back()->position().x);
    }
    EXPECT_NE(xs[0], xs[1]);
    EXPECT_NE(xs[1], xs[2]);
    EXPECT_NE(xs[0], xs[2]);
}

}  // namespace

// The numbers of a burst are shown again by the next one, once their float is
// over: no new objects, yet each pickup still shows its own number where it
// was collected, fully shown from the start of its float.
TEST_F(Drop, AFinishedNumberIsShownAgainByTheNextPickup) {
    constexpr int kRare = 26, kEach = 40;
    const std::string tmpl = items->Sprite_Txt_Material[kRare];
    const auto burst = [&](int count) {
        const int have = gsm->Now_Material(kRare);
        for (int i = 0; i < kEach; ++i) items->Make_Drop_Item_Material(kRare, count, kAt, true);
        step_seconds(9.9f, 0.1f);
        std::vector<eng::Vec2> at;  // where they lay the frame before they went
        for (int frame = 0; frame < 10 && count_live(combat_templates::material(kRare)) > 0; ++frame) {
            at.clear();
            for (eng::Node* p : live(combat_templates::material(kRare))) at.push_back(p->position());
            world.step(0.05f);
        }
        EXPECT_EQ(count_live(combat_templates::material(kRare)), 0);
        EXPECT_EQ(gsm->Now_Material(kRare), have + count * kEach);
        std::vector<eng::Node*> shown_now;
        for (eng::Node* n : live(tmpl)) {
            if (!n->active_self()) continue;
            shown_now.push_back(n);
            EXPECT_EQ(n->get<Img_Text>()->shown_text(), std::to_string(count));
            const bool at_a_pickup = std::any_of(at.begin(), at.end(), [n](eng::Vec2 p) {
                return std::abs(p.x - n->position().x) < 1.0f && std::abs(p.y - n->position().y) < 1.0f;
            });
            EXPECT_TRUE(at_a_pickup);
            for (eng::Node* digit : n->children()) {
                if (auto* s = digit->get<eng::Sprite>()) {
                    EXPECT_EQ(s->alpha(), 1.0f);
                }
            }
        }
        EXPECT_EQ(static_cast<int>(shown_now.size()), kEach);
        std::set<std::uint64_t> ids;
        for (eng::Node* n : shown_now) ids.insert(n->id());
        return ids;
    };
    const std::set<std::uint64_t> first = burst(2);
    step_seconds(1.0f, 0.1f);  // their float is over
    for (eng::Node* n : live(tmpl)) EXPECT_FALSE(n->active_self());
    const std::set<std::uint64_t> second = burst(3);
    EXPECT_EQ(second, first);
    EXPECT_EQ(count_live(tmpl), kEach);
}
