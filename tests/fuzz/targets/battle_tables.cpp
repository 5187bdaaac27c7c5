// The battle modes' seven tables (the enemy templates of each mode, the
// battle map, the obstacles): the first byte picks the table whose text the
// rest of the input replaces, the six others stay shipped. The set goes
// through the same load as the content folder's (every row parsed and
// checked, the links between rows included); a refused set leaves the
// loaded one as it was.

#include <array>
#include <string>
#include <utility>

#include "data/DataTableManager.hpp"
#include "modes/Battle_Content.hpp"
#include "tests/fuzz/fuzz_target.hpp"

namespace {

struct Shipped {
    std::array<const char*, Battle_Content::kFiles> files = {
        Battle_Content::kZombieFile,   Battle_Content::kBossFile, Battle_Content::kMapFile,
        Battle_Content::kObstacleFile, Battle_Content::kRaidFile, Battle_Content::kAdventureFile,
        Battle_Content::kEventFile};
    std::array<std::string, Battle_Content::kFiles> texts;
    Battle_Content content;
    Shipped() {
        fuzz::quiet_log();
        for (std::size_t i = 0; i < files.size(); ++i) texts[i] = fuzz::source_file(std::string("content/") + files[i]);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static Shipped shipped;
    if (size == 0) return 0;
    const std::size_t replaced = data[0] % Battle_Content::kFiles;
    std::array<std::pair<std::string_view, std::string_view>, Battle_Content::kFiles> named;
    for (std::size_t i = 0; i < Battle_Content::kFiles; ++i) {
        named[i] = {shipped.files[i],
                    i == replaced ? fuzz::as_text(data + 1, size - 1) : std::string_view(shipped.texts[i])};
    }
    try {
        shipped.content.load_texts(named);
    } catch (const TableLoadError&) {
        // Refused: the normal outcome for most inputs.
    }
    return 0;
}
