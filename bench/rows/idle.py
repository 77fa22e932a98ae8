# SPDX-License-Identifier: GPL-3.0-or-later
"""Idle: the menu, Letters waiting for a key, the earlier build and DOSBox,
side by side over the same seconds, each on its own X server."""

import time

from benchlib import counters
from benchlib.table import Row, pct, ratio, verdict


def measure(bench):
    seconds = bench.counts.idle_seconds
    # Started one after another, each once the last has put up its first
    # frame, so that none starts while another does.
    menu = bench.start_ours("menu_idle")
    bench.wait_present(menu, 0)
    lesson = bench.start_ours("lesson_idle")
    bench.wait_present(lesson, 0)
    runs = [menu, lesson]
    if bench.before:
        runs.append(bench.start_ours("before_idle", program=bench.before))
        bench.wait_present(runs[-1], 0)
    dosbox, _ = bench.start_dosbox("dosbox_idle")
    for run in runs:
        bench.wait_menu(run)
    time.sleep(1)
    bench.focus(lesson)
    bench.drive(lesson, 1, 0, 0, "4")
    time.sleep(3)
    pids = [r.pid for r in runs] + [dosbox.pid]
    threads0 = counters.threads(menu.pid)
    costs = counters.window(pids, seconds)
    threads1 = counters.threads(menu.pid)
    menu_split = counters.split(menu.pid, threads0, threads1, costs[0].wall_ns)
    size = bench.window_size(menu)
    bench.facts["window_size"] = size
    menu_rss = counters.peak_rss_kb(menu.pid)
    dosbox_rss = counters.peak_rss_kb(dosbox.pid)
    bench.stop_all()
    m, l, d = costs[0], costs[1], costs[-1]
    rows = [
        Row(f"idle CPU, menu, {seconds} s (% of one core)", pct(m.cpu_percent, 3),
            pct(d.cpu_percent), ratio(m.cpu_percent, d.cpu_percent), "<= 0.2 %",
            verdict(m.cpu_percent, 0.2)),
        Row("- of which main, audio, other threads", menu_split),
    ]
    if bench.before:
        rows.append(Row("- the earlier build (--before), same time", pct(costs[2].cpu_percent, 3)))
    rows += [
        Row(f"idle CPU, Letters waiting for a key, {seconds} s", pct(l.cpu_percent, 3), "", "",
            "<= 0.2 %", verdict(l.cpu_percent, 0.2)),
        Row("wake-ups per second, menu (all threads)", f"{m.per_second:.2f}",
            f"{d.per_second:.1f}", ratio(m.per_second, d.per_second), "<= 1.2",
            verdict(m.per_second, 1.2)),
    ]
    if bench.before:
        rows.append(Row("- the earlier build (--before), same time", f"{costs[2].per_second:.2f}"))
    rows += [
        Row("wake-ups per second, Letters waiting", f"{l.per_second:.1f}", "", "", "<= 20",
            verdict(l.per_second, 20)),
        Row("peak resident memory, idle menu", f"{menu_rss / 1024:.1f} MB",
            f"{dosbox_rss / 1024:.1f} MB", ratio(menu_rss, dosbox_rss), "< 34 MB",
            verdict(menu_rss / 1024, 34)),
    ]
    return rows
