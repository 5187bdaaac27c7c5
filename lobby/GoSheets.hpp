#pragma once
// Reads single cells of a spreadsheet published as tab-separated text. The
// sheet is downloaded once per address and kept for the life of the scene;
// each cell request is answered on a later frame, in the order asked.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/behaviour.hpp"

namespace plat {
class HttpClient;
}

class GoSheets : public eng::Behaviour {
public:
    using CellCallback = std::function<void(const std::string& url, int column, int row, const std::string& value)>;

    // Largest sheet accepted; a longer reply counts as a failed download.
    static constexpr std::size_t kMaxSheetBytes = 1024u * 1024u;

    bool ERROR_BOOL = false;  // the last download came back empty (or failed)

    GoSheets();
    ~GoSheets() override;

    // Answers (url, column, row, value) on the main thread; after a failed
    // download nothing is answered ("NO INTERNET").
    void GetCell(std::string url, int column, int row, CellCallback callback);
    void ClearCache();

    void update() override;

    // Column and row (1-based) of a tab-separated text. Rows split at "\n",
    // a trailing "\r" is dropped, cells split at each "\t", so a short or
    // empty cell never shifts the others; a cell past the end reads "".
    static std::string cell(std::string_view sheet, int column, int row);

    const std::string& cached_url() const { return cachedURL; }
    bool downloading() const { return downloading_; }

private:
    eng::Routine read_cell(std::string url, int column, int row, CellCallback callback);
    void download(const std::string& url);

    std::string cachedURL;
    std::string cachedSheet;
    bool downloading_ = false;
    std::string downloading_url_;
    std::unique_ptr<plat::HttpClient> http_;
};
