// The next target zombie, kill bookkeeping, the tap ray, the ticket labels,
// the map and the developer grants.

#include <climits>

#include "combat/Parts_Friends.hpp"
#include "combat/TrackingManager.hpp"
#include "engine/physics_collider.hpp"
#include "engine/physics_world.hpp"
#include "ui/label.hpp"
#include "wallet_fixture.hpp"

namespace {

using wallet_fixture::Lobby;

// Records what a spawned zombie or a tapped object is told.
struct Listener : eng::Behaviour {
    std::vector<std::string>* out = nullptr;
    void awake() override {
        on_message("SET_NUMB",
                   [this](const eng::MsgArg& a) { out->push_back("SET_NUMB " + std::to_string(std::get<int>(a))); });
        on_message("SET_LV",
                   [this](const eng::MsgArg& a) { out->push_back("SET_LV " + std::to_string(std::get<int>(a))); });
        on_message("GetItem", [this](const eng::MsgArg&) { out->push_back("GetItem " + node().name()); });
        on_message("Click_Drone", [this](const eng::MsgArg&) { out->push_back("Click_Drone " + node().name()); });
    }
};

class WalletBattle : public Lobby {
protected:
    std::vector<std::string> heard;
    void SetUp() override {
        Lobby::SetUp();
        world.register_template("Zombie_T", [this](eng::World& w) {
            eng::Node* z = w.create("Zombie");
            z->set_tag("ENEMY");
            z->add<Listener>()->out = &heard;
            return z;
        });
    }
    GameScript_GSM& lobby() {
        GameScript_GSM& g = make_gsm();
        g.EnemyOb = {"Zombie_T", "Zombie_T", "Zombie_T"};
        return g;
    }
    int zombies() {
        std::vector<eng::Node*> all;
        world.find_all_with_tag("ENEMY", all);
        return static_cast<int>(all.size());
    }
};

TEST_F(WalletBattle, TheFirstZombieComesATenthOfASecondAfterStartWithItsLure) {
    gd.Selected_Zombie_Attract = 2;
    gd.Zombie_Attract_Lv[2] = 6;
    GameScript_GSM& g = lobby();
    world.step(0.05f);  // start runs: the spawn waits
    EXPECT_EQ(zombies(), 0);
    EXPECT_FLOAT_EQ(g.WaitTime_NextMonster, 0.1f);
    step_seconds(0.1f, 0.01f);
    EXPECT_EQ(zombies(), 1);
    EXPECT_EQ(g.MonsterNumb, 2);
    EXPECT_EQ(g.Monster_Lv, 6);
    EXPECT_EQ(heard, (std::vector<std::string>{"SET_NUMB 2", "SET_LV 6"}));
}

TEST_F(WalletBattle, UnlimitedAmmunitionShortensTheWaitChosenWhenTheSpawnStarts) {
    GameScript_GSM& g = lobby();
    world.step(0.0f);
    step_seconds(0.2f, 0.01f);
    ASSERT_EQ(zombies(), 1);
    g.current_monster()->destroy();
    unlimited_ammo = true;
    g.Make_Monster();
    unlimited_ammo = false;  // the wait was chosen at the start
    EXPECT_FLOAT_EQ(g.WaitTime_NextMonster, 0.05f);
    step_seconds(0.06f, 0.01f);
    EXPECT_EQ(zombies(), 1);
}

TEST_F(WalletBattle, AKillAndALureChangeInOneFrameBringOneZombie) {
    GameScript_GSM& g = lobby();
    world.step(0.0f);
    step_seconds(0.2f, 0.01f);
    ASSERT_EQ(zombies(), 1);
    // Both the dying zombie and the lure change ask for the next one.
    g.current_monster()->destroy();
    g.Make_Monster();
    g.Make_Monster();
    EXPECT_TRUE(g.spawn_pending());
    step_seconds(0.5f, 0.01f);
    EXPECT_EQ(zombies(), 1);
    // A spawn while one still stands replaces it instead of adding a second.
    g.Make_Monster();
    step_seconds(0.2f, 0.01f);
    EXPECT_EQ(zombies(), 1);
}

TEST_F(WalletBattle, ALureWithoutATemplateFallsBackToALureThatHasOne) {
    gd.Selected_Zombie_Attract = 5;  // EnemyOb holds 0..2
    gd.Zombie_Attract_Lv[0] = 4;
    GameScript_GSM& g = lobby();
    step_seconds(0.3f, 0.01f);
    EXPECT_EQ(zombies(), 1) << "the battle never stalls";
    EXPECT_EQ(g.MonsterNumb, 0);
    EXPECT_EQ(g.Monster_Lv, 4);
    EXPECT_EQ(heard, (std::vector<std::string>{"SET_NUMB 0", "SET_LV 4"}));

    gd.Selected_Zombie_Attract = -1;
    g.current_monster()->destroy();
    g.Make_Monster();
    step_seconds(0.3f, 0.01f);
    EXPECT_EQ(zombies(), 1);
    EXPECT_EQ(g.MonsterNumb, 0);

    // An empty template entry counts as none: the first lure with one comes.
    gd.Selected_Zombie_Attract = 0;
    g.EnemyOb = {"", "", "Zombie_T"};
    g.current_monster()->destroy();
    g.Make_Monster();
    step_seconds(0.3f, 0.01f);
    EXPECT_EQ(zombies(), 1);
    EXPECT_EQ(g.MonsterNumb, 2);
    EXPECT_EQ(gd.Selected_Zombie_Attract, 0) << "the player's choice stays as saved";
}

TEST_F(WalletBattle, KillsCountForTheWalletTheQuestsAndTheZombieBook) {
    GameScript_GSM& g = lobby();
    g.Die_Monster();  // no quest counters in the world: the kill is counted for the wallet only
    EXPECT_EQ(gd.Quest_Daily_Value[1], 0);
    g.KILL_ENEMY = 0;
    world.create("Tracking")->add<TrackingManager>([this] { return &gd; });
    world.step(0.0f);  // its instance is set in its start step
    log.clear();
    g.Die_Monster();
    g.Die_Monster();
    EXPECT_EQ(g.KILL_ENEMY, 2);
    EXPECT_EQ(gd.Fast_Quest_Now_Value[1], 2);
    EXPECT_EQ(gd.Quest_Daily_Value[1], 2);
    EXPECT_EQ(count("fast_quest_kill"), 2);

    g.Die_Enemy_by_index(0);
    g.Die_Enemy_by_index(-4);
    g.Die_Enemy_by_index(40);
    g.Die_Enemy_by_index(41);
    EXPECT_EQ(gd.KILL_MONSTER[40], 1);
    EXPECT_EQ(gd.KILL_MONSTER[41], 0);
    EXPECT_EQ(gd.KILL_MONSTER[0], 0);
    EXPECT_EQ(saves, 0);
}

TEST_F(WalletBattle, TheTapRaySendsOnlyToPickupsAndDronesTopMostFirst) {
    eng::install_physics(world);
    auto make = [&](const char* name, const char* tag, float depth, eng::Vec2 at) {
        eng::Node* n = world.create(name);
        n->set_tag(tag);
        n->set_depth(depth);
        n->set_position(at);
        n->add<eng::BoxCollider>(eng::Vec2{100.0f, 100.0f}, true);
        n->add<Listener>()->out = &heard;
        return n;
    };
    make("Coin_Low", "ITEM_LOBBY", 1.0f, {0.0f, 0.0f});
    make("Coin_High", "ITEM_LOBBY", 2.0f, {0.0f, 0.0f});
    make("Zombie", "ENEMY", 5.0f, {0.0f, 0.0f});  // above both, but not tappable
    make("Drone", "DRONE", 1.0f, {200.0f, 0.0f});
    make("Other", "Untagged", 1.0f, {-250.0f, 0.0f});
    lobby();
    world.step(1.0f / 60.0f);

    const auto tap = [&](eng::Vec2 screen) {
        world.input().feed_pointer_down(screen);
        world.input().feed_pointer_up(screen);
        world.step(1.0f / 60.0f);
    };
    tap({360.0f, 640.0f});  // the screen centre is the world origin
    tap({560.0f, 640.0f});
    tap({110.0f, 640.0f});  // only an untagged object there
    tap({360.0f, 100.0f});  // nothing at all
    EXPECT_EQ(heard, (std::vector<std::string>{"GetItem Coin_High", "Click_Drone Drone"}));
}

TEST_F(WalletBattle, TicketLabelsShowCountCapAndCountdown) {
    eng::Node* holder = world.create("Labels");
    auto* lab = holder->add<ui::Label>();
    auto* shop = world.create("Shop", holder)->add<ui::Label>();
    auto* ev = world.create("Event", holder)->add<ui::Label>();
    GameScript_GSM& g = lobby();
    g.Label_Ticket_Occupation = lab;
    g.Label_Ticket_Occupation_inshop = shop;
    g.Label_Ticket_Event = ev;
    g.OCCUPATION_TICKET = 2;
    g.EVENT_TICKET = 7;
    stream->Time_Dungeon_T[0] = 754.9f;  // 12 min 34 s
    stream->Time_Dungeon_T[3] = 5.0f;
    world.step(1.0f / 60.0f);
    const std::string cap0 = std::to_string(db->Max_Occupation_Ticekt());
    const std::string cap3 = std::to_string(db->Max_Event_Ticekt());
    EXPECT_EQ(lab->text(), "2 / " + cap0 + " (" + etc->SecondToTime(754) + ")");
    EXPECT_EQ(etc->SecondToTime(754), "12:34");
    EXPECT_EQ(shop->text(), "2 / " + cap0);
    EXPECT_EQ(ev->text(), "7 / " + cap3 + " (" + etc->SecondToTime(5) + ")");
    // The labels follow the countdown and the wallet.
    stream->Time_Dungeon_T[0] = 59.0f;
    g.OCCUPATION_TICKET = 3;
    world.step(1.0f / 60.0f);
    EXPECT_EQ(lab->text(), "3 / " + cap0 + " (" + etc->SecondToTime(59) + ")");
    EXPECT_EQ(shop->text(), "3 / " + cap0);
}

// A countdown past the int range (a damaged save) is cut to the largest count
// of seconds before it is shown, not wrapped to a negative one.
TEST_F(WalletBattle, TicketCountdownPastTheIntRangeShowsSaturatedSeconds) {
    auto* lab = world.create("Labels")->add<ui::Label>();
    GameScript_GSM& g = lobby();
    g.Label_Ticket_Occupation = lab;
    g.OCCUPATION_TICKET = 0;
    stream->Time_Dungeon_T[0] = 1e20f;
    world.step(1.0f / 60.0f);
    const std::string cap0 = std::to_string(db->Max_Occupation_Ticekt());
    EXPECT_EQ(lab->text(), "0 / " + cap0 + " (" + etc->SecondToTime(INT_MAX) + ")");
}

TEST_F(WalletBattle, TheMapShowsOnlyTheChosenBase) {
    gd.Selected_Map_Number = 1;
    eng::Node* maps[3] = {world.create("Map_0"), world.create("Map_1"), world.create("Map_2")};
    eng::Node* n = world.create("GSM");
    GameScript_GSM* g = nullptr;
    {
        // The scene sets MapOb before the creation step runs SetMap.
        eng::World::SceneBuilder build = [&](eng::World&) {
            g = add_gsm(n, make_env());
            g->MapOb = {maps[0], maps[1], maps[2]};
        };
        world.build(build);
    }
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(maps[0]->active_self());
    EXPECT_TRUE(maps[1]->active_self());
    EXPECT_FALSE(maps[2]->active_self());
    g->Map_Numb = 7;  // no such base: all hidden, nothing out of range
    g->SetMap();
    for (eng::Node* m : maps) EXPECT_FALSE(m->active_self());
}

TEST_F(WalletBattle, CameraShakeAndGunReloadsByNumber) {
    GameScript_GSM& g = lobby();
    // The two mercenaries the controller re-arms by number 1 and 2.
    Parts_Friends* friends[2] = {};
    for (int f = 0; f < 2; ++f) {
        Ally_Env env;
        env.record = [this] { return &gd; };
        env.book = db.get();
        env.tables = &wallet_fixture::shipped_tables();
        friends[f] = world.create("Friend")->add<Parts_Friends>(env);
        friends[f]->Friend_Numb = f;
    }
    g.Friend_1_Ob = &friends[0]->node();
    g.Friend_2_Ob = &friends[1]->node();
    filled += g.hooks().cam_trigger.fill([this](const std::string& t) { log.push_back(t); });
    filled += g.hooks().hero_set_gun.fill([this] { log.push_back("hero gun"); });
    gd.Weapon_Friend_Equiped = {5, 7, 9};
    log.clear();
    for (int i = -1; i <= 3; ++i) {
        g.Shake_Cam(i);
        g.Change_Player_Data_Gun(i);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"CAM_0", "hero gun", "CAM_1", "CAM_2"}));
    EXPECT_EQ(friends[0]->GUN_NUMBER, 5);
    EXPECT_EQ(friends[1]->GUN_NUMBER, 7);
}

