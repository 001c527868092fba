#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""tiko-sim --sweep as a user runs it: the same rows whatever the number of threads, the swept
slider running through its range while the others hold, each run's row the figures of the same
run alone; on a terminal a table of the same figures under what was swept and held, which the
diagram's title names too; as many runs at a time as --threads says; a signal ends the sweep, also
the runs under way, with the rows of the runs done and a picture of them; a picture that cannot be
written is refused before the sweep, and one that cannot be finished (a full disk) leaves the old
picture as it was."""
import csv
import io
import json
import os
import re
import select
import resource
import shutil
import signal
import subprocess
import tempfile
import time

from sim_checks import ENV, SIM, check, finish, on_a_full_disk, on_terminal

BUSIEST = ["--frame-rate", "1", "--car-speed", "9", "--safe-distance", "1"]


def run(*arguments, timeout=120):
    return subprocess.run([SIM, *arguments], env=ENV, capture_output=True, timeout=timeout)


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

# Each row is the run alone, as its summary gives it; on a terminal the rows are a table of the
# same figures, rounded, under the sweep's title and the settings it held, which the diagram's
# title names too. The left lane is the north one; a lane with no car on the road has no speed.
TABLE_COLUMNS = {"Density": ("density_per_1000px", 1), "Flow": ("flow_per_min", 1),
                 "Speed": ("speed_px_per_s", 1), "Travel": ("mean_travel_s", 1),
                 "Delay": ("mean_delay_s", 1), "Following": ("following_share", 100)}
SUMMARY_COLUMNS = ["flow_per_min", "mean_travel_s", "mean_delay_s", "following_share"]


def alone(row):
    """The summary of one run at a row's positions."""
    options = [f"--{name.replace('_', '-')}={row[name]}"
               for name in ("frame_rate", "car_speed", "safe_distance", "traffic_n", "traffic_s")]
    output = run("--frames", "5000", *options).stdout
    return json.loads(output)["summary"]


folder = tempfile.mkdtemp()
for sweep, held, swept, title, held_text in [
        ("traffic=18..20", ["--frame-rate", "2", "--car-speed", "7", "--safe-distance", "4"],
         "traffic_n", "Traffic (both lanes) from 18 to 20, 5,000 frames a run",
         "Frame Rate 2, Car Speed 7, Safe Distance 4"),
        ("car-speed=3..5", ["--frame-rate", "1", "--safe-distance", "2", "--traffic-n", "3",
                            "--traffic-s", "9"],
         "car_speed", "Car Speed from 3 to 5, 5,000 frames a run",
         "Frame Rate 1, Safe Distance 2, Left lane traffic 3, Right lane traffic 9")]:
    arguments = ["--sweep", sweep, "--frames", "5000", *held]
    rows = list(csv.DictReader(io.StringIO(run(*arguments).stdout.decode())))
    summaries = {row[swept]: alone(row) for row in rows}
    for row in rows:
        summary = summaries[row[swept]]
        for name in SUMMARY_COLUMNS:
            check((float(row[name]) if row[name] else None) == summary[name][row["lane"]],
                  f"--sweep {sweep} at {row[swept]}, {row['lane']}: {name} {row[name]}, alone "
                  f"{summary[name][row['lane']]}")
    svg = os.path.join(folder, "fd.svg")
    lines = on_terminal(*arguments, "--plot", svg)
    check(lines[:2] == [title, f"Held: {held_text}; positions from the command line"],
          f"--sweep {sweep}'s table heads {lines[:2]}")
    with open(svg, encoding="utf-8") as picture:
        check(f"Held: {held_text} (command line). Start time" in picture.read(),
              f"--sweep {sweep}: the diagram's title does not hold {held_text}")
    names = re.split(r"\s{2,}", lines[2].strip())
    table = [line.split() for line in lines[4:]]
    check(len(table) == len(rows), f"--sweep {sweep}: {len(table)} lines in the table")
    for cells, row in zip(table, rows):
        where = f"--sweep {sweep}, table line {cells}"
        check(cells[:2] == [row[swept], {"north": "left", "south": "right"}[row["lane"]]],
              f"{where}: not the run and lane of the row {row[swept]}, {row['lane']}")
        for name, cell in zip(names[2:], cells[2:]):
            column, scale = TABLE_COLUMNS[name]
            if row[column] == "":
                check(cell == "-", f"{where}: {name} {cell}, not none")
                continue
            decimals = len(cell.partition(".")[2])
            check(cell != "-" and abs(float(cell) - float(row[column]) * scale)
                  <= 0.5 * 10 ** -decimals + 0.0005 * scale,
                  f"{where}: {name} {cell}, the row's {row[column]}")

