# SPDX-License-Identifier: GPL-3.0-or-later
"""bench/run: sets up, measures every row and prints one table."""

import argparse
import datetime
import os
import platform
import subprocess
from pathlib import Path

import rows
from benchlib.bench import Bench, BenchError, Counts, say
from benchlib.table import Row, format_table


def _options(argv):
    parser = argparse.ArgumentParser(prog="bench/run", description=(
        "What the program costs, measured, beside Debian's DOSBox running a tiny DOS program "
        "that does what an idle menu does. See bench/README.md."))
    parser.add_argument("--quick", action="store_true",
                        help="fewer samples and shorter windows (rougher figures)")
    parser.add_argument("--before", type=Path, help="an earlier build, measured beside this one")
    parser.add_argument("--before-site", type=Path, help="the site folder of an earlier page")
    parser.add_argument("--only", action="append", default=[],
                        help="measure only this row module (for trying one out)")
    options = parser.parse_args(argv)
    if options.before and not os.access(options.before, os.X_OK):
        parser.error(f"--before: {options.before} is not a program")
    if options.before_site and not (options.before_site / "index.html").exists():
        parser.error(f"--before-site: {options.before_site} holds no page")
    return options


def _version(package):
    out = subprocess.run(["dpkg-query", "-W", "-f=${Version}\n", package], capture_output=True,
                         text=True)
    return (out.stdout.splitlines() or ["?"])[0]


def _cpu_model():
    for line in Path("/proc/cpuinfo").read_text().splitlines():
        if line.startswith("model name"):
            return line.split(":", 1)[1].strip()
    return platform.processor()


def main(argv):
    options = _options(argv)
    bench = Bench(Counts.quick() if options.quick else Counts(),
                  before=options.before and options.before.resolve(),
                  before_site=options.before_site and options.before_site.resolve())
    try:
        bench.prepare(page=not options.only or "page" in options.only)
    except (BenchError, subprocess.CalledProcessError) as error:
        say(str(error))
        return 1
    table = []
    for module in rows.ALL:
        name = module.__name__.split(".")[-1]
        if options.only and name not in options.only:
            continue
        say(name)
        try:
            table += module.measure(bench)
        except (BenchError, OSError, subprocess.SubprocessError, ValueError, KeyError) as error:
            say(f"{name}: {error}")
            table.append(Row(f"{name}: not measured ({error})"[:46], "-"))
        finally:
            bench.stop_all()
    now = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC")
    text = "\n".join([
        "",
        f"Bramblejoy bench, {now}, nproc {os.cpu_count()} ({_cpu_model()})",
        f"SDL {_version('libsdl2-2.0-0')}, DOSBox {_version('dosbox')}; Xvfb 1024x768x24, "
        f"window {bench.facts.get('window_size', '?')};",
        f"SDL disk audio to /dev/null; start-up figures are medians of "
        f"{bench.counts.startup_runs} runs",
        "",
        format_table(table),
        "",
        "DOSBox's own screen is its program's mode-4 screen, which is also its menu.",
        f"Samples and logs: {bench.work}",
    ])
    print(text)
    (bench.work / "table.txt").write_text(text + "\n")
    return 0
