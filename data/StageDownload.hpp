#pragma once
// With the preference "serverdown" set, the hunting and boss-raid stage
// tables come from a spreadsheet's CSV export. The shipped tables are loaded
// first and stay in place unless a download arrives whole and valid (rows
// that parse and whose bosses and zombies exist); a failed, empty or
// malformed answer is logged and changes nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class DataTableManager;
namespace plat {
class HttpClient;
}

struct StageSheetSettings {
    std::string base_url;      // the spreadsheet service, e.g. "https://docs.google.com"
    std::string doc_stage;     // document id of the hunting-stage sheet
    std::string doc_stage_br;  // document id of the boss-raid sheet
};

class StageDownload {
public:
    static constexpr const char* kGidStage = "790451019";
    static constexpr const char* kGidStageBr = "1775396860";

    StageDownload(DataTableManager& tables, plat::HttpClient& http);

    // The export address of one sheet; empty when the base address or the
    // document id is unusable (ids are letters, digits, '-' and '_').
    static std::string sheet_url(const std::string& base_url, const std::string& doc_id, const char* gid);

    // Starts both downloads (hunting first). Answers arrive through the
    // HTTP client's poll().
    void Set_Download_Stage(const StageSheetSettings& settings);

    // One downloaded answer for `table` ("refStage" or "refStage_B"):
    // replaces it when the sheet has rows and passes the checks; false (and
    // logged, the table unchanged) otherwise. `sheet` names it in errors.
    bool take_sheet(const char* table, std::string_view body, const std::string& sheet);

    std::string url_intostring_Stage;
    std::string url_intostring_Stage_BR;

    // Downloads still running, and how many replaced their table.
    int pending() const { return pending_; }
    int replaced() const { return replaced_; }

private:
    void start(const std::string& url, const char* table, const char* gid);

    DataTableManager& tables_;
    plat::HttpClient& http_;
    int pending_ = 0;
    int replaced_ = 0;
};
