// The frame's rows into a window surface's bytes: kept, or red and blue
// swapped, whatever the row's length (vector steps and the pixels after
// them) and the pitches, and never past a row's end.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render_rows.hpp"

namespace {

using eng::detail::RowOrder;

TEST(RenderRows, KeepsOrSwapsRedAndBlueOfEveryPixelAndNothingElse) {
    constexpr int kHeight = 3;
    for (RowOrder order : {RowOrder::Same, RowOrder::SwapRedBlue}) {
        for (int width = 1; width <= 11; ++width) {
            const std::size_t src_pitch = static_cast<std::size_t>(width) * 4u + 8u;
            const std::size_t dst_pitch = static_cast<std::size_t>(width) * 4u + 12u;
            std::vector<std::uint8_t> src(src_pitch * kHeight), dst(dst_pitch * kHeight, 0xEE);
            for (std::size_t i = 0; i < src.size(); ++i) src[i] = static_cast<std::uint8_t>(i * 7u + 3u);
            eng::detail::copy_rows(src.data(), src_pitch, dst.data(), dst_pitch, width, kHeight, order);
            for (int y = 0; y < kHeight; ++y) {
                for (int x = 0; x < width; ++x) {
                    const std::uint8_t* s = src.data() + static_cast<std::size_t>(y) * src_pitch + x * 4u;
                    const std::uint8_t* d = dst.data() + static_cast<std::size_t>(y) * dst_pitch + x * 4u;
                    const bool swap = order == RowOrder::SwapRedBlue;
                    EXPECT_EQ(d[0], swap ? s[2] : s[0]) << width << " wide, pixel " << x << ", row " << y;
                    EXPECT_EQ(d[1], s[1]);
                    EXPECT_EQ(d[2], swap ? s[0] : s[2]);
                    EXPECT_EQ(d[3], s[3]);
                }
                for (std::size_t b = static_cast<std::size_t>(width) * 4u; b < dst_pitch; ++b)
                    EXPECT_EQ(dst[static_cast<std::size_t>(y) * dst_pitch + b], 0xEE) << "written past the row";
            }
        }
    }
}

}  // namespace
