# SPDX-License-Identifier: GPL-3.0-or-later
"""A Raspberry Pi's processor, emulated: the headless runner of the arm64
and armhf packages (script/package --arch, which script/test builds into
<build>/package-ARCH) under qemu-user against this build, on the first
demonstration. qemu translates each ARM instruction into several of this
machine's, so the figure is a floor for a real board, not its speed: a
Raspberry Pi 4 runs ARM code natively, several times faster than this."""

import glob
import shutil
import subprocess
import time

from benchlib import stats
from benchlib.table import Row, grouped, verdict

TARGETS = [("arm64", "qemu-aarch64-static", "/usr/aarch64-linux-gnu"),
           ("armhf", "qemu-arm-static", "/usr/arm-linux-gnueabihf")]


def _seconds(command, runs):
    walls = []
    for _ in range(runs):
        t0 = time.monotonic_ns()
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
        walls.append(time.monotonic_ns() - t0)
    return stats.median(walls) / 1e9


def measure(bench):
    end = bench.facts["demo_end"]
    runs = max(3, bench.counts.headless_runs // 3)
    args = ["--headless", "--disk", str(bench.image), "--until", str(end)]
    native = _seconds([str(bench.program), *args], runs)
    rows = []
    for arch, qemu, sysroot in TARGETS:
        # The bench's own build folder, else the one script/test leaves.
        debs = [deb for folder in (bench.build, bench.build.parent / "build")
                for deb in glob.glob(str(folder / f"package-{arch}" / f"bramblejoy_*_{arch}.deb"))]
        if not debs or not shutil.which(qemu):
            rows.append(Row(f"headless under qemu-user, {arch} (x real time)", "-", "", "", "",
                            "no package" if not debs else f"no {qemu}"))
            continue
        root = bench.work / f"root-{arch}"
        shutil.rmtree(root, ignore_errors=True)
        subprocess.run(["dpkg-deb", "-x", debs[0], str(root)], check=True)
        program = str(root / "usr" / "games" / "bramblejoy")
        emulated = _seconds([qemu, "-L", sysroot, program, *args], runs)
        speed = round(end / emulated)
        rows.append(Row(f"headless under qemu-user, {arch} (x real time)", grouped(speed), "",
                        f"{emulated / native:.1f} x slower", ">= 100",
                        verdict(speed, 100, at_least=True)))
    return rows
