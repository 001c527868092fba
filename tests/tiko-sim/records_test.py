#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""tiko-sim --trips and --series against the laws a run's traffic obeys and against the listing
and the summary of the same run.

- The trips add up: per lane, the cars that left, their mean travel time and mean delay are the
  summary's; each trip's travel time is its exit less its entry, at the end of the frames the
  listing first shows the car and first shows it gone; and the time all cars spent on the road,
  those still on it included, is the mean number on the road times the run's clock (Little's law
  without a remainder).
- The series adds up: its intervals join without gaps from the run's start to its end, each of
  the asked length but the last, whose row gives its real end; the cars that entered and left in
  them are the run's, and those on the road at each end follow from them; in every interval with
  traffic, flow is density times space-mean speed (Edie); and the intervals' density, weighed by
  their lengths, is the sweep's for the same run.
- Both are written as the run goes and finished when a signal ends it: its trips still on the
  road and its last, shorter interval; and each file is written as the plot is, never onto a
  FIFO, whole or not at all on a full disk."""
import csv
import io
import json
import os
import re
import signal
import subprocess
import tempfile
import time

from sim_checks import ENV, SIM, check, finish, on_a_full_disk

FOLDER = tempfile.mkdtemp()
TRIPS = os.path.join(FOLDER, "trips.csv")
SERIES = os.path.join(FOLDER, "series.csv")
LANES = ("north", "south")
# Name: (slider options, frame length in ms).
SETTINGS = {
    "defaults": ([], 50),
    "busiest": (["--frame-rate", "1", "--car-speed", "9", "--safe-distance", "1",
                 "--traffic-n", "0", "--traffic-s", "0"], 10),
    "slow queues": (["--frame-rate", "7", "--car-speed", "2", "--safe-distance", "9",
                     "--traffic-n", "0", "--traffic-s", "8"], 70),
}
FRAMES = 8000
MEASURES_OF_TRIPS = ("speed_px_per_s", "entered_s", "left_s", "travel_s", "delay_s",
                     "following_s")
MEASURES_OF_SERIES = ("start_s", "end_s", "density_per_1000px", "flow_per_min", "speed_px_per_s")
PLAIN_DECIMAL = re.compile(r"(-?[0-9]+\.[0-9]+)?")


def rows_of(path):
    with open(path, newline="") as file:
        return list(csv.DictReader(file))


def recorded(*arguments):
    """The summary and each listing of a run that writes its trips and series."""
    output = subprocess.run([SIM, "--trips", TRIPS, "--series", SERIES, *arguments], env=ENV,
                            capture_output=True, text=True, timeout=120, check=True).stdout
    lines = [json.loads(line) for line in output.splitlines()]
    return lines[-1]["summary"], lines[:-1]


def seconds(text):
    return float(text) if text != "" else None


def check_trips(name, summary, listings, frame_ms):
    trips = rows_of(TRIPS)
    run_s = summary["run_s"]
    for lane in LANES:
        where = f"{name}, {lane}"
        mine = [trip for trip in trips if trip["lane"] == lane]
        gone = [trip for trip in mine if trip["status"] == "left"]
        still = [trip for trip in mine if trip["status"] == "on_road"]
        check(len(gone) == summary["retired"][lane] and len(still) == summary["on_road"][lane],
              f"{where}: {len(gone)} trips left and {len(still)} on the road, the summary "
              f"{summary['retired'][lane]} and {summary['on_road'][lane]}")
        check(sorted(int(trip["index"]) for trip in mine) ==
              list(range(1, summary["admitted"][lane] + 1)), f"{where}: not a trip per car")
        check(all(trip["left_s"] == trip["travel_s"] == trip["delay_s"] == "" for trip in still),
              f"{where}: a car still on the road has an exit")
        for trip in gone:
            entered, left, travel = (seconds(trip[n]) for n in ("entered_s", "left_s", "travel_s"))
            check(abs(left - entered - travel) < 0.0005, f"{where}: car {trip['index']} entered "
                                                         f"{entered}, left {left}, travelled {travel}")
            check(0 <= seconds(trip["following_s"]) <= travel + 1e-9,
                  f"{where}: car {trip['index']} followed longer than it travelled")
        if gone:
            for figure, column in (("mean_travel_s", "travel_s"), ("mean_delay_s", "delay_s")):
                mean = sum(seconds(trip[column]) for trip in gone) / len(gone)
                check(abs(mean - summary[figure][lane]) <= 0.0005 + 1e-6,
                      f"{where}: the trips' mean {column} {mean:.6f}, the summary's "
                      f"{summary[figure][lane]}")
        # Little's law: every trip's time on the road, to the run's end for the cars still on
        # it, is the car-time the mean number of cars on the road counts.
        on_road_s = sum((seconds(trip["left_s"]) or run_s) - seconds(trip["entered_s"])
                        for trip in mine)
        check(abs(on_road_s / run_s - summary["mean_on_road"][lane]) <= 0.0005 + 1e-6,
              f"{where}: the trips spent {on_road_s / run_s:.6f} cars on the road on average, "
              f"the summary says {summary['mean_on_road'][lane]}")
        # The listing at every frame end: a car enters at the end of the frame that admitted it
        # and leaves at the end of the frame after which it is no longer listed.
        if listings:
            first_seen, last_seen, own_speed, held_ms = {}, {}, {}, {}
            for listing in listings:
                for car in listing[lane]["cars"]:
                    first_seen.setdefault(car["index"], listing["clock_ms"])
                    last_seen[car["index"]] = listing["clock_ms"]
                    # Held to a slower car's speed at a frame's end, it follows until the next
                    # frame's end; the run's last frame end has no next.
                    own = own_speed.setdefault(car["index"], car["speed"])
                    if car["speed"] < own and listing is not listings[-1]:
                        held_ms[car["index"]] = held_ms.get(car["index"], 0) + frame_ms
            for trip in mine:
                index = int(trip["index"])
                check(round(seconds(trip["entered_s"]) * 1000) == first_seen[index],
                      f"{where}: car {index} entered at {trip['entered_s']} s, first listed at "
                      f"{first_seen[index]} ms")
                check(round(seconds(trip["following_s"]) * 1000) == held_ms.get(index, 0),
                      f"{where}: car {index} followed for {trip['following_s']} s, held up in "
                      f"listed frames for {held_ms.get(index, 0)} ms")
                if trip["left_s"]:
                    check(round(seconds(trip["left_s"]) * 1000) == last_seen[index] + frame_ms,
                          f"{where}: car {index} left at {trip['left_s']} s, last listed at "
                          f"{last_seen[index]} ms")


def check_series(name, summary, interval_s, sweep_row=None):
    rows = rows_of(SERIES)
    run_s = summary["run_s"]
    for lane in LANES:
        where = f"{name}, {lane}"
        mine = [row for row in rows if row["lane"] == lane]
        starts = [float(row["start_s"]) for row in mine]
        ends = [float(row["end_s"]) for row in mine]
        check(starts[0] == 0 and ends[-1] == run_s and starts[1:] == ends[:-1],
              f"{where}: intervals from {starts[:3]}... to {ends[-3:]}, the run {run_s} s")
        check(all(abs(end - start - interval_s) < 1e-9 for start, end in zip(starts, ends[:-1]))
              and 0 < ends[-1] - starts[-1] <= interval_s + 1e-9,
              f"{where}: intervals not of {interval_s} s")
        for figure, total in (("entered", "admitted"), ("left", "retired")):
            check(sum(int(row[figure]) for row in mine) == summary[total][lane],
                  f"{where}: the intervals' {figure} do not add up to the run's {total}")
        on_road = 0
        for row in mine:
            on_road += int(row["entered"]) - int(row["left"])
            check(int(row["on_road"]) == on_road, f"{where}: {row['on_road']} on the road at "
                                                  f"{row['end_s']} s, {on_road} by the counts")
            density = float(row["density_per_1000px"])
            if density >= 0.5:
                product = density / 1000 * float(row["speed_px_per_s"]) * 60
                check(abs(float(row["flow_per_min"]) - product) <= 0.01 * product,
                      f"{where}, {row['start_s']} s: flow {row['flow_per_min']}, density x speed "
                      f"{product:.4f}")
        if sweep_row:
            weighed = sum(float(row["density_per_1000px"]) * (float(row["end_s"]) -
                                                                float(row["start_s"]))
                          for row in mine) / run_s
            sweep_density = float(sweep_row[lane]["density_per_1000px"])
            check(abs(weighed - sweep_density) <= 0.0006,
                  f"{where}: the intervals' density {weighed:.5f}, the sweep's {sweep_density}")


def sweep_rows(options, frames):
    """The sweep's rows of the same run, by lane: traffic=L..L with the lanes at one level."""
    level = dict(zip(options[::2], options[1::2])).get("--traffic-n", "5")
    held = [o for pair in zip(options[::2], options[1::2])
            if pair[0] not in ("--traffic-n", "--traffic-s") for o in pair]
    output = subprocess.run([SIM, "--sweep", f"traffic={level}..{level}", "--frames",
                             str(frames), *held], env=ENV, capture_output=True, text=True,
                            timeout=120, check=True).stdout
    return {row["lane"]: row for row in csv.DictReader(io.StringIO(output))}


