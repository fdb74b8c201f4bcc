#!/usr/bin/env python3
"""Refuses includes that climb a layer or that do not name their library.

Layers, bottom up, calls going down only:
  common -> compat -> platform -> voklib -> shell -> games -> the product (Board/, Demo/)
  Board/dictionary (the word lists every word game shares) sits between shell and games.
  ZANAPI and handheld/kit stand on compat and common; the handheld programs on the kit.
Every quoted include is spelled from its library's root ("win32/gdi.h", "platform/VWindow.h",
"voklib/vokplane.h", "shell/Room.h", "ZANAPI/GUI/Button.h"); tests, benchmarks, fuzz targets
and tools may include a header of their own folder by its bare name.

Usage: layercheck.py [SOURCE_ROOT]   (exit 1 and one line per fault when the tree breaks a rule)
"""
import os
import re
import sys

SOURCE_SUFFIXES = ('.cpp', '.h', '.inc', '.c', '.hpp')
SKIPPED_FOLDERS = {'.git', 'data', 'cmake', 'docs'}
OUTSIDE = {'tests', 'bench', 'fuzz', 'tools'}  # may include any layer
HANDHELD_PROGRAMS = {'Palmgammon', 'Palmtiles', 'Palmsetup'}
GAME_LIBRARIES = {'dictionary'}  # folders under Board/ that every game may include

# What each layer may include besides itself.
BELOW = {
    'common': set(),
    'compat': {'common'},
    'platform': {'compat', 'common'},
    'voklib': {'platform', 'compat', 'common'},
    'shell': {'voklib', 'platform', 'compat', 'common'},
    'gamelib': {'shell', 'voklib', 'platform', 'compat', 'common'},
    'game': {'gamelib', 'shell', 'voklib', 'platform', 'compat', 'common'},
    'product': {'game', 'gamelib', 'shell', 'voklib', 'platform', 'compat', 'common'},
    'zanapi': {'compat', 'common'},
    'kit': {'compat', 'common'},
    'handheld': {'kit', 'compat', 'common'},
}

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def layer_of(path):
    """(layer, unit) of a source path relative to the root; unit tells games apart."""
    parts = path.split('/')
    head = parts[0]
    if head == 'common':
        return 'common', head
    if head == 'compat':
        return 'compat', head
    if head == 'Board':
        if len(parts) == 2:
            return 'product', head
        if parts[1] == 'voklib':
            return ('platform' if len(parts) > 3 and parts[2] == 'platform' else 'voklib'), 'voklib'
        if parts[1] == 'shell':
            return 'shell', 'shell'
        if parts[1] in GAME_LIBRARIES:
            return 'gamelib', parts[1]
        return 'game', parts[1]
    if head == 'Demo':
        return 'product', head  # the sampler: its shell and samples over the shell and Backgammon
    if head == 'ZANAPI':
        return 'zanapi', head
    if path.startswith('handheld/kit/'):
        return 'kit', 'kit'
    if head in HANDHELD_PROGRAMS:
        return 'handheld', head
    if head in OUTSIDE:
        return 'outside', head
    return None, head


def spelling(path):
    """The include spelling of a header: its path from its library's root."""
    if path.startswith('compat/'):
        return path[len('compat/'):]
    if path.startswith('Board/voklib/platform/'):
        return path[len('Board/voklib/'):]
    if path.startswith('Board/') and path.count('/') >= 2:
        return path[len('Board/'):]
    return path


def list_sources(root):
    for folder, dirs, names in os.walk(root):
        rel_folder = os.path.relpath(folder, root)
        dirs[:] = sorted(d for d in dirs if not (rel_folder == '.' and (d in SKIPPED_FOLDERS or d.startswith(('build', '.')))))
        for name in sorted(names):
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.normpath(os.path.join(rel_folder, name)).replace(os.sep, '/')


def check(root):
    sources = list(list_sources(root))
    by_spelling = {}
    for path in sources:
        by_spelling.setdefault(spelling(path), path)
    faults = []
    for path in sources:
        with open(os.path.join(root, path), encoding='utf-8', errors='replace') as f:
            text = f.read()
        layer, unit = layer_of(path)
        for number, line in enumerate(text.splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            name = match.group(1)
            where = f'{path}:{number}: "{name}"'
            beside = os.path.normpath(os.path.join(os.path.dirname(path), name)).replace(os.sep, '/')
            if layer == 'outside' and '/' not in name and beside in sources:
                continue  # a test's or tool's own header
            target = by_spelling.get(name)
            if target is None:
                faults.append(f'{where} names no header from its library root')
                continue
            if layer in (None, 'outside'):
                continue
            target_layer, target_unit = layer_of(target)
            if target_layer == layer:
                if layer in ('game', 'handheld') and target_unit != unit:
                    faults.append(f'{where} reaches another {layer} ({target_unit})')
                continue
            if target_layer not in BELOW[layer]:
                faults.append(f'{where} climbs from {layer} to {target_layer}')
    return faults


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    faults = check(os.path.abspath(root))
    for fault in faults:
        print(fault)
    if faults:
        print(f'layercheck: {len(faults)} include(s) break the layers', file=sys.stderr)
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
