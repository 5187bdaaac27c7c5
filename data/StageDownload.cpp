/*
 * Fetches the two stage tables as CSV and puts each into the live tables after a trial load.
 * Set_Download_Stage builds the addresses and start sends the requests; the answer's callback
 * takes the request off the pending count and hands a usable body to take_sheet. The callback
 * keeps a bare this, so the object has to outlive its pending requests.
 */
#include "data/StageDownload.hpp"

#include "data/DataTableManager.hpp"
#include "engine/log.hpp"
#include "platform/http.hpp"

namespace {
// Admits 1 to 200 ASCII letters, digits, '-' and '_', so the id fits into both path and query
// without escaping; "a/b" or "a&b" is refused.
bool valid_doc_id(const std::string& id) {
    if (id.empty() || id.size() > 200) return false;
    for (char c : id) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}
}  // namespace

StageDownload::StageDownload(DataTableManager& tables, plat::HttpClient& http) : tables_(tables), http_(http) {}

std::string StageDownload::sheet_url(const std::string& base_url, const std::string& doc_id, const char* gid) {
    if (!valid_doc_id(doc_id)) return {};
    if (!plat::http_address_allowed(base_url)) return {};
    std::string base = base_url;
    while (!base.empty() && base.back() == '/') base.pop_back();
    // With the trailing slashes cut, a base written with or without them gives the same address.
    return base + "/spreadsheets/u/0/d/" + doc_id + "/export?format=csv&id=" + doc_id + "&gid=" + gid;
}

void StageDownload::Set_Download_Stage(const StageSheetSettings& s) {
    url_intostring_Stage = sheet_url(s.base_url, s.doc_stage, kGidStage);
    url_intostring_Stage_BR = sheet_url(s.base_url, s.doc_stage_br, kGidStageBr);
    start(url_intostring_Stage, "refStage", kGidStage);
    start(url_intostring_Stage_BR, "refStage_B", kGidStageBr);
}

void StageDownload::start(const std::string& url, const char* table, const char* gid) {
    if (url.empty()) {
        eng::log_error(std::string("ERROR DOWN STAGE: no usable address for ") + table + "; the shipped table stays");
        return;
    }
    // Counted before the request is made, so an answer delivered from inside get() still finds its
    // count to take down.
    ++pending_;
    // Errors in the answer are the sheet's, not the shipped file's.
    const std::string sheet = std::string("downloaded sheet ") + gid;
    http_.get(url, [this, table, sheet](plat::HttpResponse&& r) {
        --pending_;
        if (!r.ok() || r.body.empty()) {
            eng::log_error(std::string("ERROR DOWN STAGE: ") + table + ": " +
                           (r.error.empty() ? "status " + std::to_string(r.status) : r.error) +
                           "; the shipped table stays");
            return;
        }
        take_sheet(table, r.body, sheet);
    });
}

bool StageDownload::take_sheet(const char* table, std::string_view body, const std::string& sheet) {
    try {
        // A throwaway manager takes the parse first: a malformed sheet throws here, before tables_
        // is touched.
        DataTableManager probe;
        probe.load_table_text(table, body, sheet);
        bool empty = std::string_view(table) == "refStage" ? probe.refStage.empty() : probe.refStage_B.empty();
        if (empty) {
            eng::log_error(std::string("ERROR DOWN STAGE: ") + table +
                           ": the sheet has no rows; the shipped table stays");
            return false;
        }
        tables_.replace_table_checked(table, body, sheet);
        // Reached when the replacement did not throw, so refused sheets are not counted.
        ++replaced_;
        eng::log_info(std::string("stage sheet loaded into ") + table);
        return true;
    } catch (const std::exception& e) {
        eng::log_error(std::string("ERROR DOWN STAGE: ") + table + ": " + eng::outside_text(e.what()) +
                       "; the shipped table stays");
        return false;
    }
}