# As many runs go side by side as --threads says: the process has that many threads more, as the
# system counts them. A signal ends the runs under way too, between two frames: runs far too long
# to finish end at once, with the header alone.
def threads_of_a_sweep_ended_by_a_signal(threads):
    old_picture = os.path.join(tempfile.mkdtemp(), "fd.png")
    with open(old_picture, "wb") as picture:
        picture.write(b"the old picture")
    process = subprocess.Popen(
        [SIM, "--sweep", "traffic", "--frames", "2000000000", "--threads", str(threads),
         "--plot", old_picture, *BUSIEST], env=ENV, stdout=subprocess.PIPE,
        stderr=subprocess.PIPE)
    process.stdout.readline()  # the header, written once the runs have begun
    counted = 0
    for _ in range(5):
        counted = max(counted, len(os.listdir(f"/proc/{process.pid}/task")))
        time.sleep(0.05)
    process.send_signal(signal.SIGINT)
    try:
        rest, said = process.communicate(timeout=20)
    except subprocess.TimeoutExpired:
        process.kill()
        process.communicate()
        check(False, f"a sweep on {threads} threads went on after SIGINT")
        return counted
    check(process.returncode == 128 + signal.SIGINT and rest == b"",
          f"a sweep of unfinished runs ended by SIGINT: status {process.returncode}, {rest!r}, "
          f"{said!r}")
    # It says that it is not all, and draws no empty picture over the old one.
    check(b"the sweep was ended after 0 of its 21 runs" in said and b"no plot was drawn" in said,
          f"a sweep ended before any run was done said {said!r}")
    with open(old_picture, "rb") as picture:
        check(picture.read() == b"the old picture",
              "a sweep ended before any run was done drew over the old picture")
    return counted


one, four = (threads_of_a_sweep_ended_by_a_signal(n) for n in (1, 4))
check(four - one == 3, f"--threads 1 ran {one} threads, --threads 4 ran {four}")

