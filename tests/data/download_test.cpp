/*
 * Runs StageDownload against local HTTP servers and checks which stage tables change. A test loads
 * a small shipped set into a DataTableManager, hands it to a StageDownload with an HttpClient, and
 * starts the two requests with Set_Download_Stage. Answers arrive through pump, which polls the
 * client until nothing is pending; the tables and the replaced count are read after that. The
 * failure tests rest on one rule: a sheet that cannot be fetched, parsed or resolved against the
 * loaded tables leaves the shipped one in place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "data/DataTableManager.hpp"
#include "data/StageDownload.hpp"
#include "engine/log.hpp"
#include "platform/http.hpp"
#include "tests/data/sheet_server.hpp"
#include "tests/platform/test_http_server.hpp"

namespace {

const char* kStageHeader = "id,name,...\n";
// The boss number goes in the fourth column and the zombie number in the tenth, which is read back
// as STAGE_M1_INDEX. Both must name rows already in the boss and zombie tables: stage_row(1, 9, 1)
// is well formed, yet is refused because there is no boss 9.
std::string stage_row(int id, int boss, int zombie) {
    return std::to_string(id) + ",S" + std::to_string(id) + ",1," + std::to_string(boss) + ",0,0,1,0,0," +
           std::to_string(zombie) + ",0,0,0,0,0,5,0,0,0,0,0,1.5,1,0,0,0,0,0,0,0,0";
}
// The level is the third column, read back as STAGE_LV.
std::string raid_row(int id, int level) {
    return std::to_string(id) + ",R," + std::to_string(level) + ",1,1,0,0,0,0,0,0,0,0,0";
}

// Zombies 1 and 2 and boss 1 exist here so that downloaded rows can refer to them. The stage
// tables start with one row apiece.
DataTableManager shipped() {
    DataTableManager m;
    m.load_texts({
        {"refZombie", "h\n1,Z,1,u,1,1.0,1.0,10,1,1,1,0,0,0,0,0,0,1\n2,Z,1,u,1,1.0,1.0,10,1,1,1,0,0,0,0,0,0,1"},
        {"refZombie_Boss", "h\n1,B,u,1,1.0,1.0,10,1,1,1,0,0,0,0,0,0"},
        {"refStage", std::string(kStageHeader) + stage_row(1, 1, 1)},
        {"refStage_B", "h\n" + raid_row(1, 1)},
        {"refStage_M4", "h\n" + raid_row(1, 7)},
    });
    return m;
}

// Gives up after ten seconds without reporting it, so a test learns of a stuck request from its
// own checks on pending or replaced.
void pump(plat::HttpClient& http, StageDownload& dl) {
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (dl.pending() > 0 && std::chrono::steady_clock::now() < until) {
        http.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    http.poll();
}

TEST(StageDownload, AddressHoldsTheDocumentIdTwiceAndTheSheetNumber) {
    // The base address ends in a slash here, and the result still has a single slash before the
    // path.
    EXPECT_EQ(StageDownload::sheet_url("https://docs.example.com/", "abc_D-1", StageDownload::kGidStage),
              "https://docs.example.com/spreadsheets/u/0/d/abc_D-1/export?format=csv&id=abc_D-1&gid=790451019");
    // A refused address is the empty string. The first id would climb out of its path segment and
    // the second would add another gid to the query; the rest fail on the scheme or on an empty
    // id.
    EXPECT_EQ(StageDownload::sheet_url("https://x", "a/../b", StageDownload::kGidStage), "");
    EXPECT_EQ(StageDownload::sheet_url("https://x", "a&gid=1", StageDownload::kGidStage), "");
    EXPECT_EQ(StageDownload::sheet_url("file:///etc", "abc", StageDownload::kGidStage), "");
    EXPECT_EQ(StageDownload::sheet_url("http://docs.example.com", "abc", StageDownload::kGidStage), "");
    EXPECT_EQ(StageDownload::sheet_url("https://x", "", StageDownload::kGidStage), "");
}

TEST(StageDownload, BothSheetsReplaceTheShippedTablesAndAdventureStays) {
    // The hunting sheet mixes \n and \r\n line ends and the raid sheet has no final line end; both
    // must load.
    SheetServer server(std::string(kStageHeader) + stage_row(1, 1, 2) + "\n" + stage_row(2, 1, 1) + "\r\n",
                       "h\n" + raid_row(1, 40) + "\n" + raid_row(2, 41));
    DataTableManager tables = shipped();
    plat::HttpClient http;
    StageDownload dl(tables, http);
    dl.Set_Download_Stage({server.url(), "DOC1", "DOC2"});
    // Both requests count as pending before the first poll.
    EXPECT_EQ(dl.pending(), 2);
    pump(http, dl);
    EXPECT_EQ(dl.replaced(), 2);
    // Sorted, since the two requests may reach the server in either order.
    const auto paths = server.sorted_paths();
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[0], "/spreadsheets/u/0/d/DOC1/export?format=csv&id=DOC1&gid=790451019");
    EXPECT_EQ(paths[1], "/spreadsheets/u/0/d/DOC2/export?format=csv&id=DOC2&gid=1775396860");
    EXPECT_EQ(tables.refStage.size(), 2u);
    EXPECT_EQ(tables.refStage.at(1).STAGE_M1_INDEX, 2);
    EXPECT_EQ(tables.refStage_B.at(2).STAGE_LV, 41);
    // Level 7 is the shipped value; neither sheet touches refStage_M4.
    EXPECT_EQ(tables.refStage_M4.at(1).STAGE_LV, 7);
}

TEST(StageDownload, BadAnswersLeaveTheShippedTables) {
    struct Case {
        int status;
        std::string stage, raid;
    };
    const Case cases[] = {
        {404, "", ""},                                                      // an error page
        {200, "", ""},                                                      // empty answer
        {200, "<html>sign in</html>\n<body>", "<html>"},                    // not a sheet
        {200, std::string(kStageHeader), "h\n"},                            // header only
        {200, std::string(kStageHeader) + stage_row(1, 9, 1), "h\n1,R,x"},  // missing boss / bad row
    };
    for (const Case& c : cases) {
        plat_test::TestHttpServer server([&](const plat_test::HttpRequest& req) {
            plat_test::HttpReply reply;
            reply.status = c.status;
            // One server plays both sheets and tells them apart by the gid in the request path.
            reply.body = req.path.find("gid=790451019") != std::string::npos ? c.stage : c.raid;
            return reply;
        });
        DataTableManager tables = shipped();
        plat::HttpClient http;
        StageDownload dl(tables, http);
        dl.Set_Download_Stage({server.url(""), "DOC1", "DOC2"});
        pump(http, dl);
        EXPECT_EQ(dl.replaced(), 0) << c.stage;
        ASSERT_EQ(tables.refStage.size(), 1u) << c.stage;
        EXPECT_EQ(tables.refStage.at(1).STAGE_M1_INDEX, 1);
        EXPECT_EQ(tables.refStage_B.at(1).STAGE_LV, 1);
    }
}

// A sheet that does not load is told as the downloaded sheet: the shipped
// file it would replace is not at fault.
TEST(StageDownload, ErrorsNameTheDownloadedSheet) {
    SheetServer server(std::string(kStageHeader) + stage_row(1, 9, 1), "h\n1,R,x");
    DataTableManager tables = shipped();
    plat::HttpClient http;
    StageDownload dl(tables, http);
    std::vector<std::string> errors;
    // The sink writes into a local vector, so the old sink goes back before the first ASSERT,
    // which could leave the test early.
    const eng::LogSink before = eng::set_log_sink([&errors](eng::LogLevel level, std::string_view text) {
        if (level == eng::LogLevel::Error) errors.emplace_back(text);
    });
    dl.Set_Download_Stage({server.url(), "DOC1", "DOC2"});
    pump(http, dl);
    eng::set_log_sink(before);
    ASSERT_EQ(errors.size(), 2u);
    // The answers may come in either order. Sorting puts the hunting sheet first, because ':'
    // comes before '_' in "refStage:" and "refStage_B".
    std::sort(errors.begin(), errors.end());
    // The boss-raid row does not parse; the hunting row names a missing boss.
    EXPECT_NE(errors[0].find("refStage: downloaded sheet 790451019:2"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("boss 9"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("refStage_B: downloaded sheet 1775396860:2"), std::string::npos) << errors[1];
    for (const auto& e : errors) {
        EXPECT_EQ(e.find(".csv"), std::string::npos) << e;
    }
}

TEST(StageDownload, ServerDownLeavesTheShippedTables) {
    int port = 0;
    {
        plat_test::TestHttpServer server([](const plat_test::HttpRequest&) { return plat_test::HttpReply{}; });
        port = server.port();
    }  // closed: nothing listens there now
    DataTableManager tables = shipped();
    plat::HttpClient http;
    StageDownload dl(tables, http);
    dl.Set_Download_Stage({"http://127.0.0.1:" + std::to_string(port), "DOC1", "DOC2"});
    pump(http, dl);
    // A failed connection must still count its request down, otherwise pump would run to its
    // deadline.
    EXPECT_EQ(dl.pending(), 0);
    EXPECT_EQ(dl.replaced(), 0);
    EXPECT_EQ(tables.refStage.size(), 1u);
    EXPECT_EQ(tables.refStage_B.size(), 1u);
}

}  // namespace
