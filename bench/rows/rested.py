# SPDX-License-Identifier: GPL-3.0-or-later
"""The first note after five seconds of silence (the sound device closed
while the speaker was quiet, opened again for the note)."""

import time

from benchlib import benchlog, stats
from benchlib.table import Row, fixed, verdict


def measure(bench):
    name = "menu_rested"
    onsets = bench.work / name / "onsets"
    run = bench.start_ours(name, env={"LD_PRELOAD": str(bench.tools / "audio_tap_preload.so"),
                                      "BENCH_AUDIO_LOG": str(onsets)})
    bench.wait_menu(run)
    time.sleep(5)
    bench.focus(run)
    bench.drive(run, bench.counts.rested_presses, 5000, 5000, "Down", "Up")
    bench.stop_all()
    sound = benchlog.sound_ms(run.log_lines(), onsets)
    return [Row(f"first note after 5 s of silence, worst of {len(sound)}",
                f"{fixed(stats.worst(sound), 1)} ms", "", "", "<= 30 ms",
                verdict(stats.worst(sound), 30))]
