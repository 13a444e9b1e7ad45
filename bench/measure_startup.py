#!/usr/bin/env python3
"""Start-up to the title screen, measured in a pseudo-terminal of 80 x 25.

Starts the program in a folder holding its support files, over and over, and times each run
from the start of the process to the moment the last piece of the title screen ("continue")
has been written to the terminal. Prints the median and the range.

Usage: measure_startup.py PATH/TO/ohmara RESOURCE_DIR [RUNS]
"""
import fcntl
import os
import pty
import select
import shutil
import signal
import statistics
import struct
import sys
import tempfile
import termios
import time


def one_run(program, folder):
    pid, fd = pty.fork()
    if pid == 0:
        os.chdir(folder)
        os.environ["TERM"] = "xterm-256color"
        os.environ.pop("NO_COLOR", None)
        os.execv(program, [program])
    started = time.perf_counter()
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", 25, 80, 0, 0))
    seen = b""
    elapsed = None
    deadline = started + 5
    while time.perf_counter() < deadline:
        ready, _, _ = select.select([fd], [], [], 0.1)
        if not ready:
            continue
        try:
            seen += os.read(fd, 65536)
        except OSError:
            break
        if b"continue" in seen:
            elapsed = time.perf_counter() - started
            break
    os.kill(pid, signal.SIGTERM)
    while True:  # drain so the program can restore the terminal and end
        try:
            if not select.select([fd], [], [], 0.5)[0] or not os.read(fd, 65536):
                break
        except OSError:
            break
    os.waitpid(pid, 0)
    os.close(fd)
    return elapsed


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    program = os.path.abspath(sys.argv[1])
    resources = sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 21
    with tempfile.TemporaryDirectory() as folder:
        for name in ("HOMEVOLT.API", "HOMEVOLT.HLP"):
            shutil.copy(os.path.join(resources, name), folder)
        times = []
        for _ in range(runs):
            elapsed = one_run(program, folder)
            if elapsed is None:
                sys.exit("the title screen did not appear within 5 seconds")
            times.append(elapsed * 1000)
    print(f"start-up to the title screen over {runs} runs: median {statistics.median(times):.1f} ms"
          f" (fastest {min(times):.1f} ms, slowest {max(times):.1f} ms)")


if __name__ == "__main__":
    main()