for name, (options, frame_ms) in SETTINGS.items():
    interval = 140 * frame_ms / 1000  # 140 frames
    summary, listings = recorded("--frames", str(FRAMES), "--list-every", "1",
                                 "--interval", str(interval), *options)
    check_trips(name, summary, listings, frame_ms)
    same_levels = name != "slow queues"
    check_series(name, summary, interval, sweep_rows(options, FRAMES) if same_levels else None)
    # Each file names how it was made, in every row.
    for path in (TRIPS, SERIES):
        made = {(row["frames"], row["clock"], row["start_time_s"], row["positions_from"])
                for row in rows_of(path)}
        check(made == {(str(FRAMES), "virtual", "43200", "command_line" if options else
                        "stored")}, f"{name}: {os.path.basename(path)} says it was made {made}")
    # Every figure reads as a plain decimal in any program: digits, a point and its decimals,
    # or an empty field where it has no value.
    for path, columns in ((TRIPS, MEASURES_OF_TRIPS), (SERIES, MEASURES_OF_SERIES)):
        odd = {row[column] for row in rows_of(path) for column in columns
               if not PLAIN_DECIMAL.fullmatch(row[column])}
        check(not odd, f"{name}: {os.path.basename(path)} writes figures as {sorted(odd)[:5]}")

