#!/usr/bin/env python3
"""Checks the include rules between the source folders.

The layer order is the IDLE_SOURCE_FOLDERS list of the top CMakeLists.txt
(lowest first), with app/ above them all. Rules:

1. No file includes a header of a higher layer; source folders never
   include tests/ or bench/. tests/ and bench/ may include any layer.
2. Game folders (data/ and above, app/ included) include no SDL, Box2D,
   OpenSSL, curl, SQLite or nlohmann/json header: they reach those through
   engine/ and platform/.
3. A header whose leading comment says "Private to FOLDER/" is included
   by no other source folder (tests/ and bench/ may). Headers named *_impl.*
   or *_internal.*, and headers that include a library header, must carry
   that line (so a library type never leaks through a public header).
4. A header whose leading comment says "Include from .cpp files only" may
   include a library and be included from any layer above it, but only by
   .cpp files or by private headers.

Usage: check_layers.py [--root DIR]   (DIR defaults to this checkout)
Prints one "path:line: problem" per violation; exit status 1 when there is
any, 2 when the layer list cannot be read.
"""

import argparse
import os
import re
import sys

TOP_FOLDER = "app"            # above every source folder
FIRST_GAME_FOLDER = "data"    # this one and every layer above it are game code
FREE_FOLDERS = ("tests", "bench")  # may include any layer

HEADER_SUFFIXES = (".hpp", ".h", ".hh", ".hxx", ".ipp", ".inl", ".tpp")
SOURCE_SUFFIXES = HEADER_SUFFIXES + (".cpp", ".cc", ".cxx")

LIBRARIES = (
    ("SDL", re.compile(r"^(SDL2?/|SDL[^/]*\.h$)")),
    ("Box2D", re.compile(r"^box2d/")),
    ("OpenSSL", re.compile(r"^openssl/")),
    ("curl", re.compile(r"^curl/")),
    ("SQLite", re.compile(r"^sqlite3(ext)?\.h$")),
    ("nlohmann/json", re.compile(r"^nlohmann/")),
)

INCLUDE_RE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
FOLDER_LIST_RE = re.compile(r"set\(\s*IDLE_SOURCE_FOLDERS\s+([^)]*)\)")
PRIVATE_RE = re.compile(r"^\s*//\s*Private to ([A-Za-z0-9_]+)/")
CPP_ONLY_RE = re.compile(r"^\s*//\s*Include from \.cpp files only")
PRIVATE_NAME_RE = re.compile(r"_(impl|internal)\.[a-z]+$")


def read_layers(root):
    """The layer order, lowest first, from the top CMakeLists.txt."""
    path = os.path.join(root, "CMakeLists.txt")
    try:
        with open(path, encoding="utf-8") as f:
            text = f.read()
    except OSError as e:
        print(f"check_layers: cannot read {path}: {e.strerror}", file=sys.stderr)
        sys.exit(2)
    m = FOLDER_LIST_RE.search(text)
    if not m:
        print(f"check_layers: {path} has no set(IDLE_SOURCE_FOLDERS ...)", file=sys.stderr)
        sys.exit(2)
    folders = m.group(1).split()
    if FIRST_GAME_FOLDER not in folders or TOP_FOLDER in folders:
        print(f"check_layers: unexpected IDLE_SOURCE_FOLDERS: {' '.join(folders)}", file=sys.stderr)
        sys.exit(2)
    return folders + [TOP_FOLDER]


def library_of(include):
    for name, pattern in LIBRARIES:
        if pattern.search(include):
            return name
    return None


