// Coupons on the real lobby against a real HTTPS service on 127.0.0.1 whose
// certificate the test makes and trusts: what is sent (body, order, hash
// against the openssl command's own digest), every answer of the service and
// what the player sees for it, every kind of reward, the refusals to send,
// the timeout, and an answer that comes after its lobby was rebuilt.

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "combat/EffectManager.hpp"
#include "combat/GameScript_GSM.hpp"
#include "data/DataStreamManager.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "lobby/Services_Frame.hpp"
#include "lobby/UI_Page.hpp"
#include "platform/json.hpp"
#include "platform/settings.hpp"
#include "shop/CouponManager.hpp"
#include "shop/Coupon_Frame.hpp"
#include "shop/Coupon_Link.hpp"
#include "shop/Coupon_Mornbrook.hpp"
#include "shop/Shop_Frame.hpp"
#include "shop/Shop_Script.hpp"
#include "tests/platform/temp_dir.hpp"
#include "tests/platform/tls_test_server.hpp"
#include "tests/progression/screen_fixture.hpp"
#include "ui/button.hpp"
#include "ui/label.hpp"
#include "ui/text_input.hpp"

namespace {

using plat_test::HttpReply;
using plat_test::HttpRequest;

constexpr const char* kSecret = "mornfield";

// The digest of `text` by the openssl command, a path separate from the game's.
std::string openssl_sha256(const std::filesystem::path& dir, const std::string& text) {
    const std::filesystem::path file = dir / "hash_input.bin";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before openssl reads it. Going through a file also keeps the quotes and backslashes of the
    // text away from the shell.
    std::ofstream(file, std::ios::binary) << text;
    // With -r the digest comes first and the file name after it, which is why the first 64
    // characters are the answer.
    const std::string command = "openssl dgst -sha256 -r '" + file.string() + "'";
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[256];
        while (fgets(buf, sizeof buf, p) != nullptr) out += buf;
        pclose(p);
    }
    // If the command could not be started this is an empty string, which the tests catch by
    // checking the length or comparing with a sent hash.
    return out.substr(0, 64);
}

// A lobby with the services, shop and coupon parts, wired to its own HTTPS server. The order of
// the members matters: the mutex and the reply come before the server whose handler uses them, so
// they are built earlier and destroyed later.
struct CouponLobby : screen_test::Screens {
    plat_test::TempDir dir;
    // Guards `reply`, which the handler copies when a request comes in while the test may be
    // setting the next one.
    std::mutex reply_mutex;
    HttpReply reply{200, R"({"result":"not_found"})"};
    // The answer is chosen when the request arrives, so a test has to call answer() before it
    // sends.
    plat_test::TlsTestServer server{[this](const HttpRequest&) {
                                        std::lock_guard lock(reply_mutex);
                                        return reply;
                                    },
                                    dir.path() / "coupon_service.pem"};
    // The lookup passed in finds no value for any name, so the tests rest on the set() calls and
    // not on the machine they run on.
    plat::Settings settings{[](std::string_view) { return std::optional<std::string>(); }};

    CouponLobby() : screen_test::Screens({lobby::build_services_part, shop::build_shop_part, shop::build_coupon_part}) {
        // The world gets a bare pointer to a member of this class, so it must be gone before that
        // member is.
        world->services().set<plat::Settings>(&settings);
        settings.set("coupon_url", server.url("/coupon"));
        settings.set("coupon_secret", kSecret);
        // The server's certificate is made by the test and unknown to the system, so without this
        // entry the connection is refused.
        settings.set("coupon_ca_file", server.cert_file().string());
    }
    // A derived class's members are destroyed before its base, so left alone the world would
    // outlive the settings and the server it uses.
    ~CouponLobby() {
        audio.reset();
        world.reset();  // before the settings and the server go
    }

