#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Long work tells its progress on standard error when that is a real terminal (a
pseudo-terminal here): a sweep at once, a single run once it has lasted about two seconds; one line
redrawn in place, with what is done of what and its share that grows to all, the time so far and
the time left, and taken away before anything else is written there, also when a signal ends the
work. Nothing when standard error is not a terminal, nor with --quiet, nor for a short run."""
import os
import re
import select
import signal
import subprocess
import tempfile
import time

from sim_checks import SIM, check, finish

ENV = dict(os.environ, XDG_CONFIG_HOME=tempfile.mkdtemp(), LANGUAGE="en", LC_ALL="C.UTF-8",
           TERM="xterm-256color")
BUSIEST = ["--frame-rate", "1", "--car-speed", "9", "--safe-distance", "1"]
# What a sweep that a signal ends says on standard error.
ENDED = re.compile(rb"tiko-sim: the sweep was ended after \d+ of its 21 runs\r?\n")


def sweep_lasting(seconds):
    """A sweep on one thread that lasts about so long with this build (a sanitizer's is many
    times slower), measured on a short one."""
    frames = 20000
    started = time.monotonic()
    subprocess.run([SIM, "--sweep", "traffic", "--frames", str(frames), "--threads", "1",
                    *BUSIEST], env=ENV, stdout=subprocess.DEVNULL, check=True, timeout=120)
    took = time.monotonic() - started
    return ["--sweep", "traffic", "--frames", str(int(frames * seconds / took)), "--threads", "1",
            *BUSIEST]


SWEEP = sweep_lasting(1.5)
LONG_SWEEP = sweep_lasting(60)  # ended by a signal
LONG_RUN = ["--frames", "2000000000", *BUSIEST, "--traffic-n", "0", "--traffic-s", "0"]


class Work:
    """tiko-sim with standard error on a pseudo-terminal, standard output on it too or a pipe."""

    def __init__(self, arguments, output_on_terminal=False, error_on_terminal=True):
        self.master, self.slave = os.openpty()
        self.started = time.monotonic()
        self.first_byte = None
        self.process = subprocess.Popen(
            [SIM, *arguments], stdin=subprocess.DEVNULL,
            stdout=self.slave if output_on_terminal else subprocess.PIPE,
            stderr=self.slave if error_on_terminal else subprocess.PIPE,
            env=ENV, start_new_session=True)
        self.terminal = b""

    def read_until(self, pattern, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end and not re.search(pattern, self.terminal):
            self.read_for(0.05)
        return re.search(pattern, self.terminal) is not None

    def read_for(self, seconds):
        ready, _, _ = select.select([self.master], [], [], seconds)
        if ready:
            try:
                data = os.read(self.master, 65536)
            except OSError:
                return
            if data and self.first_byte is None:
                self.first_byte = time.monotonic() - self.started
            self.terminal += data

    def finish(self):
        output, error = self.process.communicate(timeout=120)
        os.close(self.slave)
        self.read_for(0.2)
        while True:  # what is left in the terminal
            before = len(self.terminal)
            self.read_for(0.05)
            if len(self.terminal) == before:
                break
        os.close(self.master)
        return self.process.returncode, output or b"", error or b""


def screen_lines(data):
    """The lines as a terminal shows them: a carriage return goes back to the line's start and
    what follows overwrites it; ESC [ J erases from the cursor to the end of the screen."""
    lines = [bytearray()]
    column = 0
    i = 0
    while i < len(data):
        if data.startswith(b"\x1b[J", i):
            del lines[-1][column:]
            i += 3
            continue
        byte = data[i]
        i += 1
        if byte == ord("\r"):
            column = 0
        elif byte == ord("\n"):
            lines.append(bytearray())
            column = 0
        else:
            line = lines[-1]
            if column < len(line):
                line[column] = byte
            else:
                line.append(byte)
            column += 1
    return [bytes(line).rstrip() for line in lines]


def progress_texts(data):
    return re.findall(rb"\d+ of 21 runs done, \d+%, [\d:]+ so far, (?:[\d:]+|\?) left", data)


# A sweep into a pipe: the line shows at once, counts the runs, and is gone at the end.
work = Work(SWEEP)
status, output, _ = work.finish()
check(status == 0 and output.count(b"\n") == 43, f"a sweep into a pipe: status {status}")
check(len(progress_texts(work.terminal)) >= 2, f"no progress redrawn: {work.terminal[:300]!r}")
check(work.terminal.startswith(b"\r") and b"\n" not in work.terminal,
      "the progress line is not redrawn in place")
check(screen_lines(work.terminal) == [b""], f"the line left behind: {work.terminal[-200:]!r}")
# The share done grows to no more than all of it, and is never less than the runs done make it.
shares = [(int(done), int(percent))
          for done, percent in re.findall(rb"(\d+) of 21 runs done, (\d+)%", work.terminal)]
check(all(100 * done // 21 - 1 <= percent <= 100 for done, percent in shares)
      and [percent for _, percent in shares] == sorted(percent for _, percent in shares),
      f"runs done and the share done: {shares}")

# A sweep onto the terminal itself: the table's lines stand alone, never beside the progress.
work = Work(SWEEP, output_on_terminal=True)
status, _, _ = work.finish()
lines = screen_lines(work.terminal)
check(status == 0 and len(progress_texts(work.terminal)) >= 2,
      f"a sweep onto the terminal: status {status}, {work.terminal[:300]!r}")
check(sum(b"left" in line or b"right" in line for line in lines) == 42,
      f"the table's rows on the terminal: {lines}")
check(not any(b"runs done" in line for line in lines),
      f"progress left in the table's lines: {[l for l in lines if b'runs done' in l]}")

# A signal ends the sweep with the line taken away, and the rows done.
work = Work(LONG_SWEEP)
check(work.read_until(rb"runs done", 20), "no progress before the signal")
work.process.send_signal(signal.SIGTERM)
status, output, _ = work.finish()
check(status == 128 + signal.SIGTERM and output.startswith(b"frame_rate,"),
      f"a sweep ended by SIGTERM: status {status}, {output[:100]!r}")
check(ENDED.search(work.terminal) and screen_lines(ENDED.sub(b"", work.terminal)) == [b""],
      f"the line left after SIGTERM: {work.terminal[-200:]!r}")

# A single long run: nothing for about two seconds, then the frames run of all, until a signal
# ends it; the summary follows on a clean line.
work = Work(LONG_RUN, output_on_terminal=True)
check(work.read_until(rb"frame [\d,]+ of 2,000,000,000, \d+%, 0:0\d so far, [\d:]+ left", 15),
      f"no progress of a long run: {work.terminal[:300]!r}")
check(work.first_byte is not None and work.first_byte >= 1.8,
      f"progress after {work.first_byte} s, not after about two")
work.process.send_signal(signal.SIGINT)
status, _, _ = work.finish()
lines = screen_lines(work.terminal)
check(status == 128 + signal.SIGINT and lines[0].startswith(b"Frames: "),
      f"the summary after the progress line: status {status}, {lines[:3]}")

# On the real clock, some ten frames a second, the line follows every frame: two seconds in, it
# shows some twenty, where counting 64 at a time it would stand at 0 for six.
work = Work(["--clock", "real", "--frames", "1000", "--frame-rate", "9", "--traffic-n", "20",
             "--traffic-s", "20"])
check(work.read_until(rb"frame ([1-9]|[1-5]\d) of 1,000, ", 15),
      f"the real clock's progress does not follow its frames: {work.terminal[:200]!r}")
work.process.send_signal(signal.SIGINT)
work.finish()

# Nothing where it would not be seen, nor where it was not wanted, nor for a short run: long work
# ended by a signal after a second, and a run too short to wait for.
for name, arguments, on_terminal, ends in [("--quiet", LONG_SWEEP + ["--quiet"], True, True),
                                           ("standard error not a terminal", LONG_SWEEP, False,
                                            True),
                                           ("a short run", ["--frames", "1000"], True, False)]:
    work = Work(arguments, error_on_terminal=on_terminal)
    if ends:
        work.read_for(1.0)
        work.process.send_signal(signal.SIGTERM)
    status, _, error = work.finish()
    said = work.terminal + error
    if ends:  # a sweep a signal ends says how far it came, and nothing more
        said = ENDED.sub(b"", said, count=1)
    check(status == (128 + signal.SIGTERM if ends else 0) and said == b"",
          f"{name}: status {status}, on the terminal {work.terminal[:200]!r}, {error[:200]!r}")

finish("progress")
