// The options page in the real lobby: every toggle writes its preference and
// redraws its switch, the graphics preset and the wide camera, the language
// switch that keeps the working wallet, the gem-drone timer and its reward
// choice, and the developer test panel that only a --debug run opens.

#include <gtest/gtest.h>

#include <string>

#include "combat/Drone_Ob_GEM.hpp"
#include "combat/ItemManager.hpp"
#include "data/Table_Text.hpp"
#include "data/text_ids.hpp"
#include "engine/camera.hpp"
#include "frame_fixture.hpp"
#include "lobby/Game_Option.hpp"
#include "lobby/Game_Option_Frame.hpp"
#include "lobby/Lobby_Tutorial.hpp"
#include "lobby/Lobby_Widgets_Frame.hpp"
#include "lobby/UI_Page.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {

struct Options : ::testing::Test, frame_test::Lobby {
    Options() : frame_test::Lobby({lobby::lobby_widgets_part(), lobby::build_options_part}) {}

    void SetUp() override {
        prefs->set_int("Tutorial", 1);
        lobby::connect_combat_hooks(*world);
    }
    Game_Option& opt() { return *Game_Option::instance; }
    void press(const std::string& path) {
        eng::Node* n = node(path);
        ASSERT_NE(n, nullptr) << path;
        n->get<ui::Button>()->press();
        frames(1);
    }
    std::string sprite(const ui::WidgetRef<ui::Sprite>& s) { return s.get(*world)->sprite_name(); }
};

TEST_F(Options, EachToggleFlipsItsPreferenceAndItsSwitchShowsIt) {
    open();
    struct Row {
        const char* message;
        const char* key;
        int slot;  // Sprite_ONOFF slot, -1 camera shake, -2 none shown
    };
    const Row rows[] = {{"Btn_DT", "texton1", 0},
                        {"Btn_Effect_2d", "effect2d_on", 1},
                        {"Btn_BGM", "bgmoff", 2},
                        {"Btn_EFFECTSOUND", "effectoff", 3},
                        {"Btn_skip_skinmix", "DRAW_OPTION", 5},
                        {"Btn_shakecam", "ShakeCam", -1},
                        {"toadsbanner", "ADS_BANNER", -2},
                        {"Btn_toauto", "autooff", -2}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.message);
        prefs->set_int(r.key, 0);
        send(r.message);
        EXPECT_EQ(prefs->get_int(r.key), 1);
        if (r.slot == 5) {
            EXPECT_EQ(sprite(opt().Sprite_ONOFF[5]), "Btn_On") << "the short result reads reversed";
        } else if (r.slot >= 0) {
            EXPECT_EQ(sprite(opt().Sprite_ONOFF[static_cast<std::size_t>(r.slot)]), "Btn_Off");
        } else if (r.slot == -1) {
            EXPECT_EQ(sprite(opt().Sprite_ONOFF_Cam), "Btn_Off");
        }
        send(r.message);
        EXPECT_EQ(prefs->get_int(r.key), 0);
    }
    // A stored value other than 0 or 1 flips to 0.
    prefs->set_int("texton1", 7);
    send("Btn_DT");
    EXPECT_EQ(prefs->get_int("texton1"), 0);
}

