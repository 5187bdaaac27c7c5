/*
 * Compares two records in two passes, both relying on a field having the same byte offset in every
 * GameData. The first compares merged ranges of trivially copyable fields with memcmp and returns
 * at the first difference. Only if all of them match does the second compare the remaining fields
 * with their own ==.
 */
#include "data/GameData_Fields.hpp"

#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

#include "data/GameData.hpp"

namespace gamedata {

namespace {

// A stretch of neighbouring plain fields, with no padding inside.
struct Run {
    std::size_t offset = 0, size = 0;
};

// Built on the first call from a default-constructed probe, then reused, since only offsets and
// sizes are kept.
const std::vector<Run>& plain_runs() {
    static const std::vector<Run> runs = [] {
        std::vector<Run> out;
        const GameData probe;
        const char* const base = reinterpret_cast<const char*>(&probe);
        GameData::visit_fields(probe, [&](const char*, const auto& field) {
            using T = std::remove_cvref_t<decltype(field)>;
            if constexpr (std::is_trivially_copyable_v<T>) {
                const auto at = static_cast<std::size_t>(reinterpret_cast<const char*>(&field) - base);
                // Merges only when the field starts exactly where the last run ends: 4-byte fields
                // at 0 and 4 give {0, 8}, but an 8-byte field at 16 after that opens a new run, so
                // the gap is never compared. Visiting order affects only the number of runs.
                if (!out.empty() && out.back().offset + out.back().size == at) {
                    out.back().size += sizeof(T);
                } else {
                    out.push_back({at, sizeof(T)});
                }
            }
        });
        return out;
    }();
    return runs;
}

// f(field of a, the same field of b) for each field that is not plain.
template <class F>
void each_other_field(const GameData& a, const GameData& b, F f) {
    const char* const pa = reinterpret_cast<const char*>(&a);
    const char* const pb = reinterpret_cast<const char*>(&b);
    GameData::visit_fields(a, [&](const char*, const auto& field) {
        using T = std::remove_cvref_t<decltype(field)>;
        if constexpr (!std::is_trivially_copyable_v<T>) {
            const auto at = reinterpret_cast<const char*>(&field) - pa;
            // The visit yields only a's fields; b's twin lies at the same offset.
            f(field, *reinterpret_cast<const T*>(pb + at));
        }
    });
}

}  // namespace

bool same_fields(const GameData& a, const GameData& b) {
    const char* const pa = reinterpret_cast<const char*>(&a);
    const char* const pb = reinterpret_cast<const char*>(&b);
    for (const Run& r : plain_runs())
        if (std::memcmp(pa + r.offset, pb + r.offset, r.size) != 0) return false;
    bool same = true;
    // The visit cannot be stopped early, so after a mismatch the && skips the remaining
    // comparisons.
    each_other_field(a, b, [&](const auto& x, const auto& y) { same = same && x == y; });
    return same;
}

}  // namespace gamedata
