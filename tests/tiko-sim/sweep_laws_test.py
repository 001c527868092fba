#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The rows of `tiko-sim --sweep` against the laws any traffic obeys, and against the listing of
the same runs, counted here car by car.

- Edie: over one region of road and time, flow is density times space-mean speed. The rows
  count the flow as the cars that left, which on a long run differs from the cars crossing each
  place of the road only by the few cars on it at the end: within 1%. On a run that starts with
  an empty road it is exact as a pair of bounds: every car that left crossed the whole road, so
  the cars that left are at most the distance all cars covered per road length, and at least that
  less the cars still on the road at the end.
- Little: the cars on the road, on average, are the flow times the mean travel time, but for the
  trips still under way at the end.
- A lane at Traffic 20 admits no car: no flow, no density.
- Flow does not fall as a lane gets busier, until the entry's clearance limits it: a car is
  offered at every tick with a chance that grows as the level falls, and it enters only if the
  newest car has cleared the entry.
- The listing of a run, integrated here: the time each car's centre spent on the window's road
  and the distance it covered there, moving straight between frame ends, give the row's density
  and speed; the cars that left give its flow."""
import csv
import io
import json
import subprocess

from sim_checks import ENV, SIM, check, finish

ROAD_TWIPS = 7080
TWIPS_PER_PX = 15
CAR_HEIGHT = 510
EXIT_TOP = {"north": -480, "south": 7445}
LANE_LEVEL = {"north": "traffic_n", "south": "traffic_s"}
# Name: (slider options held, frame length in ms, frames of a long run: some hundreds of cars at
# Traffic 19, and more where the few cars still on the road at the end weigh more).
SETTINGS = {
    "defaults": ([], 50, 60000),
    "busiest": (["--frame-rate", "1", "--car-speed", "9", "--safe-distance", "1"], 10, 60000),
    "slow, far apart": (["--frame-rate", "7", "--car-speed", "2", "--safe-distance", "9"], 70,
                        100000),
}


def number(text):
    return float(text) if text != "" else None


def sweep(options, frames, swept="traffic"):
    output = subprocess.run([SIM, "--sweep", swept, "--frames", str(frames), *options], env=ENV,
                            capture_output=True, text=True, timeout=300, check=True).stdout
    rows = list(csv.DictReader(io.StringIO(output)))
    for row in rows:
        for name, value in row.items():
            if name not in ("lane", "positions_from", "clock"):
                row[name] = number(value)
    return rows


def cars_crossing_each_place(row, seconds):
    """Distance covered per road length, from the row's density and speed (Edie)."""
    if row["speed_px_per_s"] is None:
        return 0
    return row["density_per_1000px"] / 1000 * row["speed_px_per_s"] * seconds


def cars_that_left(row, seconds):
    return row["flow_per_min"] * seconds / 60


def single_run(options, level, frames):
    """The listing of one run, every frame, and its summary."""
    output = subprocess.run(
        [SIM, "--frames", str(frames), "--list-every", "1", "--traffic-n", str(level),
         "--traffic-s", str(level), *options],
        env=ENV, capture_output=True, text=True, timeout=120, check=True).stdout
    lines = [json.loads(line) for line in output.splitlines()]
    return lines[:-1], lines[-1]["summary"]


def on_road(centre):
    return min(max(centre, 0), ROAD_TWIPS)


def integrate(listings, lane, frame_ms):
    """Time spent (ms) and distance covered (twips) on the road by all cars, cars that left and
    the car-time of the whole trip from entry to exit, from the cars' places at each frame end."""
    last = {}  # index: centre at the last frame end
    time_ms = distance = car_ms = 0.0
    left = 0
    exit_centre = EXIT_TOP[lane] + CAR_HEIGHT / 2
    for listing in listings:
        now = {car["index"]: car["top"] + CAR_HEIGHT / 2 for car in listing[lane]["cars"]}
        car_ms += len(last) * frame_ms
        for index, before in last.items():
            after = now.get(index)
            if after is None:  # it left, past its exit, beyond the road's end
                check(on_road(before) != before, f"{lane} car {index} left from the road itself")
                after = exit_centre
                left += 1
            covered = abs(on_road(after) - on_road(before))
            if after == before:
                time_ms += frame_ms if on_road(before) == before else 0
            else:
                time_ms += frame_ms * covered / abs(after - before)
                distance += covered
        last = now
    return time_ms, distance, left, car_ms