// Every switch of the settings page, drawn: with its preference at the value
// at which its feature works (the last column of the toggle table), the
// switch reads "Btn_On" and its caption names that feature, in each of the ten
// languages; at the other value it reads "Btn_Off". A caption that names the
// feature's absence ("Reduced Effects") reads the wrong way round.
TEST_F(Options, EverySwitchReadsOnWhileItsFeatureWorksAndItsCaptionNamesTheFeature) {
    namespace t = text_ids::lang;
    const struct {
        const char* row;      // Label_ROW and the switch button under it
        const char* sprite;   // the switch's sprite in the drawn button
        const char* key;      // its preference
        int active;           // the value at which the feature works
        int caption;          // the caption's text
        const char* english;  // what that caption says in English
    } rows[] = {
        {"Auto_Title", "BTN_AUTO_ON/Sprite", "autooff", 1, t::UI_AUTO_FIRE, "Auto Fire"},
        {"DT", "BTN_DT/Sprite_ONOFF", "texton1", 0, t::UI_DAMAGE_NUMBERS, "Damage Numbers"},
        {"Effect_2d", "BTN_Effect_2d/Sprite_ONOFF", "effect2d_on", 0, t::UI_EFFECTS, "Effects"},
        {"BGM", "BTN_BGM/Sprite_ONOFF", "bgmoff", 0, t::UI_MUSIC, "Music"},
        {"EFFECTSOUND", "BTN_EFFECTSOUND/Sprite_ONOFF", "effectoff", 0, t::UI_SOUND, "Sound"},
        {"shakecam", "BTN_shakecam/Sprite_ONOFF", "ShakeCam", 0, t::UI_CAMERA_SHAKE, "Camera Shake"},
        {"skip_skinmix", "BTN_skip_skinmix/Sprite_ONOFF", "DRAW_OPTION", 1, t::UI_SHORT_MERGE, "Short Merge Result"},
        {"serverdown", "BTN_serverdown/Sprite_ONOFF", "serverdown", 0, t::UI_BUILT_IN_STAGES,
         "Built-in Stage Tables (restarts)"},
    };
    open();
    for (int language = 0; language < Game_Option::kLanguages; ++language) {
        world->send(&ui().node(), "BTN_LANGUAGE", language);
        frames(3);
        eng::Node* page = ui().page("UI_9_IN_0")->content();
        for (const auto& r : rows) {
            SCOPED_TRACE(std::string(r.row) + " in language " + std::to_string(language));
            eng::Node* caption = page->find_child(std::string("Label_") + r.row);
            ASSERT_NE(caption, nullptr);
            const std::string text = caption->get<ui::Label>()->text();
            EXPECT_EQ(text, lang_text(r.caption));
            EXPECT_FALSE(text.empty());
            if (language == 0) {
                EXPECT_EQ(text, r.english);
            }
            for (const int value : {r.active, 1 - r.active}) {
                prefs->set_int(r.key, value);
                opt().SetUI_Option();
                eng::Node* sprite = page->find_child(r.sprite);
                ASSERT_NE(sprite, nullptr);
                const bool on = value == r.active;
                // Auto fire shows one button of a pair: its "on" button hides when off.
                const std::string shown =
                    sprite->parent()->active_self() ? sprite->get<ui::Sprite>()->sprite_name() : "hidden";
                EXPECT_EQ(shown, on ? "Btn_On" : (std::string(r.key) == "autooff" ? "hidden" : "Btn_Off"))
                    << r.key << " " << value;
            }
        }
    }
}

TEST_F(Options, AutoFireShowsOneButtonOfItsPair) {
    open();
    prefs->set_int("autooff", 0);
    send("Btn_toauto");
    EXPECT_TRUE(active_self(opt().BTN_AUTO_ON));
    EXPECT_FALSE(active_self(opt().BTN_AUTO_OFF));
    send("Btn_toauto");
    EXPECT_FALSE(active_self(opt().BTN_AUTO_ON));
    EXPECT_TRUE(active_self(opt().BTN_AUTO_OFF));
}

TEST_F(Options, SelectionsWriteTheirIndex) {
    open();
    send("Btn_fastbreak", 3);
    EXPECT_EQ(prefs->get_int("BREAK_MIN_RARE"), 3);
    send("btn_select_bgm", 2);
    EXPECT_EQ(prefs->get_int("custom_bgm"), 2);
}

TEST_F(Options, TheStageTableSwitchQuitsTheAppRightAfterWriting) {
    open();
    world->send(&ui().node(), "Btn_serverdown");
    EXPECT_EQ(prefs->get_int("serverdown"), 1);
    EXPECT_TRUE(world->quit_requested());
}

