#pragma once

#include <cstdint>

namespace eng {

// Game time. A frame's real time is capped first, then scaled, so a pause or a
// stall never arrives as one huge frame.
class Clock {
public:
    static constexpr float kFixedDt = 0.02f;
    static constexpr float kMaxDt = 1.0f / 3.0f;
    // Fixed steps one frame may run; more are dropped rather than spiralling.
    static constexpr int kMaxFixedSteps = 16;

    float dt() const { return dt_; }
    float unscaled_dt() const { return unscaled_dt_; }
    double time() const { return time_; }
    double real_time() const { return real_time_; }
    float time_scale() const { return time_scale_; }
    // Negative or non-finite scales are refused (kept at the previous value).
    void set_time_scale(float scale);
    std::uint64_t frame_count() const { return frame_count_; }
    float fixed_dt() const { return kFixedDt; }
    float max_dt() const { return kMaxDt; }
    int fixed_steps_this_frame() const { return fixed_steps_; }

    // Begins a new frame of real_dt seconds: updates every value above.
    void advance(float real_dt);

private:
    float dt_ = 0.0f;
    float unscaled_dt_ = 0.0f;
    double time_ = 0.0;
    double real_time_ = 0.0;
    float time_scale_ = 1.0f;
    std::uint64_t frame_count_ = 0;
    double fixed_accumulator_ = 0.0;
    int fixed_steps_ = 0;
};

}  // namespace eng