# Edie over long runs, for every level of a traffic sweep at each setting; and Traffic 20.
long_rows = {}
for name, (options, frame_ms, frames) in SETTINGS.items():
    rows = long_rows[name] = sweep(options, frames)
    seconds = frames * frame_ms / 1000
    check(len(rows) == 42, f"{name}: {len(rows)} rows, not one per lane of 21 runs")
    for row in rows:
        where = f"{name}, traffic {row['traffic_n']:.0f}, {row['lane']}"
        if row["traffic_n"] == 20:
            check(row["flow_per_min"] == 0 and row["density_per_1000px"] == 0
                  and row["speed_px_per_s"] is None,
                  f"{where}: a lane at Traffic 20 has flow {row['flow_per_min']}, density "
                  f"{row['density_per_1000px']}, speed {row['speed_px_per_s']}")
            continue
        edie = cars_crossing_each_place(row, seconds)
        counted = cars_that_left(row, seconds)
        check(abs(counted - edie) <= 0.01 * counted,
              f"{where}: flow {row['flow_per_min']} cars/min, density x speed "
              f"{edie / seconds * 60:.3f}")

# Flow does not fall as a lane gets busier until the entry's clearance limits it: that is, until
# the flow is within a tenth of the most the lane carries at any level (below that, more cars
# enter right behind slow ones, and the flow may even fall). While nearly every car offered gets
# in, it rises.
for name, rows in long_rows.items():
    for lane in ("north", "south"):
        flows = {row["traffic_n"]: row["flow_per_min"] for row in rows if row["lane"] == lane}
        capacity = max(flows.values())
        for level in range(19, -1, -1):
            quieter, busier = flows[level + 1], flows[level]
            offered = 240 * (1 - (level + 1) / 20)  # cars a minute the ticks offer
            if quieter < 0.9 * capacity:
                check(busier >= 0.99 * quieter,
                      f"{name}, {lane}: flow falls from {quieter} at Traffic {level + 1} to "
                      f"{busier} at {level}")
            if quieter >= 0.9 * offered:
                check(busier > quieter, f"{name}, {lane}: flow does not rise from Traffic "
                                        f"{level + 1} ({quieter}) to {level} ({busier}), with "
                                        f"the entry clear for nearly every car")

# Short runs from an empty road: Edie's bounds, Little's law, and the listing integrated.
SHORT = 3000
for name, (options, frame_ms, _) in SETTINGS.items():
    rows = sweep(options, SHORT)
    seconds = SHORT * frame_ms / 1000
    for level in (0, 6, 19):
        listings, summary = single_run(options, level, SHORT)
        for lane in ("north", "south"):
            where = f"{name}, traffic {level}, {lane}"
            row = next(r for r in rows if r["traffic_n"] == level and r["lane"] == lane)
            time_ms, distance, left, car_ms = integrate(listings, lane, frame_ms)
            check(left > 5, f"{where}: only {left} cars left the road")
            crossing = distance / ROAD_TWIPS
            counted = cars_that_left(row, seconds)
            still_on = summary["on_road"][lane]
            check(counted <= cars_crossing_each_place(row, seconds) + 0.02
                  and cars_crossing_each_place(row, seconds) <= counted + still_on + 0.02,
                  f"{where}: {counted:.3f} cars left, {cars_crossing_each_place(row, seconds):.3f}"
                  f" crossed each place (density x speed), {still_on} on the road at the end")
            # The listing, integrated here.
            check(abs(counted - left) < 0.01, f"{where}: flow counts {counted:.3f} cars, "
                                              f"{left} left the listing")
            density = time_ms / (seconds * 1000) / (ROAD_TWIPS / TWIPS_PER_PX) * 1000
            check(abs(row["density_per_1000px"] - density) <= 0.0006,
                  f"{where}: density {row['density_per_1000px']}, the listing's {density:.4f}")
            speed = distance / TWIPS_PER_PX / (time_ms / 1000)
            check(abs(row["speed_px_per_s"] - speed) <= 0.0006,
                  f"{where}: speed {row['speed_px_per_s']}, the listing's {speed:.4f}")
            # Little's law, with the cars on the road counted in the listing.
            mean_on_road = car_ms / (seconds * 1000)
            flow_times_travel = row["flow_per_min"] / 60 * row["mean_travel_s"]
            unfinished = still_on * row["mean_travel_s"] / seconds
            check(flow_times_travel - 0.002 <= mean_on_road
                  <= flow_times_travel + 0.002 + 1.5 * unfinished,
                  f"{where}: {mean_on_road:.4f} cars on the road on average, flow x travel time "
                  f"{flow_times_travel:.4f}")

finish("sweep laws")
