#!/usr/bin/env python3
"""Writes engine/text_invisible_table.hpp: the one table of code points that
show nothing on their own, which blank_text and outside_text both read.

From the Unicode Character Database (Debian's unicode-data package puts it
in /usr/share/unicode; `--ucd DIR` names another copy):
- format: the format characters (Cf) and the line and paragraph separators
  (Zl, Zp): they draw nothing and change how the text around them is shown;
- blank: the controls (Cc), the spaces (Zs), White_Space, the combining marks
  (Mn, Me: on nothing they mark nothing), every Default_Ignorable_Code_Point
  (Hangul fillers, variation selectors, tags, the ranges kept for more of
  them) and the blank braille pattern U+2800.
Run `python3 tools/gen_invisible_table.py` and then
`tools/check_format.sh --fix`; commit the script and its output.
"""

import argparse
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "engine", "text_invisible_table.hpp")


def code_range(text):
    first, _, last = text.strip().partition("..")
    return int(first, 16), int(last or first, 16)


def property_points(path, name):
    points = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = [x.strip() for x in line.split("#")[0].split(";")]
            if len(fields) >= 2 and fields[1] == name:
                first, last = code_range(fields[0])
                points.update(range(first, last + 1))
    return points


def categories(path):
    """Code point -> general category; a <..., First> / <..., Last> pair covers its range."""
    out = {}
    first = None
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.split(";")
            cp, name, cat = int(fields[0], 16), fields[1], fields[2]
            if name.endswith(", First>"):
                first = cp
                continue
            for c in range(first if name.endswith(", Last>") else cp, cp + 1):
                out[c] = cat
            first = None
    return out


def version(ucd):
    with open(os.path.join(ucd, "DerivedCoreProperties.txt"), encoding="utf-8") as f:
        head = f.readline()  # "# DerivedCoreProperties-15.0.0.txt"
    return head.split("-", 1)[1].rsplit(".txt", 1)[0]


def ranges(kind_of):
    out = []
    for cp in sorted(kind_of):
        kind = kind_of[cp]
        if out and out[-1][1] == cp - 1 and out[-1][2] == kind:
            out[-1][1] = cp
        else:
            out.append([cp, cp, kind])
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--ucd", default="/usr/share/unicode")
    args = parser.parse_args()
    cat = categories(os.path.join(args.ucd, "UnicodeData.txt"))
    blank = property_points(os.path.join(args.ucd, "DerivedCoreProperties.txt"), "Default_Ignorable_Code_Point")
    blank |= property_points(os.path.join(args.ucd, "PropList.txt"), "White_Space")
    blank |= {c for c, k in cat.items() if k in ("Cc", "Zs", "Mn", "Me")}
    blank.add(0x2800)
    kind_of = {c: "Blank" for c in blank}
    kind_of.update({c: "Format" for c, k in cat.items() if k in ("Cf", "Zl", "Zp")})
    rows = ranges(kind_of)
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("#pragma once\n")
        f.write("// Made by tools/gen_invisible_table.py from the Unicode Character Database\n")
        f.write("// %s (UnicodeData.txt, PropList.txt, DerivedCoreProperties.txt); do not\n" % version(args.ucd))
        f.write("// edit by hand. Sorted ranges, each of one kind; what is in none shows.\n\n")
        f.write('#include "engine/text_invisible.hpp"\n\n')
        f.write("namespace eng::detail {\n\n")
        f.write("inline constexpr InvisibleRange kInvisibleRanges[] = {\n")
        for first, last, kind in rows:
            f.write("    {0x%x, 0x%x, Invisible::%s},\n" % (first, last, kind))
        f.write("};\n\n")
        f.write("}  // namespace eng::detail\n")
    print("%s: %d ranges" % (os.path.relpath(OUT, ROOT), len(rows)))


if __name__ == "__main__":
    main()
