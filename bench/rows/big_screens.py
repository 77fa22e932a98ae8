# SPDX-License-Identifier: GPL-3.0-or-later
"""Big screens: a 4K full screen and a window at --scale 16, each beside
this build in a 640 x 480 window on its own X server (and the earlier
build at the same size): the idle menu, the key's own frame on the menu,
the Names show and the peak memory."""

import time

from benchlib import benchlog, counters, stats
from benchlib.table import Row, fixed, pct, verdict

FRAME_MEDIAN_MS = 5
FRAME_WORST_MS = 17


def key_rows(label, latencies):
    med, worst = stats.median(latencies), stats.worst(latencies)
    return [
        Row(f"{label}, median of {len(latencies)}", f"{fixed(med, 1)} ms", "", "",
            f"<= {FRAME_MEDIAN_MS} ms", verdict(med, FRAME_MEDIAN_MS)),
        Row(f"{label}, worst", f"{fixed(worst, 1)} ms", "", "", f"<= {FRAME_WORST_MS} ms",
            verdict(worst, FRAME_WORST_MS)),
    ]


def one(bench, tag, screen, args):
    big = bench.start_ours(f"{tag}_ours", args=args, light=False, screen=screen)
    small = bench.start_ours(f"{tag}_small", light=False)
    runs = [big, small]
    if bench.before:
        runs.append(bench.start_ours(f"{tag}_before", program=bench.before, args=args,
                                     light=False, screen=screen))
    for run in runs:
        bench.wait_menu(run, 60)
    time.sleep(1)
    idle = counters.window([r.pid for r in runs], bench.counts.idle_seconds)
    # The key's own frame, one program at a time, keys at a child's moments
    # on the idle menu.
    keys = {}
    for run in [big] + runs[2:]:
        bench.focus(run)
        sent = bench.drive(run, bench.counts.big_presses, 300, 3000, "Down", "Up")
        keys[run.name] = benchlog.key_frame_ms(run.log_lines(), sent)
    # The Names show, in all of them at once.
    for key in ("2", "a", "b", "Return"):
        for run in runs:
            bench.key(run, key)
        time.sleep(0.4)
    names = counters.window([r.pid for r in runs], 16)
    rss = [counters.peak_rss_kb(r.pid) for r in runs]
    bench.stop_all()

    label = "4K full screen" if tag == "big4k" else "--scale 16"
    limit = 1.5 * idle[1].cpu_percent
    rows = [Row(f"{label}: idle CPU, menu", pct(idle[0].cpu_percent, 3), "", "",
                "<= 1.5 x window", verdict(idle[0].cpu_percent, limit)),
            Row("- this build in a 640 x 480 window, same time", pct(idle[1].cpu_percent, 3))]
    if bench.before:
        rows.append(Row("- the earlier build (--before), same time", pct(idle[2].cpu_percent, 3)))
    rows += [Row(f"{label}: wake-ups per second, menu", f"{idle[0].per_second:.2f}", "", "",
                 "<= 1.2", verdict(idle[0].per_second, 1.2)),
             Row(f"{label}: CPU, the Names show, 16 s", pct(names[0].cpu_percent)),
             Row("- this build in a 640 x 480 window, same time", pct(names[1].cpu_percent))]
    if bench.before:
        rows.append(Row("- the earlier build (--before), same time", pct(names[2].cpu_percent)))
    rows += key_rows(f"{label}: key to its own frame, menu", keys[big.name])
    if bench.before:
        before = keys[runs[2].name]
        rows.append(Row("- the earlier build (--before)",
                        f"{fixed(stats.median(before), 1)} / {fixed(stats.worst(before), 1)} ms"))
    rows.append(Row(f"{label}: peak resident memory", f"{rss[0] / 1024:.1f} MB"))
    if bench.before:
        rows.append(Row("- the earlier build (--before)", f"{rss[2] / 1024:.1f} MB"))
    return rows


def measure(bench):
    return (one(bench, "big4k", "3840x2160x24", ["--fullscreen"])
            + one(bench, "big16", "5120x3840x24", ["--scale", "16"]))