class SourceFile:
    def __init__(self, root, rel):
        self.rel = rel
        self.folder = rel.split("/", 1)[0]
        self.is_header = rel.endswith(HEADER_SUFFIXES)
        self.includes = []  # (line number, include text, quoted)
        self.private_to = None
        self.cpp_only = False
        with open(os.path.join(root, rel), encoding="utf-8", errors="replace") as f:
            lines = f.read().splitlines()
        leading = True
        for number, line in enumerate(lines, 1):
            m = INCLUDE_RE.match(line)
            if m:
                self.includes.append((number, m.group(2).strip(), m.group(1) == '"'))
            stripped = line.strip()
            # The markers count only in the comment block before the first
            # declaration (after #pragma once and other comments).
            if leading and stripped and not stripped.startswith(("//", "#")):
                leading = False
            if leading:
                p = PRIVATE_RE.match(line)
                if p and self.private_to is None:
                    self.private_to = p.group(1)
                if CPP_ONLY_RE.match(line):
                    self.cpp_only = True


def collect(root, folders):
    files = {}
    for folder in folders:
        base = os.path.join(root, folder)
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames.sort()
            for name in sorted(filenames):
                if name.endswith(SOURCE_SUFFIXES):
                    rel = os.path.relpath(os.path.join(dirpath, name), root).replace(os.sep, "/")
                    files[rel] = SourceFile(root, rel)
    return files


def resolve(root, known_folders, includer, include, quoted):
    """The tree path an include names, or None for a system or library header."""
    first = include.split("/", 1)[0]
    if first in known_folders and "/" in include:
        return include
    if quoted:
        local = os.path.normpath(os.path.join(os.path.dirname(includer), include))
        if not local.startswith("..") and os.path.isfile(os.path.join(root, local)):
            return local.replace(os.sep, "/")
    return None


def check(root):
    layers = read_layers(root)
    rank = {folder: i for i, folder in enumerate(layers)}
    game_rank = rank[FIRST_GAME_FOLDER]
    known = layers + list(FREE_FOLDERS)
    files = collect(root, known)
    problems = []

    def report(f, line, text):
        problems.append(f"{f.rel}:{line}: {text}")

    for f in files.values():
        in_layer = f.folder in rank
        name = os.path.basename(f.rel)
        needs_private = False
        if in_layer and f.is_header and PRIVATE_NAME_RE.search(name):
            needs_private = True
        if f.private_to is not None and f.private_to != f.folder:
            report(f, 1, f"says it is private to {f.private_to}/ but lives in {f.folder}/")

        for line, include, quoted in f.includes:
            library = library_of(include)
            if library:
                if in_layer and rank[f.folder] >= game_rank:
                    report(f, line, f"game code includes {library} header <{include}>; "
                                    "go through engine/ or platform/")
                if in_layer and f.is_header and not f.cpp_only:
                    needs_private = True
                continue
            target_rel = resolve(root, known, f.rel, include, quoted)
            if target_rel is None:
                continue
            target = files.get(target_rel)
            target_folder = target_rel.split("/", 1)[0]
            if in_layer:
                if target_folder in FREE_FOLDERS:
                    report(f, line, f"{f.folder}/ includes {target_folder}/ header \"{include}\"")
                elif target_folder in rank and rank[target_folder] > rank[f.folder]:
                    report(f, line, f"{f.folder}/ includes \"{include}\" of the higher layer "
                                    f"{target_folder}/")
            if target is None:
                continue
            if target.private_to is not None:
                owner = target.private_to
                if in_layer and f.folder != owner:
                    report(f, line, f"includes \"{include}\", which is private to {owner}/")
            if target.cpp_only and f.is_header and in_layer and not f.cpp_only:
                needs_private = True

        if needs_private and f.private_to is None:
            report(f, 1, "includes a library or a .cpp-only header (or is named *_impl / *_internal) "
                         f"but does not say \"// Private to {f.folder}/\" at the top")

    problems.sort(key=lambda p: (p.split(":", 1)[0], int(p.split(":")[1])))
    return problems


def main():
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description="Checks the include rules between source folders.")
    parser.add_argument("--root", default=here, help="tree to check (default: this checkout)")
    args = parser.parse_args()
    problems = check(os.path.abspath(args.root))
    for p in problems:
        print(p)
    if problems:
        print(f"check_layers: {len(problems)} problem(s)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
