/*
 * Tests the two screens passed before loading: the notice, which fetches an entry and its image
 * and opens a link, and the promotion, which downloads a tab-separated sheet, stores event values
 * and shows another app. Both talk to a local HTTP server that replays fixed bodies and records
 * the paths asked for, while random draws are scripted and links are caught before they reach the
 * desktop. A test sets preferences, settings and routes first, then loads the scene, waits for the
 * replies with settle and steps the clock. Missing, refused or malformed replies must still lead
 * to the next scene.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "combat/CombatTemplates.hpp"
#include "consent_fixture.hpp"
#include "data/DataTableManager.hpp"
#include "data/text_ids.hpp"
#include "lobby/GDriver.hpp"
#include "lobby/GoSheets.hpp"
#include "lobby/RewardOffer_Main_Mornbrook.hpp"
#include "lobby/opernurl.hpp"
#include "platform/link_opener.hpp"
#include "tests/platform/test_http_server.hpp"
#include "ui/label.hpp"
#include "ui/sprite.hpp"

namespace {

using consent_test::kDt;
using consent_test::WebWorld;
using plat_test::HttpReply;
using plat_test::HttpRequest;
using plat_test::TestHttpServer;

// Serves fixed bodies by path and records every path asked for.
struct Server {
    // Guards paths, which the server's handler writes while the test may be reading. Add routes
    // before the scene is loaded, since route does not take this lock.
    std::mutex mutex;
    std::vector<std::string> paths;
    std::vector<std::pair<std::string, HttpReply>> routes;
    // Declared last, so the mutex and both lists exist before the handler can be called and are
    // destroyed only after the server is gone.
    TestHttpServer http{[this](const HttpRequest& r) {
        std::lock_guard lock(mutex);
        // Recorded before the lookup, so a request that ends in 404 counts as well.
        paths.push_back(r.path);
        for (const auto& [path, reply] : routes)
            if (r.path == path) return reply;
        return HttpReply{404, "missing"};
    }};
    void route(std::string path, std::string body, int status = 200) {
        routes.emplace_back(std::move(path), HttpReply{status, std::move(body)});
    }
    std::vector<std::string> seen() {
        // The copy is made under the lock, so the caller can compare it while the server goes on
        // running.
        std::lock_guard lock(mutex);
        return paths;
    }
};

// Captures what the link opener would run.
struct Links {
    std::vector<std::string> opened;
    plat::LinkSpawner previous;
    bool desktop_opens = true;  // false: the opener cannot be started
    Links() {
        // The lambda holds this, so the object must stay in place until the destructor has put the
        // previous spawner back.
        previous = plat::set_link_spawner([this](const std::vector<std::string>& argv) {
            // A refused start is not recorded, so opened lists only the links that would really
            // have opened.
            if (!desktop_opens) return false;
            // The address is the last argument of the command.
            opened.push_back(argv.back());
            return true;
        });
    }
    ~Links() { plat::set_link_spawner(previous); }
};

// One entity with six numbered image ids and links. Each pair ends in a comma, so the extra field
// at the end is what keeps the JSON valid.
std::string entity_json() {
    std::string j = R"({"entities":[{)";
    for (int k = 1; k <= 6; ++k)
        j += "\"UUID_IMG_" + std::to_string(k) + "\":\"img-" + std::to_string(k) + "\",\"URL_" + std::to_string(k) +
             "\":\"https://example.org/game/" + std::to_string(k) + "\",";
    j += R"("other":1}]})";
    return j;
}

// ---- notice ----

struct NoticeWorld : WebWorld {
    Server server;
    explicit NoticeWorld(bool with_address = true) {
        prefs->set_string("USERID", "1Player");  // no draw for the player id
        if (with_address) {
            // Paths are appended to this address: the entity is asked for at /file/notice_main and
            // an image at /file/img-1/data.
            settings.set("notice_base_url", server.http.url("/file/"));
            settings.set("notice_entity", "notice_main");
        }
    }
    opernurl& notice() { return *node("Canvas")->get<opernurl>(); }
    // Until the notice shows its image or has moved on.
    bool answered() {
        // The scene name is tested first because notice() needs the notice scene's Canvas; after
        // moving on, the Canvas found would belong to another scene.
        return settle([this] { return world->scene_name() != scenes::kNotice || notice().image_shown(); });
    }
};

TEST(NoticeScreen, WithoutAnAddressMovesOnAtOnceAndKeepsAChosenLanguage) {
    struct Case {
        const char* system;
        int stored;  // -1: never set
        int expected;
    };
    // With nothing stored, Korean, Japanese and Chinese give 1, 2 and 3, and German stands for the
    // languages that fall back to 0. A stored value wins even when it disagrees with the system: 7
    // stays 7 on a Korean one.
    for (const Case& c : {Case{"Korean", -1, 1}, Case{"Japanese", -1, 2}, Case{"Chinese", -1, 3}, Case{"German", -1, 0},
                          Case{"Korean", 7, 7}, Case{"English", 1, 1}}) {
        SCOPED_TRACE(c.system);
        NoticeWorld f(false);
        f.settings.set("language", c.system);
        if (c.stored >= 0) f.prefs->set_int("Language", c.stored);
        f.world->load_scene_now(scenes::kNotice);
        EXPECT_EQ(f.notice().language(), c.expected);
        EXPECT_EQ(f.prefs->get_int("Language", -1), c.expected);
        // One step is enough to leave, because without an address there is no reply to wait for.
        f.world->step(kDt);
        EXPECT_EQ(f.world->scene_name(), scenes::kPromotion);
        EXPECT_TRUE(f.server.seen().empty());
    }
}

TEST(NoticeScreen, ShowsTheDrawnEntryOfSixAndOpensItsLink) {
    // Both ends of the range and one entry between them, so a draw that is off by one would pick a
    // wrong or missing entry.
    for (int k : {1, 4, 6}) {
        SCOPED_TRACE(k);
        Links links;
        NoticeWorld f;
        f.server.route("/file/notice_main", entity_json());
        f.server.route("/file/img-" + std::to_string(k) + "/data", "PNGBYTES");
        // Fixes the draw to k, so only that entry's image needs a route.
        f.world->random().script_ints({k});
        f.world->load_scene_now(scenes::kNotice);
        ASSERT_TRUE(f.answered());
        ASSERT_TRUE(f.notice().image_shown());
        EXPECT_EQ(f.notice().image_id(), "img-" + std::to_string(k));
        // The order matters as well as the count: the entity has to come first because it holds
        // the id from which the image path is made.
        EXPECT_EQ(f.server.seen(),
                  (std::vector<std::string>{"/file/notice_main", "/file/img-" + std::to_string(k) + "/data"}));
        EXPECT_TRUE(f.shown("Canvas/uitexture"));
        EXPECT_EQ(f.node("Canvas/uitexture")->get<ui::Sprite>()->sprite_name(), "notice_img-" + std::to_string(k));
        f.press("Canvas/uitexture");
        ASSERT_EQ(links.opened.size(), 1u);
        EXPECT_EQ(links.opened[0], "https://example.org/game/" + std::to_string(k));
        // Shown, it waits for the close button or its 15 s.
        f.run(1.0f);
        EXPECT_EQ(f.world->scene_name(), scenes::kNotice);
        f.press("Canvas/BTN_CLOSE");
        f.world->step(kDt);
        EXPECT_EQ(f.world->scene_name(), scenes::kPromotion);
    }
}

TEST(NoticeScreen, MovesOnAfterFifteenSecondsWhenLeftOpen) {
    NoticeWorld f;
    f.server.route("/file/notice_main", entity_json());
    // The draw is not scripted here, so all six images must be available.
    for (int k = 1; k <= 6; ++k) f.server.route("/file/img-" + std::to_string(k) + "/data", "PNGBYTES");
    f.world->load_scene_now(scenes::kNotice);
    ASSERT_TRUE(f.answered());
    ASSERT_TRUE(f.notice().image_shown());
    EXPECT_NEAR(f.run_until(scenes::kPromotion, 16.0f), 15.0, 2.0 * kDt);
    // One load for the notice and one for the scene after it, so the timer moved on only once.
    EXPECT_EQ(f.loads.size(), 2u);
}

TEST(NoticeScreen, FailedOrUnsafeRepliesMoveOnWithoutUsingThem) {
    struct Case {
        const char* name;
        std::string entity;
        int entity_status;
        std::size_t requests;  // requests made before moving on
    };
    // The id becomes part of a request path, so one with path steps or a query must be refused
    // before use. The single request expected for these cases shows that no image was asked for.
    const std::string unsafe = R"({"entities":[{"UUID_IMG_1":"../../admin","URL_1":"https://example.org"}]})";
    const std::string query = R"({"entities":[{"UUID_IMG_1":"a?b=c","URL_1":"https://example.org"}]})";
    // A valid entity past the reply cap (64 KB) is not read.
    const std::string oversized = entity_json().insert(1, "\"pad\":\"" + std::string(70 * 1024, 'x') + "\",");
    // Only the missing image costs two requests: its entity is accepted, and the failure comes
    // with the second reply because no image route is set.
    const Case cases[] = {
        {"server error", "down", 500, 1},
        {"not JSON", "<html>", 200, 1},
        {"no entities", R"({"entities":[]})", 200, 1},
        {"path in the id", unsafe, 200, 1},
        {"query in the id", query, 200, 1},
        {"image missing", entity_json(), 200, 2},
        {"over the size cap", oversized, 200, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NoticeWorld f;
        f.server.route("/file/notice_main", c.entity, c.entity_status);
        // Draws entry 1, the only one that the two bodies with a bad id hold.
        f.world->random().script_ints({1});
        f.world->load_scene_now(scenes::kNotice);
        ASSERT_TRUE(f.answered());
        EXPECT_EQ(f.world->scene_name(), scenes::kPromotion);
        EXPECT_EQ(f.world->clock().time(), 0.0) << "moved on at once, not by its timer";
        EXPECT_EQ(f.server.seen().size(), c.requests);
    }
}

TEST(NoticeScreen, LinksThatAreNotWebAddressesAreNotOpened) {
    Links links;
    NoticeWorld f;
    f.server.route("/file/notice_main", R"({"entities":[{"UUID_IMG_1":"img_1","URL_1":"file:///etc/passwd"}]})");
    f.server.route("/file/img_1/data", "PNG");
    f.world->random().script_ints({1});
    f.world->load_scene_now(scenes::kNotice);
    ASSERT_TRUE(f.answered());
    ASSERT_TRUE(f.notice().image_shown());
    // The image is up and the desktop would open a link, so the address itself is the only reason
    // that nothing opens.
    f.notice().intoad();
    EXPECT_TRUE(links.opened.empty());
}

// The image's link button tells the player when it leads nowhere: no
// address, an address that is not a web page, or a desktop that cannot open
// it; the message shows the address when there is one.
TEST(NoticeScreen, ALinkThatDoesNotOpenIsToldToThePlayer) {
    // Lives outside the loop, so the tables outlast each world they are registered in.
    DataTableManager tables;
    tables.load_folder(std::filesystem::path(IDLE_SOURCE_DIR) / "content");
    tables.set_all_languages(true);
    tables.language_source = [] { return 5; };  // French
    struct Case {
        std::string url;
        bool desktop_opens;
        int told;  // text id of the message, 0 for none
    };
    const Case cases[] = {
        {"https://example.org/game/1", true, 0},
        {"https://example.org/game/1", false, text_ids::lang::LINK_NOT_OPENED},
        {"file:///etc/passwd", true, text_ids::lang::LINK_NOT_OPENED},
        {"", true, text_ids::lang::LINK_NO_ADDRESS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.url + "'");
        Links links;
        links.desktop_opens = c.desktop_opens;
        NoticeWorld f;
        // Declared after f, so the registration ends before the world it was entered in is
        // destroyed.
        eng::Registration<DataTableManager> shown_tables;
        shown_tables.enter(*f.world, &tables);
        combat_templates::register_messages(*f.world);  // as the game does at start
        // The address is put between the quotes as it is, so the empty case leaves URL_1 present
        // but blank.
        f.server.route("/file/notice_main", R"({"entities":[{"UUID_IMG_1":"img_1","URL_1":")" + c.url + R"("}]})");
        f.server.route("/file/img_1/data", "PNG");
        f.world->random().script_ints({1});
        f.world->load_scene_now(scenes::kNotice);
        ASSERT_TRUE(f.answered());
        ASSERT_TRUE(f.notice().image_shown());
        f.notice().intoad();
        // A step of zero length lets the message appear without moving the clock towards the
        // notice's timer.
        f.world->step(0.0f);
        eng::Node* message = f.node("SysMsg_10/Label_This");
        if (c.told == 0) {
            EXPECT_EQ(message, nullptr);
            EXPECT_EQ(links.opened, std::vector<std::string>{c.url});
            continue;
        }
        ASSERT_NE(message, nullptr);
        const std::string text = message->get<ui::Label>()->text();
        // rfind from position 0 is a prefix test: the translated text must come first, and the
        // address, if there is one, follows on its own line.
        EXPECT_EQ(text.rfind(tables.GetLanguageData(c.told), 0), 0u) << text;
        if (!c.url.empty()) {
            EXPECT_NE(text.find("\n" + c.url), std::string::npos) << text;
        }
        EXPECT_TRUE(links.opened.empty());
    }
}

TEST(NoticeScreen, PlayerIdIsMadeOnceAndKept) {
    NoticeWorld f(false);
    // The fixture stores an id so that other tests spend no draw on it; it is removed here so that
    // one has to be made.
    f.prefs->remove("USERID");
    f.world->random().script_ints({4711});
    f.world->load_scene_now(scenes::kNotice);
    EXPECT_EQ(f.prefs->get_string("USERID"), "4711Player");
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(f.prefs->get_int("SECOND_ADS", -1), 0);
    EXPECT_EQ(f.prefs->get_int("FIRSTCAM", -1), 0);
    // Offers a second draw: if the id were made again, it would become 5Player.
    f.world->random().script_ints({5});
    f.world->load_scene_now(scenes::kNotice);
    EXPECT_EQ(f.node("Canvas")->get<RewardOffer_Main_Mornbrook>()->user_id(), "4711Player");
    EXPECT_EQ(f.prefs->get_string("USERID"), "4711Player");
}

// ---- promotion ----

TEST(PromotionSheet, CellsSplitOnTabsSoShortCellsNeverShiftTheRest) {
    // Three rows with different traps: a CRLF ending, a one-letter first cell, and two empty cells
    // before the text. Columns and rows count from 1, so the zeros in the cases below are out of
    // range and give an empty text.
    const std::string sheet = "aa\tbb\tccc\r\nx\tbb\tccc\n\t\tthird\n";
    struct Case {
        int column, row;
        const char* value;
    };
    const Case cases[] = {
        {1, 1, "aa"}, {2, 1, "bb"}, {3, 1, "ccc"},                                         // trailing CR dropped
        {1, 2, "x"},  {2, 2, "bb"}, {3, 2, "ccc"},                                         // a one-letter first cell
        {1, 3, ""},   {2, 3, ""},   {3, 3, "third"}, {4, 1, ""}, {1, 4, ""}, {2, 99, ""},  // past the end
        {0, 1, ""},   {1, 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(GoSheets::cell(sheet, c.column, c.row), c.value) << c.column << ", " << c.row;
}

TEST(PromotionSheet, EventCellsAreALetterThenAnInteger) {
    struct Case {
        const char* cell;
        int value;
    };
    // One letter and then nothing but an integer, which may be negative. A space, a second letter,
    // trailing text or a number too large for an int makes the whole cell 0, not a partly read
    // value.
    for (const Case& c : {Case{"a5", 5}, Case{"E12", 12}, Case{"x0", 0}, Case{"a-3", -3}, Case{"a", 0}, Case{"", 0},
                          Case{"ab", 0}, Case{"a5x", 0}, Case{"a 5", 0}, Case{"a99999999999", 0}, Case{"NULL", 0}})
        EXPECT_EQ(GDriver::event_value(c.cell), c.value) << c.cell;
}

// The app that the screen takes itself to be: events count only in rows that name it, and a
// promotion that names it is drawn again.
constexpr const char* kApp = "org.test.app";

// The promotion sheet: rows 3..7 promotions, rows 9..108 events. Lines end
// in CRLF and column 1 is short or empty, as a hand-kept sheet may be.
std::string sheet_text(const std::vector<std::string>& promo_apps,
                       const std::vector<std::vector<std::string>>& events) {
    std::string s = "title\r\n\tAPP\tPORTRAIT\tLANDSCAPE\tSTORE\r\n";
    // Reads five names without a check, so promo_apps must hold at least five. HOST stands for the
    // server's address, which serve fills in.
    for (std::size_t i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i + 1);
        s += "p\t" + promo_apps[i] + "\thttp://HOST/img/p" + n + ".png\thttp://HOST/img/l" + n +
             ".png\thttps://store.example/app" + n + "\r\n";
    }
    // This heading is row 8, which puts the first event in row 9.
    s += "\tEVENTS\r\n";
    // Rows beyond the given events are still written, with a single tab, so the sheet keeps its
    // full length of 108 rows.
    for (std::size_t r = 0; r < 100; ++r) {
        s += "\t";
        if (r < events.size())
            for (const std::string& cell : events[r]) s += cell + "\t";
        s += "\r\n";
    }
    return s;
}

struct PromotionWorld : WebWorld {
    Server server;
    // With FIRST_PLAY set, the start counts as a later one and the sheet is asked for; pass false
    // to test the very first start.
    explicit PromotionWorld(bool first_play_done = true) {
        settings.set("promo_sheet_base_url", server.http.url(""));
        settings.set("promo_sheet_doc_id", "DOC_1");
        settings.set("promo_app_id", kApp);
        if (first_play_done) prefs->set_int("FIRST_PLAY", 1);
    }
    void serve(std::string sheet) {
        const std::string host = "127.0.0.1:" + std::to_string(server.http.port());
        // The port is known only once the server runs, so the placeholders are replaced here. The
        // loop ends because the replacement does not itself contain HOST.
        for (std::size_t p; (p = sheet.find("HOST")) != std::string::npos;) sheet.replace(p, 4, host);
        // The handler compares the whole path with its query, so this text must match the request
        // exactly.
        server.route("/spreadsheets/u/0/d/DOC_1/export?format=tsv&id=DOC_1&gid=0", sheet);
    }
    GDriver& promo() { return *node("Canvas")->get<GDriver>(); }
};

TEST(PromotionScreen, FirstStartAsksNothingAndMovesOnAfterTwoSeconds) {
    PromotionWorld f(false);
    // Left as if by an earlier start: it must be reset to 0 even though no sheet is read.
    f.prefs->set_int("EVENT1", 2);
    f.world->load_scene_now(scenes::kPromotion);
    EXPECT_EQ(f.prefs->get_int("FIRST_PLAY"), 1);
    EXPECT_NEAR(f.run_until(scenes::kStartLoading, 3.0f), 2.0, 2.0 * kDt);
    EXPECT_TRUE(f.server.seen().empty());
    EXPECT_EQ(f.prefs->get_int("EVENT1", -1), 0);
    EXPECT_EQ(f.prefs->get_string("NOTICE1", "x"), "");
}

TEST(PromotionScreen, ReadsTheSheetShowsADrawnPromotionAndWritesTheLastMatchingEvents) {
    Links links;
    PromotionWorld f;
    f.serve(sheet_text({"other.one", kApp, "other.three", "other.four", "other.five"},
                       {{"other.one", "a1", "a1", "a1", "not ours"},
                        {kApp, "a1", "b3", "c4", "first row"},
                        {"other.two", "a2", "a2", "a2", "not ours"},
                        {kApp, "e2", "m15", "x7", "[ff0000]Gold x2[-] until Sunday"}}));
    f.server.route("/img/p4.png", "PNG");
    // The first draw names this app: it is drawn again.
    f.world->random().script_ints({1, 3});
    f.world->load_scene_now(scenes::kPromotion);
    // The panel stays hidden until there is something to show.
    EXPECT_FALSE(f.shown("Canvas/AD_OB"));
    GDriver& p = f.promo();
    ASSERT_TRUE(f.settle([&p] { return p.image_shown(); }));
    EXPECT_EQ(p.APP_ID[0], "other.one");
    EXPECT_EQ(p.APP_ID[4], "other.five");
    EXPECT_EQ(p.URL_STORE[2], "https://store.example/app3");
    EXPECT_EQ(p.URL_IMG_L[4].substr(p.URL_IMG_L[4].size() - 11), "/img/l5.png");
    EXPECT_EQ(p.EVENT[1].EVENT2, "b3");
    EXPECT_EQ(p.EVENT[99].APP_ID_, "");
    // Draws count from 0: 1 is this app and is dropped, 3 is the fourth promotion, hence p4.png,
    // promo_4 and app4.
    EXPECT_EQ(p.randnum_value(), 3);
    // The count equals 21 less the draws made: 19 after two here, and 0 after twenty-one in the
    // next test.
    EXPECT_EQ(p.move_number(), 19);
    EXPECT_TRUE(f.shown("Canvas/AD_OB"));
    EXPECT_TRUE(p.image_shown());
    EXPECT_EQ(f.node("Canvas/AD_OB/Img_Texture")->get<ui::Sprite>()->sprite_name(), "promo_4");
    // The last row naming this app counts; out-of-range kinds are off.
    EXPECT_EQ(f.prefs->get_int("EVENT1", -1), 2);
    // The last matching row holds e2, m15 and x7, which give 2, 0 and 7. The 15 is out of range,
    // and the b3 of the earlier row does not step in for it.
    EXPECT_EQ(f.prefs->get_int("EVENT2", -1), 0);
    EXPECT_EQ(f.prefs->get_int("EVENT3", -1), 7);
    EXPECT_EQ(f.prefs->get_string("NOTICE1"), "[ff0000]Gold x2[-] until Sunday");
    f.press("Canvas/AD_OB/BTN_STORE");
    EXPECT_EQ(links.opened, std::vector<std::string>{"https://store.example/app4"});

    // One download for the 520 cells; the scene follows at 6 s + 1 s.
    EXPECT_EQ(f.server.seen().size(), 2u);
    EXPECT_NEAR(f.run_until(scenes::kStartLoading, 8.0f), 7.0, 2.0 * kDt);
}

TEST(PromotionScreen, WithOnlyThisAppToPromoteItGivesUpAfterTwentyOneDraws) {
    PromotionWorld f;
    f.serve(sheet_text({kApp, kApp, kApp, kApp, kApp}, {}));
    f.world->load_scene_now(scenes::kPromotion);
    ASSERT_TRUE(f.settle([&f] { return f.promo().move_number() == 0; }));
    // Noted once the draws are used up, because the 3.5 s below are measured from that point and
    // not from the scene's start.
    const double sheet_at = f.world->clock().time();
    EXPECT_FALSE(f.shown("Canvas/AD_OB"));
    EXPECT_NEAR(f.run_until(scenes::kStartLoading, 6.0f) - sheet_at, 3.5, 3.0 * kDt);
    EXPECT_EQ(f.prefs->get_int("EVENT1", -1), 0);
    // Only the sheet was fetched: with no promotion chosen, no picture is asked for.
    EXPECT_EQ(f.server.seen().size(), 1u);
}

TEST(PromotionScreen, NoSheetOrNoNetworkMovesOnSoonWithEventsOff) {
    struct Case {
        const char* name;
        const char* doc;
        bool server_up;
    };
    for (const Case& c : {Case{"no address", "", true}, Case{"unsafe id", "a/../b", true},
                          Case{"not found", "DOC_1", true}, Case{"no network", "DOC_1", false}}) {
        SCOPED_TRACE(c.name);
        std::string dead_url;
        if (!c.server_up) {
            // Started and destroyed at once, which leaves a well-formed address where nothing
            // answers any more.
            TestHttpServer gone([](const HttpRequest&) { return HttpReply{}; });
            dead_url = gone.url("");
        }
        PromotionWorld f;
        f.prefs->set_int("EVENT2", 5);
        // Replaces the id set by the fixture. The "not found" case keeps DOC_1, but no sheet is
        // served, so the reply is a 404.
        f.settings.set("promo_sheet_doc_id", c.doc);
        if (!c.server_up) f.settings.set("promo_sheet_base_url", dead_url);
        f.world->load_scene_now(scenes::kPromotion);
        GoSheets* sheets = f.node("Canvas")->get<GoSheets>();
        // The cases fail at different points, so any of the three signs ends the wait: moving on,
        // a sheet error, or a scene already changed.
        ASSERT_TRUE(f.settle([&] {
            return f.promo().moving_on() || sheets->ERROR_BOOL || f.world->scene_name() != scenes::kPromotion;
        }));
        // CheckEvent has run; a second later the scene follows, long before the 6 s wait.
        const double at = f.run_until(scenes::kStartLoading, 7.0f);
        EXPECT_NEAR(at, 1.0, 2.0 * kDt);
        EXPECT_EQ(f.prefs->get_int("EVENT2", -1), 0);
        EXPECT_FALSE(f.shown("Canvas/AD_OB"));
    }
}

TEST(PromotionScreen, BackKeyLeavesOnceAfterASecond) {
    PromotionWorld f;
    f.serve(sheet_text({"a", "b", "c", "d", "e"}, {}));
    f.world->load_scene_now(scenes::kPromotion);
    // No picture has a route here, so the panel coming up has to be enough to end the wait.
    ASSERT_TRUE(f.settle([&f] { return f.promo().image_shown() || f.shown("Canvas/AD_OB"); }));
    f.run(0.5f);
    f.world->input().feed_back();
    f.world->step(kDt);
    // Timed from the first press: the second one, a frame later, must neither start the wait again
    // nor cause another load.
    const double pressed = f.world->clock().time();
    f.world->input().feed_back();
    f.world->step(kDt);
    EXPECT_FALSE(f.shown("Canvas/AD_OB"));
    EXPECT_NEAR(f.run_until(scenes::kStartLoading, 3.0f) - pressed, 1.0, 2.0 * kDt);
    // One load for the promotion and one for the loading scene, although the key was pressed
    // twice.
    EXPECT_EQ(f.loads.size(), 2u);
}

}  // namespace
