# SPDX-License-Identifier: GPL-3.0-or-later
"""Letters: the key's own frame (the answer), each key once the last one's
answer is up, and machine time against wall time over letters typed at a
child's pace (0.2 to 0.6 s apart, whether or not the answer is up)."""

import time

from benchlib import benchlog, stats
from benchlib.table import Row, fixed, verdict
from rows.typed import session_row

ANSWER_MS = 21.7  # one 60 Hz frame plus 5 ms


def measure(bench):
    run = bench.start_ours("letters_keys")
    bench.wait_menu(run)
    time.sleep(1)
    bench.focus(run)
    bench.drive(run, 1, 2500, 2500, "4")
    # Three wrong (or one right and two wrong) answers first: the second
    # wrong answer to a letter blinks its capital for four seconds; from the
    # third on every wrong answer shows the same two frames.
    bench.drive(run, 3, 4000, 4000, "q")
    answered = bench.drive(run, bench.counts.typed_keys, 60, 60, "--frames=2", "q")
    answers = benchlog.key_frame_ms(run.log_lines(), answered)
    sent = bench.drive(run, bench.counts.typed_keys, 200, 600, "q")
    time.sleep(0.5)
    bench.stop_all()
    lines = run.log_lines()
    med, worst = stats.median(answers), stats.worst(answers)
    return [
        Row(f"key to its own frame, Letters answer, median of {len(answers)}",
            f"{fixed(med, 1)} ms", "", "", f"<= {ANSWER_MS} ms", verdict(med, ANSWER_MS)),
        Row("key to its own frame, Letters answer, worst", f"{fixed(worst, 1)} ms", "", "",
            f"<= {ANSWER_MS} ms", verdict(worst, ANSWER_MS)),
        session_row(f"machine / wall time, {len(sent)} letters in Letters", lines, sent),
    ]
