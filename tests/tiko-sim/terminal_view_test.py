#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""tiko-sim --view in a real pseudo-terminal: colour as the terminal takes it, on the road's own
black; none on a terminal that cannot move its cursor; the keys that pause, step and move the
sliders live; a terminal too small for the road told so until it grows, and the terminal given
back (echo, cursor, main screen) however the view ends: q, or SIGINT, SIGTERM, SIGHUP, SIGQUIT;
and while it is stopped with Ctrl-Z, even one that comes while the terminal is full."""
import csv
import fcntl
import os
import re
import select
import signal
import struct
import subprocess
import tempfile
import termios
import time

from sim_checks import SIM, check, finish


def set_size(fd, rows, columns):
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))


class View:
    def __init__(self, environment=None, rows=40, columns=80,
                 arguments=("--view", "--traffic-n", "0", "--traffic-s", "0")):
        self.master, self.slave = os.openpty()
        set_size(self.slave, rows, columns)
        self.config = tempfile.mkdtemp()
        env = dict(os.environ, TERM="xterm-256color", XDG_CONFIG_HOME=self.config, LANGUAGE="en")
        env.pop("NO_COLOR", None)
        env.pop("COLORTERM", None)
        env.update(environment or {})
        self.process = subprocess.Popen(
            [SIM, *arguments],
            stdin=self.slave, stdout=self.slave, stderr=self.slave, env=env,
            start_new_session=True)
        self.output = b""

    def read_for(self, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            ready, _, _ = select.select([self.master], [], [], 0.05)
            if ready:
                try:
                    self.output += os.read(self.master, 65536)
                except OSError:
                    break
        return self.output

    def finish(self):
        try:
            status = self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            status = None
        self.read_for(0.2)
        return status

    def terminal_restored(self):
        attributes = termios.tcgetattr(self.slave)
        local_modes = attributes[3]
        return bool(local_modes & termios.ECHO) and bool(local_modes & termios.ICANON)

    def close(self):
        os.close(self.master)
        os.close(self.slave)


def wait_until_stopped(view):
    """Reads the view's output until the process is stopped; False if it never stops."""
    for _ in range(100):
        view.read_for(0.05)
        with open(f"/proc/{view.process.pid}/stat") as stat:
            if stat.read().rsplit(")", 1)[1].split()[0] == "T":
                return True
    return False


# Colour where the terminal may have it, on the road's own black so that it reads on a light
# terminal too: 24-bit where COLORTERM says the terminal takes it, else xterm's 256 colours;
# letters instead under NO_COLOR.
for name, environment, codes in [
        ("24-bit colour", {"COLORTERM": "truecolor"}, (b"\x1b[38;2;", b"\x1b[48;2;0;0;0m")),
        ("256 colours", {}, (b"\x1b[38;5;", b"\x1b[48;5;16m")),
        ("NO_COLOR", {"NO_COLOR": "1", "COLORTERM": "truecolor"}, ())]:
    view = View(environment)
    data = view.read_for(2.5)
    os.write(view.master, b"q")
    status = view.finish()
    check(status == 0, f"{name}: q ended the view with status {status}")
    found = tuple(code for code in (b"\x1b[38;2;", b"\x1b[48;2;0;0;0m", b"\x1b[38;5;",
                                    b"\x1b[48;5;16m") if code in data)
    check(found == codes, f"{name}: colour codes {found}, not {codes}")
    check(b"\xe2\x94\x82" in data or b"|" in data, f"{name}: no road drawn")
    if not codes:
        check(any(letter in data for letter in [b"RRR", b"YYY", b"GGG", b"CCC", b"BBB", b"MMM", b"WWW"]),
              f"{name}: no car drawn as letters")
    check(view.terminal_restored(), f"{name}: echo not restored after q")
    view.close()

# A terminal that cannot move its cursor (an editor's shell, TERM=dumb) is not drawn on: one line
# says why and what to run instead, with status 2, asked for the view or not, and the terminal's
# screen and modes are left alone.
for arguments in [("--view",), ()]:
    view = View({"TERM": "dumb"}, arguments=arguments)
    status = view.finish()
    said = view.output.decode(errors="replace").strip()
    check(status == 2 and "cannot move its cursor" in said and "--frames" in said
          and "\n" not in said and "\x1b" not in said,
          f"TERM=dumb {' '.join(arguments)}: status {status}, {said!r}")
    view.close()


def frames_shown(data):
    return [int(number) for number in re.findall(rb"Tiko  frame (\d+)", data)]


