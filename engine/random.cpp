/*
 * Draws random numbers from four 64-bit words of state, and lets queued values stand in for
 * generated ones. Seeding expands one number into that state, and next_u64 advances it for each
 * generated draw. The ranged draws look at their queue first, so a queued value comes back without
 * moving the state.
 */
#include "engine/random.hpp"

namespace eng {
namespace {

std::uint64_t splitmix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random() { seed(0); }
Random::Random(std::uint64_t s) { seed(s); }

// The mixer is one-to-one and gets a different input for each word, so at most one word can be
// zero; with all four zero the generator would return zero forever. Queued values survive a
// reseed.
void Random::seed(std::uint64_t s) {
    std::uint64_t state = s;
    for (auto& word : s_) word = splitmix64(state);
}

std::uint64_t Random::next_u64() {
    // xoshiro256**
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
}

int Random::range(int a, int b) {
    if (!scripted_ints_.empty()) {
        int v = scripted_ints_.front();
        scripted_ints_.pop_front();
        return v;
    }
    if (a >= b) return a;
    // Widened before subtracting, because b - a can overflow int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - static_cast<std::int64_t>(a));
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = (~std::uint64_t{0}) - ((~std::uint64_t{0}) % span + 1) % span;
    // With a span of 6, 2^64 leaves a remainder of 4, so the top four values are drawn again.
    std::uint64_t x = next_u64();
    while (x > limit) x = next_u64();
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(x % span));
}

float Random::value01() {
    if (!scripted_floats_.empty()) {
        float v = scripted_floats_.front();
        scripted_floats_.pop_front();
        return v;
    }
    // 24 random bits over 2^24 - 1 steps: exact in float and reaches both 0 and 1.
    const std::uint32_t bits = static_cast<std::uint32_t>(next_u64() >> 40);
    return static_cast<float>(bits) / 16777215.0f;
}

float Random::range(float a, float b) {
    // A queued float is returned as it is, neither scaled nor clamped to a and b.
    if (!scripted_floats_.empty()) return value01();
    const float u = value01();
    const float v = a + (b - a) * u;
    // Rounding of the product may step just past an end.
    const float lo = a < b ? a : b;
    const float hi = a < b ? b : a;
    return v < lo ? lo : (v > hi ? hi : v);
}

void Random::script_ints(std::vector<int> values) {
    for (int v : values) scripted_ints_.push_back(v);
}

void Random::script_floats(std::vector<float> values) {
    for (float v : values) scripted_floats_.push_back(v);
}

void Random::clear_script() {
    scripted_ints_.clear();
    scripted_floats_.clear();
}

}  // namespace eng
