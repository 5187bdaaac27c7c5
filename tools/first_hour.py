#!/usr/bin/env python3
"""The first hours of a new game, as the scripted players play them.

Runs the `first_hour` program (tools/player/, built by CMake) for each
strategy and seed (all at once, one process each), then writes into
docs/CONTENT.md, between the "first-hour" markers, the stages' needs (from
content/), each strategy's timeline and battles, the attentive player's
first seed minute by minute, and the targets with their results, and draws
docs/screenshots/first_hour.png (the attentive player's level and power
against time, the battle modes' unlocks and the battles marked).

    python3 tools/first_hour.py [--binary PATH] [--seeds 1 2] [--from SAVED] [--no-write] [--check]

Exit status 1 when a target is missed (the report says which); with
--check, 1 when the doc's part differs from what the program prints now
(nothing is written then).
"""

import argparse
import csv
import difflib
import math
import os
import struct
import subprocess
import sys
import zlib

import hunting_battle

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MODES = ["hunting", "raid", "defence", "event", "adventure"]
STRATEGIES = ["attentive", "cheap", "tapper", "rusher"]
STRATEGY_TEXT = {
    "attentive": "the attentive player: spends all it can every five seconds, claims everything, "
                 "plays hunting every six minutes and the other modes in turn",
    "cheap": "one press of the cheapest kind of upgrade a round, every mode in turn as it unlocks",
    "tapper": "auto fire, every stat point on attack, gold only on the lure; never opens the weapons, "
              "the skills or the quests",
    "rusher": "spends as the cheap player does and plays hunting after a minute in the lobby (the other modes "
              "once); a stage it lost it enters again at a new level or five minutes on",
}
# Game minutes each strategy plays: two hours, so each meets what comes after
# the first.
MINUTES = {"attentive": 120, "cheap": 120, "tapper": 120, "rusher": 120}
WAIT_LIMIT = 15.0        # minutes without a new hunting stage (every player but the tapper)
# The tapper's power in its second hour: its stat points alone, and from
# level 21 a kill gives a fifth of the experience (the rule book's).
GROWTH_FROM, GROWTH = 60, (0.32, 0.35)
IDLE_LIMIT = 3.0         # minutes with nothing to buy, claim or win (every player but the tapper, who buys little)
PAY_LIMIT = 10.0         # a battle's gold in minutes of the lobby's income
BEGIN, END = "<!-- first-hour:begin -->", "<!-- first-hour:end -->"


# ---- reading

class BadInput(Exception):
    """The program or its saved output cannot be read: the script exits 2 with this message."""


def run(binary, strategies, seeds):
    """Every strategy on every seed, each in its own process, all at once."""
    try:
        procs = [subprocess.Popen([binary, "--minutes", str(MINUTES[st]), "--strategy", st, str(seed)], stdout=subprocess.PIPE, text=True)
                 for st in strategies for seed in seeds]
    except OSError as e:
        raise BadInput("cannot run %s: %s (build it, or name it with --binary)" % (binary, e.strerror))
    outs = [p.communicate()[0] for p in procs]
    for p in procs:
        if p.returncode != 0:
            raise SystemExit("first_hour failed (exit %d)" % p.returncode)
    return parse("".join(outs), binary)


def finite(text):
    """A figure of the program's: a finite number (float() also takes inf and nan)."""
    v = float(text)
    if not math.isfinite(v):
        raise ValueError("%r is not a finite number" % text)
    return v


def parse(out, source):
    """The runs of the program's output; BadInput names the first line that is not one it prints."""
    runs, cur = [], None
    for number, line in enumerate(out.splitlines(), 1):
        head, _, rest = line.partition(" ")
        try:
            if head == "seed":
                v = rest.split()
                if len(v) not in (1, 2) or (len(v) == 2 and v[1] not in STRATEGIES):
                    raise ValueError("not a seed and a strategy")
                cur = {"seed": int(v[0]), "strategy": v[1] if len(v) > 1 else "attentive", "rows": [], "battles": [],
                       "deeds": [], "unlock": [0] * len(MODES), "defence": None}
                runs.append(cur)
            elif head in ("unlock", "defence", "row", "battle", "deed") and cur is None:
                raise ValueError("before the first seed line")
            elif head == "unlock":
                v = [int(x) for x in rest.split()]
                if len(v) != len(MODES):
                    raise ValueError("%d levels, not %d" % (len(v), len(MODES)))
                cur["unlock"] = v
            elif head == "defence":
                v = [int(x) for x in rest.split()]
                if not v or len(v) % 2:
                    raise ValueError("%d numbers, not pairs of zombies" % len(v))
                cur["defence"] = list(zip(v[::2], v[1::2]))
            elif head == "row":
                nums, _, deeds = rest.partition(" | ")
                v = nums.split()
                if len(v) != 12:
                    raise ValueError("%d numbers, not 12" % len(v))
                cur["rows"].append(dict(minute=int(v[0]), level=int(v[1]), power=finite(v[2]), gold=finite(v[3]),
                                        gems=int(v[4]), best=[int(x) for x in v[5:10]], won=int(v[10]),
                                        lost=int(v[11]), deeds=deeds.strip()))
            elif head == "battle":
                v = rest.split()
                if len(v) not in (10, 11):
                    raise ValueError("%d numbers, not 10 or 11" % len(v))
                if not 0 <= int(v[1]) < len(MODES):
                    raise ValueError("mode %s is not one of 0 to %d" % (v[1], len(MODES) - 1))
                cur["battles"].append(dict(minute=finite(v[0]), mode=int(v[1]), stage=int(v[2]), won=v[3] == "1",
                                           level=int(v[4]), power=finite(v[5]), fence=int(v[6]), score=int(v[7]),
                                           gold=finite(v[8]), lobby_rate=finite(v[9]),
                                           length=finite(v[10]) if len(v) > 10 else 0.0))
            elif head == "deed":
                m, _, what = rest.partition(" ")
                cur["deeds"].append((finite(m), what))
        except ValueError as e:
            raise BadInput("%s line %d: %s: %r" % (source, number, e, line[:80]))
    if not runs:
        raise BadInput("%s: no runs (no line \"seed S STRATEGY\")" % source)
    for r in runs:
        if not r["rows"]:
            raise BadInput("%s: the run of seed %d (%s) has no minutes" % (source, r["seed"], r["strategy"]))
        if r["defence"] is None:
            raise BadInput("%s: the run of seed %d (%s) has no defence ladder (a line \"defence LO HI ...\")" % (
                source, r["seed"], r["strategy"]))
    return runs


