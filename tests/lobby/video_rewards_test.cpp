// Every video reward of the lobby, granted at once through the one entry:
// its gift, its timer slot (cool-down or running buff) and the watched-video
// count; the buff purchase and its grants, the gem offer, and the gifts
// that go through screens of higher subsystems.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataStreamManager.hpp"
#include "frame_fixture.hpp"
#include "lobby/FullAD_Ingame.hpp"
#include "lobby/Game_Option.hpp"
#include "lobby/Game_Option_Frame.hpp"
#include "lobby/Lobby_Widgets_Frame.hpp"

namespace {

// Fixture for the video reward tests: a lobby built from the widgets part and the options part. It
// doesn't call open() itself, so a test can first write to the record, such as the player level
// that the gold range depends on. The helpers dereference the singletons without a null check, so
// they may be used only once those objects exist.
struct Videos : ::testing::Test, frame_test::Lobby {
    Videos() : frame_test::Lobby({lobby::lobby_widgets_part(), lobby::build_options_part}) {}

    std::vector<std::string> asked;  // what the screens' reward hooks were asked
    // The filled hooks write into asked through this fixture's pointer, so their handles are kept
    // here and let go in TearDown, while the fixture is still whole.
    eng::HookHandles filled;

    // Runs before a test's own open(): the Tutorial preference is set to 1 and the combat hooks
    // are connected by the time the screens come up.
    void SetUp() override {
        prefs->set_int("Tutorial", 1);
        lobby::connect_combat_hooks(*world);
    }
    void TearDown() override { filled.reset(); }
    Game_Option& opt() { return *Game_Option::instance; }
    FullAD_Ingame& ads() { return *FullAD_Ingame::instance; }
    GameScript_GSM& gsm() { return *GameScript_GSM::instance; }
    DataStreamManager& stream() { return *world->services().get<DataStreamManager>(); }
    float slot(int i) { return stream().TimeBuff[static_cast<std::size_t>(i)]; }
    bool running(int i) { return stream().BuffBool[static_cast<std::size_t>(i)]; }
    int videos() { return record().Infor_ViewVideo; }
    // Spends the whole balance and then adds n, so the result is n whatever the lobby started
    // with.
    void set_gems(int n) {
        gsm().Minus_Gem(gsm().Now_Gem());
        gsm().GetGem_no_Save(n);
    }
    // The screens of higher subsystems, as they fill the hooks when they land.
    void fill_screens() {
        Video_Reward_Hooks& h = ads().rewards();
        // Each hook takes its own copy of note. The text joins a word for the hook with the number
        // it was passed, so "paper 2" proves both that the white paper hook ran and that it got 2.
        const auto note = [this](std::string s) { asked.push_back(std::move(s)); };
        filled += h.toget_whitepaper_free.fill([note](int t) { note("paper " + std::to_string(t)); });
        filled += h.Get_Stone_11x.fill([note](int p) { note("stones " + std::to_string(p)); });
        filled += h.BUY_SKIN_FREE.fill([note] { note("skin"); });
        filled += h.BUY_STONE_FREE.fill([note] { note("stone"); });
        filled += h.BUY_SKIN_11X_FREE.fill([note] { note("skin 11"); });
        filled += h.toget_tb_free.fill([note](int t) { note("tb " + std::to_string(t)); });
        filled += h.Quest_End_VideoView.fill([note](int q) { note("quest " + std::to_string(q)); });
        filled += h.Save_Result_Data_2x.fill([note] { note("battle 2x"); });
    }
};

// Scripts the two ends of the level 10 range as the next random draw and expects exactly that much
// gold, so the draw is paid out unscaled.
TEST_F(Videos, GoldByLevelAtLevel10IsFrom30000To59999AndCountsOneVideo) {
    record().playerLevel = 10;
    open();
    const int before = videos();
    for (int top : {59999, 30000}) {
        SCOPED_TRACE(top);
        // Emptied in each round, so the 600 seconds checked below come from this one gift and not
        // from time left by the round before.
        stream().TimeBuff[12] = 0.0f;
        world->random().script_ints({top});
        const double gold = gsm().Now_Gold();
        ads().Show_Video_Ads_Reward(12, 0);
        EXPECT_EQ(gsm().Now_Gold() - gold, top);
        EXPECT_FLOAT_EQ(slot(12), 600.0f);
        EXPECT_TRUE(running(12));
    }
    EXPECT_EQ(videos(), before + 2);
    EXPECT_EQ(prefs->get_int("REWARD_VIDEO_TYPE"), 12);
    // Unscripted draws stay inside the bounds.
    for (int i = 0; i < 20; ++i) {
        const double gold = gsm().Now_Gold();
        // Calls the reward step directly, after the video count has been checked, and leaves the
        // draw to the real generator; only the bounds can be tested here.
        ads().Video_End_Reward(12);
        EXPECT_GE(gsm().Now_Gold() - gold, 30000.0);
        EXPECT_LE(gsm().Now_Gold() - gold, 59999.0);
    }
}

// Type 17 behaves differently by entry: the video entry raises the count but pays no gold and
// starts no slot, while the toview_video_free message pays, starts 480 seconds and leaves the
// count alone.
TEST_F(Videos, Type17ThroughTheVideoEntryGrantsNothingButTheFreeButtonPays) {
    open();
    const int before = videos();
    const double gold = gsm().Now_Gold();
    ads().Show_Video_Ads_Reward(17, 0);
    EXPECT_EQ(videos(), before + 1) << "counted as watched";
    EXPECT_EQ(gsm().Now_Gold(), gold);
    EXPECT_FALSE(running(17));

    // Scripted only after the video call, so the value is there for the free button's draw.
    world->random().script_ints({1499});
    world->send(&ui().node(), "toview_video_free", 17);
    EXPECT_EQ(gsm().Now_Gold() - gold, 1499.0);
    EXPECT_FLOAT_EQ(slot(17), 480.0f);
    EXPECT_EQ(videos(), before + 1) << "a free button counts no video";
}

// Two gifts of 1800 seconds add up to 3600. The slot is then put at 172800 - 1800 = 171000, so the
// third gift lands exactly on 172800 (48 hours), which shows that reaching the limit is enough to
// swap the button for its locked twin.
TEST_F(Videos, GoldBuffGiftsStackAndTheButtonHidesAt48Hours) {
    open();
    eng::Node* on = world->create("Btn_Ads_0_Gold_Buff");
    eng::Node* locked = world->create("Btn_Ads_0_Gold_Buff_Locked");
    // The test hands its own two nodes to the options screen, so that it can see which of them is
    // switched on.
    opt().Btn_Ads_0_Gold_Buff = on;
    opt().Btn_Ads_0_Gold_Buff_Locked = locked;
    ads().Show_Video_Ads_Reward(0, 0);
    ads().Show_Video_Ads_Reward(0, 0);
    EXPECT_FLOAT_EQ(slot(0), 3600.0f);
    EXPECT_TRUE(on->active_self());
    EXPECT_FALSE(locked->active_self());
    stream().TimeBuff[0] = 172800.0f - 1800.0f;
    ads().Show_Video_Ads_Reward(0, 0);
    EXPECT_FALSE(on->active_self());
    EXPECT_TRUE(locked->active_self());
}

// Sends toview_video by name, as a button would, and checks that the slot's state is tested again
// on arrival. A refused call must change neither the gift, nor the slot, nor the video count.
TEST_F(Videos, AVideoCalledByNameWhileItsButtonIsHiddenGrantsNothing) {
    open();
    // Gems: the slot runs after the first gift, so a second call is refused.
    set_gems(0);
    world->send(&ui().node(), "toview_video", 11);
    const int gems = gsm().Now_Gem();
    const int watched = videos();
    EXPECT_GT(gems, 0);
    world->send(&ui().node(), "toview_video", 11);
    EXPECT_EQ(gsm().Now_Gem(), gems);
    EXPECT_EQ(videos(), watched) << "no video counted either";
    EXPECT_FLOAT_EQ(slot(11), 600.0f);
    // The gold buff stacks while under 48 hours, and is refused from there.
    stream().TimeBuff[0] = 172800.0f - 1800.0f;
    // Time and flag are set together, so that the slot reads as a running buff. From 171000 the
    // first call is still under the limit and reaches 172800; the second finds the slot at the
    // limit and adds nothing.
    stream().BuffBool[0] = true;
    world->send(&ui().node(), "toview_video", 0);
    EXPECT_FLOAT_EQ(slot(0), 172800.0f);
    world->send(&ui().node(), "toview_video", 0);
    EXPECT_FLOAT_EQ(slot(0), 172800.0f);
    // Once the cool-down is over, it is offered again.
    stream().BuffBool[11] = false;
    stream().TimeBuff[11] = 0.0f;
    world->send(&ui().node(), "toview_video", 11);
    EXPECT_GT(gsm().Now_Gem(), gems);
}

// The offer overwrites slot 16 with a drawn time from 400 to 899 seconds and pays 20 gems each
// time: two messages make 40, the direct call makes 60.
TEST_F(Videos, TheGemOfferSetsSlot16AfreshAndPays20Gems) {
    open();
    fill_screens();
    set_gems(0);
    // Puts 3600 seconds into the slot first. If the offer added its time, the first round would
    // read 4000 and not 400. The screens must be filled for this, since type 16 starts no slot
    // without its hook.
    ads().Show_Video_Ads_Reward(16, 0);
    EXPECT_FLOAT_EQ(slot(16), 3600.0f);
    for (int s : {400, 899}) {
        world->random().script_ints({s});
        world->send(&ui().node(), "viewvideo_mediation");
        EXPECT_FLOAT_EQ(slot(16), static_cast<float>(s)) << "set, not added";
    }
    EXPECT_EQ(gsm().Now_Gem(), 40);
    // Same offer through the video entry, with an unscripted draw, so only the range of the slot
    // can be checked.
    ads().Show_Video_Ads_Reward(FullAD_Ingame::kGemOffer, 0);
    EXPECT_GE(slot(16), 400.0f);
    EXPECT_LT(slot(16), 900.0f);
    EXPECT_EQ(gsm().Now_Gem(), 60);
    EXPECT_FALSE(ui().UI_1_STATE_BOOL) << "the open menu closes";
}

// Tries the price from both sides: 99 gems buy nothing and stay untouched, exactly 100 are
// accepted and leave 0.
TEST_F(Videos, TheBoughtBuffNeeds100Gems) {
    open();
    set_gems(99);
    world->send(&ui().node(), "buff_buy", 2);
    EXPECT_EQ(gsm().Now_Gem(), 99);
    EXPECT_FALSE(running(2));
    set_gems(100);
    world->send(&ui().node(), "buff_buy", 2);
    EXPECT_EQ(gsm().Now_Gem(), 0);
    EXPECT_FLOAT_EQ(slot(2), 3600.0f);
    // Only 2 and 17 can be bought; and nothing while the input gate is closed.
    world->send(&ui().node(), "buff_buy", 0);
    EXPECT_FALSE(running(0));
    State_Manager::set_gate(false);
    world->send(&ui().node(), "buff_buy", 17);
    EXPECT_FALSE(running(17));
    State_Manager::set_gate(true);
    // The balance is still 0 from the purchase above, yet 17 is granted: the 100 gems are asked
    // for buff 2, not for this one.
    world->send(&ui().node(), "buff_buy", 17);
    EXPECT_FLOAT_EQ(slot(17), 480.0f);
}

// Runs the gifts through the video entry and checks three things per row: the slot time, the
// request made to a higher screen, and the lobby's own gems, gold or tickets. Type 17 has no row
// because this entry grants nothing for it.
TEST_F(Videos, EachLobbyGiftStartsItsSlotForItsTime) {
    record().playerLevel = 10;
    open();
    fill_screens();
    struct Row {
        int type;
        int slot;
        float seconds;
        const char* screen;  // what a higher screen was asked, or "" for the lobby's own gift
    };
    // For example {18, 18, 600, "tb 1"}: video 18 must run slot 18 for 600 seconds and call the tb
    // hook once with 1. Each slot is used by one row only, so the seconds are measured from an
    // empty slot.
    const Row rows[] = {{0, 0, 1800, ""},          {1, 1, 600, "paper 1"}, {2, 2, 3600, "paper 2"},
                        {3, 3, 1200, "stones 0"},  {11, 11, 600, ""},      {12, 12, 600, ""},
                        {13, 13, 600, ""},         {14, 14, 300, "skin"},  {15, 15, 300, "stone"},
                        {16, 16, 3600, "skin 11"}, {18, 18, 600, "tb 1"},  {19, 19, 3600, "tb 2"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        // Cleared for each row, so the comparison below also fails if a hook is called twice or a
        // second hook is called as well.
        asked.clear();
        const int gems = gsm().Now_Gem();
        const double gold = gsm().Now_Gold();
        const int tickets = gsm().OCCUPATION_TICKET;
        ads().Show_Video_Ads_Reward(r.type, 0);
        EXPECT_FLOAT_EQ(slot(r.slot), r.seconds);
        EXPECT_TRUE(running(r.slot));
        if (*r.screen != '\0') {
            EXPECT_EQ(asked, std::vector<std::string>{r.screen});
        } else {
            EXPECT_TRUE(asked.empty());
        }
        if (r.type == 11) {
            EXPECT_GE(gsm().Now_Gem() - gems, 10);
            EXPECT_LE(gsm().Now_Gem() - gems, 49);
        }
        if (r.type == 12) {
            EXPECT_GE(gsm().Now_Gold() - gold, 30000.0);
        }
        // Tested on every row: type 13 adds one ticket and the other rows must add none.
        EXPECT_EQ(gsm().OCCUPATION_TICKET - tickets, r.type == 13 ? 1 : 0);
    }
    // Types the dispatch hands to the quest and battle screens, with the key.
    asked.clear();
    ads().Show_Video_Ads_Reward(FullAD_Ingame::kQuestVideo, 7);
    ads().Show_Video_Ads_Reward(FullAD_Ingame::kBattle2x, 0);
    EXPECT_EQ(asked, (std::vector<std::string>{"quest 7", "battle 2x"}));
}

// fill_screens() is left out on purpose. For these six types the gift is the screen's alone, so a
// cool-down would cost the player a wait for nothing.
TEST_F(Videos, AGiftWhoseScreenIsNotBuiltStartsNoCoolDownButBuffSlotsStillRun) {
    open();
    for (int type : {3, 14, 15, 16, 18, 19}) {
        ads().Show_Video_Ads_Reward(type, 0);
        EXPECT_FALSE(running(type)) << type;
    }
    // Slots 1 and 2 are buffs of their own: the paper is extra.
    ads().Show_Video_Ads_Reward(1, 0);
    EXPECT_FLOAT_EQ(slot(1), 600.0f);
    // The returned text lists hooks by name, so a gift that could not be handed on can still be
    // traced.
    EXPECT_NE(ads().empty_reward_hooks().find("toget_whitepaper_free"), std::string::npos);
}

// The hooks are filled here, so the closed gate is the only thing that can stop draws 14 and 15,
// and a refused draw must not use up the slot.
TEST_F(Videos, AFreeDrawRefusedByTheClosedGateStartsNoCoolDown) {
    open();
    fill_screens();
    State_Manager::set_gate(false);
    for (int type : {14, 15}) {
        ads().Show_Video_Ads_Reward(type, 0);
        EXPECT_FALSE(running(type)) << type;
    }
    EXPECT_TRUE(asked.empty());
    ads().Show_Video_Ads_Reward(16, 0);  // this draw does not test the gate
    EXPECT_TRUE(running(16));
    // The gate is set through a static call and not on an object of this fixture, so it is opened
    // again before the test ends.
    State_Manager::set_gate(true);
}

// Buff_Go has a table of its own that differs from the video entry: number 1 runs 1800 seconds
// here against 600 there, 17 does start its slot, and 3, which a video runs for 1200 seconds, does
// nothing.
TEST_F(Videos, BuffGoGrantsItsDurations) {
    record().playerLevel = 10;
    open();
    fill_screens();
    const std::pair<int, float> rows[] = {{0, 1800}, {1, 1800}, {2, 3600}, {4, 300},   {5, 900},  {6, 2400},
                                          {7, 4800}, {8, 300},  {9, 900},  {10, 4800}, {11, 600}, {12, 600},
                                          {13, 600}, {14, 300}, {15, 300}, {16, 3600}, {17, 480}};
    for (const auto& [n, seconds] : rows) {
        world->send(&ui().node(), "Buff_Go", n);
        EXPECT_FLOAT_EQ(slot(n), seconds) << n;
    }
    world->send(&ui().node(), "Buff_Go", 3);  // not a row: nothing
    EXPECT_FALSE(running(3));
}

// With no drone there is nothing to multiply: the gems stay the same, but the video is still
// counted and the screen still has to leave its state.
TEST_F(Videos, TheDroneVideoWithNoDroneOnlyReturnsToTheNormalLayer) {
    open();
    // Any state other than 0 would do; it makes the return to 0 visible.
    ui().UI_0_STATE = 6;
    ui().SetUI_1();
    const int gems = gsm().Now_Gem();
    const int before = videos();
    ads().Show_Video_Ads_Reward(FullAD_Ingame::kGemDrone5x, 0);
    EXPECT_EQ(ui().UI_0_STATE, 0);
    EXPECT_EQ(gsm().Now_Gem(), gems);
    EXPECT_EQ(videos(), before + 1);
}

}  // namespace
