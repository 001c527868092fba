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

build = sys.argv[1] if len(sys.argv) > 1 else "build-bench"
runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
work = tempfile.mkdtemp()
read_end, write_end = os.pipe()
xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                         "-nolisten", "tcp"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
os.close(write_end)
display = ":" + os.read(read_end, 16).decode().strip()
env = dict(os.environ, DISPLAY=display, XDG_CONFIG_HOME=work, XDG_RUNTIME_DIR=work)
wm = subprocess.Popen(["openbox", "--sm-disable"], env=env, stdout=subprocess.DEVNULL,
                      stderr=subprocess.DEVNULL)
time.sleep(1)


def tiko_once():
    log = os.path.join(work, "frames")
    if os.path.exists(log):
        os.remove(log)
    started = time.perf_counter()
    program = subprocess.Popen([os.path.join(build, "ui", "tiko")], env=dict(env, TIKO_FRAME_LOG=log),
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


try:
    pairs = [(tiko_once(), floor_once()) for _ in range(runs)]
    tiko = statistics.median(pair[0] for pair in pairs)
    floor = statistics.median(pair[1] for pair in pairs)
    print(f"start-up to the first frame, median of {runs}: Tiko {tiko * 1000:.0f} ms, "
          f"floor {floor * 1000:.0f} ms, ratio {tiko / floor:.2f}")
finally:
    wm.terminate()
    xvfb.terminate()
