#!/usr/bin/env python3
"""The layer check on small trees: each case plants one include and expects a verdict."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'tools'))
import layercheck  # noqa: E402

# One header in each layer, so every include below has something to name.
TREE = [
    'common/Random.h', 'compat/win32/gdi.h', 'Board/voklib/platform/VWindow.h',
    'Board/voklib/platform/WinOS/Window.h', 'Board/voklib/vokplane.h', 'Board/shell/Room.h',
    'Board/chess/ChessHost.h', 'Board/reversi/ReversiRules.h', 'Board/BoardShell.h',
    'ZANAPI/GUI/Button.h', 'handheld/kit/kit_forms.h', 'Palmgammon/rules/board.h',
    'Palmtiles/rules/TilesGame.h', 'tests/testshell/headless.h', 'tests/Board/voklib/scene.h',
    'Board/dictionary/wgdict.h',
]

CASES = [  # (including file, include, fault expected)
    ('Board/voklib/vokplane.cpp', 'platform/WinOS/Window.h', False),
    ('Board/voklib/platform/VWindow.cpp', 'win32/gdi.h', False),
    ('Board/shell/Room.cpp', 'voklib/vokplane.h', False),
    ('Board/chess/ChessRoom.cpp', 'shell/Room.h', False),
    ('Board/BoardShell.cpp', 'chess/ChessHost.h', False),
    ('compat/backend/gdi.cpp', 'common/Random.h', False),
    ('ZANAPI/GUI/Button.cpp', 'win32/gdi.h', False),
    ('Palmgammon/program/main.cpp', 'handheld/kit/kit_forms.h', False),
    ('tests/Board/voklib/scene_test.cpp', 'scene.h', False),
    ('tests/Board/shell/room_test.cpp', 'tests/Board/voklib/scene.h', False),
    ('Board/words/veriru/rules/Veriru.cpp', 'dictionary/wgdict.h', False),  # shared by the games
    ('Board/BoardShell.cpp', 'dictionary/wgdict.h', False),
    ('Board/dictionary/lookup/Dialog.cpp', 'shell/Room.h', False),
    ('Board/dictionary/wgdict.cpp', 'chess/ChessHost.h', True),
    ('Board/shell/Room.cpp', 'dictionary/wgdict.h', True),
    ('compat/backend/gdi.cpp', 'platform/VWindow.h', True),
    ('common/Random.cpp', 'win32/gdi.h', True),
    ('Board/voklib/platform/VWindow.cpp', 'voklib/vokplane.h', True),
    ('Board/voklib/vokplane.cpp', 'shell/Room.h', True),
    ('Board/voklib/vokplane.cpp', 'chess/ChessHost.h', True),
    ('Board/shell/Room.cpp', 'chess/ChessHost.h', True),
    ('Board/chess/ChessRoom.cpp', 'reversi/ReversiRules.h', True),
    ('ZANAPI/GUI/Button.cpp', 'shell/Room.h', True),
    ('handheld/kit/kit_forms.cpp', 'platform/VWindow.h', True),
    ('Palmtiles/rules/TilesGame.cpp', 'Palmgammon/rules/board.h', True),
    ('Board/voklib/vokplane.cpp', 'vokplane.h', True),        # not from the library root
    ('Board/shell/Room.cpp', 'Board/voklib/vokplane.h', True),  # not from the library root
    ('tests/Board/shell/room_test.cpp', 'scene.h', True),       # another folder's header, bare
]


def plant(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, 'w') as f:
            f.write(text)


class LayerCheck(unittest.TestCase):
    def test_each_planted_include(self):
        for source, include, fault in CASES:
            with self.subTest(source=source, include=include), tempfile.TemporaryDirectory() as root:
                files = {path: '#pragma once\n' for path in TREE}
                files[source] = f'#include <vector>\n#include "{include}"\n'
                plant(root, files)
                faults = layercheck.check(root)
                self.assertEqual(bool(faults), fault, faults)
                if fault:
                    self.assertIn(f'{source}:2:', faults[0])

    def test_build_folders_are_not_read(self):
        with tempfile.TemporaryDirectory() as root:
            plant(root, {'Board/shell/Room.h': '', 'build/Board/voklib/x.cpp': '#include "shell/Room.h"\n'})
            self.assertEqual(layercheck.check(root), [])


if __name__ == '__main__':
    unittest.main()
