# SPDX-License-Identifier: GPL-3.0-or-later
"""The first note after five seconds of silence (the sound device closed
while the speaker was quiet, opened again for the note)."""

import time

from benchlib import benchlog, stats
from benchlib.table import Row, fixed, verdict


def measure(bench):
    run, onsets = bench.start_with_audio_tap("menu_rested")
    time.sleep(5)
    bench.focus(run)
    bench.drive(run, bench.counts.rested_presses, 5000, 5000, "Down", "Up")
    bench.stop_all()
    sound = benchlog.sound_ms(run.log_lines(), onsets)
    return [Row(f"first note after 5 s of silence, worst of {len(sound)}",
                f"{fixed(stats.worst(sound), 1)} ms", "", "", "<= 30 ms",
                verdict(stats.worst(sound), 30))]
