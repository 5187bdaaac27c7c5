#!/usr/bin/env python3
"""The newcomer's guides stay short enough to read: docs/ARCHITECTURE.md
within 400 lines, and no README.md line past 400 characters (a table row
that long is history, which belongs in git). Prints each breach; exit 1 on any."""
import argparse
import pathlib
import sys

MAX_ARCHITECTURE_LINES = 400
MAX_README_LINE_CHARS = 400


def breaches(root: pathlib.Path) -> list[str]:
    found = []
    arch = (root / "docs" / "ARCHITECTURE.md").read_text(encoding="utf-8").splitlines()
    if len(arch) > MAX_ARCHITECTURE_LINES:
        found.append(f"docs/ARCHITECTURE.md: {len(arch)} lines, more than {MAX_ARCHITECTURE_LINES}")
    readme = (root / "README.md").read_text(encoding="utf-8").splitlines()
    for number, line in enumerate(readme, 1):
        if len(line) > MAX_README_LINE_CHARS:
            found.append(f"README.md:{number}: {len(line)} characters, more than {MAX_README_LINE_CHARS}")
    return found


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", type=pathlib.Path, default=pathlib.Path(__file__).resolve().parent.parent)
    args = parser.parse_args()
    found = breaches(args.root)
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