TEST_F(Options, TheWideCameraCyclesThroughThreeSizesAndAnUnknownValueStays) {
    open();
    eng::Node* cam_node = world->create("Cam_2D");
    eng::Camera* cam = cam_node->add<eng::Camera>();
    opt().Cam_2D = cam_node;
    prefs->set_int("WideCam", 0);
    const float sizes[] = {16.0f, 20.0f, 12.0f};
    const char* labels[] = {"2", "3", "1"};
    for (int i = 0; i < 3; ++i) {
        send("Btn_wide");
        EXPECT_EQ(prefs->get_int("WideCam"), (i + 1) % 3);
        EXPECT_FLOAT_EQ(cam->orthographic_size(), sizes[i]);
        EXPECT_EQ(opt().Label_Wide.get(*world)->text(), labels[i]);
    }
    prefs->set_int("WideCam", 5);
    send("Btn_wide");
    EXPECT_EQ(prefs->get_int("WideCam"), 5);
    EXPECT_FLOAT_EQ(cam->orthographic_size(), 12.0f);
}

TEST_F(Options, TheGraphicsPresetAtStartSetsTheEffectPreferences) {
    struct Case {
        int preset, effect2d, effectui, gold_many;
    };
    for (const Case c : {Case{2, 1, 1, 1}, Case{1, 0, 1, 0}, Case{0, 0, 0, 0}}) {
        SCOPED_TRACE(c.preset);
        prefs->set_int("FrameSet", c.preset);
        prefs->set_int("effect2d_on", 1 - c.effect2d);
        prefs->set_int("effectui_on", 1 - c.effectui);
        prefs->set_int("gold_many", 1 - c.gold_many);
        open();
        EXPECT_EQ(prefs->get_int("effect2d_on"), c.effect2d);
        EXPECT_EQ(prefs->get_int("effectui_on"), c.effectui);
        EXPECT_EQ(prefs->get_int("gold_many"), c.gold_many);
    }
    // Any other preset leaves the three alone.
    prefs->set_int("FrameSet", 9);
    prefs->set_int("gold_many", 1);
    open();
    EXPECT_EQ(prefs->get_int("gold_many"), 1);
}

TEST_F(Options, ThePresetButtonMarksItselfAndSetsTheFrameTarget) {
    open();
    send("Btn_Fps", 2);
    EXPECT_EQ(prefs->get_int("FrameSet"), 2);
    EXPECT_EQ(prefs->get_int("gold_many"), 1);
    ASSERT_EQ(opt().Sprite_Btn_Fps.size(), 3u);
    EXPECT_NE(opt().Sprite_Btn_Fps[2].get(*world)->color(), ui::Color::white());
    EXPECT_EQ(opt().Sprite_Btn_Fps[0].get(*world)->color(), ui::Color::white());
}

TEST_F(Options, TheLanguageSwitchKeepsWhatWasEarnedSinceTheLastSave) {
    open();
    GameScript_GSM::instance->OCCUPATION_TICKET += 4;  // earned, not yet saved
    const int tickets = GameScript_GSM::instance->OCCUPATION_TICKET;
    world->send(&ui().node(), "BTN_LANGUAGE", 2);
    frames(3);
    EXPECT_EQ(prefs->get_int("Language"), 2);
    ASSERT_NE(GameScript_GSM::instance, nullptr);
    EXPECT_EQ(GameScript_GSM::instance->OCCUPATION_TICKET, tickets) << "the reload read the wallet back";

    world->send(&ui().node(), "BTN_LANGUAGE", 10);  // not one of ours
    frames(1);
    EXPECT_EQ(prefs->get_int("Language"), 2);
}

TEST_F(Options, TheFirstLobbyStartOpensTheTutorialOnce) {
    prefs->set_int("Tutorial", 0);
    open();
    EXPECT_EQ(ui().UI_0_STATE, Lobby_Tutorial::kTutorialLayer);
    EXPECT_EQ(prefs->get_int("Tutorial"), 1);
    open();
    EXPECT_EQ(ui().UI_0_STATE, 0);
}

// ---- the gem drone ----

TEST_F(Options, TheDroneIntervalIsAWholeNumberOfSecondsFrom400To799) {
    for (int seed = 1; seed <= 20; ++seed) {
        world->random().seed(static_cast<std::uint64_t>(seed));
        open();
        const float t = opt().drone_interval();
        EXPECT_GE(t, 400.0f);
        EXPECT_LT(t, 800.0f);
        EXPECT_EQ(t, static_cast<float>(static_cast<int>(t)));
    }
    world->random().script_ints({799});
    open();
    EXPECT_EQ(opt().drone_interval(), 799.0f);
}

