#!/usr/bin/env python3
"""The shape of the source tree that the layers rely on.

- no file of src/core includes a Qt header (the core is compiled without Qt, for the
  browser too);
- no two units include each other (a unit is one stem's .h and .cpp in one folder, with
  its private header X_p.h, which only the files implementing X include);
- no folder of src/ holds more than 20 source files directly;
- no source file has more than 800 lines.
"""
import os
import re
import sys

SRC = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "src")
SRC = os.path.normpath(SRC)
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
SOURCE = (".h", ".cpp")



def unit_of(path):
    stem = os.path.splitext(path)[0]
    return stem[:-2] if stem.endswith("_p") and path.endswith(".h") else stem


problems = []
units = {}  # "core/chain/psth" -> set of unit stems its files include
for folder, _, names in os.walk(SRC):
    sources = [n for n in names if n.endswith(SOURCE)]
    rel_folder = os.path.relpath(folder, SRC)
    if len(sources) > 20:
        problems.append(f"{rel_folder}/ holds {len(sources)} source files (at most 20)")
    for name in sources:
        path = os.path.join(folder, name)
        rel = os.path.relpath(path, SRC)
        with open(path, encoding="utf-8") as f:
            text = f.read()
        lines = text.count("\n")
        if lines > 800:
            problems.append(f"{rel} has {lines} lines (at most 800)")
        stem = unit_of(rel)
        deps = units.setdefault(stem, set())
        for kind, target in INCLUDE.findall(text):
            if kind == "<":
                if rel.startswith("core" + os.sep) and re.match(r"Q[A-Za-z]", target):
                    problems.append(f"{rel} includes the Qt header <{target}>")
                continue
            # Includes name their file from src/, or a file beside the includer.
            for candidate in (target, os.path.join(rel_folder, target)):
                if os.path.exists(os.path.join(SRC, candidate)):
                    dep = unit_of(os.path.normpath(candidate))
                    if dep != stem:
                        deps.add(dep)
                    break

for a, deps in sorted(units.items()):
    for b in sorted(deps):
        if a < b and a in units.get(b, ()):
            problems.append(f"{a} and {b} include each other")

for p in problems:
    print(p)
print(f"{len(units)} units checked, {len(problems)} problems")
sys.exit(1 if problems else 0)
