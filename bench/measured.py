# SPDX-License-Identifier: MIT
"""One run of a program as the benchmark scripts measure it: by the kernel's account of the child
alone, its processor time (user and system, since the machine is shared and wall time moves with
what else runs) and its peak memory."""
import os
import sys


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
