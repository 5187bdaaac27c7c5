// A downloaded stage sheet: the first byte picks the hunting (even) or the
// boss-raid (odd) sheet, the rest is the answer's body. It goes through the
// same acceptance as a real download (rows that parse, bosses and zombies
// that exist); an accepted sheet is undone for the next input.

#include <string>

#include "data/DataTableManager.hpp"
#include "data/StageDownload.hpp"
#include "platform/http.hpp"
#include "tests/fuzz/fuzz_target.hpp"

namespace {

struct Shipped {
    DataTableManager tables;
    plat::HttpClient http{plat::HttpOptions{}};  // never asked: answers are given directly
    StageDownload download{tables, http};
    std::string stage = fuzz::source_file("content/Stage_M0.csv");
    std::string stage_br = fuzz::source_file("content/Stage_M1_BOSSRAID.csv");
    Shipped() {
        fuzz::quiet_log();
        tables.load_folder(std::filesystem::path(IDLE_SOURCE_DIR) / "content");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static Shipped shipped;
    if (size == 0) return 0;
    const bool boss_raid = (data[0] & 1) != 0;
    const char* table = boss_raid ? "refStage_B" : "refStage";
    const std::string_view body = fuzz::as_text(data + 1, size - 1);
    if (shipped.download.take_sheet(table, body, "downloaded sheet")) {
        (void)shipped.tables.table_json(table);
        shipped.tables.replace_table_checked(table, boss_raid ? shipped.stage_br : shipped.stage, "shipped");
    }
    return 0;
}
