#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""tiko-sim --sweep --repeat N against the runs it repeats: each position runs N times with the
seeds from --seed on, and its rows give each figure's mean over those runs and the half width of
its 95% confidence interval, Student's t with N - 1 degrees of freedom times the sample standard
deviation over the root of N. Checked against each replication run alone with its own seed, and
t's quantile worked out here from its density:

- the means and intervals are those of the replications run alone; so the rows for the same
  seeds are the same whatever N or the number of threads, and N = 1 is the sweep without
  --repeat, byte for byte;
- the interval narrows as N grows, roughly as t / sqrt(N) on a stationary setting;
- a table on a terminal says what its figures are and shows each as mean ± half width."""
import csv
import functools
import io
import math
import subprocess

from sim_checks import ENV, SIM, check, finish, on_terminal

SWEEP = ["--sweep", "car-speed=4..6", "--frames", "4000", "--traffic-n", "3", "--traffic-s", "9"]
FIGURES = ["density_per_1000px", "flow_per_min", "speed_px_per_s", "mean_travel_s",
           "mean_delay_s", "following_share"]


def run(*arguments):
    return subprocess.run([SIM, *arguments], env=ENV, capture_output=True, timeout=120)


def rows(*arguments):
    result = run(*arguments)
    check(result.returncode == 0, f"{arguments}: status {result.returncode}, {result.stderr!r}")
    return list(csv.DictReader(io.StringIO(result.stdout.decode())))


@functools.lru_cache(maxsize=None)
def t975(degrees):
    """Student's t's 0.975 quantile, from its density integrated by Simpson's rule."""
    scale = math.exp(math.lgamma((degrees + 1) / 2) - math.lgamma(degrees / 2)) / math.sqrt(
        degrees * math.pi)

    def below(x, steps=4000):  # P(0 < T < x)
        h = x / steps
        total = 0.0
        for i in range(steps + 1):
            weight = 1 if i in (0, steps) else 4 if i % 2 else 2
            total += weight * (1 + (i * h) ** 2 / degrees) ** (-(degrees + 1) / 2)
        return total * h / 3 * scale

    low, high = 0.0, 100.0
    for _ in range(60):
        middle = (low + high) / 2
        low, high = (middle, high) if below(middle) < 0.475 else (low, middle)
    return (low + high) / 2


def estimate(values):
    mean = sum(values) / len(values)
    deviation = math.sqrt(sum((v - mean) ** 2 for v in values) / (len(values) - 1))
    return mean, t975(len(values) - 1) * deviation / math.sqrt(len(values))


def key(row):
    return row["car_speed"], row["lane"]


# Each position's replications, run alone with their seeds.
SEED = 11
alone = {seed: {key(row): row for row in rows(*SWEEP, "--seed", str(seed))}
         for seed in range(SEED, SEED + 5)}
# Each seed is other traffic.
check(all([alone[SEED][key][f] for f in FIGURES] != [alone[SEED + 1][key][f] for f in FIGURES]
          for key in alone[SEED]), "two seeds ran the same traffic")
for replications in (3, 5):
    repeated = rows(*SWEEP, "--seed", str(SEED), "--repeat", str(replications))
    check(len(repeated) == 6, f"--repeat {replications}: {len(repeated)} rows")
    for row in repeated:
        where = f"--repeat {replications}, Car Speed {row['car_speed']}, {row['lane']}"
        check((row["replications"], row["seed"]) == (str(replications), str(SEED)),
              f"{where}: the row says {row['replications']} replications from {row['seed']}")
        for figure in FIGURES:
            values = [float(alone[seed][key(row)][figure])
                      for seed in range(SEED, SEED + replications)]
            mean, half = estimate(values)
            check(abs(float(row[figure]) - mean) <= 0.001 + 1e-9,
                  f"{where}: {figure} {row[figure]}, the replications' mean {mean:.5f}")
            check(abs(float(row[figure + "_ci95"]) - half) <= 0.002 + 0.01 * half,
                  f"{where}: {figure}'s interval ±{row[figure + '_ci95']}, from the "
                  f"replications ±{half:.5f}")

# The same rows whatever the number of threads; and one replication is the sweep itself.
outputs = [run(*SWEEP, "--repeat", "4", "--threads", str(threads)).stdout for threads in (1, 2, 5)]
check(outputs[0] == outputs[1] == outputs[2], "--repeat 4: the rows differ between 1, 2, 5 threads")
check(run(*SWEEP, "--repeat", "1").stdout == run(*SWEEP).stdout,
      "--repeat 1 is not the sweep without it")

# The interval narrows as the replications grow: from 4 to 16, by t(15) / t(3) / 2 on average
# over the figures, lanes and positions of a stationary setting, each sample's spread aside.
STATIONARY = ["--sweep", "traffic=2..4", "--frames", "3000"]
few, many = (rows(*STATIONARY, "--repeat", str(n)) for n in (4, 16))
ratios = [float(b[f + "_ci95"]) / float(a[f + "_ci95"]) for a, b in zip(few, many)
          for f in ("density_per_1000px", "flow_per_min", "speed_px_per_s")
          if float(a[f + "_ci95"]) > 0 and float(b[f + "_ci95"]) > 0]
check(len(ratios) == 18, f"only {len(ratios)} of 18 intervals have a width")
narrowing = math.exp(sum(math.log(r) for r in ratios) / max(1, len(ratios)))
expected = t975(15) / t975(3) / 2
check(0.6 * expected <= narrowing <= 1.6 * expected,
      f"from 4 to 16 replications the intervals narrow by {narrowing:.3f} on average, not about "
      f"{expected:.3f}")

# On a terminal: what the figures are, and each as mean ± half width.
lines = on_terminal(*SWEEP, "--repeat", "3")
check(lines[2] == "Each figure: its mean over 3 runs of each position, with seeds 0 to 2, ± the "
                  "half width of its 95% confidence interval", f"the table's heading: {lines[:3]}")
check(len(lines) == 11 and all(line.count("±") == 6 for line in lines[5:]),
      f"the table's rows: {lines[5:]}")

# Refused: a repetition without a sweep, none at all, and seeds past the last.
for arguments in (["--frames", "100", "--repeat", "3"], [*SWEEP, "--repeat", "0"],
                  [*SWEEP, "--seed", "4294967294", "--repeat", "3"]):
    refused = run(*arguments)
    check(refused.returncode == 2 and refused.stderr.count(b"\n") == 1,
          f"{arguments}: status {refused.returncode}, {refused.stderr!r}")

finish("tiko-sim replications")