struct DroneOptions : Options {
    Drone_Ob_GEM* drone = nullptr;

    // The interval passes, then the lobby's target zombie dies.
    void due_drone() {
        open();
        const double opened = world->clock().time();
        const int limit = (static_cast<int>(opt().drone_interval()) + 2) * 60;  // a float count: a little slack
        for (int i = 0; i < limit && !opt().drone_due(); ++i) {
            ItemManager::instance->hooks().make_gem_drone();  // kills before the interval make nothing
            frames(1);
        }
        ASSERT_TRUE(opt().drone_due());
        EXPECT_EQ(current_gem_drone(*world), nullptr);
        EXPECT_GE(world->clock().time() - opened + 0.1, opt().drone_interval()) << "none before the interval";
        ItemManager::instance->hooks().make_gem_drone();
        drone = current_gem_drone(*world);
        ASSERT_NE(drone, nullptr);
        EXPECT_FALSE(opt().drone_due()) << "the timer counts again from 0";
        frames(30);  // in flight
    }
    void tap() {
        world->send(&drone->node(), "Click_Drone");
        frames(1);
        ASSERT_EQ(ui().UI_0_STATE, Drone_Ob_GEM::kChoiceLayer);
    }
};

TEST_F(DroneOptions, AKillWhileTheDroneIsDueMakesOneAndNoSecondWhileItFlies) {
    due_drone();
    drone->Speed = 0.0f;  // it stays in the air through the next interval
    const int limit = (static_cast<int>(opt().drone_interval()) + 2) * 60;  // a float count: a little slack
    for (int i = 0; i < limit && !opt().drone_due(); ++i) frames(1);
    ASSERT_TRUE(opt().drone_due());
    ItemManager::instance->hooks().make_gem_drone();
    EXPECT_EQ(current_gem_drone(*world), drone);
    EXPECT_TRUE(opt().drone_due()) << "still due, for the first kill after this drone is gone";
}

TEST_F(DroneOptions, TheTakeButtonPaysOnceAndReturnsToTheNormalLayer) {
    due_drone();
    tap();
    const int gems = GameScript_GSM::instance->Now_Gem();
    press("GameScript_UI/UI_6_REWARD/UI_6_REWARD_Body/Content/BTN_GET_1X");
    EXPECT_TRUE(drone->paid());
    EXPECT_EQ(ui().UI_0_STATE, 0);
    send("GetGem_Drone_end");
    send("GetGem_Drone_5x");
    frames(60 * 5);  // the pickups fly to the wallet
    EXPECT_LE(GameScript_GSM::instance->Now_Gem() - gems, Drone_Ob_GEM::kGemValue);
}

TEST_F(DroneOptions, TheFiveFoldChoicePaysThroughTheDrone) {
    due_drone();
    tap();
    press("GameScript_UI/UI_6_REWARD/UI_6_REWARD_Body/Content/BTN_GET_5X");
    EXPECT_TRUE(drone->paid());
    EXPECT_EQ(ui().UI_0_STATE, 0);
}

TEST_F(Options, TheChoiceWithNoDroneFlyingOnlyReturnsToTheNormalLayer) {
    open();
    ui().UI_0_STATE = Drone_Ob_GEM::kChoiceLayer;
    ui().SetUI_1();
    const int gems = GameScript_GSM::instance->Now_Gem();
    send("GetGem_Drone_5x");
    EXPECT_EQ(ui().UI_0_STATE, 0);
    EXPECT_EQ(GameScript_GSM::instance->Now_Gem(), gems);
}

// ---- the developer test panel ----

