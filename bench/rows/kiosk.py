# SPDX-License-Identifier: GPL-3.0-or-later
"""The kiosk, idle under a window manager (openbox), and the key's own
frame in it."""

import time

from benchlib import benchlog, counters
from benchlib.table import Row, pct, verdict
from rows.big_screens import key_rows


def measure(bench):
    runs = [bench.start_ours("kiosk_idle", args=["--kiosk"], wm="openbox")]
    if bench.before:
        runs.append(bench.start_ours("kiosk_before", program=bench.before, args=["--kiosk"],
                                     wm="openbox"))
    for run in runs:
        bench.wait_menu(run)
    time.sleep(1)
    costs = counters.window([r.pid for r in runs], bench.counts.idle_seconds)
    sent = bench.drive(runs[0], bench.counts.big_presses, 300, 3000, "Down", "Up")
    keys = benchlog.key_frame_ms(runs[0].log_lines(), sent)
    bench.stop_all()
    rows = [Row("kiosk under openbox: idle CPU, menu", pct(costs[0].cpu_percent, 3))]
    if bench.before:
        rows.append(Row("- the earlier build (--before), same time", pct(costs[1].cpu_percent, 3)))
    rows.append(Row("kiosk under openbox: wake-ups per second", f"{costs[0].per_second:.2f}", "",
                    "", "<= 1.2", verdict(costs[0].per_second, 1.2)))
    if bench.before:
        rows.append(Row("- the earlier build (--before), same time", f"{costs[1].per_second:.2f}"))
    rows += key_rows("kiosk: key to its own frame, menu", keys)
    return rows
