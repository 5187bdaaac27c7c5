#!/usr/bin/env python3
"""Plants each kind of bad include in a small tree (or a copy of this one) and
checks that tools/check_layers.py reports it; the real tree is never touched."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCRIPT = os.path.join(ROOT, "tools", "check_layers.py")

ORDER = "engine ui platform data rules combat lobby modes progression shop"

# A tree that keeps every rule, using each allowance once.
CLEAN = {
    "engine/node.hpp": "#pragma once\n#include <vector>\n",
    "engine/window.cpp": '#include "engine/node.hpp"\n#include "engine/font_impl.hpp"\n'
                         "#include <SDL2/SDL.h>\n",
    "engine/font_impl.hpp": "#pragma once\n// Private to engine/ (it pulls in SDL_ttf).\n\n"
                            "#include <SDL2/SDL_ttf.h>\n#include \"engine/node.hpp\"\n",
    "ui/button.hpp": '#pragma once\n#include "engine/node.hpp"\n',
    "platform/json.hpp": "#pragma once\n// Include from .cpp files only: it brings in the library.\n"
                         "#include <nlohmann/json.hpp>\n",
    "platform/prefs.cpp": '#include <sqlite3.h>\n#include "ui/button.hpp"\n',
    "data/Record.hpp": '#pragma once\n#include "ui/button.hpp"\n',
    "data/Record_internal.hpp": "#pragma once\n// Private to data/: the record as a tree.\n"
                                '#include "platform/json.hpp"\n',
    "data/Record.cpp": '#include "data/Record.hpp"\n#include "data/Record_internal.hpp"\n'
                       '#include "platform/json.hpp"\n',
    "lobby/Notice.cpp": '#include "../data/Record.hpp"\n#include "platform/json.hpp"\n',
    "app/main.cpp": '#include "lobby/Notice.hpp"\n#include "data/Record.hpp"\n',
    "lobby/Notice.hpp": "#pragma once\n",
    "tests/data/record_test.cpp": '#include "data/Record_internal.hpp"\n#include "app/main.hpp"\n'
                                  "#include <nlohmann/json.hpp>\n#include <SDL2/SDL.h>\n",
    "tests/data/fixture.hpp": '#pragma once\n#include "platform/json.hpp"\n',
    "tests/ui/font_test.cpp": '#include "engine/font_impl.hpp"\n#include "data/Record_internal.hpp"\n',
    "bench/bench.cpp": '#include "lobby/Notice.hpp"\n#include "engine/font_impl.hpp"\n',
}


def cmake_lists(order=ORDER):
    return f"project(x)\nset(IDLE_SOURCE_FOLDERS {order})\nadd_subdirectory(app)\n"


def run_on(files, order=ORDER):
    """Writes a tree of `files` (path -> text) and runs the check on it."""
    with tempfile.TemporaryDirectory() as root:
        if order is not None:
            files = dict(files, **{"CMakeLists.txt": cmake_lists(order)})
        for rel, text in files.items():
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        r = subprocess.run([sys.executable, SCRIPT, "--root", root],
                           capture_output=True, text=True, timeout=60)
        return r.returncode, r.stdout.splitlines(), r.stderr


class CheckLayersTest(unittest.TestCase):
    def test_clean_tree_passes(self):
        rc, out, err = run_on(CLEAN)
        self.assertEqual((rc, out), (0, []), err)

    def test_each_planted_fault_is_reported_at_its_line(self):
        # (why, files added to the clean tree, expected "path:line:" and words)
        cases = [
            ("engine includes ui", {"engine/bad.hpp": '#pragma once\n#include "ui/button.hpp"\n'},
             "engine/bad.hpp:2:", "higher layer ui/"),
            ("relative path upward", {"data/bad.cpp": '#include <vector>\n#include "../lobby/Notice.hpp"\n'},
             "data/bad.cpp:2:", "higher layer lobby/"),
            ("platform includes data", {"platform/bad.cpp": '#include "data/Record.hpp"\n'},
             "platform/bad.cpp:1:", "higher layer data/"),
            ("lobby includes app", {"lobby/bad.cpp": '#include "app/main.hpp"\n'},
             "lobby/bad.cpp:1:", "higher layer app/"),
            ("source includes tests", {"engine/bad.cpp": '#include "tests/data/fixture.hpp"\n'},
             "engine/bad.cpp:1:", "tests/"),
            ("data includes SDL", {"data/bad.cpp": "#include <SDL2/SDL.h>\n"}, "data/bad.cpp:1:", "SDL"),
            ("combat includes SDL_mixer", {"combat/bad.cpp": "#include <SDL_mixer.h>\n"},
             "combat/bad.cpp:1:", "SDL"),
            ("rules includes Box2D", {"rules/bad.cpp": "#include <box2d/box2d.h>\n"},
             "rules/bad.cpp:1:", "Box2D"),
            ("lobby includes OpenSSL", {"lobby/bad.cpp": "#include <openssl/evp.h>\n"},
             "lobby/bad.cpp:1:", "OpenSSL"),
            ("shop includes curl", {"shop/bad.cpp": "#include <curl/curl.h>\n"}, "shop/bad.cpp:1:", "curl"),
            ("app includes SQLite", {"app/bad.cpp": "#include <sqlite3.h>\n"}, "app/bad.cpp:1:", "SQLite"),
            ("data includes the JSON library", {"data/bad.cpp": '#include "nlohmann/json.hpp"\n'},
             "data/bad.cpp:1:", "nlohmann/json"),
            ("private header from another folder", {"ui/bad.cpp": '#include "engine/font_impl.hpp"\n'},
             "ui/bad.cpp:1:", "private to engine/"),
            ("private header from the app", {"app/bad.cpp": '#include "data/Record_internal.hpp"\n'},
             "app/bad.cpp:1:", "private to data/"),
            ("library in an unmarked header", {"engine/bad.hpp": "#pragma once\n#include <SDL2/SDL.h>\n"},
             "engine/bad.hpp:1:", "Private to engine/"),
            ("marker below the first declaration",
             {"engine/bad.hpp": "#pragma once\n#include <box2d/box2d.h>\nint x;\n// Private to engine/\n"},
             "engine/bad.hpp:1:", "Private to engine/"),
            ("unmarked *_internal header", {"ui/bad_internal.hpp": "#pragma once\n"},
             "ui/bad_internal.hpp:1:", "Private to ui/"),
            ("unmarked *_impl header", {"platform/bad_impl.hpp": "#pragma once\n"},
             "platform/bad_impl.hpp:1:", "Private to platform/"),
            (".cpp-only header in a public header", {"lobby/Bad.hpp": '#pragma once\n#include "platform/json.hpp"\n'},
             "lobby/Bad.hpp:1:", "Private to lobby/"),
            ("marker naming another folder", {"data/bad.hpp": "#pragma once\n// Private to engine/: no.\n"},
             "data/bad.hpp:1:", "lives in data/"),
        ]
        for why, extra, where, words in cases:
            with self.subTest(why):
                rc, out, _ = run_on(dict(CLEAN, **extra))
                self.assertEqual(rc, 1, out)
                self.assertEqual(len(out), 1, out)
                self.assertTrue(out[0].startswith(where), out)
                self.assertIn(words, out[0])

    def test_layer_order_comes_from_the_cmake_list(self):
        files = dict(CLEAN, **{"combat/Hero.cpp": '#include "modes/Battle.hpp"\n', "modes/Battle.hpp": "#pragma once\n"})
        rc, out, _ = run_on(files)
        self.assertEqual(rc, 1)
        self.assertIn("higher layer modes/", out[0])
        rc, out, _ = run_on(files, order="engine ui platform data rules modes combat lobby")
        self.assertEqual((rc, out), (0, []))

    def test_unreadable_layer_list_is_an_error(self):
        rc, _, err = run_on(CLEAN, order=None)
        self.assertEqual(rc, 2)
        self.assertIn("CMakeLists.txt", err)
        rc, _, err = run_on(dict(CLEAN, **{"CMakeLists.txt": "project(x)\n"}), order=None)
        self.assertEqual(rc, 2)
        self.assertIn("IDLE_SOURCE_FOLDERS", err)

    def test_copy_of_this_tree_passes_and_fails_on_one_planted_upward_include(self):
        with tempfile.TemporaryDirectory() as root:
            shutil.copy(os.path.join(ROOT, "CMakeLists.txt"), root)
            for folder in os.listdir(ROOT):
                src = os.path.join(ROOT, folder)
                if folder.startswith(".") or folder == "build" or not os.path.isdir(src):
                    continue
                shutil.copytree(src, os.path.join(root, folder),
                                ignore=shutil.ignore_patterns("*.csv", "*.png", "*.ttf", "*.otf"))
            check = [sys.executable, SCRIPT, "--root", root]
            r = subprocess.run(check, capture_output=True, text=True, timeout=60)
            self.assertEqual((r.returncode, r.stdout), (0, ""), r.stderr)

            planted = os.path.join(root, "engine", "node.hpp")
            with open(planted, "a", encoding="utf-8") as f:
                f.write('#include "lobby/opernurl.hpp"\n')
            r = subprocess.run(check, capture_output=True, text=True, timeout=60)
            self.assertEqual(r.returncode, 1)
            self.assertRegex(r.stdout, r"^engine/node\.hpp:\d+: .*higher layer lobby/")


if __name__ == "__main__":
    unittest.main()