# Space pauses: the frame stands still, and the run's clock with it; . steps one frame at a time,
# space goes on. The summary's clock leaves the pause out.
view = View(arguments=("--view", "--traffic-n", "0", "--traffic-s", "0", "--frame-rate", "5"))
started = time.monotonic()
view.read_for(1.0)
os.write(view.master, b" ")
view.output = b""
data = view.read_for(0.5)
check(b"paused" in data[data.rfind(b"Tiko  frame"):], "space did not pause the view")
paused_at = max(frames_shown(data) or [0])
view.output = b""
data = view.read_for(1.5)
check(set(frames_shown(data)) <= {paused_at},
      f"paused at frame {paused_at}, the frames went on: {sorted(set(frames_shown(data)))}")
for step in (1, 2):
    view.output = b""
    os.write(view.master, b".")
    data = view.read_for(0.6)
    check(set(frames_shown(data)) == {paused_at + step},
          f"step {step}: frames {sorted(set(frames_shown(data)))} after frame {paused_at}")
os.write(view.master, b" ")
view.output = b""
data = view.read_for(1.0)
check(len(set(frames_shown(data))) > 5 and b"paused" not in data,
      f"after space again, frames {sorted(set(frames_shown(data)))}")
os.write(view.master, b"q")
view.output = b""
status = view.finish()
wall = time.monotonic() - started
clock = re.search(rb"the run's clock: ([\d.]+) s", view.output)
check(status == 0 and clock and float(clock.group(1)) < wall - 1.5,
      f"the run's clock {clock and clock.group(1)} s counts the pause of some 3 s of {wall:.1f} s")
view.close()

# A signal ends a paused view too, with the terminal given back and the summary.
view = View()
view.read_for(0.8)
os.write(view.master, b" ")
view.read_for(0.5)
view.process.send_signal(signal.SIGTERM)
status = view.finish()
check(status == 0 and view.terminal_restored() and b"Cars that left" in view.output,
      f"SIGTERM while paused: status {status}")
view.close()

# The keys move the sliders live, as the options dialog does: 5 chooses the right lane's Traffic,
# twenty - take it from Quiet (no cars) to Busy, and the generator admits cars from its next tick;
# 1 chooses Frame Rate and eight left arrows take it from 90 ms frames to 10 ms, from the next
# frame. The header shows the positions, the summary the ones the run ended with, and nothing is
# saved: tiko-sim writes no settings. The run is still known by the positions it started with:
# the summary's first lines and every row of its records.
records = tempfile.mkdtemp()
view = View(arguments=("--view", "--traffic-n", "20", "--traffic-s", "20", "--frame-rate", "9",
                       "--trips", os.path.join(records, "trips.csv"),
                       "--series", os.path.join(records, "series.csv")))
view.read_for(0.8)
os.write(view.master, b"5" + b"-" * 20 + b"1" + b"\x1b[D" * 8)
view.output = b""
data = view.read_for(2.0)
check(b"Frame Rate 1" in data and b"Right lane traffic 0" in data,
      f"the header does not show the new positions: {data[-600:]!r}")
os.write(view.master, b"?")
data = view.read_for(0.5)
check(b"pause, or go on" in data, "? did not show the keys")
os.write(view.master, b"q")
view.output = b""
status = view.finish()
table = view.output.decode(errors="replace")
admitted = re.search(r"Cars admitted\s+(\d+)\s+(\d+)", table)
check(status == 0 and admitted and admitted.group(1) == "0" and int(admitted.group(2)) >= 2,
      f"the right lane's cars after Traffic 0: {admitted and admitted.groups()}")
check("median 10 ms" in table, f"frames after Frame Rate 1: {table[-200:]!r}")
check("At the end, as moved during the run: Frame Rate 1, Car Speed 5, Safe Distance 5, "
      "Traffic: left lane 20, right lane 0" in table, f"the summary's positions: {table!r}")
check(os.listdir(view.config) == [], f"settings written: {os.listdir(view.config)}")
check("\nFrame Rate 9, Car Speed 5, Safe Distance 5, Traffic: left lane 20, right lane 20;"
      in table, f"the summary's starting positions: {table!r}")
for name in ("trips.csv", "series.csv"):
    with open(os.path.join(records, name), newline="") as file:
        rows = list(csv.DictReader(file))
    started = {(r["frame_rate"], r["traffic_n"], r["traffic_s"]) for r in rows}
    check(rows and started == {("9", "20", "20")}, f"{name}: the positions in its rows {started}")
view.close()

# Typed alone on a terminal, tiko-sim shows the road; q leaves the summary as a table for a
# person, not as JSON.
view = View(arguments=())
data = view.read_for(2.0)
check(b"Tiko  frame" in data, "tiko-sim alone on a terminal did not show the road")
view.output = b""
os.write(view.master, b"q")
status = view.finish()
check(status == 0, f"tiko-sim alone: q ended it with status {status}")
check(b"Cars that left" in view.output and b"Left lane" in view.output,
      f"tiko-sim alone: no table after q: {view.output[-400:]!r}")