def table(name):
    with open(os.path.join(ROOT, "content", name), encoding="utf-8") as f:
        return {int(r["ID"]): r for r in csv.DictReader(f)}


def battle_spawns(st, zombies, bosses, ztpl, btpl):
    """(HP, seconds to its line, wind-up, damage) of each spawn of a stage row, in order."""
    def enemy(row, tpl):
        return (int(row["ITEM_HP"]), float(row["ITEM_MOVESPEED"]), float(row["ITEM_ATSPEED"]),
                float(tpl["ATTACK_RANGE"]), int(tpl["DAMAGE"]))
    return hunting_battle.spawns(st, lambda z: enemy(zombies[z], ztpl[z]), lambda b: enemy(bosses[b], btpl[b]))


def hunting_needs():
    """Per hunting stage: HP, seconds of spawning, HP a second, and the damage
    a second its battle needs to keep 3 of the fence's 10."""
    stages, zombies, bosses = table("Stage_M0.csv"), table("Zombie.csv"), table("Zombie_Boss.csv")
    ztpl, btpl = table("Enemy_Template.csv"), table("Enemy_Template_Boss.csv")
    needs = []
    for s in sorted(stages):
        st = stages[s]
        spawns = battle_spawns(st, zombies, bosses, ztpl, btpl)
        hp = sum(e[0] for e in spawns)
        seconds = len(spawns) * float(st["STAGE_TERM"])
        needs.append((s, hp, seconds, hp / seconds, hunting_battle.need(spawns, float(st["STAGE_TERM"]))))
    return needs


def boss_needs(stages_file, templates_file):
    """Per raid or adventure stage: its boss, stage level and the HP (times 1
    + the level) plus shield to wear down."""
    stages, bosses = table(stages_file), table(templates_file)
    out = []
    for s in sorted(stages):
        st = stages[s]
        boss = bosses[int(st["STAGE_BOSS_INDEX"])]
        out.append((s, int(st["STAGE_BOSS_INDEX"]), int(st["STAGE_LV"]),
                    int(boss["HP"]) * (1 + int(st["STAGE_LV"])) + int(boss["SHIELD"])))
    return out


def defence_needs(ladder):
    """Per block of 20 spawns of the rule book's base-defence ladder (as the
    program prints it: the zombie kinds each block draws from; every block's
    boss raises the level by one): its zombies, its level, and their mean HP
    times 1 + the level (one spawn a second: the HP a second to hold)."""
    zombies = table("Zombie.csv")
    out = []
    for block, (lo, hi) in enumerate(ladder):
        if not all(k in zombies for k in range(lo, hi + 1)) or lo > hi:
            raise BadInput("the defence ladder's block %d draws zombies %d to %d, not rows of Zombie.csv" % (
                block + 1, lo, hi))
        hp = sum(int(zombies[k]["ITEM_HP"]) for k in range(lo, hi + 1)) / (hi - lo + 1)
        out.append((block + 1, lo, hi, block, hp * (1 + block)))
    return out


# ---- targets

def played(run_):
    """The minutes the run played (its rows are minutes 0 to the last)."""
    return run_["rows"][-1]["minute"] + 1 if run_["rows"] else 0


def first_try(run_, mode, stage):
    tries = [b for b in run_["battles"] if b["mode"] == mode and b["stage"] == stage]
    return tries[0] if tries else None


def trend(scores):
    if len(scores) < 2:
        return "one attempt"
    return "rising" if scores[-1] > scores[0] else "flat" if scores[-1] == scores[0] else "falling"