    void answer(int status, std::string body) {
        std::lock_guard lock(reply_mutex);
        reply = HttpReply{status, std::move(body)};
    }
    Coupon_Mornbrook& panel() { return *Coupon_Mornbrook::instance; }
    ui::TextInput& field() { return *panel().Input_UIINPUT.get(*world); }
    // Types the code and, a frame later as a player does, clicks the panel's
    // send button when it is drawn pressable (an empty field's is not).
    void press_send(const std::string& code) {
        // The button's state follows the field with a delay of a frame, so the value is set first
        // and the button looked at after frames(1).
        field().set_value(code);
        frames(1);
        UI_Page* page = ui().page("UI_9_IN_1");
        // A failed ASSERT leaves this helper but not the test that called it, and it compiles only
        // in a function returning void.
        ASSERT_NE(page, nullptr);
        eng::Node* send = page->content()->find_child("BTN_COUPON_SEND");
        ASSERT_NE(send, nullptr);
        ui::Button* b = send->get<ui::Button>();
        // Checked on each send, so all the tests that go through here also cover the button being
        // dead for an empty code.
        EXPECT_EQ(b->interactable(), !code.empty());
        if (b->interactable()) b->click();
    }
    // Headless, an answer comes on the first poll after its request.
    void redeem(const std::string& code) {
        press_send(code);
        frames(3);
    }
    int gems() const { return GameScript_GSM::instance->Now_Gem(); }
    // Gives an empty string when there is no such message, so comparing with "" means that nothing
    // was shown.
    std::string shown(const std::string& root) {
        eng::Node* n = world->find_path(root + "/Label_This");
        return n != nullptr ? n->get<ui::Label>()->text() : std::string();
    }
    std::string failure() { return shown("SysMsg_2"); }
    void clear_messages() {
        // Several messages of one kind may be up at once, so each root is searched until none is
        // left. This ends because a destroyed node is no longer found.
        for (const char* root : {"SysMsg_2", "Toast_Gem"}) {
            while (eng::Node* n = world->find_path(root)) n->destroy();
        }
        frames(1);
    }
    // Counts the plays of the first error sound after `mark`, a value taken from plays() before
    // the step under test.
    std::uint64_t error_sounds_since(std::uint64_t mark) {
        return static_cast<std::uint64_t>(plays_of(EffectManager::instance->SFX_Error.at(0), mark));
    }
};

TEST(Coupon, TheCodeIsSentAsTypedInTheAgreedOrderAndSignedWithTheSecret) {
    CouponLobby lobby;
    lobby.open();
    const std::string player = lobby.record().playerName.value_or("");
    ASSERT_FALSE(player.empty());
    const std::string app = CouponManager::instance->appId;
    ASSERT_FALSE(app.empty());
    EXPECT_NE(app, "APPID AUTO");  // the app's own id once the manager is made

    // Spaces kept, quotes and backslashes escaped in the body but hashed raw.
    const std::string code = "  Gift \"A\\B\" ";
    lobby.redeem(code);
    // Has to be an ASSERT, since the next line takes element 0 of the list.
    ASSERT_EQ(lobby.server.requests_seen(), 1);
    const HttpRequest seen = lobby.server.requests()[0];
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.path, "/coupon");
    EXPECT_EQ(seen.headers.at("content-type"), "application/json");
    EXPECT_EQ(seen.headers.size(), 3u);  // host and length besides: nothing else

    // The four parts are joined with nothing between them: player, code as typed, app id, secret.
    // The game's hash must match this byte for byte.
    const std::string hash = openssl_sha256(lobby.dir.path(), player + code + app + kSecret);
    ASSERT_EQ(hash.size(), 64u);
    // Compared as text, not as parsed JSON, so the order of the keys and the absence of spaces
    // between them are tested too. In the body each quote of the code gains a backslash and its
    // one backslash is doubled.
    EXPECT_EQ(seen.body, "{\"userId\":\"" + player + "\",\"coupon\":\"  Gift \\\"A\\\\B\\\" \",\"appId\":\"" + app +
                             "\",\"hash\":\"" + hash + "\"}");
    EXPECT_EQ(seen.body.find(kSecret), std::string::npos);
    EXPECT_EQ(lobby.field().value(), "");

    // Another secret signs differently.
    lobby.settings.set("coupon_secret", "otherword");
    // The secret was changed after the lobby opened, so this passes only if it is read again for
    // each send.
    lobby.redeem(code);
    ASSERT_EQ(lobby.server.requests_seen(), 2);
    const auto other = plat::json_parse(lobby.server.requests()[1].body);
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ((*other)["hash"], openssl_sha256(lobby.dir.path(), player + code + app + "otherword"));
    EXPECT_NE((*other)["hash"], hash);
}

