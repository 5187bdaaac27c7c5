/*
 * Supplies the fuzz targets with a silent log, a scratch folder, whole-file reading and writing,
 * and input splitting. File failures are thrown as std::runtime_error. The scratch folder is
 * created on the first request and held by a function-local static, so later calls return the same
 * path.
 */
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <unistd.h>

#include "engine/log.hpp"
#include "tests/fuzz/fuzz_target.hpp"

namespace fuzz {

void quiet_log() {
    eng::set_log_sink([](eng::LogLevel, std::string_view) {});
}

namespace {
struct Scratch {
    std::filesystem::path dir;
    Scratch() {
        // In memory where there is such a folder: the targets' store commits
        // each sync, and a disk's syncs would set the pace.
        std::error_code ec;
        const std::filesystem::path shm = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
        // The process id keeps parallel runs apart; a folder left by an earlier process with the
        // same id is cleared next.
        dir = base / ("idle_fuzz_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~Scratch() {
        std::error_code ec;
        // The error_code form is used because an exception leaving a destructor would end the
        // process.
        std::filesystem::remove_all(dir, ec);
    }
};
}  // namespace

const std::filesystem::path& scratch_dir() {
    static Scratch scratch;
    return scratch.dir;
}

void write_file(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("fuzz: cannot write " + file.string());
}

std::string source_file(const std::string& relative) {
    std::ifstream in(std::filesystem::path(IDLE_SOURCE_DIR) / relative, std::ios::binary);
    if (!in) throw std::runtime_error("fuzz: cannot read " + relative);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string_view> split_parts(std::string_view text, std::size_t parts) {
    static constexpr std::string_view kCut = "\n---\n";
    std::vector<std::string_view> out;
    // Stops one piece short so the last keeps any further cuts. With parts 3, "a\n---\nb" gives
    // "a", "b" and an empty view. The pieces point into the caller's text, which must outlive
    // them.
    while (out.size() + 1 < parts) {
        const std::size_t at = text.find(kCut);
        if (at == std::string_view::npos) break;
        out.push_back(text.substr(0, at));
        text.remove_prefix(at + kCut.size());
    }
    out.push_back(text);
    out.resize(parts);
    return out;
}

}  // namespace fuzz
