# SPDX-License-Identifier: MIT
"""What the benchmark scripts share: the busiest settings, and one run of a program measured by
the kernel's account of the child alone, its processor time (user and system, since the machine
is shared and wall time moves with what else runs) and its peak memory."""
import os
import sys

# The sliders at their busiest for tiko-sim: the shortest frames, the fastest cars, the least
# distance between them; then both lanes at their busiest too.
BUSIEST_SLIDERS = ["--frame-rate", "1", "--car-speed", "9", "--safe-distance", "1"]
BUSIEST = BUSIEST_SLIDERS + ["--traffic-n", "0", "--traffic-s", "0"]


def measured(argv, output=os.devnull):
    """Processor seconds and peak MB of one run of argv, its standard output into the file named;
    ends the script where the run fails."""
    pid = os.fork()
    if pid == 0:
        os.dup2(os.open(output, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644), 1)
        os.execvp(argv[0], argv)
    _, status, usage = os.wait4(pid, 0)
    if status != 0:
        sys.exit(f"{argv[0]} failed with status {status}")
    return usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024