TEST(Coupon, EveryAnswerOfTheServiceShowsItsCodeOrGrantsNothingAndTheOverlayGoes) {
    CouponLobby lobby;
    lobby.open();
    struct Case {
        int status;
        const char* body;
        const char* shown;  // "" : no message
    };
    // The status is judged first: anything but 200 here is "server", even with a success in the
    // body. A 200 whose body is not a JSON object is "fail", and an object whose result is not a
    // known word is "unknown", including "Success" with a capital. A success with an unusable
    // reward shows nothing: 2147483648 is one more than a 32-bit int holds, and " 50" fails for
    // its leading space.
    const Case cases[] = {
        {200, R"({"result":"already_used"})", "ERROR : already_used"},
        {200, R"({"result":"sold_out"})", "ERROR : sold_out"},
        {200, R"({"result":"not_found"})", "ERROR : not_found"},
        {200, R"({"result":"invalid_hash"})", "ERROR : invalid_hash"},
        {200, R"({"result":"expired"})", "ERROR : expired"},
        {200, R"({"result":"Success","reward":"50"})", "ERROR : unknown"},
        {200, R"({"result":"granted","reward":"50"})", "ERROR : unknown"},
        {200, R"({"reward":"50"})", "ERROR : unknown"},
        {200, R"({"result":true,"reward":"50"})", "ERROR : unknown"},
        {200, "coupon ok", "ERROR : fail"},
        {200, R"(["success","50"])", "ERROR : fail"},
        {500, R"({"result":"success","reward":"50"})", "ERROR : server"},
        {404, "", "ERROR : server"},
        {302, "", "ERROR : server"},
        {200, R"({"result":"success"})", ""},
        {200, R"({"result":"success","reward":"fifty"})", ""},
        {200, R"({"result":"success","reward":" 50"})", ""},
        {200, R"({"result":"success","reward":1.5})", ""},
        {200, R"({"result":"success","reward":"2147483648"})", ""},
        {200, R"({"result":"success","reward":null})", ""},
    };
    // Copied once before the loop, as none of the cases may touch a purchase counter.
    const std::array<int32_t, 20> counted = lobby.record().INAPP;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        lobby.clear_messages();
        lobby.answer(c.status, c.body);
        const int gems = lobby.gems();
        const std::uint64_t mark = lobby.plays();
        lobby.press_send("CODE-1");
        // press_send runs its frame before the click and none after it, so the request is still
        // out at this point.
        EXPECT_EQ(lobby.ui().UI_0_STATE, Shop_Script::kLoadingLayer);  // shown while the request is out
        EXPECT_EQ(lobby.field().value(), "");
        lobby.frames(3);
        EXPECT_EQ(lobby.ui().UI_0_STATE, 0);
        EXPECT_EQ(lobby.shown_layer(), 0);
        EXPECT_EQ(lobby.failure(), c.shown);
        // The error sound goes with the message: one play when there is a text, none when a
        // success is silently dropped.
        EXPECT_EQ(lobby.error_sounds_since(mark), std::string(c.shown).empty() ? 0u : 1u);
        EXPECT_EQ(lobby.gems(), gems);
        EXPECT_EQ(lobby.shown("Toast_Gem"), "");
        EXPECT_EQ(lobby.record().INAPP, counted);
    }
}