def longest_wait(run_):
    """The longest a hunting stage held the run up from its first try to its
    win (a stage still unwon at the run's end counts from its first try to
    the end): (minutes, stage, losses, the longest gap between clears), or
    None when it never hunted. The gaps also hold the player's own pace
    between tries."""
    end = played(run_)
    hunts = [b for b in run_["battles"] if b["mode"] == 0 and b["minute"] <= end]
    if not hunts:
        return None
    walls = []
    for stage in sorted({b["stage"] for b in hunts}):
        tries = [b for b in hunts if b["stage"] == stage]
        won = next((b["minute"] for b in tries if b["won"]), float(end))
        walls.append((won - tries[0]["minute"], stage, len([b for b in tries if not b["won"]])))
    wall, stage, losses = max(walls)
    clears = [hunts[0]["minute"]] + [b["minute"] for b in hunts if b["won"]] + [float(end)]
    return wall, stage, losses, max(b - a for a, b in zip(clears, clears[1:]))


def power_at(run_, minute):
    return next(r["power"] for r in run_["rows"] if r["minute"] >= minute)


def growth(run_, since=None):
    """The run's power growth in percent a minute from minute `since`
    (GROWTH_FROM) to its last: the compound rate of a least-squares line
    through the logarithm of every minute's power, so a level that lands a
    minute either side of the first or the last does not move it."""
    since = GROWTH_FROM if since is None else since
    pts = [(r["minute"], math.log(r["power"])) for r in run_["rows"] if r["minute"] >= since and r["power"] > 0]
    if len(pts) < 2:
        return 0.0
    mx, my = sum(m for m, _ in pts) / len(pts), sum(v for _, v in pts) / len(pts)
    slope = sum((m - mx) * (v - my) for m, v in pts) / sum((m - mx) ** 2 for m, _ in pts)
    return 100 * (math.exp(slope) - 1)


def targets(runs, needs):
    results = []

    def add(name, ok, detail):
        results.append((name, ok, detail))

    for r in runs:
        who = "%s %d" % (r["strategy"], r["seed"])
        b = first_try(r, 0, 1)
        add("%s: hunting 1 won on the first try with 3 of 10 fence left" % who,
            b is not None and b["won"] and b["fence"] >= 3,
            "level %d, fence %d/10" % (b["level"], b["fence"]) if b else "not played")
        top_level = r["rows"][-1]["level"] if r["rows"] else 0
        for mode in (1, 4):
            b = first_try(r, mode, 1)
            opened = top_level >= r["unlock"][mode]
            add("%s: %s 1 won on the first try" % (who, MODES[mode]), b["won"] if b else not opened,
                "level %d, minute %.0f" % (b["level"], b["minute"]) if b else
                "not played" if opened else "opens at level %d, not reached" % r["unlock"][mode])
        for mode in (2, 3):
            scores = [t["score"] for t in r["battles"] if t["mode"] == mode]
            # Each attempt's own score (not the best so far), with the trend.
            add("%s: %s scores above 0 at the first attempt" % (who, MODES[mode]), bool(scores) and scores[0] > 0,
                "%s (%s)" % (" -> ".join(map(str, scores)), trend(scores)) if scores else "not played")
        end = played(r)
        wait = longest_wait(r)
        if wait:
            wall, stage, losses, gap = wait
            # The tapper's second hour grows by the rules' experience alone
            # (below): its wall is shown, not held to the limit.
            add("%s: no hunting stage holds it up over %.0f minutes after its first try" % (who, WAIT_LIMIT),
                None if r["strategy"] == "tapper" else wall <= WAIT_LIMIT,
                "longest %.1f min at stage %d (%d lost); longest between clears %.1f min" % (wall, stage, losses, gap))
        if r["strategy"] == "tapper" and end > GROWTH_FROM:
            g = growth(r)
            add("%s: power grows %.2f to %.2f %% a minute from minute %d" % (who, GROWTH[0], GROWTH[1], GROWTH_FROM),
                GROWTH[0] <= round(g, 2) <= GROWTH[1], "%.2f %% a minute (fitted; %s at minute %d, %s at %d)" % (
                    g, format(round(power_at(r, GROWTH_FROM)), ","), GROWTH_FROM,
                    format(round(r["rows"][-1]["power"]), ","), r["rows"][-1]["minute"]))
        paid = [(b["gold"] / b["lobby_rate"], b) for b in r["battles"] if b["minute"] <= end and b["lobby_rate"] > 0]
        if paid:
            worst, b = max(paid, key=lambda x: x[0])
            add("%s: no battle pays over %.0f minutes of the lobby's gold" % (who, PAY_LIMIT), worst <= PAY_LIMIT,
                "most %.1f min (%s %d at minute %.0f: %s gold, lobby %s a minute)" % (
                    worst, MODES[b["mode"]], b["stage"], b["minute"], format(round(b["gold"]), ","),
                    format(round(b["lobby_rate"]), ",")))
        if r["strategy"] != "tapper":
            # A battle's own minutes are play, not waiting: its start and end
            # are marks, and the time between them is no stretch.
            fights = [(b["minute"] - b["length"], b["minute"]) for b in r["battles"] if b["minute"] <= end]
            times = sorted([m for m, _ in r["deeds"] if m <= end] + [t for f in fights for t in f] + [0.0, float(end)])
            longest, since = max((b - a, a) for a, b in zip(times, times[1:])
                                 if not any(f0 <= a and b <= f1 for f0, f1 in fights))
            add("%s: nothing to buy, claim or win for at most %.0f minutes" % (who, IDLE_LIMIT),
                longest <= IDLE_LIMIT, "longest stretch %.1f min (from minute %.1f)" % (longest, since))
        if r["strategy"] != "attentive":
            continue
        spent = {"gold": None, "gems": None, "materials": None}
        for m, what in r["deeds"]:
            if spent["gold"] is None and (what.startswith("lure") or what in ("ability", "skill", "mercenary")):
                spent["gold"] = m
            if spent["materials"] is None and what.startswith("gun +"):
                spent["materials"] = m
        rows = r["rows"]
        for a, b in zip(rows, rows[1:]):
            if spent["gems"] is None and b["gems"] < a["gems"]:
                spent["gems"] = b["minute"]
        add("%s: gold, gems and materials spent within half an hour" % who,
            all(v is not None and v <= 30 for v in spent.values()),
            ", ".join("%s %s" % (k, "min %.0f" % v if v is not None else "never") for k, v in spent.items()))
    steps = [(n[4] / p[4] / hunting_battle.curve_step(n[0]), n[4] / p[4], n[0]) for p, n in zip(needs, needs[1:])]
    over, worst, stage = max(steps)
    add("no hunting battle needs more than the curve's step over the stage before (%s)" % ", ".join(
        "x%.2f to stage %d" % (step, last) for last, step in hunting_battle.CURVE), over <= 1.0,
        "closest x%.2f at stage %d" % (worst, stage))
    return results


