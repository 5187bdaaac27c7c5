// The options screen's services in the real lobby: the cloud panel and each
// of its results, sign-in and the boards with the view a player reads, the
// name step and the board-7 score, the links and the story, the gem
// purchases, the buff icons and cool-down labels, the video buttons.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "combat/GameScript_GSM.hpp"
#include "combat/Player_Hero_Lobby.hpp"
#include "data/DataStreamManager.hpp"
#include "data/GPC_SaveLoad.hpp"
#include "frame_fixture.hpp"
#include "lobby/FullAD_Ingame.hpp"
#include "lobby/Game_Option.hpp"
#include "lobby/Game_Option_Frame.hpp"
#include "lobby/Lobby_Widgets_Frame.hpp"
#include "lobby/Services_Frame.hpp"
#include "lobby/SocialManager.hpp"
#include "lobby/Social_View.hpp"
#include "platform/game_services.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {

// The cloud folder of these tests is their own (not the one beside all profiles).
struct SharedCloud {
    startup_test::TempProfile dir;
    SharedCloud() { ::setenv("IDLE_SHOOTER_GAME_SERVICES_SHARED_DIR", dir.dir().c_str(), 1); }
};

// The base order matters: SharedCloud is constructed before the lobby, so the environment variable
// already names this test's folder when the lobby's parts and services are built.
struct OptionServices : ::testing::Test, SharedCloud, frame_test::Lobby {
    OptionServices()
        : frame_test::Lobby({lobby::lobby_widgets_part(), lobby::build_services_part, lobby::build_options_part}) {}

    // Runs before each test body, so the tutorial preference and the combat hooks are in place
    // before a test calls open().
    void SetUp() override {
        prefs->set_int("Tutorial", 1);
        lobby::connect_combat_hooks(*world);
    }
    Game_Option& opt() { return *Game_Option::instance; }
    GameScript_GSM& gsm() { return *GameScript_GSM::instance; }
    DataStreamManager& stream() { return *world->services().get<DataStreamManager>(); }
    GPC_SaveLoad& cloud() { return *world->services().get<GPC_SaveLoad>(); }
    plat::LocalGameServices& services() {
        return *dynamic_cast<plat::LocalGameServices*>(world->services().get<plat::GameServices>());
    }
    // Reads the text of the system message shown in one colour. An absent node gives an empty
    // string, so tests can poll message(1).empty() while a result is pending and compare texts
    // without a null check.
    std::string message(int colour) {
        eng::Node* n = world->find_path("SysMsg_" + std::to_string(colour) + "/Label_This");
        return n != nullptr ? n->get<ui::Label>()->text() : std::string();
    }
    std::string text(const ui::WidgetRef<ui::Label>& l) { return l.get(*world)->text(); }
    // Takes away whatever gems the wallet holds before adding n, so the balance is exactly n
    // whatever the profile started with. Tests can then stand one gem below a price.
    void set_gems(int n) {
        gsm().Minus_Gem(gsm().Now_Gem());
        gsm().GetGem_no_Save(n);
    }
    // Opened and signed in, the slot open, on the options menu.
    void open_signed_in() {
        open();
        frames(3);  // the auto sign-in, then the slot opens
        ASSERT_TRUE(cloud().IsLogined());
        send("selectbot", 8);
        cloud().Check_Opened_And_OpenSave();
        // Opening the slot takes some frames, so this polls up to ten times; the assertion below
        // tells a slot that opened from a loop that ran out.
        for (int i = 0; i < 10 && !cloud().Check_Bool_Opend(); ++i) frames(1);
        ASSERT_TRUE(cloud().Check_Bool_Opend());
    }
};