TEST(Coupon, RewardsGoToGemsTheTimerResetOrTheProductGrant) {
    CouponLobby lobby;
    lobby.open();
    DataStreamManager* stream = lobby.world->services().get<DataStreamManager>();
    ASSERT_NE(stream, nullptr);

    // Gems, from decimal text or an integer number, with the toast.
    for (const char* body : {R"({"result":"success","reward":"50"})", R"({"result":"success","reward":50})"}) {
        SCOPED_TRACE(body);
        lobby.clear_messages();
        lobby.answer(200, body);
        const int before = lobby.gems();
        lobby.redeem("GEMS");
        // 50 lies right at the edge: 49, tried further down, gives no gems.
        EXPECT_EQ(lobby.gems(), before + 50);
        EXPECT_EQ(lobby.record().gem, before + 50);  // saved
        EXPECT_EQ(lobby.shown("Toast_Gem"), "+50");
        EXPECT_EQ(lobby.failure(), "");
    }
    lobby.clear_messages();
    lobby.answer(200, R"({"result":"success","reward":"100000"})");
    lobby.redeem("MORE");
    EXPECT_EQ(lobby.shown("Toast_Gem"), "+100,000");

    // 99: every timer at 20 s, no gems.
    stream->TimeBuff[0] = 0.0f;
    // Buff 0 is off and empty while buff 5 runs far above 20 s. The pair shows that the reset
    // switches on what was off and also cuts down what was longer.
    stream->BuffBool[0] = false;
    stream->TimeBuff[5] = 2000.0f;
    stream->BuffBool[5] = true;
    lobby.clear_messages();
    lobby.answer(200, R"({"result":"success","reward":"99"})");
    const int before_reset = lobby.gems();
    lobby.redeem("RESET");
    EXPECT_EQ(lobby.gems(), before_reset);
    EXPECT_TRUE(stream->BuffBool[0]);
    // A second of slack, because the timers may run on during the frames after the grant.
    EXPECT_GE(stream->TimeBuff[0], 20.0f - 1.0f);
    EXPECT_LE(stream->TimeBuff[5], 20.0f);
    EXPECT_EQ(lobby.shown("Toast_Gem"), "");

    // 0 and below: a success that grants nothing.
    for (const char* reward : {"0", "-1"}) {
        SCOPED_TRACE(reward);
        lobby.clear_messages();
        lobby.answer(200, std::string(R"({"result":"success","reward":")") + reward + "\"}");
        const int gems = lobby.gems();
        // Counters are compared as well as gems, since a negative number must not be taken for a
        // product either.
        const auto counted = lobby.record().INAPP;
        lobby.redeem("NONE");
        EXPECT_EQ(lobby.gems(), gems);
        EXPECT_EQ(lobby.record().INAPP, counted);
        EXPECT_EQ(lobby.failure(), "");
        EXPECT_EQ(lobby.shown("Toast_Gem"), "");
    }

    // 18 and 19 reach the product grant: no goods, but counted; 20 to 49
    // have no counter and grant and count nothing.
    for (const int product : {18, 19, 20, 49}) {
        SCOPED_TRACE(product);
        lobby.answer(200, R"({"result":"success","reward":")" + std::to_string(product) + "\"}");
        const int gems = lobby.gems();
        const auto counted = lobby.record().INAPP;
        lobby.redeem("PACK");
        EXPECT_EQ(lobby.gems(), gems);
        auto expected = counted;
        // INAPP has 20 entries, so 19 is the last product with a counter, and indexing with 20 or
        // 49 would run past the array.
        if (product < 20) expected[static_cast<std::size_t>(product)] += 1;
        // The whole array is compared, so a count put in the wrong place fails as well.
        EXPECT_EQ(lobby.record().INAPP, expected);
    }
}

