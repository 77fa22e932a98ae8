# SPDX-License-Identifier: GPL-3.0-or-later
"""The idle menu typed at a child's moments (Down and Up, 0.3 to 3 s
apart): the key's own frame, the speaker write to its sound, and machine
time against wall time over the session."""

import time

from benchlib import benchlog, stats
from benchlib.table import Row, fixed, verdict
from rows.big_screens import key_rows
from rows.typed import session_row


def measure(bench):
    run, onsets = bench.start_with_audio_tap("menu_keys")
    time.sleep(1.5)
    bench.focus(run)
    presses = bench.counts.typed_keys
    sent = bench.drive(run, presses, 300, 3000, "Down", "Down", "Down", "Up", "Up", "Up")
    time.sleep(0.5)
    bench.stop_all()
    lines = run.log_lines()
    sound = benchlog.sound_ms(lines, onsets)
    rows = key_rows("key to its own frame, menu highlight", benchlog.key_frame_ms(lines, sent))
    rows += [
        Row(f"speaker write to sound out, median of {len(sound)}",
            f"{fixed(stats.median(sound), 1)} ms", "", "", "<= 30 ms",
            verdict(stats.median(sound), 30)),
        Row("speaker write to sound out, worst", f"{fixed(stats.worst(sound), 1)} ms", "", "",
            "<= 30 ms", verdict(stats.worst(sound), 30)),
        session_row(f"machine / wall time, {len(sent)} keys on the menu", lines, sent),
    ]
    return rows
