// A coupon redeemed by the binary against a local HTTPS coupon service: the
// profile's settings name the service, its secret and the certificate to
// trust; a script opens the options' information page, taps the code field,
// types the code and presses the send button; the saved gems show the
// reward, and the service saw the signed request.

#include <gtest/gtest.h>

#include <mutex>
#include <string>

#include "platform/crypto.hpp"
#include "platform/json.hpp"
#include "run_binary.hpp"
#include "tests/platform/tls_test_server.hpp"

namespace {

constexpr const char* kSecret = "mornfield";
// Opens the options' information page and taps the coupon code field.
const std::string kTapTheCodeField =
    "frames 2\n"
    "send GameScript_UI selectbot 8\n"
    "send GameScript_UI SelectInven_9_in 1\n"
    "frames 2\n"
    "tap 260 1064\n";
const std::string kSendButton = "GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_8/UI_9_IN_1/Content/BTN_COUPON_SEND";

TEST(CouponRun, ACodeTypedInTheLobbyIsRedeemedAndItsGemsSaved) {
    e2e::TempDir profile;
    plat_test::TlsTestServer service(
        [](const plat_test::HttpRequest& req) {
            const auto body = plat::json_parse(req.body);
            const bool ours = body && body->is_object() && body->value("coupon", "") == "WELCOME75";
            return plat_test::HttpReply{200,
                                        ours ? R"({"result":"success","reward":"75"})" : R"({"result":"not_found"})"};
        },
        profile.path() / "coupon_service.pem");
    plat::Json settings = {{"coupon_url", service.url("/coupon")},
                           {"coupon_secret", kSecret},
                           {"coupon_ca_file", service.cert_file().string()}};
    profile.write("settings.json", plat::json_dump(settings));

    const auto boot = e2e::run_script(profile, "pref set Tutorial 1\nframes 5\ndump-save\n");
    ASSERT_EQ(boot.exit_code, 0) << boot.err;
    const plat::Json before = e2e::dumped_json(boot.out);
    ASSERT_TRUE(before.is_object());
    EXPECT_EQ(boot.err.find(kSecret), std::string::npos);  // never logged
    EXPECT_EQ(boot.out.find(kSecret), std::string::npos);

    const auto run = e2e::run_script(profile,
                                     kTapTheCodeField +
                                         "type WELCOME75\n"
                                         "frames 1\n"
                                         "press \"" +
                                         kSendButton +
                                         "\"\n"
                                         "frames 3\n"
                                         "dump-save\n",
                                     {"--scene", "GamePlay"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    const plat::Json after = e2e::dumped_json(run.out);
    ASSERT_TRUE(after.is_object()) << run.out;
    EXPECT_EQ(after.value("gem", -1), before.value("gem", 0) + 75);

    ASSERT_EQ(service.requests_seen(), 1);
    const auto sent = plat::json_parse(service.requests()[0].body);
    ASSERT_TRUE(sent && sent->is_object());
    const std::string player = before.value("playerName", "");
    const std::string app = sent->value("appId", "");
    EXPECT_EQ(sent->value("userId", ""), player);
    EXPECT_EQ(sent->value("hash", ""), plat::to_hex(plat::sha256(player + "WELCOME75" + app + kSecret)));
    EXPECT_EQ(run.err.find(kSecret), std::string::npos);
    EXPECT_EQ(run.out.find(kSecret), std::string::npos);
}

// In a --debug run the developer panel shows too, and a tap at the code
// field's place still reaches the field: it takes the code typed, and no
// developer button under it deletes the preferences and the save.
TEST(CouponRun, InADebugRunATapOnTheCodeFieldTypesThereAndDeletesNothing) {
    e2e::TempDir profile;
    const auto boot = e2e::run_script(profile, "pref set Tutorial 1\nframes 5\ndump-save\n");
    ASSERT_EQ(boot.exit_code, 0) << boot.err;
    const plat::Json before = e2e::dumped_json(boot.out);
    ASSERT_TRUE(before.is_object());
    const std::string field = "GameScript_UI/UI_0_NORMAL/UI_ON_OFF_1/UI_1_8/UI_9_IN_1/Content/Input_UIINPUT";

    const auto run = e2e::run_script(profile,
                                     kTapTheCodeField +
                                         "frames 2\n"
                                         "type TYPEDHERE\n"
                                         "frames 1\n"
                                         "tree \"" +
                                         field +
                                         "\"\n"
                                         "dump-save\n",
                                     {"--debug", "--scene", "GamePlay"});
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.err.find("deleted"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("\"TYPEDHERE\""), std::string::npos) << run.out;
    const plat::Json after = e2e::dumped_json(run.out);
    ASSERT_TRUE(after.is_object()) << run.out;
    EXPECT_EQ(after.value("playerName", ""), before.value("playerName", "x"));
}

}  // namespace
