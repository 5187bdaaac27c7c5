// The lobby header: wallet labels through the controller, level, power and
// experience through SetUI_Lv; and the hooks long-lived managers share.

#include "combat/UI_Lobby_Header.hpp"
#include "rules/LV_Manager.hpp"
#include "ui/label.hpp"
#include "ui/progress_bar.hpp"
#include "ui/sprite.hpp"
#include "ui/tween.hpp"
#include "wallet_fixture.hpp"

namespace {

using wallet_fixture::Lobby;

class WalletHeader : public Lobby {
protected:
    eng::Registration<DataBaseScript> book_registration;
    eng::Registration<DataBaseScript_Etc> etc_registration;
    eng::Registration<DataTableManager> tables_registration;
    void SetUp() override {
        Lobby::SetUp();
        book_registration.enter(world, db.get());
        etc_registration.enter(world, etc.get());
        tables_registration.enter(world, &wallet_fixture::shipped_tables());
    }
    void TearDown() override {
        book_registration.leave();
        etc_registration.leave();
        tables_registration.leave();
        Lobby::TearDown();
    }
};

TEST_F(WalletHeader, ShowsTheWalletLevelPowerAndExperience) {
    gd.playerLevel = 3;  // needs 92
    gd.playerExp = 23;
    auto* header = world.create("Header")->add<UI_Lobby_Header>();
    GameScript_GSM& g = make_gsm();
    header->attach(g);
    g.GetGold(1234567);
    g.GetGem_no_Save(4321);
    EXPECT_EQ(header->Label_Gold.get(world)->text(), db->Get_String_Number_Gold(1234567));
    EXPECT_EQ(header->Label_Gold.get(world)->text(), "1,234,567");
    EXPECT_EQ(header->Label_Gem.get(world)->text(), "4,321");

    g.SetUI_Power_Bot();
    const std::string power_word = wallet_fixture::shipped_tables().GetLanguageData(714);
    EXPECT_EQ(header->Label_LV.get(world)->text(), "LV.3 - " + power_word + ":" + db->Get_String_Number_Gold(g.POWER));
    EXPECT_EQ(header->Need_Exp, LV_Manager::Need_Exp(3));
    EXPECT_FLOAT_EQ(header->Bar_Exp.get(world)->value(), 23.0f / 92.0f);
    EXPECT_EQ(header->Label_Exp.get(world)->text(), etc->View_Persent_Exp_String(23.0f / 92.0f) + "%");

    // A kill's experience redraws the header; the tickets run through it too.
    g.GetExp(23);
    EXPECT_FLOAT_EQ(header->Bar_Exp.get(world)->value(), 0.5f);
    EXPECT_EQ(header->Label_Exp.get(world)->text(), "50%");
    world.step(1.0f / 60.0f);
    EXPECT_EQ(header->Label_Ticket_Boss.get(world)->text().rfind(std::to_string(g.RAIDTICKET) + " / ", 0), 0u);
}

TEST_F(WalletHeader, OpeningTheLobbyShowsTheStoredLevelAndExperienceBeforeAnyKill) {
    gd.playerLevel = 3;  // needs 92
    gd.playerExp = 46;
    auto* header = world.create("Header")->add<UI_Lobby_Header>();
    GameScript_GSM& g = make_gsm();
    header->attach(g);
    world.step(0.0f);  // start steps only: no experience gained yet
    EXPECT_EQ(header->Label_LV.get(world)->text().rfind("LV.3 - ", 0), 0u) << header->Label_LV.get(world)->text();
    EXPECT_FLOAT_EQ(header->Bar_Exp.get(world)->value(), 0.5f);
    EXPECT_EQ(header->Label_Exp.get(world)->text(), "50%");
}

TEST_F(WalletHeader, ExperienceWaitingPastTheNeedShowsAFullBar) {
    gd.playerLevel = 3;      // needs 92
    gd.playerExp = 92 * 45;  // gathered while a menu held the level-up back
    auto* header = world.create("Header")->add<UI_Lobby_Header>();
    GameScript_GSM& g = make_gsm();
    header->attach(g);
    world.step(0.0f);
    EXPECT_FLOAT_EQ(header->Bar_Exp.get(world)->value(), 1.0f);
    EXPECT_EQ(header->Label_Exp.get(world)->text(), "100%");
    EXPECT_EQ(g.EXP, 92 * 45);  // only the display stops: the experience waits whole
}

TEST_F(WalletHeader, ASceneBuilderMayAttachBeforeTheWidgetsExist) {
    gd.Gold_New = 2500;
    UI_Lobby_Header* header = nullptr;
    world.build([&](eng::World& w) {
        header = w.create("Header")->add<UI_Lobby_Header>();
        gsm = add_gsm(w.create("GSM"), make_env());
        header->attach(*gsm);
    });
    world.step(1.0f / 60.0f);
    ASSERT_NE(header->Label_Gold.get(world), nullptr);
    EXPECT_TRUE(gsm->Label_Gold.is(header->Label_Gold.get(world)));
    EXPECT_EQ(header->Label_Gold.get(world)->text(), "2,500");  // the start step's redraw
}

TEST_F(WalletHeader, SharedHooksFillOnlyTheSlotsAControllerWasNotGiven) {
    bool shared_gate = false;
    int shared_scene = 0;
    eng::HookHandles shared;
    shared += GameScript_GSM::shared_hooks().input_gate_open.fill([&] { return shared_gate; });
    shared += GameScript_GSM::shared_hooks().set_scene_lobby.fill([&] { ++shared_scene; });
    own_gate = false;  // this one comes from the shared slots
    auto* g = add_gsm(world.create("GSM"), make_env());
    EXPECT_EQ(shared_scene, 1);  // the creation step marks the lobby scene
    g->GetExp(1);
    EXPECT_EQ(g->EXP, 0);  // the shared gate is closed
    shared_gate = true;
    g->GetExp(1);
    EXPECT_EQ(g->EXP, 1);

    // A controller given its own gate keeps it.
    own_gate = true;
    auto* h = add_gsm(world.create("GSM2"), make_env());
    shared_gate = false;
    h->GetExp(1);
    EXPECT_EQ(h->EXP, 1);
}

// Gold of hundreds of billions still ends before the gems; the stat points,
// the proficiency bonuses and the shop's ticket copies are the controller's
// labels; gold and gems coming in punch their icons; the experience bar's
// empty part is dark against its bright fill.
TEST_F(WalletHeader, EveryLabelOfTheControllerIsWiredAndGoldNeverRunsIntoTheGems) {
    auto* header = world.create("Header")->add<UI_Lobby_Header>();
    GameScript_GSM& g = make_gsm();
    header->attach(g);
    g.GetGold_Double(999999999999.0);
    ui::Label* gold = header->Label_Gold.get(world);
    ASSERT_EQ(gold->text(), "999,999,999,999");
    const float gold_right = gold->node().position().x + gold->text_size().x;
    eng::Node* gem_icon = header->Icon_Gem.get(world);
    const float gem_left = gem_icon->position().x - gem_icon->get<ui::Sprite>()->size().x * 0.5f;
    EXPECT_LT(gold_right, gem_left);
    EXPECT_TRUE(header->Icon_Gold.get(world)->get<ui::TweenScale>()->playing());
    g.GetGem_no_Save(5);
    EXPECT_TRUE(header->Icon_Gem.get(world)->get<ui::TweenScale>()->playing());

    auto* blink = header->Script_TA_SP.get(world)->get<ui::TweenAlpha>();
    g.SetUI_Material();
    EXPECT_FALSE(blink->enabled()) << "no stat points: the badge rests";
    g.Plus_Sp();
    g.Plus_Sp();
    g.SetUI_Material();
    EXPECT_EQ(header->Label_Sp.get(world)->text(), "2");
    EXPECT_TRUE(blink->enabled());
    EXPECT_TRUE(blink->playing());
    ASSERT_EQ(header->Label_Pro_Damup.size(), 4u);
    for (std::size_t k = 1; k < 4; ++k) {
        const int v = eq->Get_Data_Eq_Pro_Data_All(static_cast<int>(k))[1];
        EXPECT_EQ(header->Label_Pro_Damup[k].get(world)->text(), v != 0 ? "+" + std::to_string(v) + "%" : "0%") << k;
    }
    world.step(1.0f / 60.0f);
    EXPECT_EQ(header->Label_Ticket_Event_inshop.get(world)->text(),
              std::to_string(g.EVENT_TICKET) + " / " + std::to_string(db->Get_Max_Ticket(3)));

    const ui::ProgressBar* bar = header->Bar_Exp.get(world);
    const auto luma = [](ui::Color c) { return 0.3f * c.r + 0.6f * c.g + 0.1f * c.b; };
    EXPECT_LT(luma(bar->color()), 0.3f);
    EXPECT_GT(luma(bar->foreground_color()), 0.6f);
}

}  // namespace
