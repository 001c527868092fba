#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The house's layers, as docs/ARCHITECTURE.md draws them: each folder includes only from the
folders below it, the traffic includes no Qt header, and nothing shipped includes a developer
tool's file; inside tiko-sim, each room includes only from the rooms below it, so that the single
run does not lean on the sweep built on it; and no header includes itself again through others.
Every include names its header from the one root, so its folder is read from the include."""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])

# Each folder and the folders it may include from, besides its own.
ALLOWED = {
    "sim": set(),
    "picture": {"sim"},
    "painting": {"sim", "picture"},
    "program": set(),
    "files": {"program"},
    "ini": {"program", "files"},
    "settings": {"sim", "program", "files", "ini"},
    "tiko": {"sim", "picture", "painting", "program", "settings"},
    "tiko-sim": {"sim", "picture", "painting", "program", "files", "settings"},
    "tools": {"sim", "picture"},
}
GENERATED = {"generated/Version.h"}  # made by the build from the project's version
# tiko-sim's rooms and the rooms each may include from, besides its own; the program's own files
# beside its main may use them all, and no room includes them.
ROOMS = {
    "run": set(),
    "report": {"run"},
    "terminal": {"run"},
    "movie": {"run"},
    "diagram": {"run", "report"},
    "sweep": {"run", "report", "terminal"},
}
INCLUDE = re.compile(r'#include\s*"([^"]+)"')


def includes(source):
    return INCLUDE.findall(source.read_text(encoding="utf-8"))


def room_of(path):
    """The room of a file under tiko-sim/, or None for the program's own files beside main."""
    parts = pathlib.PurePosixPath(path).parts
    return parts[1] if len(parts) > 2 else None


failures = []
graph = {}
for folder, allowed in ALLOWED.items():
    for source in sorted((root / folder).rglob("*")):
        if source.suffix not in (".h", ".cpp"):
            continue
        where = source.relative_to(root).as_posix()
        if folder == "sim" and re.search(r"#include\s*<Q", source.read_text(encoding="utf-8")):
            failures.append(f"{where} includes a Qt header")
        graph[where] = []
        for name in includes(source):
            if name in GENERATED:
                continue
            if not (root / name).is_file():
                failures.append(f"{where} includes {name}, which is not a file under the root")
                continue
            graph[where].append(name)
            other = pathlib.PurePosixPath(name).parts[0]
            if other != folder and other not in allowed:
                failures.append(f"{where} includes {name} from {other}/")
            if folder == "tiko-sim" and other == "tiko-sim":
                mine, theirs = room_of(where), room_of(name)
                if mine is None or theirs == mine:
                    continue
                if theirs is None:
                    failures.append(f"{where} includes {name}, which only the program may use")
                elif theirs not in ROOMS.get(mine, set()):
                    failures.append(f"{where} includes {name} from tiko-sim/{theirs}/")

rooms = {room_of(p) for p in graph if p.startswith("tiko-sim/")} - {None}
if rooms - set(ROOMS):
    failures.append(f"tiko-sim has rooms the layers do not know: {rooms - set(ROOMS)}")


def cycle_from(start):
    """A chain of includes that leads from start back to start, or None."""
    stack, seen = [(start, [start])], set()
    while stack:
        node, chain = stack.pop()
        for name in graph.get(node, []):
            if name == start:
                return chain + [name]
            if name not in seen:
                seen.add(name)
                stack.append((name, chain + [name]))
    return None


for header in sorted(p for p in graph if p.endswith(".h")):
    chain = cycle_from(header)
    if chain:
        failures.append("includes go round: " + " -> ".join(chain))
        break

if failures:
    print("FAIL:\n  " + "\n  ".join(failures))
    sys.exit(1)
print(f"layers: {len(graph)} files in {len(ALLOWED)} folders, every include points down")
