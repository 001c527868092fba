#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What a script sees of tiko-sim through a pipe: on the real clock each listing line arrives
whole as soon as it is made, read here with a timeout; on the virtual clock the output comes in
the stream's blocks. And the status a real signal leaves: a run with an end that a signal cuts
short ends with 128 + the signal's number, its summary saying so; a run without an end ends with
0, as it always ends that way."""
import json
import os
import select
import signal
import subprocess
import time

from sim_checks import ENV, SIM, check, finish


class Reader:
    """tiko-sim's standard output, a pipe read as it comes."""

    def __init__(self, *arguments):
        self.process = subprocess.Popen([SIM, *arguments], env=ENV, stdout=subprocess.PIPE,
                                        stderr=subprocess.PIPE)
        self.chunks = []
        self.arrived = []  # when each chunk came, from the start

    def read(self, timeout):
        """The next chunk within the timeout, or None."""
        start = time.monotonic()
        ready, _, _ = select.select([self.process.stdout], [], [], timeout)
        if not ready:
            return None
        chunk = os.read(self.process.stdout.fileno(), 1 << 20)
        self.chunks.append(chunk)
        self.arrived.append(time.monotonic() - start)
        return chunk

    def end(self, signal_number):
        self.process.send_signal(signal_number)
        rest, said = self.process.communicate(timeout=30)
        return self.process.returncode, b"".join(self.chunks) + rest, said


# A real-clock listing every 10 frames of 50 ms: a line every half second, each whole as it comes.
reader = Reader("--list-every", "10")
lines = []
for _ in range(4):
    chunk = reader.read(timeout=3)
    check(chunk is not None, f"no listing line within 3 s, after {len(lines)}")
    if chunk is None:
        break
    check(chunk.endswith(b"\n") and chunk.count(b"\n") == 1,
          f"a chunk that is not one whole line: {chunk[:60]!r} ... {chunk[-20:]!r}")
    lines.append(json.loads(chunk))
check([line.get("frame") for line in lines] == [10, 20, 30, 40][:len(lines)],
      f"the lines' frames: {[line.get('frame') for line in lines]}")
status, output, said = reader.end(signal.SIGINT)
summary = json.loads(output.splitlines()[-1])["summary"]
check(status == 0 and said == b"", f"a run without an end ended by SIGINT: {status}, {said!r}")
check(not summary["ended_early"] and summary["signal"] == "SIGINT",
      f"its summary: ended_early {summary['ended_early']}, signal {summary['signal']}")

# The virtual clock's listing goes out in the stream's blocks, for speed.
reader = Reader("--frames", "100000000", "--list-every", "100")
chunk = reader.read(timeout=10)
check(chunk is not None and len(chunk) >= 4096 and len(chunk) % 4096 == 0,
      f"the virtual clock's first chunk: {len(chunk or b'')} bytes")
status, output, _ = reader.end(signal.SIGTERM)
check(status == 128 + signal.SIGTERM, f"a virtual run ended by SIGTERM: status {status}")
summary = json.loads(output.splitlines()[-1])["summary"]
check(summary["ended_early"] and summary["signal"] == "SIGTERM",
      f"its summary: ended_early {summary['ended_early']}, signal {summary['signal']}")

# Each signal that ends a run with an end leaves its own status, the real clock's too; the
# summary names the signal and the frames run.
for name in ("SIGINT", "SIGHUP", "SIGTERM", "SIGQUIT"):
    number = getattr(signal, name)
    for clock in ("virtual", "real"):
        reader = Reader("--frames", "100000000", "--clock", clock)
        time.sleep(0.3)
        status, output, said = reader.end(number)
        summary = json.loads(output)["summary"]
        check(status == 128 + number and said == b"" and summary["signal"] == name and
              summary["ended_early"] and 0 < summary["frames"] < 100000000,
              f"{name} into a run with an end on the {clock} clock: status {status}, {said!r}, "
              f"{output[:80]!r}")

finish("tiko-sim stream and signals")
