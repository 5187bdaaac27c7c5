/*
 * Classifies a code point by binary search in a table of ranges whose order is checked at compile
 * time.
 */
#include "engine/text_invisible.hpp"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "engine/text_invisible_table.hpp"

namespace eng {
namespace {

// The lookup below bisects: the ranges must be sorted and apart.
constexpr bool ranges_in_order() {
    for (std::size_t i = 0; i < std::size(detail::kInvisibleRanges); ++i) {
        const InvisibleRange& r = detail::kInvisibleRanges[i];
        if (r.first > r.last || (i > 0 && detail::kInvisibleRanges[i - 1].last >= r.first)) return false;
    }
    return true;
}
static_assert(ranges_in_order());

}  // namespace

Invisible invisible_kind(char32_t cp) {
    using detail::kInvisibleRanges;
    // Finds the first range that starts after cp, so only the one before it can hold cp. No such
    // range, or cp past its end, means No.
    const auto* it = std::upper_bound(std::begin(kInvisibleRanges), std::end(kInvisibleRanges), cp,
                                      [](char32_t c, const InvisibleRange& r) { return c < r.first; });
    if (it == std::begin(kInvisibleRanges) || cp > std::prev(it)->last) return Invisible::No;
    return std::prev(it)->kind;
}

}  // namespace eng
