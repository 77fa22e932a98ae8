# SPDX-License-Identifier: GPL-3.0-or-later
"""Moving: Draw's fill and the Names show, this build beside the earlier
one, each given the same keys at the same moments on its own X server."""

import subprocess
import time

from benchlib import counters
from benchlib.table import Row, pct, verdict
from rows.startup import pace_row


def busy(bench, seconds, keys, names=("busy_ours", "busy_before")):
    """Starts this build (and the earlier one), types keys on the menu and
    measures each program's processor time over the next seconds."""
    runs = [bench.start_ours(names[0])]
    bench.wait_present(runs[0], 0)
    if bench.before:
        runs.append(bench.start_ours(names[1], program=bench.before))
    for run in runs:
        bench.wait_menu(run)
    time.sleep(1)
    for key in keys:
        for run in runs:
            bench.key(run, key)
        time.sleep(0.4)
    costs = counters.window([r.pid for r in runs], seconds)
    bench.stop_all()
    return runs, [c.cpu_percent for c in costs] + [None]


def half_rows(label, ours, before):
    """This build's CPU against at most half the earlier build's."""
    if before is None:
        return [Row(label, pct(ours))]
    return [Row(label, pct(ours), "", "", f"<= {before / 2:.2f} %", verdict(ours, before / 2)),
            Row("- the earlier build (--before), same time", pct(before))]


def measure(bench):
    # "1" opens Draw; "F" pours the pattern into the white picture around
    # the cursor, about 4.4 s of frames.
    _, fill = busy(bench, 4, ["1", "F"])
    # The name "ab", then the show: about 18 s of frames and tunes.
    runs, names = busy(bench, 16, ["2", "a", "b", "Return"])
    pace = subprocess.run([bench.tools / "pace_lateness", runs[0].log, "--after-last-key", "16"],
                          capture_output=True, text=True).stdout.split()
    rows = half_rows("CPU, Draw's fill, 4 s", fill[0], fill[1])
    rows.append(Row("CPU, the Names show, 16 s", pct(names[0])))
    if bench.before:
        rows.append(Row("- the earlier build (--before), same time", pct(names[1])))
    rows.append(pace_row("frames and sound in step, Names show; latest", [pace]))
    return rows
