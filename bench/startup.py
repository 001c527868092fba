#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Start-up time: from starting the program to its first frame on the screen, for Tiko (its
first logged frame, drawn right after) and for the floor with the same menu bar (its first
paint), under a private Xvfb with openbox; the two start in turn, and each figure is the median
of its runs. Usage: bench/startup.py BUILD_DIR [RUNS]"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

if "TIKO_X11_SESSION" not in os.environ:
    session = os.path.join(os.path.dirname(__file__), "..", "tools", "x11-session.sh")
    os.execvp("bash", ["bash", session, "--screen", "1024x768", sys.executable, *sys.argv])

build = sys.argv[1] if len(sys.argv) > 1 else "build-bench"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
work = tempfile.mkdtemp()
env = dict(os.environ, XDG_CONFIG_HOME=work, XDG_RUNTIME_DIR=work)


def tiko_once():
    log = os.path.join(work, "frames")
    if os.path.exists(log):
        os.remove(log)
    started = time.perf_counter()
    program = subprocess.Popen([os.path.join(build, "tiko", "tiko")], env=dict(env, TIKO_FRAME_LOG=log),
                               stderr=subprocess.DEVNULL)
    while not (os.path.exists(log) and os.path.getsize(log) > 0):
        time.sleep(0.0005)
    elapsed = time.perf_counter() - started
    program.terminate()
    program.wait()
    return elapsed


def floor_once():
    started = time.perf_counter()
    program = subprocess.Popen([os.path.join(build, "bench", "window-floor"), "50", "6"], env=env,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    program.stdout.readline()
    elapsed = time.perf_counter() - started
    program.terminate()
    program.wait()
    return elapsed


pairs = [(tiko_once(), floor_once()) for _ in range(runs)]
tiko = statistics.median(pair[0] for pair in pairs)
floor = statistics.median(pair[1] for pair in pairs)
print(f"start-up to the first frame, median of {runs}: Tiko {tiko * 1000:.0f} ms, "
      f"floor {floor * 1000:.0f} ms, ratio {tiko / floor:.2f}")
