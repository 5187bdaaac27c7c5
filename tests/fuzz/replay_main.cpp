// Replays saved inputs through one fuzz target without libFuzzer, so the
// normal (gcc, sanitized) test run checks every corpus file and every
// crash ever found. Usage: replay_<target> [--if-present] DIR_OR_FILE...
// (--if-present: the arguments after it may be missing, as a target's
// crashes folder is until its first crash.)
// Fails when a required argument is missing or no input is found, so an
// emptied corpus cannot pass unnoticed; a crash shows as the sanitizer's
// report naming the file given last on standard error.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "tests/fuzz/fuzz_target.hpp"

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> files;
    bool optional = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--if-present") {
            optional = true;
            continue;
        }
        const std::filesystem::path arg(argv[i]);
        std::error_code ec;
        if (std::filesystem::is_regular_file(arg, ec)) {
            files.push_back(arg);
        } else if (std::filesystem::is_directory(arg, ec)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(arg))
                if (entry.is_regular_file() && entry.path().filename().string().front() != '.' &&
                    entry.path().filename() != "README.md")
                    files.push_back(entry.path());
        } else if (!optional) {
            std::fprintf(stderr, "replay: %s does not exist\n", argv[i]);
            return 1;
        }
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::fprintf(stderr, "replay: no inputs found\n");
        return 1;
    }
    for (const auto& file : files) {
        std::fprintf(stderr, "replay: %s\n", file.c_str());
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("replay: %zu inputs, no fault\n", files.size());
    return 0;
}
