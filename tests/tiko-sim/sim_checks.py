# SPDX-License-Identifier: MIT
"""What every script test of tiko-sim shares: the program under test, named by the first
argument; an environment in English whose settings folder is a fresh temporary one, so that no
test reads or writes the user's settings; checks that report every failure before the script
fails; what the program shows on a terminal; and a full disk, made as a small tmpfs in a mount
namespace of the test's own."""
import os
import subprocess
import sys
import tempfile

SIM = sys.argv[1]
ENV = dict(os.environ, XDG_CONFIG_HOME=tempfile.mkdtemp(), LANGUAGE="en", LC_ALL="C.UTF-8")
_failures = []


def check(condition, what):
    if not condition:
        _failures.append(what)
        print("FAIL:", what)


def finish(name):
    """Ends the script: status 1 where any check failed."""
    if _failures:
        sys.exit(1)
    print(f"{name}: all checks passed")


def on_terminal(*arguments):
    """The lines tiko-sim writes to standard output when that is a terminal."""
    master, slave = os.openpty()
    process = subprocess.Popen([SIM, *arguments], env=ENV, stdout=slave,
                               stderr=subprocess.DEVNULL)
    os.close(slave)
    shown = b""
    while True:
        try:
            data = os.read(master, 65536)
        except OSError:  # the terminal's other end is closed
            break
        if not data:
            break
        shown += data
    os.close(master)
    process.wait(timeout=120)
    return shown.decode().replace("\r\n", "\n").splitlines()


def on_a_full_disk(script):
    """Runs a bash script with a fresh empty folder as $1 in a mount namespace of its own, where
    the script mounts its small tmpfs; its result, or None where no such namespace can be made
    here, which is said."""
    folder = tempfile.mkdtemp()
    result = subprocess.run(["unshare", "--mount", "bash", "-c", script, "bash", folder],
                            env=ENV, capture_output=True, text=True, timeout=120)
    if result.returncode != 0 and "mount" in result.stderr + result.stdout:
        print(f"SKIP: a full disk needs a mount namespace of its own: {result.stderr.strip()}")
        return None
    return result
