/*
 * Plays the start-up scenes frame by frame and checks which scene follows, at what game time, and
 * what the screen shows until then. FlowWorld registers the real scenes, builds the long-lived
 * managers and logs each load; tests that need special timings register small scenes of their own
 * on a plain Fixture. Preferences are written before the scene that reads them is loaded. A scene
 * asks for its successor and the load happens during a step, so tests step the world before they
 * look at the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "data/PrefKeys.hpp"
#include "engine/audio.hpp"
#include "engine/pressable.hpp"
#include "engine/world.hpp"
#include "lobby/Comic_Script.hpp"
#include "lobby/Loading.hpp"
#include "lobby/SceneButtons.hpp"
#include "lobby/StartupScenes.hpp"
#include "lobby/State_Manager.hpp"
#include "startup_fixture.hpp"
#include "startup_tables.hpp"
#include "ui/label.hpp"
#include "ui/progress_bar.hpp"
#include "ui/tween.hpp"

namespace {

using startup_test::Fixture;

// Times are compared within two of these frames, about 0.033 s, since a timer can only fire on a
// frame boundary.
constexpr float kDt = 1.0f / 60.0f;

// The start-up scenes plus empty stand-ins for the consent, notice and
// promotion scenes; records each scene load with its game time.
struct FlowWorld : Fixture {
    // Entry 0 is the scene the test loaded itself, so entry 1 is the first one a scene asked for.
    std::vector<std::pair<std::string, double>> loads;
    explicit FlowWorld(bool with_neighbours = true) {
        lobby::register_startup_scenes(*world);
        if (with_neighbours)
            for (const char* s : {scenes::kConsent, scenes::kNotice, scenes::kPromotion})
                world->register_scene(s, [](eng::World&) {});
        world->build(lobby::create_startup_managers);
        // The listener joins after the managers are built, so the log starts with the test's own
        // first load. It captures this, which holds because the unique_ptr members and the
        // destructor of Fixture rule out copies and moves.
        world->add_scene_loaded_listener(
            [this](const std::string& name) { loads.emplace_back(name, world->clock().time()); });
    }
    // The tolerance absorbs the rounding of many added 1/60 steps; without it a sum that lands
    // just below the target would cost one extra frame.
    void run(float seconds) {
        const double until = world->clock().time() + seconds;
        while (world->clock().time() + 1e-9 < until) world->step(kDt);
    }
    template <class T>
    T* find(const std::string& path) {
        // A path that leads nowhere gives null, so callers assert on the pointer before they use
        // it.
        eng::Node* n = world->find_path(path);
        return n != nullptr ? n->get<T>() : nullptr;
    }
};

TEST(StartupFlow, LogoAsksForItsSceneFourSecondsInByTheStoredConsent) {
    struct Case {
        std::optional<int> agree;
        const char* next;
    };
    // No stored answer and 0 both lead to the consent scene; any other stored number tried here, 1
    // or 7, skips it. Each case gets a fresh world and profile, so no answer leaks into the next
    // one.
    for (const Case& c : {Case{std::nullopt, scenes::kConsent}, Case{0, scenes::kConsent},
                          Case{1, scenes::kAfterConsent}, Case{7, scenes::kAfterConsent}}) {
        FlowWorld f;
        if (c.agree) f.prefs->set_int("GDPR_COUNTY_AGREE", *c.agree);
        f.world->load_scene_now(scenes::kLogo);
        // 3.9 s and then 4.1 s bracket the expected change at 4.0 s: the logo must still be up at
        // the first look and gone by the second.
        f.run(3.9f);
        EXPECT_EQ(f.world->scene_name(), scenes::kLogo);
        f.run(0.2f);
        // At least two, because only the first follow-up matters here and a later load would do no
        // harm.
        ASSERT_GE(f.loads.size(), 2u);
        EXPECT_EQ(f.loads[1].first, c.next);
        // Fade 2.5 s plus wait 1.5 s, to the frame.
        EXPECT_NEAR(f.loads[1].second, 4.0, 2.0 * kDt);
    }
}

TEST(StartupFlow, StartLoadingSendsTheFirstRunToTheComicAndLaterRunsToTheLobby) {
    for (int tutorial : {0, 1}) {
        FlowWorld f;
        f.prefs->set_int("Tutorial", tutorial);
        f.prefs->set_int("bgm", 1);
        f.world->clock().set_time_scale(0.0f);  // as left by a paused battle
        f.world->load_scene_now(scenes::kStartLoading);
        // Checked before any step: loading the scene must by itself restore the time scale and put
        // the stored 1 in "bgm" back to 0.
        EXPECT_EQ(f.world->clock().time_scale(), 1.0f);
        EXPECT_EQ(f.prefs->get_int("bgm", -1), 0);
        f.run(2.5f);
        // The timer fires at 2 s, so exactly two loads also shows that nothing further was
        // requested in the remaining half second.
        ASSERT_EQ(f.loads.size(), 2u);
        EXPECT_EQ(f.loads[1].first, tutorial == 0 ? scenes::kComic : scenes::kLobby);
        EXPECT_NEAR(f.loads[1].second, 2.0, 2.0 * kDt);
    }
}

TEST(StartupFlow, WholeSecondAndFractionLoadersAndTheirBar) {
    FlowWorld f;
    f.world->load_scene_now(scenes::kToBattle);
    EXPECT_EQ(State_Manager::instance->State_Scene_This, STATE_SCENE::LOADING);
    // The bar belongs to the loading scene, so it is read only before that scene gives way at 1.5
    // s.
    auto* bar = f.find<ui::ProgressBar>("Canvas/Bar");
    ASSERT_NE(bar, nullptr);
    f.run(0.75f);
    // 0.75 s of 1.5 s is one half; one frame moves the bar by about 0.011, which the tolerance
    // covers.
    EXPECT_NEAR(bar->value(), 0.5f, 0.02f);
    f.run(1.0f);
    ASSERT_EQ(f.loads.size(), 2u);
    EXPECT_EQ(f.loads[1].first, scenes::kBattle);
    EXPECT_NEAR(f.loads[1].second, 1.5, 2.0 * kDt);  // fractions count

    // A whole-second loader with 1.5 s set would compare with 1 s; the game
    // stores it as an int, so 1 it is.
    f.world->load_scene_now(scenes::kToLobby);
    // The clock runs on across loads, so the second loader is timed from here. Its own load is
    // entry 2 of the log and its follow-up entry 3.
    const double t0 = f.world->clock().time();
    f.run(1.5f);
    ASSERT_EQ(f.loads.size(), 4u);
    EXPECT_EQ(f.loads[3].first, scenes::kLobby);
    EXPECT_NEAR(f.loads[3].second - t0, 1.0, 2.0 * kDt);
}

TEST(StartupFlow, ZeroLoadingTimeLoadsInTheFirstFrameWithAFullBar) {
    Fixture f;
    int target_loads = 0;
    f.world->register_scene("Target", [&](eng::World&) { ++target_loads; });
    ui::ProgressBar* bar = nullptr;
    f.world->register_scene("Zero", [&](eng::World& w) {
        eng::Node* n = w.create("Screen");
        bar = n->add<ui::ProgressBar>();
        auto* l = n->add<loading_togame>();
        l->Time_Next = 0.0f;
        l->NextScene = "Target";
        l->persent_bar = bar;
    });
    f.world->load_scene_now("Zero");
    f.world->step(kDt);
    // A single step must be enough, and it must load the target once, not twice.
    EXPECT_EQ(target_loads, 1);

    // The bar of a zero time is full, never NaN; and the button after the
    // timer asked (same frame) does not ask again.
    f.world->register_scene("ZeroStay", [&](eng::World& w) {
        eng::Node* n = w.create("Screen");
        bar = n->add<ui::ProgressBar>();
        auto* l = n->add<loading_togame>();
        l->Time_Next = 0.0f;
        l->NextScene = "Nowhere";  // unknown: logged and ignored, the screen stays
        l->persent_bar = bar;
    });
    f.world->load_scene_now("ZeroStay");
    f.world->step(kDt);
    // The screen survives the unknown name, so its bar can still be read; elapsed time over a zero
    // total has no usable ratio, hence the exact 1.
    EXPECT_EQ(bar->value(), 1.0f);
    auto* screen = f.world->find("Screen")->get<loading_togame>();
    // The request counts as made even though no scene answers to the name.
    EXPECT_TRUE(screen->asked());
}

// Before the lobby there is no feedback hub: the comic's buttons click all the same.
TEST(StartupFlow, EachComicButtonPressPlaysExactlyOneClick) {
    FlowWorld f;
    std::unique_ptr<eng::Audio> audio = eng::make_audio(*f.world, {.silent = true});
    f.world->load_scene_now(scenes::kComic);
    // Starting on page 1, these presses visit pages 2, 3, 2 and 3. The left arrow is hidden on
    // page 1 and so cannot come first.
    const char* presses[] = {"Canvas/BTN_RIGHT", "Canvas/BTN_RIGHT", "Canvas/BTN_LEFT", "Canvas/BTN_RIGHT"};
    for (const char* path : presses) {
        // The count is compared before and after each press, so sounds played earlier do not
        // matter.
        const std::uint64_t before = audio->play_count();
        f.world->find_path(path)->get<eng::Pressable>()->press();
        EXPECT_EQ(audio->play_count() - before, 1u) << path;
        ASSERT_FALSE(audio->recent().empty());
        EXPECT_EQ(audio->recent().back(), "click_0") << path;
    }
    // The sound switch silences them, as it does every effect.
    f.prefs->set_int(pref_keys::kEffectOff, 1);
    const std::uint64_t before = audio->play_count();
    f.world->find_path("Canvas/BTN_LEFT")->get<eng::Pressable>()->press();
    EXPECT_EQ(audio->play_count(), before);
    // The audio was made from the world, so it is released while the world still exists.
    audio.reset();
}

TEST(StartupFlow, ManualComicArrowsLabelAndEnd) {
    FlowWorld f;
    f.world->load_scene_now(scenes::kComic);
    auto* comic = f.find<Comic_Script>("Canvas/Comic");
    ASSERT_NE(comic, nullptr);
    ASSERT_EQ(comic->page_count(), 5);
    // Hidden nodes are not found by find_path, so a path that resolves counts as shown.
    auto shown = [&](const char* path) { return f.world->find_path(path) != nullptr; };
    auto label = [&] { return f.find<ui::Label>("Canvas/Label_Number")->text(); };
    auto press = [&](const char* path) {
        eng::Node* n = f.world->find_path(path);
        // A failed ASSERT in a lambda leaves only the lambda: it spares the null node and marks
        // the test failed, but the test body goes on.
        ASSERT_NE(n, nullptr) << path;
        n->get<eng::Pressable>()->press();
    };

    EXPECT_EQ(label(), "( 1 / 5 )");
    EXPECT_TRUE(shown("Canvas/BTN_RIGHT"));
    EXPECT_FALSE(shown("Canvas/BTN_LEFT"));
    EXPECT_FALSE(shown("Canvas/BTN_END"));
    EXPECT_TRUE(shown("Canvas/Comic/Page_1"));
    EXPECT_FALSE(shown("Canvas/Comic/Page_2"));

    // Four presses lead from page 1 to page 5, where the right arrow gives way to the end button.
    for (int i = 0; i < 4; ++i) press("Canvas/BTN_RIGHT");
    EXPECT_EQ(label(), "( 5 / 5 )");
    EXPECT_FALSE(shown("Canvas/BTN_RIGHT"));
    EXPECT_TRUE(shown("Canvas/BTN_LEFT"));
    EXPECT_TRUE(shown("Canvas/BTN_END"));
    EXPECT_TRUE(shown("Canvas/Comic/Page_5"));
    EXPECT_FALSE(shown("Canvas/Comic/Page_1"));

    // A message past the end (no button shows there) keeps the last page.
    f.world->send(&comic->node(), "toright");
    // The page number counts from 0, so 4 stands for the label's page 5.
    EXPECT_EQ(comic->State_TutorialNumber, 4);
    press("Canvas/BTN_LEFT");
    EXPECT_EQ(label(), "( 4 / 5 )");
    EXPECT_FALSE(shown("Canvas/BTN_END"));
    // Sent as messages because the left arrow disappears on page 1; six steps back from index 3
    // must stop at 0.
    for (int i = 0; i < 6; ++i) f.world->send(&comic->node(), "toleft");
    EXPECT_EQ(comic->State_TutorialNumber, 0);
    EXPECT_EQ(label(), "( 1 / 5 )");

    for (int i = 0; i < 4; ++i) press("Canvas/BTN_RIGHT");
    press("Canvas/BTN_END");
    f.world->send(&comic->node(), "toend");  // a second end in the same frame
    f.world->step(kDt);
    // Both end requests fall before the step that loads, yet only one load may follow the comic's
    // own.
    ASSERT_EQ(f.loads.size(), 2u);
    EXPECT_EQ(f.loads[1].first, scenes::kLobby);
}

TEST(StartupFlow, TimedComicTurnsPagesDarkensAndLoadsOnce) {
    Fixture f;
    int target_loads = 0;
    f.world->register_scene("After", [&](eng::World&) { ++target_loads; });
    Comic_Script2* comic = nullptr;
    ui::TweenAlpha* dark = nullptr;
    std::vector<float> waits;
    f.world->register_scene("Timed", [&](eng::World& w) {
        eng::Node* root = w.create("Comic");
        comic = root->add<Comic_Script2>();
        // Three pages go with four waits: the last wait is the time the overlay has to darken
        // before the next scene loads.
        for (int i = 0; i < 3; ++i) comic->UI_INVEN_TUTORIAL.push_back(w.create("P" + std::to_string(i), root));
        eng::Node* overlay = w.create("Dark", root);
        overlay->add<ui::Label>("x");
        dark = overlay->add<ui::TweenAlpha>(0.0f, 1.0f);
        dark->set_duration(1.0f);
        comic->Black_Ani = dark;
        // The callback runs on each load and reads waits at that moment, so waits must be filled
        // before load_scene_now.
        comic->WaitNextTime = waits;
        comic->NextScene = "After";
    });
    auto page = [&] { return comic->State_TutorialNumber; };

    waits = {1.0f, 1.0f, 1.0f, 0.5f};
    f.world->load_scene_now("Timed");
    auto run = [&](float s) {
        // Counts whole frames; rounding keeps 0.9 s at 54 frames where cutting off could give 53.
        for (int i = 0; i < static_cast<int>(std::lround(s / kDt)); ++i) f.world->step(kDt);
    };
    // With waits of 1, 1, 1 and 0.5 s the pages end at 1, 2 and 3 s and the scene loads at 3.5 s.
    // The looks below fall at 0.9, 1.1, 3.1 and 3.7 s.
    run(0.9f);
    EXPECT_EQ(page(), 0);
    run(0.2f);
    EXPECT_EQ(page(), 1);
    EXPECT_TRUE(f.world->find_path("Comic/P1") != nullptr);
    EXPECT_TRUE(f.world->find_path("Comic/P0") == nullptr);
    EXPECT_FALSE(dark->playing());
    run(2.0f);  // past the last page: it stays, the overlay darkens
    // The number runs one past the last index, 2, while the third page stays on screen under the
    // overlay.
    EXPECT_EQ(page(), 3);
    EXPECT_TRUE(f.world->find_path("Comic/P2") != nullptr);
    EXPECT_TRUE(dark->playing());
    EXPECT_EQ(target_loads, 0);
    run(0.6f);
    EXPECT_EQ(target_loads, 1);

    // Too short a wait list is a setting error: it moves on at once, no read
    // past the end.
    target_loads = 0;
    waits = {0.5f};
    f.world->load_scene_now("Timed");
    run(1.0f);
    EXPECT_EQ(target_loads, 1);
}

TEST(StartupFlow, TipShowsOneOfTheFiveTipsInThePlayersLanguage) {
    Fixture f;
    startup_test::FixtureTables tables(*f.world, *f.prefs);
    f.prefs->set_int("Language", 7);
    std::vector<int> seen(5, 0);
    // With an even draw, a given tip would stay away for all 60 rounds with a chance of 0.8 to the
    // 60th, about 1.5 in a million.
    for (int run = 0; run < 60; ++run) {
        TipText* tip = nullptr;
        ui::Label* label = nullptr;
        f.world->build([&](eng::World& w) {
            eng::Node* n = w.create("Tip");
            label = n->add<ui::Label>();
            tip = n->add<TipText>();
            tip->Label_TipText = label;
        });
        ASSERT_GE(tip->tip_id(), 110);
        ASSERT_LE(tip->tip_id(), 114);
        ++seen[static_cast<std::size_t>(tip->tip_id() - 110)];
        // Language 7 is German here, and id 110 carries the first tip, so 112 must read "Tipp 3".
        EXPECT_EQ(label->text(), "Tipp " + std::to_string(tip->tip_id() - 109));
        // Removes this round's label, so that each round builds and draws afresh.
        tip->node().destroy();
    }
    for (int count : seen) EXPECT_GT(count, 0);  // all five come up
}

TEST(StartupFlow, BackKeyAsksForItsSceneAndUpgradeButtonHandsItsChoiceOver) {
    Fixture f;
    int back_loads = 0;
    f.world->register_scene("Back", [&](eng::World&) { ++back_loads; });
    f.world->register_scene("Here", [](eng::World& w) {
        eng::Node* n = w.create("Screen");
        n->add<ToBackBtn>()->BackScene = "Back";
        n->add<Button_ToUpgrade>()->STATE_IGAWDA = Button_ToUpgrade::State_Toshop::UP3;
    });
    f.world->load_scene_now("Here");
    f.world->step(kDt);
    // A step without the key comes first, to show that the screen does not leave by itself.
    EXPECT_EQ(back_loads, 0);
    f.world->input().feed_back();
    f.world->step(kDt);
    EXPECT_EQ(back_loads, 1);

    f.world->load_scene_now("Here");
    f.world->send(f.world->find("Screen"), "OnClick");
    // The choice is stored as soon as the click arrives, before the step that handles the scene
    // request; UP3 is kept as 2.
    EXPECT_EQ(f.prefs->get_int("UPGRADE", -1), 2);
    f.world->step(kDt);  // "11_Upgrade" is no scene of this game: logged, ignored
    EXPECT_EQ(f.world->scene_name(), "Here");
}

}  // namespace

namespace {

TEST(StartupFlow, ReloadingTheLogoKeepsTheOneSetOfLongLivedObjects) {
    FlowWorld f;
    f.world->load_scene_now(scenes::kLogo);
    State_Manager* first = State_Manager::instance;
    ASSERT_NE(first, nullptr);
    first->UI_ACTIVE = false;                // state the holder carries across loads
    f.world->load_scene_now(scenes::kLogo);  // as a full reset does
    f.world->step(kDt);
    EXPECT_EQ(State_Manager::instance, first);
    EXPECT_FALSE(State_Manager::instance->UI_ACTIVE);  // its creation step did not run again
    std::vector<eng::Node*> holders;
    // Counting the roots by name would reveal a second set even if the instance pointer still led
    // to the first.
    for (eng::Node* root : f.world->roots())
        if (root->name() == "_StartupManagers") holders.push_back(root);
    EXPECT_EQ(holders.size(), 1u);
}

}  // namespace
