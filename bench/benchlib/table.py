# SPDX-License-Identifier: GPL-3.0-or-later
"""The table bench/run prints: one line per figure, with the emulator's
figure beside it where there is one, the target and whether it was met."""

from dataclasses import dataclass


@dataclass
class Row:
    label: str
    ours: str = ""
    dosbox: str = ""
    ratio: str = ""
    target: str = ""
    verdict: str = ""


def fixed(value, digits):
    return "-" if value is None else f"{value:.{digits}f}"


def pct(value, digits=2):
    return "-" if value is None else f"{value:.{digits}f} %"


def ratio(a, b):
    if a is None or b is None or b <= 0:
        return "-"
    return f"{a / b:.2f}" if a / b >= 0.1 else f"{a / b:.4f}"


def verdict(value, target, at_least=False):
    """met when value is at most target (at least, with at_least)."""
    if value is None:
        return "-"
    ok = value >= target if at_least else value <= target
    return "met" if ok else "missed"


def grouped(number):
    return f"{number:,}"


def format_row(row):
    return (f"| {row.label:<46} | {row.ours:<20} | {row.dosbox:<9} | {row.ratio:<13} "
            f"| {row.target:<9} | {row.verdict:<6} |")


def format_table(rows):
    head = [Row("measure", "Bramblejoy", "DOSBox", "ours / DOSBox", "target", ""),
            Row("---", "---", "---", "---", "---", "---")]
    return "\n".join(format_row(r) for r in head + rows)
