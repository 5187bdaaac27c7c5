#pragma once
// Whether a stage row is open: cleared (start and sweep), the next one
// (start and glow) or locked, from the mode's best cleared stage.

enum class Stage_Lock { Cleared, Next, Locked };

constexpr Stage_Lock stage_lock(int stage, int best) {
    if (stage <= best) return Stage_Lock::Cleared;
    if (stage == best + 1) return Stage_Lock::Next;
    return Stage_Lock::Locked;
}