TEST_F(WalletBattle, DeveloperGrantsWorkOnlyInADebugRun) {
    GameScript_GSM& g = lobby();
    EXPECT_FALSE(world.send(&g.node(), "ToTestGet"));
    g.ToTestGet();
    g.ToTestGet_Skin();
    EXPECT_EQ(g.Now_Gold(), 0);
    EXPECT_FALSE(gd.Skin_Bool[27]);
    EXPECT_EQ(saves, 0);
    g.node().destroy();
    world.step(0.0f);

    world.launch().debug = true;
    const int mat0 = gd.Item_Material[0];
    GameScript_GSM& d = lobby();
    EXPECT_TRUE(world.send(&d.node(), "ToTestGet"));
    EXPECT_EQ(d.Now_Gold(), 5000000);
    EXPECT_EQ(d.Now_Material(0), mat0 + 10000);
    EXPECT_EQ(d.Now_Material(99), 10000);
    EXPECT_EQ(gd.Maxstageclear[2], 100);
    EXPECT_TRUE(world.send(&d.node(), "ToTestGet_Skin"));
    EXPECT_TRUE(gd.Skin_Bool[12]);
    EXPECT_TRUE(gd.Skin_Bool[27]);
    EXPECT_FALSE(gd.Skin_Bool[28]);
    EXPECT_EQ(saves, 2);
}

}  // namespace

namespace {

// A lobby built without a hero: the controller's start step and the save
// road treat the missing hero as inactive instead of reaching for it.
TEST_F(WalletBattle, WithoutAHeroTheLobbyStartsSpawnsAndSavesAsIfItWereInactive) {
    with_hero = false;
    prefs->set_float("SKILL_CT_1", 2.5f);
    eng::Node* n = world.create("GameScript_GSM");
    GameScript_GSM& g = *add_gsm(n, make_env());
    g.EnemyOb = {"Zombie_T"};
    gd.Selected_Zombie_Attract = 0;
    world.step(0.05f);
    EXPECT_FLOAT_EQ(g.WaitTime_NextMonster, 0.1f);  // no unlimited ammunition without a hero
    step_seconds(0.1f, 0.01f);
    EXPECT_EQ(zombies(), 1);
    g.PlayerData_Save_and_Player_Data_Chanage(false);
    g.Change_Player_Data_Gun(0);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(prefs->get_float("SKILL_CT_1"), 2.5f);  // the charges stay as stored
}

}  // namespace
