#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The progress line in a real terminal emulator, tmux, read back as a person sees it: on a narrow
terminal it keeps the time left; after the terminal narrows it is redrawn whole, with no stale
copy of it above; and it leaves no trace however the work ends: by itself, by Ctrl-C typed into
the terminal, by a write that fails, or by a pipe closed behind it (the program ended by
SIGPIPE)."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from sim_checks import SIM, check, finish

if not shutil.which("tmux"):
    print("SKIP: tmux is not installed (tools/ensure-packages.sh test installs it)")
    sys.exit(0)

SOCKET = f"tiko-progress-{os.getpid()}"
ENV = {"XDG_CONFIG_HOME": tempfile.mkdtemp(), "LANGUAGE": "en", "LC_ALL": "C.UTF-8"}
PROGRESS = re.compile(r"so far|[\d?] left|runs done|\d+%")


def tmux(*arguments):
    return subprocess.run(["tmux", "-L", SOCKET, "-f", "/dev/null", *arguments], check=True,
                          capture_output=True, text=True).stdout


SESSION = ["none", 0]  # the pane's session, and how many there were


def screen():
    return tmux("capture-pane", "-p", "-t", SESSION[0]).splitlines()


def wait_for(predicate, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        lines = screen()
        if predicate(lines):
            return lines
        time.sleep(0.1)
    return screen()


def progress_lines(lines):
    return [line for line in lines if PROGRESS.search(line)]


def start(command, columns):
    """A shell in a fresh pane of the given width, running the command; $ is its prompt."""
    if SESSION[1] > 0:
        tmux("kill-session", "-t", SESSION[0])
    SESSION[1] += 1
    SESSION[0] = f"work{SESSION[1]}"
    environment = " ".join(f"{name}={value}" for name, value in ENV.items())
    tmux("new-session", "-d", "-s", SESSION[0], "-x", str(columns), "-y", "12",
         "env -i PATH=/usr/bin:/bin TERM=screen PS1='$ ' bash --norc --noprofile")
    tmux("send-keys", "-t", SESSION[0], f"clear; {environment} {command}", "Enter")


def prompt_back(lines):
    return any(line == "$" for line in lines)


def sweep_lasting(seconds):
    """Sweep options that last about so long with this build, measured on a short sweep."""
    frames = 20000
    started = time.monotonic()
    subprocess.run([SIM, "--sweep", "traffic", "--frames", str(frames), "--threads", "1"],
                   env=dict(os.environ, **ENV), stdout=subprocess.DEVNULL, check=True,
                   timeout=120)
    took = time.monotonic() - started
    return f"--sweep traffic --threads 1 --frames {int(frames * seconds / took)}"


def frames_a_second():
    """How many busy frames this build runs in a second, measured on a short run."""
    frames = 2000000
    started = time.monotonic()
    subprocess.run([SIM, "--frames", str(frames), "--frame-rate", "1"], env=dict(os.environ, **ENV),
                   stdout=subprocess.DEVNULL, check=True, timeout=120)
    return int(frames / (time.monotonic() - started))


try:
    long_run = f"{SIM} --frames 2000000000 --frame-rate 1 >/dev/null"

    # At 40 columns the line keeps the share done and the time left.
    start(long_run, 40)
    lines = wait_for(lambda lines: progress_lines(lines), 15)
    shown = progress_lines(lines)
    check(len(shown) == 1 and re.search(r"\d+%, [\d:]+ left$", shown[0]),
          f"at 40 columns: {shown}")

    # Narrowed from 100 columns to 50 and to 30 while it is shown: one line, whole, each time.
    start(long_run, 100)
    lines = wait_for(lambda lines: progress_lines(lines), 15)
    check(any("so far" in line for line in progress_lines(lines)),
          f"at 100 columns, not the whole line: {progress_lines(lines)}")
    for columns in (50, 30):
        tmux("resize-window", "-t", SESSION[0], "-x", str(columns))
        time.sleep(1.0)
        shown = progress_lines(screen())
        check(len(shown) == 1 and shown[0].endswith(" left") and len(shown[0]) < columns,
              f"narrowed to {columns} columns: {shown}")

    # Ctrl-C, typed as a person types it: the terminal echoes ^C, and neither it nor the line stays.
    tmux("send-keys", "-t", SESSION[0], "C-c")
    lines = wait_for(prompt_back, 15)
    check(prompt_back(lines) and not progress_lines(lines) and not any("^C" in l for l in lines),
          f"after Ctrl-C: {lines}")

    # Ending by itself, by a write that fails (a full disk, once a few listings a second apart
    # have filled the output's buffer), and by SIGPIPE once the pipe's reader has gone: nothing
    # left but what the program and the shell say. The reader takes the header and goes while the
    # sweep is under way.
    sweep = sweep_lasting(6)
    for name, command, status in [
            ("the end", f"{SIM} {sweep_lasting(2)} >/dev/null; echo status $?", "0"),
            ("a failed write",
             f"{SIM} --frames 2000000000 --frame-rate 1 --list-every {frames_a_second()} "
             ">/dev/full; echo status $?", "1"),
            ("a closed pipe",
             f"{SIM} {sweep} | (sleep 2; head -c 0); echo status ${{PIPESTATUS[0]}}", "141")]:
        start(command, 80)
        seen = wait_for(lambda lines: progress_lines(lines) or
                        any(line.startswith("status") for line in lines), 30)
        check(progress_lines(seen), f"{name}: no progress shown: {seen}")
        lines = wait_for(lambda lines: any(line.startswith("status") for line in lines), 60)
        check(f"status {status}" in lines and not progress_lines(lines),
              f"{name}: the screen after it: {lines}")
finally:
    subprocess.run(["tmux", "-L", SOCKET, "kill-server"], capture_output=True)

finish("progress in a terminal")