TEST_F(Options, TheTestPanelGrantsOnlyInADebugRun) {
    open();
    EXPECT_FALSE(active_self(opt().BTN_ON_TESTMODE));
    const double gold = GameScript_GSM::instance->Now_Gold();
    const int tickets = GameScript_GSM::instance->RAIDTICKET;
    send("totest_gold");
    send("totest_ticket");
    EXPECT_EQ(GameScript_GSM::instance->Now_Gold(), gold);
    EXPECT_EQ(GameScript_GSM::instance->RAIDTICKET, tickets);

    world->launch().debug = true;
    send("totest_gold");
    send("totest_ticket");
    EXPECT_EQ(GameScript_GSM::instance->Now_Gold(), gold + 100000000.0);
    EXPECT_EQ(GameScript_GSM::instance->RAIDTICKET, tickets + 1);
}

// The video gifts as the player opens them from the lobby: what can be taken
// is bright, a gift on its cool-down and the gem buy the gems do not pay for
// are dimmed; the durations are in the player's language.
TEST_F(Options, TheVideoGiftsDrawBrightOnlyWhatCanBeTaken) {
    record().playerLevel = 30;  // the gift shop's level
    prefs->set_int("Language", 1);
    open();
    GameScript_GSM::instance->Minus_Gem(GameScript_GSM::instance->Now_Gem());
    const auto press_ref = [this](const NodeRef& r) {
        eng::Node* n = r.get(*world);
        ASSERT_NE(n, nullptr);
        ASSERT_TRUE(n->active_in_hierarchy());
        n->get<ui::Button>()->press();
        frames(1);
    };
    press_ref(opt().BTN_LOBBY_ADS_SHOP);
    UI_Page* page = ui().page("UI_7_REWARD_Video_Body");
    ASSERT_NE(page, nullptr);
    eng::Node* gifts = page->content();
    ASSERT_TRUE(gifts != nullptr && gifts->active_in_hierarchy());
    const auto plate_alpha = [&](const std::string& path) {
        eng::Node* n = gifts->find_child(path);
        return n != nullptr && n->active_in_hierarchy() ? n->get<ui::Sprite>()->alpha() : -1.0f;
    };
    // What cannot be taken now is drawn in the unavailable look too.
    const auto unavailable = [&](const std::string& path) {
        eng::Node* n = gifts->find_child(path);
        return n != nullptr && n->get<ui::Sprite>()->shows_unavailable();
    };
    // The free gold gift can be taken; the gem buy cannot with no gems.
    EXPECT_FLOAT_EQ(plate_alpha("Gift_6/Btn_Ads_On"), 1.0f);
    EXPECT_LT(plate_alpha("BTN_BUFF_BUY"), 1.0f);
    EXPECT_GT(plate_alpha("BTN_BUFF_BUY"), 0.0f);
    EXPECT_FALSE(unavailable("Gift_6/Btn_Ads_On"));
    EXPECT_TRUE(unavailable("BTN_BUFF_BUY"));
    // Taken: its cool-down plate shows, dimmed.
    eng::Node* free_gift = gifts->find_child("Gift_6/Btn_Ads_On");
    ASSERT_NE(free_gift, nullptr);
    free_gift->get<ui::Button>()->press();
    frames(1);
    EXPECT_EQ(plate_alpha("Gift_6/Btn_Ads_On"), -1.0f) << "hidden while it cools down";
    EXPECT_LT(plate_alpha("Gift_6/Btn_Ads_Lock/Back"), 1.0f);
    EXPECT_GT(plate_alpha("Gift_6/Btn_Ads_Lock/Back"), 0.0f);
    EXPECT_TRUE(unavailable("Gift_6/Btn_Ads_Lock/Back"));
    // Gems earned elsewhere light the gem buy when the gifts open again.
    GameScript_GSM::instance->GetGem_no_Save(Game_Option::kBuffShopGems);
    world->send(&ui().node(), "load_cancel_new");
    frames(1);
    press_ref(opt().BTN_LOBBY_ADS_SHOP);
    EXPECT_FLOAT_EQ(plate_alpha("BTN_BUFF_BUY"), 1.0f);
    EXPECT_FALSE(unavailable("BTN_BUFF_BUY"));
    // The durations in Korean, not English.
    eng::Node* extra = gifts->find_child("Gift_0/Btn_Ads_On/Label_Extra");
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->get<ui::Label>()->text(), "+30\uBD84");
}

}  // namespace