TEST(Coupon, GemsStopAtTheWalletsLimit) {
    CouponLobby lobby;
    // Set before open(), so that the lobby starts from this wallet.
    lobby.record().gem = INT_MAX - 10;
    lobby.open();
    lobby.answer(200, R"({"result":"success","reward":"100"})");
    lobby.redeem("RICH");
    // INT_MAX - 10 + 100 would overflow an int, so the sum has to stop at the limit: ten gems are
    // added and the other 90 are lost.
    EXPECT_EQ(lobby.gems(), INT_MAX);
    EXPECT_EQ(lobby.record().gem, INT_MAX);
}

// The service's words reach the log escaped and cut: a reply can start no
// line of its own (no fake "[error]" line) and send the terminal nothing.
TEST(Coupon, TheRepliesTextIsLoggedEscapedAndCut) {
    std::vector<std::string> lines;
    // The sink refers to the local `lines`, so the previous one is put back before this test
    // returns.
    const eng::LogSink previous =
        eng::set_log_sink([&lines](eng::LogLevel, std::string_view text) { lines.emplace_back(text); });
    CouponLobby lobby;
    lobby.open();
    // The body holds the JSON escapes, and parsing turns them into a real line break and a real
    // escape character inside the reward. The 400 letters make the reply long enough to be cut.
    lobby.answer(200, "{\"result\":\"success\",\"reward\":\"5\\n[error] fake\\u001b[31m\",\"pad\":\"" +
                          std::string(400, 'x') + "\"}");
    lobby.redeem("ANY");
    eng::set_log_sink(previous);
    int reply_lines = 0;
    bool reward_named = false;
    for (const std::string& l : lines) {
        // Asked of all lines logged meanwhile, not just the reply's, because the reward's text is
        // logged a second time in the complaint about it.
        EXPECT_EQ(l.find('\n'), std::string::npos) << l;
        EXPECT_EQ(l.find('\x1b'), std::string::npos) << l;
        if (l.find("서버 응답: ") == 0) {
            ++reply_lines;
            EXPECT_NE(l.find("bytes]"), std::string::npos) << l;  // cut, with its length
            // The 40 bytes leave room for the note on the length that follows the cut text.
            EXPECT_LE(l.size(), std::string("서버 응답: ").size() + eng::kOutsideTextMax + 40) << l;
        }
        // The reward appears here decoded and escaped again, so a line break reads as a backslash
        // and an n.
        reward_named = reward_named || l.find("'5\\n[error] fake\\x1b[31m' is not a whole number") != std::string::npos;
    }
    EXPECT_EQ(reply_lines, 1);
    EXPECT_TRUE(reward_named);
}

TEST(Coupon, AnEmptyFieldSendsNothing) {
    CouponLobby lobby;
    lobby.open();
    const std::uint64_t mark = lobby.plays();
    lobby.redeem("");
    // Counts connections, not requests, so not even a handshake may have been started.
    EXPECT_EQ(lobby.server.connections_seen(), 0);
    EXPECT_EQ(lobby.plays(), mark);  // not even the click
    EXPECT_EQ(lobby.ui().UI_0_STATE, 0);
    EXPECT_EQ(lobby.failure(), "");
}