# ---- the picture

FONT = {  # 3 x 5 digits and the few letters the labels use
    "0": "111101101101111", "1": "010110010010111", "2": "111001111100111", "3": "111001111001111",
    "4": "101101111001001", "5": "111100111001111", "6": "111100111101111", "7": "111001001001001",
    "8": "111101111101111", "9": "111101111001111", " ": "000000000000000", "-": "000000111000000",
    "L": "100100100100111", "V": "101101101101010", "P": "111101111100100", "O": "111101101101111",
    "W": "101101101111101", "E": "111100111100111", "R": "110101110101101", "M": "101111111101101",
    "I": "111010010010111", "N": "101111111111101", "H": "101101111101101", "U": "101101101101111",
    "T": "111010010010010", "A": "010101111101101", "D": "110101101101110", "F": "111100111100100",
    "C": "111100100100111", "G": "111100101101111", "S": "111100111001111", "K": "101110100110101",
    "B": "110101110101110", "J": "001001001101111", "X": "101101010101101", ".": "000000000000010",
}


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = bytearray(b"\xff" * (w * h * 3))

    def dot(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            i = (y * self.w + x) * 3
            self.px[i:i + 3] = bytes(c)

    def rect(self, x0, y0, x1, y1, c):
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.dot(x, y, c)

    def line(self, x0, y0, x1, y1, c, width=2):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            x = round(x0 + (x1 - x0) * i / steps)
            y = round(y0 + (y1 - y0) * i / steps)
            self.rect(x - width // 2, y - width // 2, x + (width + 1) // 2, y + (width + 1) // 2, c)

    def text(self, x, y, s, c, scale=2):
        for ch in s.upper():
            glyph = FONT.get(ch, FONT[" "])
            for i, bit in enumerate(glyph):
                if bit == "1":
                    self.rect(x + (i % 3) * scale, y + (i // 3) * scale, x + (i % 3 + 1) * scale,
                              y + (i // 3 + 1) * scale, c)
            x += 4 * scale

    def png(self, path):
        raw = b"".join(b"\x00" + bytes(self.px[y * self.w * 3:(y + 1) * self.w * 3]) for y in range(self.h))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0)) +
                    chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


SEED_COLOURS = [(40, 90, 200), (200, 110, 30), (40, 150, 70), (150, 40, 150)]
MODE_COLOURS = [(200, 60, 60), (150, 60, 180), (60, 120, 200), (220, 160, 30), (40, 160, 140)]


def draw(runs, path):
    left, right, top, plot_h = 70, 830, 40, 300
    lanes_top = top + plot_h + 40
    lane = 7 * len(runs) + 5  # a row of blocks a seed
    w, h = 900, max(560, lanes_top + len(MODES) * lane + 40)
    c = Canvas(w, h)
    max_level = max(r["level"] for run_ in runs for r in run_["rows"]) + 1
    max_power = max(r["power"] for run_ in runs for r in run_["rows"]) * 1.05
    span = max(played(run_) for run_ in runs)
    x_of = lambda m: left + round((right - left) * min(m, span) / span)
    y_level = lambda v: top + plot_h - round(plot_h * v / max_level)
    y_power = lambda v: top + plot_h - round(plot_h * v / max_power)
    grey = (200, 200, 200)
    for m in range(0, span + 1, 10):
        c.line(x_of(m), top, x_of(m), top + plot_h, grey, 1)
        c.text(x_of(m) - 6, top + plot_h + 8, str(m), (0, 0, 0))
    c.text(right + 8, top + plot_h + 8, "MIN", (0, 0, 0))
    c.line(left, top + plot_h, right, top + plot_h, (0, 0, 0), 1)
    c.line(left, top, left, top + plot_h, (0, 0, 0), 1)
    for v in range(0, max_level + 1, 5):
        c.text(left - 30, y_level(v) - 5, str(v), (0, 0, 0))
    c.text(10, top - 25, "LEVEL - SOLID", (0, 0, 0))
    c.text(560, top - 25, "POWER - THIN TO %d" % round(max_power), (0, 0, 0))
    for i, run_ in enumerate(runs):
        colour = SEED_COLOURS[i % len(SEED_COLOURS)]
        pts = [(x_of(r["minute"]), y_level(r["level"]), y_power(r["power"])) for r in run_["rows"]]
        for (x0, l0, p0), (x1, l1, p1) in zip(pts, pts[1:]):
            c.line(x0, l0, x1, l0, colour, 3)
            c.line(x1, l0, x1, l1, colour, 3)
            c.line(x0, p0, x1, p1, colour, 1)
        c.text(10 + 120 * i, h - 22, "SEED %d" % run_["seed"], colour)
    # Lanes: one per mode and seed, a block per battle (full: won, hollow: lost).
    for mode, name in enumerate(MODES):
        y = lanes_top + mode * lane
        c.text(4, y + 4, name[:4], MODE_COLOURS[mode])
        for i, run_ in enumerate(runs):
            yy = y + i * 7
            for b in (b for b in run_["battles"] if b["mode"] == mode):
                x = x_of(b["minute"])
                if b["won"]:
                    c.rect(x - 3, yy, x + 3, yy + 6, MODE_COLOURS[mode])
                else:
                    c.rect(x - 3, yy, x + 3, yy + 6, (0, 0, 0))
                    c.rect(x - 2, yy + 1, x + 2, yy + 5, (255, 255, 255))
            first = min((b["minute"] for b in run_["battles"] if b["mode"] == mode), default=None)
            if first is not None and i == 0:
                c.line(x_of(first), top, x_of(first), top + plot_h, MODE_COLOURS[mode], 1)
    c.text(560, h - 22, "FULL WON  HOLLOW LOST", (0, 0, 0))
    c.png(path)


# ---- the report

def battle_text(b):
    what = " (%d)" % b["score"] if b["mode"] in (2, 3) else " f%d" % b["fence"]
    # Beside the gold: what the lobby paid for the battle's own minutes at its rate then.
    lobby = " / %s" % format(round(b["lobby_rate"] * b["length"]), ",") if b["length"] > 0 else ""
    return "%.0f' L%d %s %d %s%s %s%s" % (b["minute"], b["level"], MODES[b["mode"]], b["stage"],
                                         "won" if b["won"] else "lost", what, format(round(b["gold"]), ","), lobby)


def span(values, fmt="%.1f"):
    lo, hi = min(values), max(values)
    return fmt % lo if fmt % lo == fmt % hi else (fmt + " to " + fmt) % (lo, hi)


def pay_prose(runs):
    """What a battle pays beside the lobby, as the runs measured it."""
    def ratios(mode, keep):
        return [b["gold"] / (b["lobby_rate"] * b["length"]) for r in runs if keep(r["strategy"])
                for b in r["battles"] if b["mode"] == mode and b["length"] > 0 and b["lobby_rate"] > 0]
    hunting = ratios(0, lambda st: st != "rusher")
    rusher = ratios(0, lambda st: st == "rusher")
    event = ratios(3, lambda st: True)
    if not hunting or not event:
        return []
    rush = " (the rusher, whose lobby earns little in its minute between battles, up to %.1f)" % max(
        rusher) if rusher and max(rusher) > max(hunting) else ""
    return ["What a battle pays beside the lobby (each battle below: its gold / the",
            "lobby's income for the battle's own minutes at the rate of the ten minutes",
            "before it). A hunting battle pays %s of that%s: its kills" % (span(hunting), rush),
            "drop half their gold (the rule book's `Gold` = v[1] / 2) and come at the",
            "stage's pace, which is below the player's damage or the stage would be a",
            "wall, while the lobby's lure dies as fast as the player shoots and pays its",
            "whole gold. Only a stage that needs more damage a second pays more a",
            "minute, so the tables raise the battle's pay per stage (12 % a stage, over",
            "the spread of two runs) but not toward the lobby's rate. A raid battle pays",
            "no gold by the rules (the boss drops materials; the sweep pays",
            "`Get_Gold_BossRaid_Lv`), an adventure battle its rank, base defence a",
            "quarter of each zombie's gold; the event %s times the lobby's" % span(event),
            "income for its minutes.", ""]


def wall_prose(runs, needs):
    """The walls the runs met, each figure as measured."""
    step = {n[0]: n[4] / p[4] for p, n in zip(needs, needs[1:])}
    held = [r for r in runs if r["strategy"] != "tapper" and longest_wait(r)]
    out = []
    if held:
        over = [(r, longest_wait(r)) for r in held if longest_wait(r)[0] > WAIT_LIMIT]
        worst = max(held, key=lambda r: longest_wait(r)[0])
        w = longest_wait(worst)
        text = ("Met: no hunting stage holds the %s players over %.0f minutes from its first try to its win "
                "(the longest: %s on seed %d, %.1f minutes at stage %d)." % (
                    ", ".join(sorted({r["strategy"] for r in held})), WAIT_LIMIT, worst["strategy"],
                    worst["seed"], w[0], w[1]))
        if over:
            def waited(r, w):
                g = growth(r, first_try(r, 0, w[1])["minute"])
                first = first_try(r, 0, w[1])
                return ("the %s on seed %d (stage %d, %.1f minutes, %d lost, first tried at level %d: its battle "
                        "needs x%.2f the stage before, and the player's power grew %.2f %% a minute while it waited, "
                        "x%.3f in %.0f minutes)" % (
                            r["strategy"], r["seed"], w[1], w[0], w[2], first["level"], step.get(w[1], 1.0), g,
                            (1 + g / 100) ** WAIT_LIMIT, WAIT_LIMIT))

            def first_wins(r, wall):
                stages = range(2, wall)
                return sum(1 for st in stages if first_try(r, 0, st) and first_try(r, 0, st)["won"]), len(stages)
            wins = [first_wins(r, w[1]) for r, w in over]
            text = ("Missed: the %.0f-minute wait for %s. The cause is the players' power at their walls, "
                    "which grew as little as shown until a level-reward gun came: they won %s of the stages from 2 to their walls at the first try, then met a "
                    "stage that needs more than they have. Their damage moves with the level-reward guns (gun 16 "
                    "comes with level 20, gun 21 with level 25) and their upgrades, and their levels come from the "
                    "lobby alone (the rusher's, below). No table within the rules holds a player whose power does "
                    "not grow: each stage pays 12 %% more than the one before and a kill's gold follows its HP, so "
                    "each needs more damage than the one before, and a ladder that rose as little as their power "
                    "grows in %.0f minutes would be flat." % (
                        WAIT_LIMIT, "; ".join(waited(r, w) for r, w in over),
                        ", ".join("%d of %d" % x for x in wins[:-1]) + (" and " if len(wins) > 1 else "") +
                        "%d of %d" % wins[-1], WAIT_LIMIT))
        out += [text, ""]
    tappers = [r for r in runs if r["strategy"] == "tapper" and played(r) > GROWTH_FROM]
    if tappers:
        waits = [longest_wait(r) for r in tappers]
        top = max(w[1] for w in waits if w) if any(waits) else len(needs)
        later = [n[4] / p[4] for p, n in zip(needs, needs[1:]) if n[0] <= top]
        out += ["The tapper's power grows %s %% a minute from minute %d (seeds %s: %s), by its stat points "
                "alone (it never opens the weapons; from level 21 a kill gives a fifth of the experience, the "
                "rule book's), where a stage up to its wall needs up to x%.2f the one before: its wall in the second "
                "hour is the rules' (the longest, %s minutes at stage %s)." % (
                    span([growth(r) for r in tappers], "%.2f"), GROWTH_FROM, ", ".join(str(r["seed"]) for r in tappers),
                    ", ".join("%.2f" % growth(r) for r in tappers), max(later, default=1.0),
                    span([w[0] for w in waits if w]), "/".join(str(w[1]) for w in waits if w)), ""]
    rushers = [r for r in runs if r["strategy"] == "rusher" and played(r) > GROWTH_FROM]
    if rushers:
        def in_battle(r):
            return 100 * sum(min(b["minute"], GROWTH_FROM) - (b["minute"] - b["length"]) for b in r["battles"]
                             if b["minute"] - b["length"] < GROWTH_FROM) / GROWTH_FROM
        at = [next(x for x in r["rows"] if x["minute"] >= GROWTH_FROM) for r in rushers]
        out += ["The rusher is at level %s at minute %d (seeds %s), hunting stage %s cleared: it spent %s %% "
                "of those minutes in battles (from each entry to the lobby again; a minute in the lobby after each, "
                "a lost stage entered again at a new level or five minutes on), and a battle pays no experience "
                "(a level comes from the lobby's kills, the rule book's), so its level is what its minutes in the "
                "lobby give." % ("/".join(str(x["level"]) for x in at), GROWTH_FROM,
                                 ", ".join(str(r["seed"]) for r in rushers), "/".join(str(x["best"][0]) for x in at),
                                 span([in_battle(r) for r in rushers], "%.0f")), ""]
    others = [r for r in runs if r["strategy"] != "tapper" and played(r) > GROWTH_FROM]
    if others:
        out += ["The other players' power grows, from minute %d: %s." % (GROWTH_FROM, "; ".join(
            "%s %s %%" % (st, span([growth(r) for r in others if r["strategy"] == st], "%.2f"))
            for st in STRATEGIES if any(r["strategy"] == st for r in others))), ""]
    return out


def hp_steps_prose(needs):
    """The table's largest steps of HP a second, by stretch of the curve: the
    figures the tables' description above states in words."""
    parts, first = [], 1
    for last, step in hunting_battle.CURVE:
        steps = [(n[3] / p[3], n[0]) for p, n in zip(needs, needs[1:]) if first < n[0] <= last]
        if steps:
            most, stage = max(steps)
            parts.append("x%.2f to stage %d (stage %d; the curve's step x%.2f)" % (most, last, stage, step))
        first = last
    return ["As shipped, the HP a second steps at most %s." % " and ".join(parts)]


def markdown(runs, needs, raid, adventure, blocks, results, seeds):
    out = [BEGIN, "",
           "Written by `tools/first_hour.py` from the scripted players (`tools/player/`, the",
           "`first_hour` program) on seeds %s, %d minutes each; do not edit by hand (`./test`" % (
               ", ".join(map(str, seeds)), max(played(r) for r in runs)),
           "fails when this part differs from what the program prints).", ""]
    out += pay_prose(runs) + wall_prose(runs, needs)
    out += ["Hunting stages: HP of all waves (times 1 + the stage level), seconds of",
            "spawning, their HP a second, and the damage a second the battle needs to",
            "keep 3 of the fence's 10 (every enemy as it comes, a wave's boss holding",
            "the hero while the walkers behind it reach the fence), with its step.", "",
            "| stage | HP | seconds | HP / s | battle needs | x before |", "|---|---|---|---|---|---|"]
    prev = None
    for s, hp, sec, dps, battle in needs:
        out.append("| %d | %s | %.0f | %s | %s | %s |" % (s, format(round(hp), ","), sec, format(round(dps), ","),
                                                           format(round(battle), ","),
                                                           "%.2f" % (battle / prev) if prev else ""))
        prev = battle
    out += [""] + hp_steps_prose(needs)
    out += ["", "Boss raid and adventure stages: boss, stage level, and the boss's HP",
            "(times 1 + the level) plus its shield, with the step from the stage before.", ""]
    for name, ladder in (("raid", raid), ("adventure", adventure)):
        cells, prev = [], None
        for s, boss, lv, need in ladder:
            cells.append("%d: b%d L%d %s%s" % (s, boss, lv, format(need, ","), " x%.2f" % (need / prev) if prev else ""))
            prev = need
        out.append("- %s: %s" % (name, "; ".join(cells)))
    cells, prev = [], None
    for block, lo, hi, level, need in blocks:
        cells.append("%d: z%d-%d L%d %s%s" % (block, lo, hi, level, format(round(need), ","),
                                              " x%.2f" % (need / prev) if prev else ""))
        prev = need
    out += ["", "Base defence, by block of 20 spawns (the rule book's ladder: its zombies,",
            "the level its bosses have raised it to, their mean HP times 1 + the level,",
            "one spawn a second): " + "; ".join(cells) + ". No table sets these",
            "steps. The mode ends where the fence falls: the block whose HP a second",
            "outgrows the hero's damage. Where each player's best attempt ended:", ""]
    for st in STRATEGIES:
        ends = []
        for r in (r for r in runs if r["strategy"] == st):
            scores = [b["score"] for b in r["battles"] if b["mode"] == 2]
            if not scores:
                ends.append("seed %d not played" % r["seed"])
                continue
            block = min(max(scores) // 20 + 1, len(blocks))
            _, lo, hi, level, need = blocks[block - 1]
            ends.append("seed %d at %d kills, block %d (zombies %d to %d at level %d, x%.2f the block before)" % (
                r["seed"], max(scores), block, lo, hi, level, need / blocks[block - 2][4] if block > 1 else 1.0))
        if ends:
            out.append("- %s: %s." % (st, "; ".join(ends)))
    out += ["", "The event's sweep pays 100,000 to 199,999 gold plus 500,000 times the",
            "best score: the rule book's rule, kept as it is, so a sweep pays hundreds",
            "of the lobby's minutes where the event's battle (below) pays a few.", ""]
    out += ["The players (best: hunting stage, raid stage, defence score, event 1",
            "clears, adventure rank; battles: minute, level, mode and stage, result,",
            "fence left in tenths or this attempt's score, gold paid / the lobby's",
            "income for the battle's own minutes):", ""]
    for st in STRATEGIES:
        mine = [r for r in runs if r["strategy"] == st]
        if not mine:
            continue
        out += ["### %s" % st, "", STRATEGY_TEXT[st][0].upper() + STRATEGY_TEXT[st][1:] + ".", "",
                "| min | level | power | gold | best | won | lost |", "|---|---|---|---|---|---|---|"]
        for r in mine[0]["rows"]:
            if r["minute"] % 5 == 0:
                out.append("| %d | %d | %s | %s | %s | %d | %d |" % (
                    r["minute"], r["level"], format(round(r["power"]), ","), format(round(r["gold"]), ","),
                    " ".join(map(str, r["best"])), r["won"], r["lost"]))
        out += [""]
        for r in mine:
            out.append("Seed %d: %s." % (r["seed"], "; ".join(battle_text(b) for b in r["battles"])))
            out.append("")
    r0 = next((r for r in runs if r["strategy"] == "attentive"), runs[0])
    out += ["Minute by minute, %s on seed %d (what was done in that minute):" % (r0["strategy"], r0["seed"]), "",
            "| min | level | power | gold | gems | best | won | lost | done |", "|---|---|---|---|---|---|---|---|---|"]
    for r in r0["rows"]:
        out.append("| %d | %d | %s | %s | %d | %s | %d | %d | %s |" % (
            r["minute"], r["level"], format(round(r["power"]), ","), format(round(r["gold"]), ","), r["gems"],
            " ".join(map(str, r["best"])), r["won"], r["lost"], r["deeds"]))
    out += ["", "Targets:", "", "| target | met | measured |", "|---|---|---|"]
    for name, ok, detail in results:
        out.append("| %s | %s | %s |" % (name, "not held" if ok is None else "yes" if ok else "**no**", detail))
    out += ["", "![The first hour](screenshots/first_hour.png)", "", END]
    return "\n".join(out)


def doc_block(text):
    if BEGIN not in text or END not in text:
        return None
    return text[text.index(BEGIN):text.index(END) + len(END)]


def seed_number(text):
    """A seed as the program takes it: a whole number from 0 to 2**64 - 1."""
    if not text.isdigit() or not text.isascii() or int(text) >= 2 ** 64:
        raise argparse.ArgumentTypeError("a seed is a whole number from 0 to 18446744073709551615, not %r" % text)
    return int(text)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--binary", default=os.path.join(ROOT, "build", "release", "tools", "player", "first_hour"))
    ap.add_argument("--seeds", type=seed_number, nargs="+", default=[1, 2, 7, 8])
    ap.add_argument("--from", dest="saved", help="read a saved output of the program instead of running it")
    ap.add_argument("--no-write", action="store_true", help="report only; leave the docs as they are")
    ap.add_argument("--check", action="store_true",
                    help="fail when docs/CONTENT.md's part differs from what the program prints; write nothing")
    args = ap.parse_args()
    try:
        if args.saved:
            try:
                with open(args.saved, encoding="utf-8") as f:
                    text = f.read()
            except (OSError, UnicodeDecodeError) as e:
                raise BadInput("cannot read %s: %s" % (args.saved, getattr(e, "strerror", None) or e))
            runs = parse(text, args.saved)
            args.seeds = sorted({r["seed"] for r in runs})
        else:
            runs = run(args.binary, STRATEGIES, args.seeds)
        blocks = defence_needs(runs[0]["defence"])
    except BadInput as e:
        print("first_hour.py: %s" % e, file=sys.stderr)
        return 2
    needs = hunting_needs()
    raid = boss_needs("Stage_M1_BOSSRAID.csv", "Enemy_Template_Raid.csv")
    adventure = boss_needs("Stage_M4.csv", "Enemy_Template_Adv.csv")
    results = targets(runs, needs)
    block = markdown(runs, needs, raid, adventure, blocks, results, args.seeds)
    doc = os.path.join(ROOT, "docs", "CONTENT.md")
    with open(doc, encoding="utf-8") as f:
        text = f.read()
    if args.check:
        shipped = doc_block(text)
        if shipped == block:
            print("docs/CONTENT.md: the first hour is as the program prints it")
            return 0
        print("docs/CONTENT.md: the first hour differs from what the program prints now; "
              "run python3 tools/first_hour.py and commit the result")
        sys.stdout.writelines(difflib.unified_diff((shipped or "").splitlines(True), block.splitlines(True),
                                                   "docs/CONTENT.md", "first_hour now", n=1))
        return 1
    for name, ok, detail in results:
        print("%-4s %s: %s" % ("--" if ok is None else "ok" if ok else "MISS", name, detail))
    if not args.no_write:
        if doc_block(text) is not None:
            text = text[:text.index(BEGIN)] + block + text[text.index(END) + len(END):]
        else:
            text = text.rstrip("\n") + "\n\n## The first hour\n\n" + block + "\n"
        with open(doc, "w", encoding="utf-8") as f:
            f.write(text)
        draw([r for r in runs if r["strategy"] == "attentive"] or runs,
             os.path.join(ROOT, "docs", "screenshots", "first_hour.png"))
    return 0 if all(ok is not False for _, ok, _ in results) else 1


if __name__ == "__main__":
    sys.exit(main())
