#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""tiko-sim --sweep as a user runs it: the same rows whatever the number of threads, the swept
slider running through its range while the others hold; a signal ends the sweep with the rows of
the runs done and a picture of them; a picture that cannot be written is refused before the sweep,
and one that cannot be finished (a full disk) leaves the old picture as it was."""
import csv
import io
import os
import signal
import struct
import subprocess
import sys
import tempfile
import time

SIM = sys.argv[1]
ENV = dict(os.environ, XDG_CONFIG_HOME=tempfile.mkdtemp(), LANGUAGE="en", LC_ALL="C.UTF-8")
BUSIEST = ["--frame-rate", "1", "--car-speed", "9", "--safe-distance", "1"]
PNG_START = b"\x89PNG\r\n\x1a\n"
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def run(*arguments, timeout=120):
    return subprocess.run([SIM, *arguments], env=ENV, capture_output=True, timeout=timeout)


def png_size(path):
    with open(path, "rb") as picture:
        head = picture.read(24)
    return struct.unpack(">II", head[16:24]) if head.startswith(PNG_START) else None


# The rows do not depend on how many runs go side by side.
for sweep, held in [("traffic", []), ("car-speed", ["--traffic-n", "3", "--traffic-s", "9"])]:
    outputs = [run("--sweep", sweep, "--frames", "5000", "--threads", str(threads), *held).stdout
               for threads in (1, 2, 5)]
    check(outputs[0] == outputs[1] == outputs[2],
          f"--sweep {sweep}: the rows differ between 1, 2 and 5 threads")
    rows = list(csv.DictReader(io.StringIO(outputs[0].decode())))
    swept = "traffic_n" if sweep == "traffic" else "car_speed"
    positions = [int(row[swept]) for row in rows]
    expected = range(0, 21) if sweep == "traffic" else range(1, 10)
    check(positions == [p for p in expected for _ in ("north", "south")],
          f"--sweep {sweep} ran {positions}")
    check([row["lane"] for row in rows[:2]] == ["north", "south"], f"--sweep {sweep}: lanes")
    if sweep == "traffic":
        check(all(row["traffic_s"] == row["traffic_n"] for row in rows),
              "--sweep traffic did not move both lanes together")
    else:
        check(all((row["traffic_n"], row["traffic_s"]) == ("3", "9") for row in rows),
              "--sweep car-speed did not hold the traffic given")

# A signal ends the sweep between two frames: the rows of the runs done, in order, each the row
# that run gives alone, and a picture of them.
folder = tempfile.mkdtemp()
picture = os.path.join(folder, "fd.png")
process = subprocess.Popen(
    [SIM, "--sweep", "traffic", "--frames", "300000", "--threads", "2", "--plot", picture,
     *BUSIEST], env=ENV, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
lines = [process.stdout.readline()]
deadline = time.monotonic() + 60
while len(lines) < 3 and time.monotonic() < deadline:  # the header and one run's two rows
    lines.append(process.stdout.readline())
process.send_signal(signal.SIGINT)
rest, said = process.communicate(timeout=60)
rows = list(csv.DictReader(io.StringIO(b"".join(lines).decode() + rest.decode())))
check(process.returncode == 0, f"a sweep ended by SIGINT: status {process.returncode}, {said!r}")
check(2 <= len(rows) < 42, f"a sweep ended by SIGINT printed {len(rows)} rows")
levels = [int(row["traffic_n"]) for row in rows]
check(levels == sorted(levels) and len(levels) % 2 == 0, f"rows of unfinished runs: {levels}")
alone = run("--sweep", "traffic=0..0", "--frames", "300000", *BUSIEST).stdout.decode()
check(list(csv.DictReader(io.StringIO(alone))) == rows[:2],
      "the first run of an ended sweep is not the run alone")
check(png_size(picture) == (1200, 820), "no picture of the ended sweep")

# Where nothing but a regular file may be written: refused before the sweep prints anything.
fifo = os.path.join(folder, "fifo.png")
os.mkfifo(fifo)
refused = run("--sweep", "traffic", "--frames", "100", "--plot", fifo)
check(refused.returncode == 1 and b"named pipe" in refused.stderr and refused.stdout == b"",
      f"--plot onto a FIFO: status {refused.returncode}, {refused.stderr!r}, {refused.stdout!r}")

# A full disk, in a file system of its own: the old picture stays as it was, and the sweep says
# why with status 1.
script = f"""
set -e
mount -t tmpfs -o size=96k tiko-full "$1"
head -c 60000 /dev/urandom > "$1/fd.png"
before=$(sha256sum < "$1/fd.png")
status=0
said=$("{SIM}" --sweep traffic --frames 20000 --plot "$1/fd.png" 2>&1 > /dev/null) || status=$?
echo "$status $([[ $(sha256sum < "$1/fd.png") == "$before" ]] && echo kept) $said"
"""
full = tempfile.mkdtemp()
result = subprocess.run(["unshare", "--mount", "bash", "-c", script, "bash", full], env=ENV,
                        capture_output=True, text=True, timeout=120)
if result.returncode != 0 and "mount" in result.stderr + result.stdout:
    print(f"SKIP: a full disk needs a mount namespace of its own: {result.stderr.strip()}")
else:
    check(result.stdout.startswith("1 kept") and "no space left" in result.stdout,
          f"a sweep's picture onto a full disk: {result.stdout!r} {result.stderr!r}")

if failures:
    sys.exit(1)
print("tiko-sim sweep: all checks passed")
