/*
 * Turns each frame's real time into capped, scaled game time and a count of fixed steps, carrying
 * the unused remainder to the next frame.
 */
#include "engine/clock.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

void Clock::set_time_scale(float scale) {
    if (!std::isfinite(scale) || scale < 0.0f) return;
    time_scale_ = scale;
}

void Clock::advance(float real_dt) {
    if (!std::isfinite(real_dt) || real_dt < 0.0f) real_dt = 0.0f;
    ++frame_count_;
    real_time_ += static_cast<double>(real_dt);
    unscaled_dt_ = std::min(real_dt, kMaxDt);
    dt_ = unscaled_dt_ * time_scale_;
    time_ += static_cast<double>(dt_);

    fixed_accumulator_ += static_cast<double>(dt_);
    // A small tolerance so 0.02 s frames give exactly one step despite float rounding.
    constexpr double kFixed = static_cast<double>(kFixedDt);
    int steps = static_cast<int>(std::floor((fixed_accumulator_ + 1e-7) / kFixed));
    fixed_accumulator_ -= steps * kFixed;
    if (fixed_accumulator_ < 0.0) fixed_accumulator_ = 0.0;
    // Capped after the subtraction, so dropped steps are not owed later: from an empty
    // accumulator, a 1/3 s frame at scale 2 is due 33 steps and runs 16.
    if (steps > kMaxFixedSteps) steps = kMaxFixedSteps;
    fixed_steps_ = steps;
}

}  // namespace eng
