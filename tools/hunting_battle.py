"""A hunting battle as its waves come, the one model tools/gen_content.py
paces the stages by and tools/first_hour.py reports; the C++ ladder test
(tests/balance/ladders_test.cpp) checks the shipped tables by its own.

The spawner sends each wave's walkers, then its bosses, one spawn a term
from one term after the start, each at the stage level's HP (a walker the
mean of its kind and its special, which wins one draw in 101 more than its
percent). Each enemy walks from the spawn point to its attack line (its
template's ATTACK_RANGE + 2.4) at its mean speed (the row's and an eighth),
cannot be hit for half a second, and at the line strikes its template's
DAMAGE after its wind-up and every three wind-ups after, the fence taking
one strike a second at most. The hero kills them in the order they come at
a steady damage a second; a stage needs the least that keeps FENCE_KEPT of
the fence's FENCE.
"""

import math

SPAWN_X, ATTACK_LINE, UNTOUCHABLE, SPEED_MEAN = 3.6, 2.4, 0.5, 1.125
FENCE, FENCE_KEPT, WALL_GUARD = 10, 3, 1.0
# The largest step a stage's battle may take over the stage before, to each
# stage: the curve the generator draws the stages to and the report checks.
CURVE = [(18, 1.15), (30, 1.14)]


def curve_step(stage):
    return next(step for last, step in CURVE if stage <= last)


def spawns(stage, zombie, boss):
    """(HP, seconds to its line, wind-up, damage) of each spawn of a stage
    row (a mapping of numbers), in order. `zombie(i)` and `boss(i)` give an
    enemy's (HP, ITEM_MOVESPEED, ITEM_ATSPEED, ATTACK_RANGE, DAMAGE) at level 0."""
    lv = int(stage["STAGE_LV"])

    def walker(hp, speed, wind_up, attack_range, damage):
        return (hp * (1 + lv), (SPAWN_X - (attack_range + ATTACK_LINE)) / (SPEED_MEAN * speed), wind_up, damage)
    out = []
    for w in (1, 2, 3):
        p = (int(stage["STAGE_M%d_SP_PERSENT" % w]) + 1) / 101  # a special wins one draw in 101 more
        a = walker(*zombie(int(stage["STAGE_M%d_INDEX" % w])))
        b = walker(*zombie(int(stage["STAGE_M%d_SP_INDEX" % w])))
        out += [tuple((1 - p) * x + p * y for x, y in zip(a, b))] * int(stage["STAGE_M%d_NUM" % w])
        out += [walker(*boss(int(stage["STAGE_B%d_INDEX" % w])))] * int(stage["STAGE_B%d_NUM" % w])
    return out


def fence_lost(enemies, term, dps):
    """The fence a hero of this damage a second loses to these spawns."""
    strikes, done = [], 0.0
    for k, (hp, walk, wind_up, damage) in enumerate(enemies):
        at = (k + 1) * term
        done = max(done, at + UNTOUCHABLE) + hp / dps
        t = at + walk + wind_up
        while t < done:
            strikes.append((t, damage))
            t += 3 * wind_up
    lost, guard = 0, -WALL_GUARD
    for t, damage in sorted(strikes):
        if t >= guard + WALL_GUARD:
            lost, guard = lost + damage, t
    return lost


def need(enemies, term):
    """The least damage a second that keeps FENCE_KEPT of the fence."""
    def holds(dps):
        return fence_lost(enemies, term, dps) <= FENCE - FENCE_KEPT
    lo = hi = sum(e[0] for e in enemies) / (len(enemies) * term)  # the bounds from the HP a second
    while holds(lo):
        lo /= 4
    while not holds(hi):
        hi *= 4
    while hi / lo > 1.0001:
        mid = math.sqrt(lo * hi)
        lo, hi = (lo, mid) if holds(mid) else (mid, hi)
    return hi
