/*
 * Drives the consent scene headless through button presses, the back key and stepped time, and
 * checks the page shown, the stored consents and the scene loaded next. A test picks language and
 * country through ConsentWorld, stores any earlier consent, and only then loads the scene, because
 * the page is already chosen when the load returns. Korean players tick two boxes first, listed
 * countries confirm a data page, and everyone else passes after a short delay. The last test
 * covers two older scripts that ask or switch scenes by their own stored values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "consent_fixture.hpp"
#include "data/DataTableManager.hpp"
#include "data/text_ids.hpp"
#include "lobby/GdprLegacy.hpp"
#include "lobby/GetCountryCode.hpp"
#include "lobby/Policy_Main.hpp"
#include "platform/link_opener.hpp"
#include "ui/label.hpp"

namespace {

using consent_test::kDt;
using consent_test::WebWorld;

// Full paths from the scene root. shown() only asks whether find_path returns a node, so a page
// counts as hidden when its path is not found.
const std::string kKorea = "Canvas/UI_0_ALL/UI_CHECKIMG_KOREA";
const std::string kGdpr = "Canvas/UI_0_ALL/UI_CHECKING_GDPR";
const std::string kNone = "Canvas/UI_0_ALL/UI_NONE";

// The settings are written after the base has registered the scenes but before a test loads one,
// so the consent scene sees them from its start.
struct ConsentWorld : WebWorld {
    ConsentWorld(const char* language, const char* country) {
        settings.set("language", language);
        settings.set("country", country);
    }
    // Dereferences the lookup unchecked: call it only while a scene with the Canvas node is
    // loaded.
    Policy_Main& policy() { return *node("Canvas")->get<Policy_Main>(); }
    // Boxes count from 0 here but from 1 in the node names, so tick(0) presses Row_1/BTN_CHECK_1.
    void tick(int box) { press(kKorea + "/Row_" + std::to_string(box + 1) + "/BTN_CHECK_" + std::to_string(box + 1)); }
    bool tick_shown(int box) {
        return shown(kKorea + "/Row_" + std::to_string(box + 1) + "/BTN_CHECK_" + std::to_string(box + 1) + "/Check");
    }
};

TEST(ConsentCountry, ListedCodesMatchOnlyWhollyLowerOrUpperCase) {
    int lower = 0;
    for (char a = 'a'; a <= 'z'; ++a)
        for (char b = 'a'; b <= 'z'; ++b) {
            const std::string code{a, b};
            // In ASCII a capital lies 32 below its small letter: 'a' is 97 and 'A' is 65.
            const std::string up{static_cast<char>(a - 32), static_cast<char>(b - 32)};
            const bool listed = Policy_Main::is_listed_country(code);
            lower += listed ? 1 : 0;
            EXPECT_EQ(Policy_Main::is_listed_country(up), listed) << up;
            EXPECT_FALSE(Policy_Main::is_listed_country(std::string{static_cast<char>(a - 32), b})) << "mixed " << code;
            EXPECT_FALSE(Policy_Main::is_listed_country(std::string{a, static_cast<char>(b - 32)})) << "mixed " << code;
        }
    // Fixes the size of the list over all 676 two-letter codes, so a code added or dropped by
    // mistake fails here even if it is not among the samples below.
    EXPECT_EQ(lower, 31);
    for (const char* code : {"at", "de", "fr", "se", "is", "li", "no", "gb", "GB", "HR"})
        EXPECT_TRUE(Policy_Main::is_listed_country(code)) << code;
    // The loops above try letter pairs only; the empty, one-letter, three-letter and digit codes
    // check that a partial or longer match is refused. Britain is listed as "gb", not "uk".
    for (const char* code : {"us", "kr", "ch", "uk", "ru", "", "d", "deu", "d1"})
        EXPECT_FALSE(Policy_Main::is_listed_country(code)) << code;
}

// The page each group sees first, and whether the scene moves on by itself.
TEST(ConsentPolicy, EachGroupGetsItsPageOrPassesAtOnce) {
    struct Case {
        const char* language;
        const char* country;
        int page;  // 0 none (moves on), 1 Korean, 2 data protection
    };
    // The Korean language wins over the country, so Korean with "DE" starts on page 1. "De" passes
    // at once because a code in mixed case is not listed.
    const Case cases[] = {
        {"English", "US", 0}, {"English", "", 0},    {"English", "de", 2},  {"English", "DE", 2},
        {"English", "De", 0}, {"French", "fr", 2},   {"Korean", "KR", 1},   {"Korean", "", 1},
        {"Korean", "DE", 1},  {"Japanese", "GB", 2}, {"Japanese", "jp", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " / " + c.country);
        ConsentWorld f(c.language, c.country);
        f.world->load_scene_now(scenes::kConsent);
        EXPECT_EQ(f.policy().state_policy(), c.page);
        EXPECT_EQ(f.shown(kNone), c.page == 0);
        EXPECT_EQ(f.shown(kKorea), c.page == 1);
        EXPECT_EQ(f.shown(kGdpr), c.page == 2);
        // The flag follows the data page, not the country alone: Korean with "DE" still reads 0
        // here, as its data page comes only after the two ticks.
        EXPECT_EQ(f.prefs->get_int("GDPR_COUNTY"), c.page == 2 ? 1 : 0);
        const double at = f.run_until(scenes::kAfterConsent, 2.0f);
        if (c.page == 0) {
            // No step runs between the load and this wait, so the clock time is compared with the
            // 0.2 second delay directly. Two frames, about 0.033 seconds, allow for the delay
            // ending on a whole step.
            EXPECT_NEAR(at, 0.2, 2.0 * kDt);
            EXPECT_EQ(f.prefs->get_int("GDPR_COUNTY_AGREE"), 1);
        } else {
            EXPECT_LT(at, 0.0) << "a page waits for the player";
            EXPECT_EQ(f.prefs->get_int("GDPR_COUNTY_AGREE"), 0);
        }
    }
}

TEST(ConsentPolicy, KoreanPlayerInAListedCountryTicksBothThenConfirmsTheDataPage) {
    ConsentWorld f("Korean", "DE");
    f.world->load_scene_now(scenes::kConsent);
    f.world->step(kDt);
    EXPECT_FALSE(f.tick_shown(0));
    // One box ticked twice is unticked again; one box alone never counts.
    f.tick(0);
    EXPECT_TRUE(f.tick_shown(0));
    f.tick(0);
    EXPECT_FALSE(f.tick_shown(0));
    f.tick(1);
    // A full second is five times the 0.2 second delay, so a page wrongly passed with one box
    // ticked would have moved on by now.
    f.run(1.0f);
    EXPECT_EQ(f.policy().state_policy(), 1);
    EXPECT_EQ(f.prefs->get_int("GDPR_AGREE_KOREA"), 0);
    f.tick(0);
    // The second tick takes effect inside the press itself: consent is stored and the data page
    // shown with no step in between.
    EXPECT_EQ(f.prefs->get_int("GDPR_AGREE_KOREA"), 1);
    EXPECT_EQ(f.policy().state_policy(), 2);
    EXPECT_TRUE(f.shown(kGdpr));
    EXPECT_EQ(f.prefs->get_int("GDPR_COUNTY"), 1);
    f.run(1.0f);
    EXPECT_EQ(f.world->scene_name(), scenes::kConsent);

    const double pressed = f.world->clock().time();
    f.press(kGdpr + "/BTN_OK");
    f.policy().tonext();  // a second call before the load asks nothing more
    EXPECT_EQ(f.prefs->get_int("GDPR_COUNTY_AGREE"), 1);
    const double at = f.run_until(scenes::kAfterConsent, 1.0f);
    // Measured from the press, since the clock has already run for over two seconds on the two
    // pages.
    EXPECT_NEAR(at - pressed, 0.2, 2.0 * kDt);
    // The two loads are the consent scene and the scene after it; a load repeated by the second
    // tonext() would add a third.
    EXPECT_EQ(f.loads.size(), 2u);
}

TEST(ConsentPolicy, KoreanPlayerElsewhereMovesOnOnceBothAreTicked) {
    ConsentWorld f("Korean", "US");
    f.world->load_scene_now(scenes::kConsent);
    // The boxes are ticked in the opposite order to the test above, so the order of ticking must
    // not matter.
    f.tick(1);
    f.tick(0);
    EXPECT_EQ(f.prefs->get_int("GDPR_AGREE_KOREA"), 1);
    EXPECT_EQ(f.prefs->get_int("GDPR_COUNTY"), 0);
    EXPECT_GT(f.run_until(scenes::kAfterConsent, 1.0f), 0.0);
    // Full consent is stored although no data page was shown, which lets the next visit pass at
    // once.
    EXPECT_EQ(f.prefs->get_int("GDPR_COUNTY_AGREE"), 1);
}

TEST(ConsentPolicy, StoredConsentsSkipThePagesTheyCover) {
    struct Case {
        int agreed, korean;
        const char* country;
        int page;
    };
    // Full consent passes even a Korean player who never ticked; Korean
    // consent alone still leaves the data page for a listed country.
    for (const Case& c : {Case{1, 0, "DE", 0}, Case{0, 1, "DE", 2}, Case{0, 1, "US", 0}}) {
        ConsentWorld f("Korean", c.country);
        f.prefs->set_int("GDPR_COUNTY_AGREE", c.agreed);
        f.prefs->set_int("GDPR_AGREE_KOREA", c.korean);
        f.world->load_scene_now(scenes::kConsent);
        EXPECT_EQ(f.policy().state_policy(), c.page);
        // run_until gives -1 when the scene never loads, so the comparison is true only for a
        // player who moved on.
        EXPECT_EQ(f.run_until(scenes::kAfterConsent, 1.0f) > 0.0, c.page == 0);
    }
}

TEST(ConsentPolicy, BackKeyTogglesTheExitDialogWhoseButtonsCloseOrQuit) {
    ConsentWorld f("Korean", "KR");
    f.world->load_scene_now(scenes::kConsent);
    f.world->step(kDt);
    EXPECT_TRUE(f.shown("Canvas/UI_0_ALL"));
    EXPECT_FALSE(f.shown("Canvas/UI_1_EXIT"));
    // The fed key is handled during the next step, so each feed_back() needs its own step before
    // the state is read.
    f.world->input().feed_back();
    f.world->step(kDt);
    EXPECT_EQ(f.policy().state_all(), 1);
    EXPECT_FALSE(f.shown("Canvas/UI_0_ALL"));
    EXPECT_TRUE(f.shown("Canvas/UI_1_EXIT"));
    f.world->input().feed_back();
    f.world->step(kDt);
    EXPECT_EQ(f.policy().state_all(), 0);
    EXPECT_TRUE(f.shown("Canvas/UI_0_ALL"));

    f.world->input().feed_back();
    f.world->step(kDt);
    f.press("Canvas/UI_1_EXIT/BTN_CLOSE");
    f.world->step(kDt);
    EXPECT_EQ(f.policy().state_all(), 0);
    EXPECT_FALSE(f.world->quit_requested());
    f.world->input().feed_back();
    f.world->step(kDt);
    f.press("Canvas/UI_1_EXIT/BTN_EXIT");
    // The quit request is raised by the press itself, so no step is needed before the check.
    EXPECT_TRUE(f.world->quit_requested());
}

TEST(ConsentPolicy, LinkButtonsOpenTheSetAddressesOnly) {
    std::vector<std::vector<std::string>> opened;
    // The spawner is global and this one writes to a local vector by reference, so the previous
    // one must be put back before the test returns.
    plat::LinkSpawner previous = plat::set_link_spawner([&](const std::vector<std::string>& argv) {
        opened.push_back(argv);
        return true;
    });
    {
        ConsentWorld f("English", "fr");
        // The query holds "?", "=" and ";" to check that the address reaches the spawner whole, as
        // one argument.
        f.settings.set("policy_url", "https://example.org/privacy?a=1;b=2");
        // Not a web address: the single entry expected in opened shows that tomoregames() started
        // nothing for it.
        f.settings.set("url_moregames", "javascript:alert(1)");
        f.world->load_scene_now(scenes::kConsent);
        f.press(kGdpr + "/BTN_POLICY");
        f.policy().tomoregames();
    }
    plat::set_link_spawner(previous);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].back(), "https://example.org/privacy?a=1;b=2");
}

// Players of the listed countries speak every one of the ten languages: the
// data-protection page and the exit dialog read theirs from the shipped
// language table.
TEST(ConsentPolicy, DataPageAndExitDialogSpeakEachOfTheTenLanguages) {
    namespace ids = text_ids::lang;
    DataTableManager tables;
    tables.load_folder(std::filesystem::path(IDLE_SOURCE_DIR) / "content");
    tables.set_all_languages(true);
    int language = 0;
    // Reads the loop variable below by reference, so the expected texts from GetLanguageData
    // switch language with each pass.
    tables.language_source = [&language] { return language; };
    struct Shown {
        std::string path;
        int id;
    };
    const std::string exit = "Canvas/UI_1_EXIT";
    const Shown page[] = {{kGdpr + "/Label_Title", ids::CONSENT_DATA_TITLE},
                          {kGdpr + "/Label_Info", ids::CONSENT_DATA_INFO},
                          {kGdpr + "/BTN_POLICY/Label", ids::CONSENT_PRIVACY_POLICY}};
    const Shown dialog[] = {{exit + "/Label_Quit", ids::EXIT_QUESTION},
                            {exit + "/BTN_MOREGAMES/Label", ids::MORE_GAMES}};
    std::vector<std::string> english;
    for (language = 0; language < 10; ++language) {
        SCOPED_TRACE("language " + std::to_string(language));
        // "English" only keeps the Korean page away and "de" brings up the data page; the language
        // of the texts comes from the "Language" preference set below.
        ConsentWorld f("English", "de");
        // Declared after f, so it is destroyed first, while the world it was entered in still
        // exists.
        eng::Registration<DataTableManager> shown_tables;
        shown_tables.enter(*f.world, &tables);
        f.prefs->set_int("Language", language);
        f.world->load_scene_now(scenes::kConsent);
        f.world->step(kDt);
        std::vector<std::string> texts;
        const auto read = [&](const Shown& s) {
            eng::Node* n = f.node(s.path);
            ASSERT_NE(n, nullptr) << s.path;
            const std::string& text = n->get<ui::Label>()->text();
            EXPECT_EQ(text, tables.GetLanguageData(s.id)) << s.path;
            // Equality alone would also hold if the label and the table entry were both empty.
            EXPECT_FALSE(text.empty()) << s.path;
            texts.push_back(text);
        };
        for (const Shown& s : page) read(s);
        // The page texts are read before this key, because the open dialog hides UI_0_ALL and its
        // labels could no longer be found.
        f.world->input().feed_back();
        f.world->step(kDt);  // the dialog opens
        f.world->step(kDt);  // its labels start
        for (const Shown& s : dialog) read(s);
        if (language == 0) {
            english = texts;
        } else {
            // A failed lookup leaves read() early without adding its text, so equal sizes are
            // required before both lists are indexed together. A full pass gives five texts, three
            // from the page and two from the dialog.
            ASSERT_EQ(texts.size(), english.size());
            for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_NE(texts[i], english[i]) << "text " << i;
        }
    }
}

TEST(ConsentLegacy, OlderScreenAsksTheListedLanguagesAndSwitchesByStoredConsent) {
    struct Case {
        const char* language;
        int stored;
        bool asks;
    };
    for (const Case& c : {Case{"German", 0, true}, Case{"SerboCroatian", 0, true}, Case{"English", 0, false},
                          Case{"German", 1, false}}) {
        SCOPED_TRACE(c.language);
        WebWorld f;
        f.prefs->set_int("GDPR", c.stored);
        f.world->register_scene("legacy", [&c](eng::World& w) {
            eng::Node* n = w.create("Legacy");
            auto* s = n->add<GDPR_Script>();
            // Language, next scene and nodes are filled in while the scene is built, so the
            // decision checked after the load rests on these values.
            s->system_language = c.language;
            s->NextScene = scenes::kAfterConsent;
            s->UI_EXIST = w.create("UI_EXIST", n);
            s->UI_GDPR_1 = w.create("UI_GDPR_1", s->UI_EXIST);
            s->UI_GDPR_2 = w.create("UI_GDPR_2", s->UI_EXIST);
            s->UI_NONE = w.create("UI_NONE", n);
        });
        f.world->load_scene_now("legacy");
        auto* s = f.node("Legacy")->get<GDPR_Script>();
        EXPECT_EQ(s->this_gdpr, c.asks);
        EXPECT_EQ(f.shown("Legacy/UI_EXIST/UI_GDPR_1"), c.asks);
        // A player who is asked goes through two steps: toaccept() stores the consent and shows
        // the second panel, then toaccept_end() leaves it. The others reach the same next scene
        // with no call.
        if (c.asks) {
            s->toaccept();
            EXPECT_EQ(f.prefs->get_int("GDPR"), 1);
            EXPECT_TRUE(f.shown("Legacy/UI_EXIST/UI_GDPR_2"));
            s->toaccept_end();
        }
        EXPECT_GT(f.run_until(scenes::kAfterConsent, 1.0f), 0.0);
    }
    for (int agreed : {0, 1}) {
        WebWorld f;
        f.prefs->set_int("GDPR_COUNTY_AGREE", agreed);
        f.world->register_scene("switch", [](eng::World& w) {
            auto* s = w.create("Switch")->add<GDPR_YET_SCENE>();
            s->NextScne = scenes::kConsent;
            s->NextScne_Agreed = scenes::kAfterConsent;
        });
        f.world->load_scene_now("switch");
        ASSERT_NE(GDPR_YET_SCENE::instance, nullptr);
        // The scene is chosen by GDPR_COUNTY_AGREE, 1 leading to NextScne_Agreed and 0 to
        // NextScne; the step after it lets the load happen.
        GDPR_YET_SCENE::instance->toscene_go();
        f.world->step(kDt);
        EXPECT_EQ(f.world->scene_name(), agreed ? scenes::kAfterConsent : scenes::kConsent);
    }
}

}  // namespace
