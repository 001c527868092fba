#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""tiko-sim --view in a real pseudo-terminal: colour only where the terminal may have it, a
terminal too small for the road told so until it grows, and the terminal given back (echo,
cursor, main screen) however the view ends: q, or SIGINT, SIGTERM, SIGHUP, SIGQUIT; and while
it is stopped with Ctrl-Z, even one that comes while the terminal is full."""
import fcntl
import os
import select
import signal
import struct
import subprocess
import sys
import tempfile
import termios
import time

SIM = sys.argv[1]
FAILURES = []


def check(condition, what):
    if not condition:
        FAILURES.append(what)
        print("FAIL:", what)


def set_size(fd, rows, columns):
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))


class View:
    def __init__(self, environment=None, rows=40, columns=80,
                 arguments=("--view", "--traffic-n", "0", "--traffic-s", "0")):
        self.master, self.slave = os.openpty()
        set_size(self.slave, rows, columns)
        env = dict(os.environ, TERM="xterm-256color", XDG_CONFIG_HOME=tempfile.mkdtemp())
        env.pop("NO_COLOR", None)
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


def colour_codes(data):
    return b"\x1b[38;2;" in data


# Colour where the terminal may have it; letters instead under NO_COLOR or TERM=dumb.
for name, environment, wants_colour in [("colour", {}, True),
                                        ("NO_COLOR", {"NO_COLOR": "1"}, False),
                                        ("TERM=dumb", {"TERM": "dumb"}, False)]:
    view = View(environment)
    data = view.read_for(2.5)
    os.write(view.master, b"q")
    status = view.finish()
    check(status == 0, f"{name}: q ended the view with status {status}")
    check(colour_codes(data) == wants_colour, f"{name}: colour codes present: {colour_codes(data)}")
    check(b"\xe2\x94\x82" in data or b"|" in data, f"{name}: no road drawn")
    if not wants_colour:
        check(any(letter in data for letter in [b"RRR", b"YYY", b"GGG", b"CCC", b"BBB", b"MMM", b"WWW"]),
              f"{name}: no car drawn as letters")
    check(view.terminal_restored(), f"{name}: echo not restored after q")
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

if FAILURES:
    sys.exit(1)
print("terminal view: all checks passed")
