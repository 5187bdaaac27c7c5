/*
 * Turns a request for one spreadsheet cell into a routine that downloads the sheet if needed,
 * waits, cuts the cell out of the text and hands it to the callback. One sheet is kept at a time,
 * as the pair cachedURL and cachedSheet, which every read_cell routine shares. The flag
 * downloading_ links the two halves: download sets it, the reply clears it, and waiting routines
 * resume after that. update must keep running, since it polls the client.
 */
#include "lobby/GoSheets.hpp"

#include "engine/log.hpp"
#include "engine/world.hpp"
#include "platform/http.hpp"
#include "platform/settings.hpp"

GoSheets::GoSheets() = default;
GoSheets::~GoSheets() = default;

// For "a\tb\r\nc" column 2, row 1 drops the "\r", steps past "a\t" and gives "b"; column 2, row 2
// finds no tab and gives "".
std::string GoSheets::cell(std::string_view sheet, int column, int row) {
    if (column < 1 || row < 1) return {};
    std::size_t pos = 0;
    for (int r = 1; r < row; ++r) {
        const std::size_t nl = sheet.find('\n', pos);
        if (nl == std::string_view::npos) return {};
        pos = nl + 1;
    }
    std::size_t end = sheet.find('\n', pos);
    std::string_view line = sheet.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    for (int c = 1; c < column; ++c) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string_view::npos) return {};
        line.remove_prefix(tab + 1);
    }
    return std::string(line.substr(0, line.find('\t')));
}

void GoSheets::ClearCache() {
    cachedURL.clear();
    cachedSheet.clear();
}

void GoSheets::GetCell(std::string url, int column, int row, CellCallback callback) {
    start_routine(read_cell(std::move(url), column, row, std::move(callback)), "GetCell");
}

void GoSheets::download(const std::string& url) {
    eng::log_info("Downloading Sheet with URL: " + eng::outside_text(url));
    if (!http_) {
        plat::HttpOptions options = plat::http_options(world());
        options.max_reply_bytes = kMaxSheetBytes;
        http_ = std::make_unique<plat::HttpClient>(options);
    }
    // Set before the request goes out, because read_cell waits on this flag right after download
    // returns.
    downloading_ = true;
    downloading_url_ = url;
    http_->get(url, [this, url](plat::HttpResponse&& r) {
        downloading_ = false;
        if (!r.ok() || r.body.empty()) {
            if (!r.error.empty()) eng::log_warn("sheet download failed: " + eng::outside_text(r.error));
            ERROR_BOOL = true;
            return;
        }
        ERROR_BOOL = false;
        // Text and address change together and only on success, so a failed download leaves the
        // earlier pair matching.
        cachedSheet = std::move(r.body);
        cachedURL = url;
    });
}

eng::Routine GoSheets::read_cell(std::string url, int column, int row, CellCallback callback) {
    if (url != cachedURL) {
        // Requests for the address being fetched wait for that one download.
        if (!(downloading_ && downloading_url_ == url)) download(url);
        co_await eng::wait_until([this] { return !downloading_; });
    } else {
        co_await eng::next_frame();
    }
    // The address is compared again because the cache may hold another sheet once the wait ends.
    if (ERROR_BOOL || url != cachedURL) {
        eng::log_info("NO INTERNET");
        co_return;
    }
    if (callback) callback(url, column, row, cell(cachedSheet, column, row));
}

void GoSheets::update() {
    if (http_) http_->poll();
}
