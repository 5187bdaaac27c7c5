// The red-dot component in a lobby: dots shown from the flags after every
// save, its settings checked, its slot on the save road, and the dots found
// or made on the frame's buttons.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/node.hpp"
#include "lobby/Redon_Lobby.hpp"
#include "tests/combat/wallet_fixture.hpp"
#include "ui/sprite.hpp"

namespace {

class RedonLobby : public wallet_fixture::Lobby {
public:
    Redon_Lobby* dots = nullptr;
    std::vector<eng::Node*> btn;  // fixture dots of the menu buttons 0..13
    int unlock_checks = 0;
    bool checkin = false;
    eng::HookHandles fills;

    // The controller, then the dots with one fixture dot per menu button
    // (shown, so that a recheck must hide what is off), started by one frame.
    void start_lobby(int buttons = 14) {
        own_red_dots = false;  // the dots' own step
        make_gsm();
        eng::Node* n = world.create("Redon_Lobby");
        dots = n->add<Redon_Lobby>();
        for (int i = 0; i < buttons; ++i) {
            eng::Node* d = world.create("dot_" + std::to_string(i));
            btn.push_back(d);
            dots->REDON_BTN.emplace_back(d);
        }
        fills += dots->check_btn_unlock.fill([this] {
            ++unlock_checks;
            log.push_back("dots");
        });
        fills += dots->checkin_ready.fill([this] { return checkin; });
        world.step(1.0f / 60.0f);
    }
    bool shown(int i) const { return btn[static_cast<std::size_t>(i)]->active_self(); }
};

TEST_F(RedonLobby, ChecksAtStartAndAfterEverySave) {
    gd.playerLevel = 20;
    gd.Maxstageclear[4] = 1;
    start_lobby();
    ASSERT_EQ(Redon_Lobby::instance.get(), dots);
    EXPECT_EQ(unlock_checks, 1);
    EXPECT_FALSE(shown(5));  // no battle tickets in a new game

    gsm->Plus_Ticket(0, 2);  // hunting tickets show at the next save, not before
    EXPECT_FALSE(shown(5));
    gsm->LV += 1;  // a level the locks were not set for
    log.clear();
    gsm->PlayerData_Save(false);
    EXPECT_TRUE(shown(5));
    EXPECT_TRUE(dots->flags().get(RED_5_DUNGEON, 0));
    EXPECT_EQ(unlock_checks, 2);
    // The dots take the save road's red-dots step: after the save, before the guide quest.
    const auto at = [this](const char* entry) { return std::find(log.begin(), log.end(), entry) - log.begin(); };
    ASSERT_LT(at("dots"), static_cast<long>(log.size()));
    EXPECT_LT(at("SaveData"), at("dots"));
    EXPECT_LT(at("dots"), at("fast_quest"));

    gsm->Plus_Ticket(0, -2);
    gsm->PlayerData_Save(false);
    EXPECT_FALSE(shown(5));
}

// The locks follow the player level and the unlock levels alone: a recheck
// at the same ones leaves them, a change of either refreshes them.
TEST_F(RedonLobby, TheLocksAreRefreshedWhenTheLevelTheyFollowChanged) {
    gd.playerLevel = 20;
    start_lobby();
    ASSERT_EQ(unlock_checks, 1);
    struct Step {
        const char* what;
        std::function<void()> change;
        bool refresh;
    };
    const std::vector<Step> steps = {
        {"nothing", [] {}, false},
        {"the wallet's level", [this] { gsm->LV += 1; }, true},
        {"an unlock level", [this] { settings.unlock.LV_SHOP_BTN += 1; }, true},
        {"gold, tickets and stat points",
         [this] {
             gsm->GetGold_Double(100.0);
             gsm->Plus_Ticket(0, 1);
             gsm->Plus_Sp();
         },
         false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const int before = unlock_checks;
        step.change();
        gsm->PlayerData_Save(false);
        EXPECT_EQ(unlock_checks, before + (step.refresh ? 1 : 0));
    }

    // The record's level changed outside the save road: the next recheck sees it.
    gd.playerLevel += 1;
    int before = unlock_checks;
    dots->Check_Red_Icon();
    EXPECT_EQ(unlock_checks, before + 1);

    // A recheck with no locks to call keeps nothing: locks filled later are
    // refreshed at the next recheck, at the same level.
    fills.reset();
    dots->Check_Red_Icon();
    fills += dots->check_btn_unlock.fill([this] { ++unlock_checks; });
    before = unlock_checks;
    dots->Check_Red_Icon();
    EXPECT_EQ(unlock_checks, before + 1);
    dots->Check_Red_Icon();
    EXPECT_EQ(unlock_checks, before + 1);
}

TEST_F(RedonLobby, TheStatPointDotFollowsTheWalletAndTheCheckInDotItsPanel) {
    gd.playerLevel = 20;
    start_lobby();
    gsm->Plus_Sp();
    gsm->PlayerData_Save(false);
    EXPECT_TRUE(dots->flags().get(RED_0_0, 0));
    gsm->Minus_Sp(1);
    gsm->PlayerData_Save(false);
    EXPECT_FALSE(dots->flags().get(RED_0_0, 0));

    checkin = true;
    gsm->PlayerData_Save(false);
    EXPECT_TRUE(dots->flags().get(RED_12_EVENT, 1));
    EXPECT_TRUE(shown(12));
    checkin = false;
    gsm->PlayerData_Save(false);
    EXPECT_FALSE(dots->flags().get(RED_12_EVENT, 1));
}

TEST_F(RedonLobby, ShortLongAndGappedIconArraysShowOnlyWhatTheyHave) {
    gd.playerLevel = 20;
    gd.Maxstageclear[4] = 1;
    start_lobby(3);  // no dot for the battle-mode button
    gsm->Plus_Ticket(0, 1);
    gsm->PlayerData_Save(false);
    EXPECT_TRUE(dots->flags().get(RED_BTN, 5));

    // 21 dots: a setting error; the 21st is never touched.
    std::vector<eng::Node*> many;
    for (int i = 0; i < 21; ++i) {
        many.push_back(world.create("tab_" + std::to_string(i)));
        dots->REDICON_TAP_5_Dungeon.emplace_back(many.back());
    }
    dots->REDICON_TAP_5_Dungeon[3] = NodeRef{};  // an empty entry
    many[1]->destroy();                          // a dot that went
    gsm->PlayerData_Save(false);
    EXPECT_TRUE(many[0]->active_self());
    EXPECT_FALSE(many[2]->active_self());
    EXPECT_TRUE(many[20]->active_self()) << "past the 20 flags: left as it was";
}

TEST_F(RedonLobby, GoingFirstEmptiesTheSaveRoadsSlot) {
    start_lobby();
    const std::size_t with_dots = gsm->save_refreshers().size();
    dots->node().destroy();
    world.step(1.0f / 60.0f);
    EXPECT_EQ(gsm->save_refreshers().size(), with_dots - 1);
    const int checks = unlock_checks;
    gsm->PlayerData_Save(false);  // no call into the gone dots
    EXPECT_EQ(unlock_checks, checks);
    EXPECT_EQ(Redon_Lobby::instance.get(), nullptr);
}

TEST_F(RedonLobby, WithoutTheControllerEveryDotStaysOff) {
    eng::Node* n = world.create("Redon_Lobby");
    dots = n->add<Redon_Lobby>();
    eng::Node* d = world.create("dot");
    dots->REDON_BTN.emplace_back(d);
    world.step(1.0f / 60.0f);
    EXPECT_FALSE(d->active_self());
    EXPECT_EQ(dots->flags().count(), 0);
}

TEST_F(RedonLobby, AttachFindsTheButtonsAndMakesOrReusesTheirDots) {
    gd.playerLevel = 20;  // the hero menu open, so its stat-point dot can show
    start_lobby(0);
    eng::Node* frame = world.create("Frame");
    eng::Node* bar = world.create("BottomBar", frame);
    eng::Node* b0 = world.create("Btn_0", bar);
    b0->add<ui::Sprite>("Btn_Green_On")->set_size({100.0f, 80.0f});
    eng::Node* b1 = world.create("Btn_1", bar);
    eng::Node* own = world.create(std::string(Redon_Lobby::kDotName), b1);

    EXPECT_EQ(dots->attach_dots(*frame, RED_BTN, {"BottomBar/Btn_0", "BottomBar/Btn_1", "", "BottomBar/Nope"}), 2);
    ASSERT_EQ(dots->REDON_BTN.size(), 4u);
    eng::Node* made = dots->REDON_BTN[0].get(world);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->parent(), b0);
    EXPECT_FALSE(made->active_self());
    EXPECT_GT(made->local_position().x, 0.0f);  // towards the button's top-right corner
    EXPECT_GT(made->local_position().y, 0.0f);
    EXPECT_EQ(dots->REDON_BTN[1].get(world), own);
    EXPECT_NE(own->get<ui::Sprite>(), nullptr) << "the kept place gets the dot's look";
    EXPECT_FALSE(dots->REDON_BTN[2]);
    EXPECT_FALSE(dots->REDON_BTN[3]);

    // Attaching again reuses the dot it made.
    EXPECT_EQ(dots->attach_dots(*frame, RED_BTN, {"BottomBar/Btn_0"}), 1);
    EXPECT_EQ(dots->REDON_BTN[0].get(world), made);
    EXPECT_EQ(b0->children().size(), 1u);

    // Names are searched below the root, inactive nodes too.
    eng::Node* tab = world.create("UI_7_IN_Sprite_2", world.create("Page", frame));
    tab->parent()->set_active(false);
    EXPECT_EQ(dots->attach_dots(*frame, RED_6_BOOK, {"", "", "UI_7_IN_Sprite_2"}), 1);
    ASSERT_NE(dots->REDICON_TAP_6_BOOK[2].get(world), nullptr);
    EXPECT_EQ(dots->REDICON_TAP_6_BOOK[2].get(world)->parent(), tab);

    // Numbered buttons by their prefix.
    world.create("UI_5_IN_Sprite_0", bar);
    world.create("UI_5_IN_Sprite_1", bar);
    EXPECT_EQ(dots->attach_dots(*frame, RED_4, "UI_5_IN_Sprite", 2), 2);
    EXPECT_EQ(dots->REDICON_TAP_4_Shop.size(), 2u);
    EXPECT_EQ(dots->attach_dots(*frame, RED_4, "UI_5_IN_Sprite", 21), 0);

    // A bad array sets nothing.
    EXPECT_EQ(dots->attach_dots(*frame, kRedonArrayCount, {"BottomBar/Btn_0"}), 0);
    EXPECT_EQ(dots->icons(-1), nullptr);

    gsm->Plus_Sp();
    gsm->PlayerData_Save(false);
    EXPECT_TRUE(made->active_self());
}

}  // namespace
