/*
 * Checks the saturating helpers, which return the nearest end of their range where plain
 * arithmetic or a cast would overflow. One table holds a call and its expected value per row,
 * grouped by helper, and a single loop compares them. The inputs sit on, just inside and just
 * beyond the limits of int and 64-bit integers, with infinities and NaN for the conversions from
 * floating point.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/saturate.hpp"

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();
// The limits serve both as inputs and as expected results. One step beyond int is formed in 64
// bits, since int arithmetic would overflow before the helper saw it.
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr double kInfD = std::numeric_limits<double>::infinity();
const float kNan = std::numeric_limits<float>::quiet_NaN();
const double kNanD = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// Every clamp of the game goes through these; each row is one edge.
TEST(Saturate, EveryCutAndSumStopsAtTheEndsOfItsRange) {
    // Both values are 64 bits wide, so int results widen without loss and share the table with the
    // 64-bit ones.
    struct Case {
        const char* what;
        std::int64_t got;
        std::int64_t want;
    };
    // Only an exact result out of range is cut: max plus min is -1 and stays so. kMax64 / 2 + 1 is
    // 2^62, and doubled it is 2^63, one too many; so is kMin64 times -1. 2147483520 is 2^31 - 128,
    // the largest float below 2^31, and must pass unchanged, while 2^31 itself gives kMax. NaN has
    // no nearest end and gives 0.
    const Case cases[] = {
        {"sat_int in range", eng::sat_int(-1234), -1234},
        {"sat_int INT_MAX", eng::sat_int(kMax), kMax},
        {"sat_int INT_MAX + 1", eng::sat_int(std::int64_t{kMax} + 1), kMax},
        {"sat_int INT_MIN", eng::sat_int(kMin), kMin},
        {"sat_int INT_MIN - 1", eng::sat_int(std::int64_t{kMin} - 1), kMin},
        {"sat_int INT64 max", eng::sat_int(kMax64), kMax},
        {"sat_int INT64 min", eng::sat_int(kMin64), kMin},

        {"sat_add64 plain", eng::sat_add64(40, 2), 42},
        {"sat_add64 up to the max", eng::sat_add64(kMax64 - 1, 1), kMax64},
        {"sat_add64 over the top", eng::sat_add64(kMax64, 1), kMax64},
        {"sat_add64 under the bottom", eng::sat_add64(kMin64, -1), kMin64},
        {"sat_add64 max plus min", eng::sat_add64(kMax64, kMin64), -1},

        {"sat_mul64 plain", eng::sat_mul64(-6, 7), -42},
        {"sat_mul64 positive overflow", eng::sat_mul64(kMax64 / 2 + 1, 2), kMax64},
        {"sat_mul64 both negative", eng::sat_mul64(kMin64, -1), kMax64},
        {"sat_mul64 negative overflow", eng::sat_mul64(kMax64, -2), kMin64},
        {"sat_mul64 min times two", eng::sat_mul64(kMin64, 2), kMin64},
        {"sat_mul64 by zero", eng::sat_mul64(kMin64, 0), 0},

        {"sat_add in range", eng::sat_add(kMax - 1, 1), kMax},
        {"sat_add over INT_MAX", eng::sat_add(kMax, 1), kMax},
        {"sat_add under INT_MIN", eng::sat_add(kMin, -1), kMin},
        {"sat_add past 64 bits", eng::sat_add(kMax64, kMax64), kMax},

        {"float truncates toward zero", eng::trunc_to_int(-2.9f), -2},
        {"float just below 2^31", eng::trunc_to_int(2147483520.0f), 2147483520},
        {"float 2^31", eng::trunc_to_int(2147483648.0f), kMax},
        {"float -2^31", eng::trunc_to_int(-2147483648.0f), kMin},
        {"float 1e20", eng::trunc_to_int(1e20f), kMax},
        {"float -1e20", eng::trunc_to_int(-1e20f), kMin},
        {"float +inf", eng::trunc_to_int(kInf), kMax},
        {"float -inf", eng::trunc_to_int(-kInf), kMin},
        {"float NaN", eng::trunc_to_int(kNan), 0},
        {"double INT_MAX + 0.5", eng::trunc_to_int(2147483647.5), kMax},
        {"double INT_MIN - 0.5", eng::trunc_to_int(-2147483648.5), kMin},
        {"double +inf", eng::trunc_to_int(kInfD), kMax},
        {"double -inf", eng::trunc_to_int(-kInfD), kMin},
        {"double NaN", eng::trunc_to_int(kNanD), 0},

        {"int64: double truncates toward zero", eng::trunc_to_int64(-2.9), -2},
        {"int64: double above 2^31", eng::trunc_to_int64(1e12), 1000000000000},
        {"int64: double 2^63", eng::trunc_to_int64(9223372036854775808.0), kMax64},
        {"int64: double 1e300", eng::trunc_to_int64(1e300), kMax64},
        {"int64: double -1e300", eng::trunc_to_int64(-1e300), kMin64},
        {"int64: double -inf", eng::trunc_to_int64(-kInfD), kMin64},
        {"int64: double NaN", eng::trunc_to_int64(kNanD), 0},
        {"int64: float 1e20", eng::trunc_to_int64(1e20f), kMax64},
    };
    // The name is printed on a mismatch, as the line number is the same for each row; EXPECT lets
    // the remaining rows run.
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}
