# SPDX-License-Identifier: GPL-3.0-or-later
"""Headless: the first demonstration as fast as it goes, and its
instructions under callgrind."""

import re
import subprocess
import time

from benchlib import stats
from benchlib.table import Row, grouped, verdict


def measure(bench):
    end = str(bench.facts["demo_end"])
    command = [bench.program, "--headless", "--disk", bench.image, "--until", end]
    walls = []
    for _ in range(bench.counts.headless_runs):
        t0 = time.monotonic_ns()
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
        walls.append(time.monotonic_ns() - t0)
    wall_s = stats.median(walls) / 1e9
    speed = round(bench.facts["demo_end"] / wall_s)
    out = bench.work / "callgrind.out"
    grind = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}",
                            *command], capture_output=True, text=True)
    found = re.search(r"Collected : *(\d+)", grind.stderr)
    return [
        Row("headless first demonstration (x real time)", grouped(speed), "", "", ">= 1000",
            verdict(speed, 1000, at_least=True)),
        Row(f"- machine time, wall time (median of {len(walls)})",
            f"{bench.facts['demo_end']:.1f} s, {wall_s:.3f} s"),
        Row("- instructions (callgrind)", grouped(int(found.group(1))) if found else "-"),
    ]