check(b'{"summary"' not in view.output, "tiko-sim alone: JSON on the terminal after q")
view.close()

# The table speaks the user's language, as the rest of the program does.
view = View({"LANGUAGE": "de"}, arguments=("--frames", "200"))
status = view.finish()
check(status == 0, f"a German run on a terminal ended with status {status}")
check("Ausgefahrene Autos".encode() in view.output and "Linke Spur".encode() in view.output
      and b"Cars that left" not in view.output,
      f"the table of a German run is not German: {view.output[-400:]!r}")
view.close()

# Too small: one line that says how large it must be; growing the terminal brings the road.
view = View(rows=8, columns=20)
data = view.read_for(1.0)
check(b"at least 32 x 12" in data.replace(b"\r", b"").replace(b"\n", b" "),
      "a small terminal was not told its needed size")
check(b"Tiko  frame" not in data, "the road was drawn into a terminal too small for it")
view.output = b""
set_size(view.slave, 30, 80)
os.killpg(view.process.pid, signal.SIGWINCH)
data = view.read_for(1.0)
check(b"Tiko  frame" in data, "the road did not come back when the terminal grew")
os.write(view.master, b"q")
view.finish()
view.close()

# In a pane narrower than the message, it is wrapped there and keeps its start.
view = View(rows=5, columns=10)
data = view.read_for(1.0)
check(b"\x1b[HMake the\r" in data and b"\x1b[HMake the" + b"\r" * 2 + b"\nterminal" in data,
      f"a 10 x 5 pane lost the message's start: {data[-200:]!r}")
os.write(view.master, b"q")
view.finish()
view.close()

# Every signal that ends the view gives the terminal back.
for number in [signal.SIGINT, signal.SIGTERM, signal.SIGHUP, signal.SIGQUIT]:
    view = View()
    view.read_for(1.0)
    check(not view.terminal_restored(), f"{number.name}: the view did not take the terminal")
    view.process.send_signal(number)
    status = view.finish()
    check(status is not None, f"{number.name}: the view did not end")
    check(view.terminal_restored(), f"{number.name}: echo and line editing not restored")
    tail = view.output[view.output.rfind(b"Tiko  frame"):]  # after the last frame drawn
    check(b"\x1b[?1049l" in tail and b"\x1b[?25h" in tail,
          f"{number.name}: main screen or cursor not restored")
    view.close()

# Stopped (Ctrl-Z), the view gives the terminal back, and takes it again when continued.
view = View()
for _ in range(100):
    if b"Tiko  frame" in view.read_for(0.05):
        break
view.output = b""
view.process.send_signal(signal.SIGTSTP)
check(wait_until_stopped(view), "SIGTSTP: the view did not stop")
view.read_for(0.2)  # what it wrote before stopping
check(view.terminal_restored(), "SIGTSTP: echo and line editing not given back while stopped")
check(b"\x1b[?1049l" in view.output and b"\x1b[?25h" in view.output,
      "SIGTSTP: main screen or cursor not given back while stopped")
view.output = b""
view.process.send_signal(signal.SIGCONT)
data = view.read_for(1.0)
check(not view.terminal_restored(), "SIGCONT: the view did not take the terminal again")
check(b"\x1b[?1049h" in data and b"Tiko  frame" in data, "SIGCONT: the road did not come back")
os.write(view.master, b"q")
status = view.finish()
check(status == 0 and view.terminal_restored(), f"after a stop, q ended with status {status}")
view.close()

# Stopped while the terminal takes no output (nothing reads it, its buffer is full): the drawing
# the signal came into goes on once the terminal reads again, and the view stops after it. A
# write that has written part of its bytes when a signal comes returns that part, and the next
# one finds no room at all: that one, the second signal's, is the one that would fail.
def wait_for_full_terminal(view):
    for _ in range(200):
        time.sleep(0.05)
        with open(f"/proc/{view.process.pid}/wchan") as wchan:
            if wchan.read() == "wait_woken":  # waiting for room in the terminal
                return True
    return False


view = View()
for _ in range(2):
    check(wait_for_full_terminal(view), "the view never waited for a full terminal")
    view.process.send_signal(signal.SIGTSTP)
    time.sleep(0.3)
stopped = wait_until_stopped(view)
check(stopped and b"cannot write" not in view.output,
      f"SIGTSTP into a full terminal: not stopped: {view.output[-200:]!r}")
view.process.send_signal(signal.SIGCONT)
view.read_for(0.5)
os.write(view.master, b"q")
status = view.finish()
check(status == 0, f"after a stop into a full terminal, q ended with status {status}")
view.close()

finish("terminal view")
