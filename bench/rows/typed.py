# SPDX-License-Identifier: GPL-3.0-or-later
"""What the typed-session rows share: machine time against wall time
between the first and the last key of a session typed at a child's
moments."""

from benchlib import benchlog
from benchlib.table import Row


def session_row(label, lines, sent):
    machine, wall = benchlog.machine_and_wall_s(lines, sent)
    if machine is None:
        return Row(label, "-")
    ratio = machine / wall
    return Row(label, f"{ratio:.4f} ({machine:.1f} s / {wall:.1f} s)", "", "", "0.99 to 1.01",
               "met" if 0.99 <= ratio <= 1.01 else "missed")
