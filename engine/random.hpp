#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace eng {

// The one random source of a world. Seeded runs are the same on every platform:
// own xoshiro256** generator and exact mappings, no std distributions.
class Random {
public:
    Random();
    explicit Random(std::uint64_t seed);

    void seed(std::uint64_t seed);

    // Uniform in [a, b); a >= b gives a.
    int range(int a, int b);
    // Uniform in [a, b], both ends included.
    float range(float a, float b);
    // Uniform in [0, 1], both ends included.
    float value01();

    // Tests queue exact results: the next int (or float) draws return these in
    // order, then fall back to the generator.
    void script_ints(std::vector<int> values);
    void script_floats(std::vector<float> values);
    void clear_script();

    std::uint64_t next_u64();

private:
    std::uint64_t s_[4] = {};
    std::deque<int> scripted_ints_;
    std::deque<float> scripted_floats_;
};

}  // namespace eng
