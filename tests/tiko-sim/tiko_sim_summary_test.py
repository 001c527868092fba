#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""tiko-sim's summary against the listing of the same run, counted car by car: at several
settings, the cars a lane admitted are the distinct cars the listing ever showed in it, those it
retired are the ones of them gone by the last line, so admitted minus retired are the cars on
the road at the end; each line's first and last name the oldest car on the road and the newest
admitted; and the summary counts every frame. On the virtual clock every frame lasts what the
Frame Rate slider says (10 ms at 1 to 90 ms at 9), so each line's clock is its frame's number
times that."""
import json
import os
import subprocess
import tempfile

from sim_checks import SIM, check, finish

# Name: (options, frame length in ms).
SETTINGS = {
    "defaults": ([], 50),
    "busiest": (["--frame-rate", "1", "--car-speed", "9", "--safe-distance", "1",
                 "--traffic-n", "0", "--traffic-s", "0"], 10),
    "left lane closed": (["--frame-rate", "9", "--traffic-n", "20", "--traffic-s", "3"], 90),
    "slow queues": (["--frame-rate", "7", "--car-speed", "1", "--safe-distance", "9",
                     "--traffic-n", "0", "--traffic-s", "8"], 70),
}
FRAMES = 6000


for name, (options, frame_ms) in SETTINGS.items():
    output = subprocess.run([SIM, "--frames", str(FRAMES), "--list-every", "1", *options],
                            env=dict(os.environ, XDG_CONFIG_HOME=tempfile.mkdtemp()),
                            capture_output=True, text=True, timeout=120, check=True).stdout
    lines = [json.loads(line) for line in output.splitlines()]
    listings, summary = lines[:-1], lines[-1]["summary"]
    check(len(listings) == FRAMES and summary["frames"] == FRAMES,
          f"{name}: {len(listings)} listing lines, summary frames {summary['frames']}")
    misnumbered = [line for number, line in enumerate(listings, 1)
                   if (line["frame"], line["clock_ms"]) != (number, number * frame_ms)]
    check(not misnumbered, f"{name}: {len(misnumbered)} lines not frame N at N x {frame_ms} ms, "
                           f"the first: frame {misnumbered[0]['frame'] if misnumbered else 0}")
    check(summary["frame_ms"]["median"] == frame_ms,
          f"{name}: frames of {summary['frame_ms']['median']} ms, not {frame_ms}")
    for lane in ("north", "south"):
        seen, bad_ends = set(), 0
        for listing in listings:
            cars = [car["index"] for car in listing[lane]["cars"]]
            seen.update(cars)
            newest = max(seen, default=0)
            oldest = min(cars) if cars else newest + 1
            bad_ends += (listing[lane]["first"], listing[lane]["last"]) != (oldest, newest)
        on_road = {car["index"] for car in listings[-1][lane]["cars"]}
        admitted, retired = summary["admitted"][lane], summary["retired"][lane]
        where = f"{name}, {lane}"
        check(admitted == len(seen), f"{where}: admitted {admitted}, listed {len(seen)} cars")
        check(retired == len(seen - on_road),
              f"{where}: retired {retired}, {len(seen - on_road)} listed cars left the road")
        check(admitted - retired == len(on_road),
              f"{where}: admitted - retired = {admitted - retired}, {len(on_road)} on the road")
        check(bad_ends == 0, f"{where}: first or last wrong in {bad_ends} lines")
        if name != "left lane closed" or lane == "south":
            check(len(seen - on_road) > 5, f"{where}: only {len(seen - on_road)} cars left the road")


def run_summary(arguments, config):
    output = subprocess.run([SIM, *arguments], env=dict(os.environ, XDG_CONFIG_HOME=config),
                            capture_output=True, text=True, timeout=120, check=True).stdout
    return json.loads(output.splitlines()[-1])["summary"]


# A summary alone is enough to run its run again: a run that takes some of its settings from the
# user's stored file and some from its command line, at another start time and seed, is run a
# second time by another user (no settings stored) from what its summary says, and the two
# summaries agree but for where the positions came from.
stored = tempfile.mkdtemp()
with open(os.path.join(stored, "Brenk Tiko.ini"), "w") as file:
    file.write("[Options]\nFrame%20Rate=3\nCar%20Speed=2\nTraffic%20S=1\n")
first = run_summary(["--frames", "3000", "--traffic-n", "4", "--start-time", "1234.5",
                     "--seed", "7"], stored)
check(first["clock"] == "virtual" and first["start_time_s"] == 1234.5 and first["seed"] == 7,
      f"the summary names clock {first['clock']}, start {first['start_time_s']}, seed "
      f"{first['seed']}")
check(first["positions"] == {"frame_rate": 3, "car_speed": 2, "safe_distance": 5,
                             "traffic_n": 4, "traffic_s": 1},
      f"the summary names positions {first['positions']}")
again = [f"--{name.replace('_', '-')}={value}" for name, value in first["positions"].items()]
again += ["--frames", str(first["frames"]), "--start-time", str(first["start_time_s"]),
          "--seed", str(first["seed"])]
second = run_summary(again, tempfile.mkdtemp())
# The summary says where each position came from: the command line's, the rest stored.
check(first["positions_from"] == {"frame_rate": "stored", "car_speed": "stored",
                                  "safe_distance": "stored", "traffic_n": "command_line",
                                  "traffic_s": "stored"},
      f"the first run's positions came from {first['positions_from']}")
check(set(second.pop("positions_from").values()) == {"command_line"},
      "the run again took positions from elsewhere than its command line")
del first["positions_from"]
check(second == first, f"run again from its summary, it differs:\n{first}\n{second}")

# --defaults leaves the stored settings unread: the design's positions, and the same summary as
# a user who has none stored.
defaults = run_summary(["--frames", "3000", "--defaults", "--car-speed", "7"], stored)
nothing = run_summary(["--frames", "3000", "--car-speed", "7"], tempfile.mkdtemp())
check(defaults["positions"] == {"frame_rate": 5, "car_speed": 7, "safe_distance": 5,
                                "traffic_n": 5, "traffic_s": 5},
      f"--defaults ran at {defaults['positions']}")
check(defaults.pop("positions_from") == {"frame_rate": "defaults", "car_speed": "command_line",
                                         "safe_distance": "defaults", "traffic_n": "defaults",
                                         "traffic_s": "defaults"}, "--defaults named no defaults")
nothing.pop("positions_from")
check(defaults == nothing, f"--defaults differs from no stored settings:\n{defaults}\n{nothing}")

finish("tiko-sim summary")