# An interval that is no whole number of frames: each ends at the first frame end at or after a
# whole number of intervals from the start, so the ends do not drift.
summary, _ = recorded("--frames", "1000", "--interval", "0.33")
ends = [float(row["end_s"]) for row in rows_of(SERIES) if row["lane"] == "north"]
check(ends[:4] == [0.35, 0.7, 1.0, 1.35] and ends[-1] == 50.0,
      f"intervals of 0.33 s over 50 ms frames end at {ends[:4]} ... {ends[-1]}")

# A signal ends a run with an end: its files are finished as far as it came, with the trips
# still on the road and the last interval's real end, and it ends with 128 + the signal.
process = subprocess.Popen([SIM, "--frames", "2000000000", "--trips", TRIPS, "--series", SERIES,
                            "--interval", "1", "--frame-rate", "1", "--car-speed", "9",
                            "--safe-distance", "1"], env=ENV, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE)
time.sleep(0.5)
process.send_signal(signal.SIGTERM)
output, said = process.communicate(timeout=60)
summary = json.loads(output)["summary"]
check(process.returncode == 128 + signal.SIGTERM and said == b"",
      f"a recording run ended by SIGTERM: status {process.returncode}, {said!r}")
check(summary["ended_early"] and summary["signal"] == "SIGTERM",
      f"its summary says ended_early {summary['ended_early']}, signal {summary['signal']}")
check_trips("ended by SIGTERM", summary, [], 10)
check_series("ended by SIGTERM", summary, 1)

# Where the file cannot be written: a FIFO is refused before the run, and a folder that is not
# there; the run says which file and why, in one line, with status 1.
fifo = os.path.join(FOLDER, "fifo.csv")
os.mkfifo(fifo)
for option, path, reason in [("--trips", fifo, "named pipe"),
                             ("--series", os.path.join(FOLDER, "missing", "s.csv"),
                              "No such file")]:
    refused = subprocess.run([SIM, "--frames", "100", option, path], env=ENV,
                             capture_output=True, text=True, timeout=30)
    check(refused.returncode == 1 and reason in refused.stderr and path in refused.stderr and
          refused.stderr.count("\n") == 1 and refused.stdout == "",
          f"{option} {path}: status {refused.returncode}, {refused.stderr!r}")
refused = subprocess.run([SIM, "--frames", "100", "--trips", TRIPS, "--series", TRIPS], env=ENV,
                         capture_output=True, text=True, timeout=30)
check(refused.returncode == 2, f"--trips and --series into one file: {refused.returncode}")

# A full disk, in a file system of its own: the old file stays as it was, and the run says why
# with status 1.
script = f"""
set -e
mount -t tmpfs -o size=64k tiko-full "$1"
echo "the old trips" > "$1/trips.csv"
status=0
said=$("{SIM}" --frames 400000 --trips "$1/trips.csv" 2>&1 > /dev/null) || status=$?
echo "$status $(cat "$1/trips.csv") $(ls "$1" | wc -l) $said"
"""
result = on_a_full_disk(script)
if result:
    check(result.stdout.startswith("1 the old trips 1 ") and "no space left" in result.stdout,
          f"trips onto a full disk: {result.stdout!r} {result.stderr!r}")

finish("tiko-sim records")