TEST(Coupon, WithoutAddressSecretOrTrustedServiceNothingIsSentAndTheAnswerIsServer) {
    struct Case {
        const char* key;
        std::string value;
    };
    const std::vector<Case> cases = {{"coupon_url", ""},
                                     {"coupon_secret", ""},
                                     {"coupon_url", "http://127.0.0.1:1/coupon"},  // plain http, even here
                                     {"coupon_ca_file", ""}};  // the system's store does not know the service
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        // A fresh lobby for each case, so that one setting is wrong at a time and the others keep
        // their working values.
        CouponLobby lobby;
        // A success is waiting at the service, so a request that slipped through would show up as
        // 50 more gems.
        lobby.answer(200, R"({"result":"success","reward":"50"})");
        lobby.settings.set(c.key, c.value);
        lobby.open();
        const int gems = lobby.gems();
        lobby.redeem("CODE");
        // Looks at requests, because the case with the unknown certificate may well connect and
        // then stop at the handshake.
        EXPECT_EQ(lobby.server.requests_seen(), 0);
        EXPECT_EQ(lobby.failure(), "ERROR : server");
        EXPECT_EQ(lobby.ui().UI_0_STATE, 0);
        EXPECT_EQ(lobby.gems(), gems);
        // The message shows over the open menu that holds the panel.
        const ui::Label* message = lobby.world->find_path("SysMsg_2/Label_This")->get<ui::Label>();
        const ui::Button* send =
            lobby.ui().page("UI_9_IN_1")->content()->find_child("BTN_COUPON_SEND")->get<ui::Button>();
        EXPECT_GT(message->sort_order(), send->sort_order());
    }
}

TEST(Coupon, AServiceThatNeverAnswersEndsInServerAfterTheTimeout) {
    CouponLobby lobby;
    lobby.settings.set("coupon_timeout_ms", "300");
    {
        // Written by hand because answer() cannot set the third value. The braces release the lock
        // before the request goes out, as the handler needs the same mutex.
        std::lock_guard lock(lobby.reply_mutex);
        lobby.reply = HttpReply{200, "", plat_test::kNeverAnswer};
    }
    lobby.open();
    lobby.redeem("SLOW");
    // The request did arrive, so the error comes from waiting for the answer and not from a failed
    // connection.
    EXPECT_EQ(lobby.server.requests_seen(), 1);
    EXPECT_EQ(lobby.failure(), "ERROR : server");
    EXPECT_EQ(lobby.ui().UI_0_STATE, 0);
}

TEST(Coupon, AnAnswerAfterItsLobbyWasRebuiltIsGrantedInTheLobbyThere) {
    CouponLobby lobby;
    lobby.open();
    lobby.answer(200, R"({"result":"success","reward":"70"})");
    const int before = lobby.gems();
    lobby.press_send("RELOAD");
    // A cloud load rebuilds the lobby before the answer is in.
    lobby.world->load_scene_now("GamePlay");
    // The rebuild happens before any frame has run since the click, and the request must have
    // outlived the old lobby in Coupon_Link.
    ASSERT_EQ(Coupon_Link::instance->in_flight(), 1u);
    lobby.frames(3);
    EXPECT_EQ(Coupon_Link::instance->in_flight(), 0u);
    EXPECT_EQ(lobby.gems(), before + 70);
    EXPECT_EQ(lobby.record().gem, before + 70);
    // The lobby that takes the answer is not the one that showed the loading layer, and it must
    // not be left with a layer of its own.
    EXPECT_EQ(lobby.ui().UI_0_STATE, 0);

    // With no lobby at all when it comes, it waits for the next one.
    lobby.answer(200, R"({"result":"success","reward":"60"})");
    // A scene with nothing in it, so no lobby exists when the answer arrives.
    lobby.world->register_scene("Elsewhere", [](eng::World&) {});
    lobby.press_send("AWAY");
    ASSERT_TRUE(lobby.world->load_scene_now("Elsewhere"));
    lobby.frames(3);
    // The saved gems still stand at the first grant, so the second answer was neither granted nor
    // written while there was no lobby.
    EXPECT_EQ(lobby.record().gem, before + 70);
    lobby.open();
    lobby.frames(2);
    // Both rewards, 70 + 60 = 130, each granted once: a second grant of the waiting answer would
    // give 190.
    EXPECT_EQ(lobby.gems(), before + 130);
    EXPECT_EQ(lobby.record().gem, before + 130);
}

}  // namespace
