// The CSV reader and every table's row parser: the first byte picks one of
// the 24 tables, the rest is its CSV text. A text that parses replaces the
// shipped table under the cross-reference check, is read back as JSON, and
// the shipped rows are put back for the next input.

#include <exception>
#include <string>
#include <vector>

#include "data/Csv.hpp"
#include "data/DataTableManager.hpp"
#include "tests/fuzz/fuzz_target.hpp"

namespace {

struct Shipped {
    DataTableManager tables;
    std::vector<std::string> texts;
    Shipped() {
        fuzz::quiet_log();
        tables.set_all_languages(true);
        tables.load_folder(std::filesystem::path(IDLE_SOURCE_DIR) / "content");
        for (const auto& info : DataTableManager::table_infos())
            texts.push_back(fuzz::source_file(std::string("content/") + info.file));
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static Shipped shipped;
    if (size == 0) return 0;
    const auto& infos = DataTableManager::table_infos();
    const std::size_t which = data[0] % infos.size();
    const std::string_view text = fuzz::as_text(data + 1, size - 1);

    // The reader alone, with the number parsers on every field.
    MADUtils::CSVLoad_Text(text, [](const std::vector<std::string_view>& fields, int) {
        for (std::string_view f : fields) {
            (void)csv::parse_int(f);
            (void)csv::parse_float(f);
        }
    });

    // The row parser alone, into an empty set of tables.
    try {
        DataTableManager probe;
        probe.load_table_text(infos[which].dictionary, text, "fuzz input");
        (void)probe.table_json(infos[which].dictionary);
    } catch (const std::exception&) {
    }

    // In place of the shipped table, references checked; read back, then restored.
    try {
        shipped.tables.replace_table_checked(infos[which].file, text, "fuzz input");
    } catch (const std::exception&) {
        return 0;
    }
    (void)shipped.tables.table_json(infos[which].dictionary);
    for (int id : {0, 1, 2, 100, 1000}) {
        try {
            (void)shipped.tables.GetLanguageData(id);
            (void)shipped.tables.GetInfortextData(id);
        } catch (const MissingTableId&) {
        }
    }
    shipped.tables.replace_table_checked(infos[which].file, shipped.texts[which], "shipped");
    return 0;
}