TEST_F(OptionServices, EveryCloudResultIsToldInItsColourAndOnlyARealLoadReloads) {
    open_signed_in();
    gsm().GetGold(777);
    send("tosave");  // the slot's text is the save entry's
    for (int i = 0; i < 10 && message(1).empty(); ++i) frames(1);
    // Without this wait the loop below could read the message of this save in place of the one its
    // own first case produces, since both use colour 1 and the same text.
    frames(200);  // the message goes
    // Reads the slot's raw bytes, in binary mode and with stream buffer iterators so that no
    // whitespace is dropped. They are handed to loadend() at the end as a save that is known to be
    // readable.
    std::ifstream in(SharedCloud::dir.dir() / "My_Saved_Game.slot", std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(saved.empty());
    // One result callback of the options screen, with the message colour and the text it must
    // produce.
    struct Case {
        const char* what;
        std::function<void()> call;
        int colour;
        const char* text;
    };
    const Case cases[] = {
        {"save", [&] { opt().saveend(); }, 1, "Data Save(Complete)"},
        {"save error", [&] { opt().saveend_error(); }, 2, "Save_Error"},
        {"empty slot", [&] { opt().loadend(""); }, 2, "None_Data_Error"},
        {"read error", [&] { opt().loadend_error(); }, 2, "None_Data_Error"},
        {"unreadable", [&] { opt().loadend("not a save"); }, 2, "Load_Error"},
        {"unreadable 2", [&] { opt().loadend_error_2(); }, 2, "Load_Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts with panel 5 open, so the later check for state 0 proves that the
        // callback closed it.
        ui().UI_0_STATE = 5;
        ui().SetUI_1();
        // The address of the screen's controller is kept because a reload builds a new one; the
        // same address afterwards, with the same gold, means the lobby was left alone.
        GameScript_UI* before = &ui();
        const double gold = gsm().Now_Gold();
        c.call();
        frames(1);
        EXPECT_EQ(message(c.colour), c.text);
        EXPECT_EQ(ui().UI_0_STATE, 0) << "the panel closes";
        EXPECT_EQ(&ui(), before) << "no reload";
        EXPECT_EQ(gsm().Now_Gold(), gold) << "the save is unchanged";
        frames(200);  // the message goes
    }
    // A real load replaces the save and opens the lobby again on it.
    gsm().GetGold(5000);
    // Writes the larger gold amount to the record first, so the load has a differing save to
    // replace.
    gsm().PlayerData_Save(false);
    opt().loadend(saved);
    frames(3);
    // The instance is looked up again here because the load opens the lobby anew, and references
    // taken before it must not be used.
    ASSERT_NE(GameScript_GSM::instance, nullptr);
    EXPECT_EQ(GameScript_GSM::instance->Now_Gold(), record().Gold_New);
    EXPECT_EQ(message(1), "Data Load(Complete)");
}

TEST_F(OptionServices, TheCloudPanelSavesAndTheSecondProfileLoadsIt) {
    open_signed_in();
    send("to_s_save");
    EXPECT_EQ(ui().UI_0_STATE, 4);
    gsm().GetGold(4242);
    world->send(&ui().node(), "tosave");
    // The state is read with no frame in between: the request itself switches to the loading
    // layer, and the result that arrives in a later frame sets it back to 0.
    EXPECT_EQ(ui().UI_0_STATE, 3) << "loading while the slot writes";
    for (int i = 0; i < 10 && message(1).empty(); ++i) frames(1);
    EXPECT_EQ(message(1), "Data Save(Complete)");
    EXPECT_EQ(ui().UI_0_STATE, 0);
    EXPECT_EQ(text(opt().Label_SavedTime).front(), '[') << "the slot's time shows";
    const double gold = gsm().Now_Gold();

    // Spending after the copy; the load brings the copy's wallet back.
    gsm().Minus_Gold(gold);
    // Saves the emptied wallet, so gold that comes back below can only be from the cloud copy and
    // not from the local record.
    gsm().PlayerData_Save(false);
    send("to_s_load");
    EXPECT_EQ(ui().UI_0_STATE, 5);
    send("toload_new");
    // The controller is fetched through its static instance on each pass, since the load replaces
    // it part way through the wait.
    for (int i = 0; i < 10 && GameScript_GSM::instance->Now_Gold() != gold; ++i) frames(1);
    EXPECT_EQ(GameScript_GSM::instance->Now_Gold(), gold);
}

TEST_F(OptionServices, SignedOutTheCloudButtonsAskForSignInInstead) {
    open();
    // Lets the automatic sign-in finish first, so that sign_out() ends a real session and no
    // pending sign-in blurs the result.
    frames(3);
    services().sign_out();
    send("tosave");
    send("toload");
    EXPECT_EQ(ui().UI_0_STATE, 0) << "no loading layer";
    frames(1);
    EXPECT_TRUE(services().is_signed_in()) << "the sign-in was started";
}

TEST_F(OptionServices, TheCloudCoolDownRunsVisiblyWhileTheMenuIsOpen) {
    open_signed_in();
    // The keeper counts the delay up each frame: half a second of slack.
    record().Delay_Stream_Cloud = 99.5f;
    record().Cloud_Load_Today = 0;
    frames(1);
    // The cool-down lasts 150 seconds: 150 - 99.5 leaves 50.5, and after one frame still a little
    // over 50, which is shown as 50 whole seconds.
    EXPECT_EQ(text(opt().Label_CLOUD_Delay_Time), "00:00:50");
    EXPECT_TRUE(active_self(opt().UI_CLOUD_ONOFF[1]));
    EXPECT_FALSE(active_self(opt().UI_CLOUD_ONOFF[0]));
    EXPECT_TRUE(active_self(opt().UI_CLOUD_ONEDAY[0]));
    record().Delay_Stream_Cloud = 148.5f;
    frames(1);
    EXPECT_EQ(text(opt().Label_CLOUD_Delay_Time), "00:00:01");
    // Past the 150 seconds nothing is left to wait for: the label shows its short "0:00" form and
    // the two cloud button states swap.
    record().Delay_Stream_Cloud = 200.0f;
    record().Cloud_Load_Today = 1;
    frames(1);
    EXPECT_EQ(text(opt().Label_CLOUD_Delay_Time), "0:00");
    EXPECT_TRUE(active_self(opt().UI_CLOUD_ONOFF[0]));
    EXPECT_TRUE(active_self(opt().UI_CLOUD_ONEDAY[1]));
}

TEST_F(OptionServices, SignInButtonBoardsAndTheViewOfRankAndScores) {
    open();
    EXPECT_TRUE(active_self(opt().BTN_LOGIN)) << "signed out at the first frame";
    frames(3);
    // The button is not expected to follow the sign-in by itself here; SetUI_Login() reads the
    // state again and hides it.
    opt().SetUI_Login();
    EXPECT_FALSE(active_self(opt().BTN_LOGIN));
    EXPECT_EQ(prefs->get_int("Auto_Login"), 0);
    send("toleader");
    EXPECT_EQ(prefs->get_int("Auto_Login"), 1);
    SocialManager::instance->RankEnd(2, 10);
    SocialManager::instance->AchieveEnd(1);
    Social_View& view = *Social_View::instance;
    view.Show_Boards();
    // The rows hold a placeholder until the scores arrive, which takes the frames run below.
    EXPECT_EQ(text(view.Label_Score[2]), "...");
    frames(2);
    EXPECT_EQ(text(view.Label_Score[2]), "10");
    EXPECT_EQ(text(view.Label_Rank[2]), "#1");
    // Board 0 was sent no score in this test, so its row shows a dash where board 2 shows a rank.
    EXPECT_EQ(text(view.Label_Rank[0]), "-");
    EXPECT_TRUE(active_self(view.Panel_Boards));
    back_key();
    EXPECT_FALSE(view.open());
    send("toachieve");
    frames(2);
    EXPECT_TRUE(active_self(view.Panel_Achievements));
    // This colour marks an unlocked achievement: entry 1 was reported by AchieveEnd(1), entry 0
    // was not and must look different.
    EXPECT_EQ(view.Label_Achieve[1].get(*world)->color(), ui::Color::from_bytes(120, 255, 120));
    EXPECT_NE(view.Label_Achieve[0].get(*world)->color(), ui::Color::from_bytes(120, 255, 120));
}

TEST_F(OptionServices, TheNameStepTakesThePlatformNameOnceAndBoard7IsSubmitted) {
    record().VIP_IAP = 3;
    record().Eq_13_Tb_Bool[4] = true;
    open();
    frames(60 * 4);  // 2 s, then 1 s more
    EXPECT_EQ(record().UserName.value_or(""), "Player");
    // The expected score goes with the two record fields set before opening, VIP_IAP at 3 and
    // entry 4 of Eq_13_Tb_Bool. The fallback of -1 makes a score that was never submitted fail the
    // check.
    EXPECT_EQ(services().best_score(SocialManager::instance->A_Rank[7]).value_or(-1), 400003);
    EXPECT_EQ(text(opt().Label_UserName), "Player");

    record().UserName = "Kim";
    open();
    frames(60 * 4);
    EXPECT_EQ(record().UserName.value_or(""), "Kim") << "never overwritten";
}

TEST_F(OptionServices, GemPurchasesNeedTheirGems) {
    open();
    Player_Hero_Lobby& hero = *Player_Hero_Lobby::instance;
    // Four different maxima and empty charges let the loop below show that one purchase fills
    // every slot to its own limit, not to a shared one.
    hero.ULT_MAX = {10.0f, 20.0f, 30.0f, 40.0f};
    hero.ULT_Stream = {};
    // The price is 20 gems. With 19 the purchase must change neither the gems nor the charge; with
    // exactly 20 it goes through and leaves 0.
    set_gems(19);
    send("buy_skill_charge");
    EXPECT_EQ(gsm().Now_Gem(), 19);
    EXPECT_EQ(hero.ULT_Stream[3], 0.0f);
    set_gems(20);
    send("buy_skill_charge");
    EXPECT_EQ(gsm().Now_Gem(), 0);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_GE(hero.ULT_Stream[i], hero.ULT_MAX[i]) << i;

    set_gems(499);
    const int sp = gsm().Now_Sp();
    send("buy_reset_sp");
    EXPECT_EQ(gsm().Now_Gem(), 499);
    set_gems(500);
    send("buy_reset_sp");
    EXPECT_EQ(gsm().Now_Gem(), 0);
    // At least, not more than: a reset gives back spent points, and this record may have none to
    // return.
    EXPECT_GE(gsm().Now_Sp(), sp);
}

TEST_F(OptionServices, TheStoryAndTheServerSwitchKeepTheWorkingWallet) {
    world->register_scene("4_Comic", [](eng::World&) {});
    open();
    gsm().OCCUPATION_TICKET += 3;  // earned, not yet saved
    const int tickets = gsm().OCCUPATION_TICKET;
    world->send(&ui().node(), "Btn_serverdown");
    EXPECT_TRUE(world->quit_requested());
    EXPECT_EQ(record().OccupationTicket, tickets);

    // Two more unsaved tickets check the second way out on its own: leaving for the story must
    // also write the working wallet to the record.
    gsm().OCCUPATION_TICKET += 2;
    world->send(&ui().node(), "tostory");
    frames(1);
    EXPECT_EQ(world->scene_name(), "4_Comic");
    EXPECT_EQ(record().OccupationTicket, tickets + 2);
}

TEST_F(OptionServices, BuffIconsAndCoolDownLabelsFollowTheSlots) {
    record().playerLevel = 10;
    open();
    stream().TimeBuff[0] = 61.5f;
    stream().BuffBool[0] = true;
    stream().TimeBuff[11] = 3725.5f;  // counted down each frame
    stream().BuffBool[11] = true;
    frames(1);
    EXPECT_TRUE(active_self(opt().ULT_BUFF_ICON_ON[0]));
    EXPECT_FALSE(active_self(opt().ULT_BUFF_ICON_OFF[0]));
    EXPECT_FLOAT_EQ(opt().ULT_BUFF_ICON_SPRITE_FLAME[0].get(*world)->alpha(), 1.0f);
    // 61.5 seconds less one frame is still above 61, and the label drops the fraction.
    EXPECT_EQ(text(opt().ULT_BUFF_LABEL_LASTTIME[0]), "61");
    EXPECT_FALSE(active_self(opt().ULT_BUFF_ICON_ON[1]));
    EXPECT_FLOAT_EQ(opt().ULT_BUFF_ICON_SPRITE_FLAME[1].get(*world)->alpha(), 0.3f);
    EXPECT_EQ(text(opt().ULT_BUFF_LABEL_LASTTIME[1]), "");
    // 3725 whole seconds are 1 hour, 2 minutes and 5 seconds, as 3600 + 120 + 5.
    EXPECT_EQ(text(opt().Label_Ads_Time[11]), "01:02:05");
    // The video buttons: a running slot shows its lock.
    opt().Check_Video_Btn();
    EXPECT_FALSE(active_self(opt().Btn_Ads_On[11]));
    EXPECT_TRUE(active_self(opt().Btn_Ads_Lock[11]));
    EXPECT_TRUE(active_self(opt().Btn_Ads_On[12]));
    EXPECT_EQ(text(opt().Label_12_GOLD_BY_LEVEL), "(30,000 ~ 60,000)");
}

TEST_F(OptionServices, TheBaseBuffIconIsDarkOnTheFirstBase) {
    record().Selected_Map_Number = 1;
    open();
    EXPECT_TRUE(active_self(opt().ULT_BUFF_BASE_ICON_OFF));
    EXPECT_FALSE(active_self(opt().ULT_BUFF_BASE_ICON_ON));
    record().Selected_Map_Number = 2;
    // The icon is set when the lobby opens, so a map number changed afterwards needs this call to
    // show.
    opt().SetUI_Base_Buff();
    EXPECT_TRUE(active_self(opt().ULT_BUFF_BASE_ICON_ON));
}

TEST_F(OptionServices, TheRankFromTheBoardReachesTheHeaderAndStringOutShows) {
    open();
    // A rank of 0 counts as no rank, so the flag stays false; the 3 below is stored.
    opt().Get_OnLocalUserScoreLoaded(0);
    EXPECT_FALSE(SocialManager::instance->Bool_Get_Score_Rank);
    opt().Get_OnLocalUserScoreLoaded(3);
    EXPECT_EQ(SocialManager::instance->Get_Score_Rank_numb, 3);
    opt().String_Out("hello");
    frames(1);
    EXPECT_EQ(message(0), "hello");
}

TEST_F(OptionServices, TheGiftShopButtonHidesOnlyWhileAllThreeGiftsRun) {
    record().playerLevel = 20;  // past the shop's level
    open();
    // Sets the flag and the remaining time together, so a slot is never marked as running with no
    // time left, or stopped with time remaining.
    const auto run = [this](int slot, bool on) {
        stream().BuffBool[static_cast<std::size_t>(slot)] = on;
        stream().TimeBuff[static_cast<std::size_t>(slot)] = on ? 500.0f : 0.0f;
    };
    opt().Check_Video_Btn();
    EXPECT_TRUE(active_self(opt().BTN_LOBBY_ADS_SHOP));
    EXPECT_TRUE(active_self(opt().BTN_LOBBY_BUFF_SHOP));
    for (int s : {11, 12, 17}) run(s, true);
    opt().Check_Video_Btn();
    EXPECT_FALSE(active_self(opt().BTN_LOBBY_ADS_SHOP));
    // Stopping one of the three slots is enough to bring the button back.
    run(12, false);
    opt().Check_Video_Btn();
    EXPECT_TRUE(active_self(opt().BTN_LOBBY_ADS_SHOP));
    // Slot 12 is still stopped, so it is the level alone that hides the buttons now.
    record().playerLevel = 0;
    opt().Check_Video_Btn();
    EXPECT_FALSE(active_self(opt().BTN_LOBBY_ADS_SHOP));
    EXPECT_FALSE(active_self(opt().BTN_LOBBY_BUFF_SHOP));
}

TEST_F(OptionServices, ThePlatformNameIsShownWithMarkupOff) {
    record().UserName = "[ff0000]Kim[-]";
    open();
    ui::Label* name = opt().Label_UserName.get(*world);
    ASSERT_NE(name, nullptr);
    EXPECT_FALSE(name->markup());
    // With markup off the brackets are ordinary characters, so a name that looks like a colour
    // code is shown in full and cannot restyle the label.
    EXPECT_EQ(name->plain_text(), "[ff0000]Kim[-]");
}

}  // namespace