# A signal ends the sweep between two frames: the rows of the runs done, in order, each the row
# that run gives alone, each saying which run of how many it is, and a picture of them whose
# title names the runs done; the status is the shell's for that signal.
picture = os.path.join(folder, "fd.svg")
process = subprocess.Popen(
    [SIM, "--sweep", "traffic", "--frames", "300000", "--threads", "2", "--plot", picture,
     *BUSIEST], env=ENV, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
lines = [process.stdout.readline()]
deadline = time.monotonic() + 60
while len(lines) < 3 and time.monotonic() < deadline:  # the header and one run's two rows
    lines.append(process.stdout.readline())
process.send_signal(signal.SIGINT)
rest, said = process.stdout.read(), process.stderr.read()  # with what readline has buffered
process.wait(timeout=60)
rows = list(csv.DictReader(io.StringIO(b"".join(lines).decode() + rest.decode())))
check(process.returncode == 128 + signal.SIGINT,
      f"a sweep ended by SIGINT: status {process.returncode}, {said!r}")
check(2 <= len(rows) < 42, f"a sweep ended by SIGINT printed {len(rows)} rows")
done = len(rows) // 2
check(f"the sweep was ended after {done} of its 21 runs".encode() in said,
      f"a sweep ended by SIGINT after {done} runs said {said!r}")
check([(row["run"], row["runs"]) for row in rows[-2:]] == [(str(done), "21")] * 2,
      f"the last rows of a sweep ended after {done} runs say they are run "
      f"{[row['run'] for row in rows[-2:]]} of {rows[-1]['runs']}")
levels = [int(row["traffic_n"]) for row in rows]
check(levels == [level for level in range(len(levels) // 2) for _ in "ns"],
      f"not the sweep's first runs, each once for each lane: {levels}")
alone = run("--sweep", "traffic=0..0", "--frames", "300000", *BUSIEST).stdout.decode()
unplaced = lambda row: {name: value for name, value in row.items() if name not in ("runs",)}
check([unplaced(row) for row in csv.DictReader(io.StringIO(alone))] ==
      [unplaced(row) for row in rows[:2]], "the first run of an ended sweep is not the run alone")
with open(picture, encoding="utf-8") as drawn:
    svg = drawn.read()
check(f"from 0 to {done - 1}, 300,000 frames a run, ended early" in svg and
      f"{done} of its 21 runs done" in svg,
      f"the picture of a sweep ended after {done} runs does not say so")

# A system that refuses some or all of a sweep's threads, by a limit on a user's processes or on
# memory for the threads' stacks: the sweep goes on with the threads it got, or makes its runs
# itself one after another, says so in one line, and gives the same rows. The limit on processes
# counts every process of the user, so the run gets a user of its own, which only root can give;
# the program is copied where that user can reach it.
def limited(arguments, processes=None, memory=None, **popen):
    def limits():
        os.setsid()
        resource.setrlimit(resource.RLIMIT_STACK, (8 << 20, 8 << 20))
        if memory:
            resource.setrlimit(resource.RLIMIT_AS, (memory, memory))
        if processes:
            resource.setrlimit(resource.RLIMIT_NPROC, (processes, processes))
            user = 3_000_000_000 + os.getpid()
            os.setgroups([])
            os.setresgid(user, user, user)
            os.setresuid(user, user, user)
    environment = dict(ENV, XDG_CONFIG_HOME="/nowhere")
    if processes:
        # LeakSanitizer's check at the end needs a thread of its own.
        environment["ASAN_OPTIONS"] = ENV.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
    popen = {"stdout": subprocess.PIPE, "stderr": subprocess.PIPE, **popen}
    return subprocess.Popen([PRIVATE_SIM, *arguments], env=environment, cwd="/",
                            preexec_fn=limits, **popen)


private = tempfile.mkdtemp()
os.chmod(private, 0o755)
PRIVATE_SIM = shutil.copy(SIM, private)
with open(SIM, "rb") as program:
    SANITIZED = b"__asan_init" in program.read()
SWEPT = ["--sweep", "traffic", "--frames", "3000"]
expected = run(*SWEPT, "--threads", "4").stdout
refusals = []
if os.geteuid() == 0:
    refusals += [({"processes": 1}, 4, "no thread could be started for the sweep"),
                 ({"processes": 3}, 4, "only 2 of the 4 threads asked for could be started")]
else:
    print("SKIP: a sweep under a limit of processes: only root can give it a user of its own")
if SANITIZED:
    print("SKIP: a sweep under a limit of memory: the sanitizers need more address space")
else:
    refusals += [({"memory": 100 << 20}, 21, "of the 21 threads asked for could be started")]
for limit, threads, says in refusals:
    process = limited([*SWEPT, "--threads", str(threads)], **limit)
    rows, said = process.communicate(timeout=120)
    check(process.returncode == 0 and rows == expected,
          f"a sweep under {limit}: status {process.returncode}, {len(rows)} bytes of rows")
    check(said.decode().count("\n") == 1 and says in said.decode(),
          f"a sweep under {limit} said {said!r}")

# A sweep that makes its runs itself ends them as a signal comes, between two frames; on a
# terminal, where the progress line cannot have its thread either, it goes on without it.
if os.geteuid() == 0:
    master, slave = os.openpty()
    process = limited([*SWEPT, "--threads", "4"], processes=1, stderr=slave)
    os.close(slave)
    rows, _ = process.communicate(timeout=120)
    shown = b""
    while select.select([master], [], [], 0)[0]:
        try:
            shown += os.read(master, 4096)
        except OSError:
            break
    os.close(master)
    check(process.returncode == 0 and rows == expected and b"no thread could be started" in shown,
          f"a sweep on its own thread with progress on a terminal: status {process.returncode}, "
          f"{len(rows)} bytes of rows, {shown!r}")
    process = limited(["--sweep", "traffic", "--frames", "2000000000"], processes=1)
    process.stdout.readline()
    process.send_signal(signal.SIGINT)
    rest, said = process.communicate(timeout=20)
    check(process.returncode == 128 + signal.SIGINT and rest == b"" and
          b"the sweep was ended after 0 of its 21 runs" in said,
          f"a sweep on its own thread ended by SIGINT: status {process.returncode}, {said!r}")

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
result = on_a_full_disk(script)
if result:
    check(result.stdout.startswith("1 kept") and "no space left" in result.stdout,
          f"a sweep's picture onto a full disk: {result.stdout!r} {result.stderr!r}")

finish("tiko-sim sweep")
