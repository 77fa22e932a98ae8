# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up (first frame, first non-black frame, the program's own screen),
the title's tunes (their processor time and how closely they kept machine
time's pace), and DOSBox's start-up beside it."""

import subprocess
import time

from benchlib import counters, stats
from benchlib.table import Row, fixed, pct, ratio, verdict


def _pace(bench, run):
    """The pace_lateness line "count in-step% latest earliest" of a run."""
    f = bench.facts
    out = subprocess.run([bench.tools / "pace_lateness", run.log, str(f["title_show"]),
                          str(f["menu_show"])], capture_output=True, text=True).stdout.split()
    return out


def pace_row(label, lines):
    """The worst of several pace lines."""
    lines = [l for l in lines if len(l) == 4 and l[1] != "-"]
    if not lines:
        return Row(label, "-")
    in_step = min(float(l[1]) for l in lines)
    latest = max(float(l[2]) for l in lines)
    ok = in_step >= 95 and latest < 100
    return Row(label, f"{in_step:.1f} %, +{latest:.0f} ms", "", "", ">= 95 %, < 100",
               "met" if ok else "missed")


def measure(bench):
    f = bench.facts
    first, light, menu, tune_cpu, paces = [], [], [], [], []
    for i in range(bench.counts.startup_runs):
        run = bench.start_ours(f"startup{i + 1}")
        first_ns = bench.wait_present(run, 0)
        # Processor time while the title plays its two tunes.
        time.sleep(0.25)
        tune_cpu.append(counters.window([run.pid], max(f["tune_span"] - 0.4, 1))[0].cpu_percent)
        menu_ns = bench.wait_menu(run)
        start = run.start_ns()
        first.append((first_ns - start) / 1e6)
        light.append((bench.first_light_ns(run.name) - start) / 1e6)
        menu.append((menu_ns - start) / 1e6)
        time.sleep(0.5)
        bench.facts["startup_rss"] = counters.peak_rss_kb(run.pid)
        bench.stop_all()
        paces.append(_pace(bench, run))
    dosbox_start, dosbox_light = [], []
    for i in range(bench.counts.startup_runs):
        run, ready = bench.start_dosbox(f"dosbox_startup{i + 1}")
        dosbox_start.append((ready - run.start_ns()) / 1e6)
        dosbox_light.append((bench.first_light_ns(run.name) - run.start_ns()) / 1e6)
        bench.stop_all()
    light_ms, dosbox_light_ms = stats.median(light), stats.median(dosbox_light)
    runs = bench.counts.startup_runs
    return [
        Row(f"idle CPU, title tunes, {runs} x {f['tune_span'] - 0.4:.0f} s",
            pct(stats.median(tune_cpu))),
        pace_row("frames and sound in step, title tunes; latest", paces),
        Row("start-up to first non-black frame", f"{fixed(light_ms, 0)} ms",
            f"{fixed(dosbox_light_ms, 0)} ms", ratio(light_ms, dosbox_light_ms), "< 100 ms",
            verdict(light_ms, 100)),
        Row("start-up to first frame put up (black)", f"{fixed(stats.median(first), 0)} ms"),
        Row("start-up to the program's own screen", f"{stats.median(menu) / 1000:.2f} s",
            f"{fixed(stats.median(dosbox_start), 0)} ms"),
    ]
