#!/usr/bin/env python3
"""The layout check (tools/include-graph) on small trees of its own: it passes
a tree that keeps the rules and fails, naming the fault, on each way of
breaking them. Usage: include_graph_test.py PATH_OF_TOOLS_INCLUDE_GRAPH"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

CHECKER = None

# A tree that keeps every rule: each folder includes only itself and lower
# ones, GL only in render/ and shell/.
CLEAN = {
    'math/vector3f.h': '#pragma once\n#include <cmath>\n',
    'language/messages.h': '#pragma once\n#include <string>\n',
    'maze/maze_grid.h': '#pragma once\n#include "math/vector3f.h"\n',
    'maze/carving.cpp': '#include "maze/maze_grid.h"\n#include "math/vector3f.h"\n',
    'actors/player.h': '#pragma once\n#include "maze/maze_grid.h"\n',
    'game/globals.h': '#pragma once\n#include "actors/player.h"\n',
    'game/globals.cpp': '#include "game/globals.h"\n#include "game/keyboard.h"\n',
    'game/keyboard.h': '#pragma once\n',
    'game/keyboard.cpp': '#include "game/keyboard.h"\n#include "game/globals.h"\n',
    'render/frame.h': '#pragma once\n',
    'render/frame.cpp': '#include "render/frame.h"\n\n#include <GL/glew.h>\n#include <IL/il.h>\n'
                        '#include "game/globals.h"\n',
    'shell/main.cpp': '#include <GL/glut.h>\n#include <X11/Xlib.h>\n#include <AL/al.h>\n'
                      '#include <sndfile.h>\n#include "render/frame.h"\n#include "game/globals.h"\n',
}


def run(tree):
    root = tempfile.mkdtemp(prefix='include-graph-')
    try:
        for path, text in tree.items():
            os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
            with open(os.path.join(root, path), 'w') as f:
                f.write(text)
        result = subprocess.run([sys.executable, CHECKER, root], capture_output=True, text=True)
        return result.returncode, result.stdout + result.stderr
    finally:
        shutil.rmtree(root)


class IncludeGraph(unittest.TestCase):
    def test_a_tree_that_keeps_the_rules_passes(self):
        status, output = run(CLEAN)
        self.assertEqual(status, 0, output)
        self.assertIn('the layout holds', output)

    def test_an_include_from_a_lower_folder_to_a_higher_one_fails(self):
        cases = [
            ('maze/carving.cpp', '#include "game/globals.h"', 'maze/ includes game/globals.h'),
            ('actors/player.h', '#include "render/frame.h"', 'actors/ includes render/frame.h'),
            ('game/keyboard.cpp', '#include "render/frame.h"', 'game/ includes render/frame.h'),
            ('render/frame.cpp', '#include "shell/main.h"', 'render/ includes shell/main.h'),
            ('math/vector3f.h', '#include "language/messages.h"', 'math/ includes language/messages.h'),
        ]
        for path, line, named in cases:
            with self.subTest(path=path, line=line):
                tree = dict(CLEAN)
                tree['shell/main.h'] = '#pragma once\n'
                tree[path] = tree[path] + line + '\n'
                status, output = run(tree)
                self.assertEqual(status, 1, output)
                self.assertIn(named, output)
                self.assertIn('a folder above it', output)

    def test_a_gl_devil_glut_x11_or_sound_header_in_a_pure_folder_fails(self):
        headers = ['GL/gl.h', 'GL/glew.h', 'GL/glu.h', 'GL/glut.h', 'GL/freeglut_ext.h', 'GL/glx.h',
                   'IL/il.h', 'IL/ilu.h', 'X11/Xlib.h', 'AL/al.h', 'AL/alc.h', 'sndfile.h']
        for folder, path in [('math', 'math/vector3f.h'), ('maze', 'maze/carving.cpp'),
                             ('actors', 'actors/player.h'), ('game', 'game/keyboard.cpp')]:
            for header in headers:
                with self.subTest(path=path, header=header):
                    tree = dict(CLEAN)
                    tree[path] = tree[path] + f'#include <{header}>\n'
                    status, output = run(tree)
                    self.assertEqual(status, 1, output)
                    self.assertIn(f'{folder}/ is pure but includes <{header}>', output)
        # The same headers are the GL folders' to include.
        tree = dict(CLEAN)
        tree['render/frame.cpp'] += ''.join(f'#include <{h}>\n' for h in headers)
        self.assertEqual(run(tree)[0], 0)

    def test_modules_that_include_each_other_fail(self):
        cases = [
            # A header and the other module's source: a cycle of modules, not of files.
            {'game/menu.h': '#pragma once\n', 'game/menu.cpp': '#include "game/menu.h"\n#include "game/keyboard.h"\n',
             'game/keyboard.cpp': '#include "game/keyboard.h"\n#include "game/menu.h"\n'},
            # A ring of three in the shell.
            {'shell/a.h': '#pragma once\n', 'shell/b.h': '#pragma once\n', 'shell/c.h': '#pragma once\n',
             'shell/a.cpp': '#include "shell/b.h"\n', 'shell/b.cpp': '#include "shell/c.h"\n',
             'shell/c.cpp': '#include "shell/a.h"\n'},
        ]
        for added in cases:
            with self.subTest(files=sorted(added)):
                tree = dict(CLEAN)
                tree.update(added)
                status, output = run(tree)
                self.assertEqual(status, 1, output)
                self.assertIn('modules include each other', output)

    def test_an_include_of_a_folder_outside_the_order_fails(self):
        tree = dict(CLEAN)
        tree['core/globals.h'] = '#pragma once\n'
        tree['game/keyboard.cpp'] += '#include "core/globals.h"\n'
        status, output = run(tree)
        self.assertEqual(status, 1, output)
        self.assertIn('outside the source folders', output)


if __name__ == '__main__':
    CHECKER = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=1)
