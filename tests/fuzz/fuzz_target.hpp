#pragma once
// Shared by the fuzz targets: the libFuzzer entry point each one defines,
// and small helpers. A target must never crash, leak or hit undefined
// behaviour on any input; a rejected input is a normal outcome.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size);

namespace fuzz {

inline std::string_view as_text(const uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Silences the game's log for the whole run: millions of rejected inputs
// would otherwise each print their error.
void quiet_log();

// A private folder for this process (in /dev/shm when there is one),
// removed at exit.
const std::filesystem::path& scratch_dir();

// Writes `bytes` to `file` (replacing it).
void write_file(const std::filesystem::path& file, std::string_view bytes);

// The text of a file of the repository (e.g. "content/Weapons.csv").
std::string source_file(const std::string& relative);

// `text` cut at each "\n---\n" into at most `parts` pieces (the last takes
// the rest); missing pieces are empty.
std::vector<std::string_view> split_parts(std::string_view text, std::size_t parts);

}  // namespace fuzz
