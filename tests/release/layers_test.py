#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The house's layers, as docs/ARCHITECTURE.md draws them: each folder includes only from the
folders below it, the traffic includes no Qt header, and nothing shipped includes a developer
tool's file; inside tiko-sim, each room includes only from the rooms below it, so that the single
run does not lean on the sweep built on it. Every header is found by its name in the folder that
holds it."""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])

# Each folder and the folders it may include from, besides its own.
ALLOWED = {
    "sim": set(),
    "picture": {"sim"},
    "program": set(),
    "files": {"program"},
    "ini": {"program", "files"},
    "settings": {"sim", "program", "files", "ini"},
    "tiko": {"sim", "picture", "program", "settings"},
    "tiko-sim": {"sim", "picture", "program", "files", "settings"},
    "tools": {"sim", "picture"},
}
GENERATED = {"Version.h"}  # made by the build from the project's version
# tiko-sim's rooms and the rooms each may include from, besides its own; its main may use them all.
ROOMS = {
    "report": set(),
    "terminal": set(),
    "diagram": {"report"},
    "run": {"report", "diagram", "terminal"},
    "sweep": {"report", "diagram", "terminal", "run"},
}

home = {}
for folder in ALLOWED:
    for header in (root / folder).rglob("*.h"):
        if header.name in home and home[header.name] != folder:
            sys.exit(f"FAIL: {header.name} is in both {home[header.name]}/ and {folder}/")
        home[header.name] = folder

failures = []
for folder, allowed in ALLOWED.items():
    for source in sorted((root / folder).rglob("*")):
        if source.suffix not in (".h", ".cpp"):
            continue
        text = source.read_text(encoding="utf-8")
        where = source.relative_to(root)
        if folder == "sim" and re.search(r'#include\s*<Q', text):
            failures.append(f"{where} includes a Qt header")
        for name in re.findall(r'#include\s*"([^"]+)"', text):
            name = pathlib.Path(name).name
            if name in GENERATED:
                continue
            if name not in home:
                failures.append(f"{where} includes {name}, which no folder of the house holds")
            elif home[name] != folder and home[name] not in allowed:
                failures.append(f"{where} includes {name} from {home[name]}/")
rooms = {header.name: header.parent.name for header in (root / "tiko-sim").rglob("*.h")}
for room, allowed in ROOMS.items():
    for source in sorted((root / "tiko-sim" / room).glob("*")):
        for name in re.findall(r'#include\s*"([^"]+)"', source.read_text(encoding="utf-8")):
            other = rooms.get(pathlib.Path(name).name, room)
            if other != room and other not in allowed:
                failures.append(f"{source.relative_to(root)} includes {name} from tiko-sim/{other}/")
if set(rooms.values()) - set(ROOMS):
    failures.append(f"tiko-sim has rooms the layers do not know: {set(rooms.values()) - set(ROOMS)}")
if failures:
    print("FAIL:\n  " + "\n  ".join(failures))
    sys.exit(1)
print(f"layers: {len(home)} headers in {len(ALLOWED)} folders, every include points down")
