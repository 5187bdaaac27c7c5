#pragma once
// CPU clocks the benches measure with: other processes do not inflate them,
// so a figure on a busy machine still says what the game's own work cost.

#include <ctime>

namespace bench_clock {

inline double seconds_of(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// CPU used by the calling thread (the game's main thread in these benches).
inline double thread_cpu_seconds() { return seconds_of(CLOCK_THREAD_CPUTIME_ID); }

// CPU used by every thread of the process (the save writer's included).
inline double process_cpu_seconds() { return seconds_of(CLOCK_PROCESS_CPUTIME_ID); }

}  // namespace bench_clock
