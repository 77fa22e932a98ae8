# SPDX-License-Identifier: GPL-3.0-or-later
"""The page in headless Chromium: its idle cost above a blank tab, as the
median and spread of interleaved pairs (see page_idle.mjs), and machine
time against wall time while keys come (see page_typed.mjs)."""

import subprocess

from benchlib import stats
from benchlib.bench import ROOT, say
from benchlib.table import Row, pct, verdict

ABOVE_BLANK = 0.2  # % of a core, the median of the pairs
PAIR_LIMIT = 0.3   # no pair above this


def _fields(line):
    return {k: float(v) for k, v in (f.split("=") for f in line.split()[1:])}


def _node(site, script, *args):
    out = subprocess.run(["node", ROOT / "bench" / script, "--site", site, *map(str, args)],
                         capture_output=True, text=True)
    if out.returncode != 0:
        say(f"{script} failed: {out.stderr.strip()[-300:]}")
    return out.stdout.splitlines()


def idle_rows(name, label, pairs):
    if not pairs:
        return [Row(f"page idle {label}: main thread above a blank tab", "-")]
    above = [p["page"] - p["blank"] for p in pairs]
    med = stats.median(above)
    ok = med <= ABOVE_BLANK and max(above) <= PAIR_LIMIT
    # A page that costs no more than the blank tab shows 0: the pairs'
    # spread says how far the noise goes.
    return [
        Row(f"page idle {label}: main thread above a blank tab, median of {len(pairs)} pairs",
            f"{max(med, 0):.3f} %, spread {stats.spread(above):.3f}", "", "",
            f"<= {ABOVE_BLANK} %, each <= {PAIR_LIMIT}", "met" if ok else "missed"),
        Row("- the page's main thread; a blank tab's (medians)",
            f"{stats.median([p['page'] for p in pairs]):.3f} %; "
            f"{stats.median([p['blank'] for p in pairs]):.3f} %"),
        Row("- renderer, all threads: page; blank tab (medians)",
            f"{pct(stats.median([p['page_renderer'] for p in pairs]), 3)}; "
            f"{pct(stats.median([p['blank_renderer'] for p in pairs]), 3)}"),
        Row("- wake-ups per second: page; blank tab (medians)",
            f"{stats.median([p['page_wakeups'] for p in pairs]):.1f}; "
            f"{stats.median([p['blank_wakeups'] for p in pairs]):.1f}"),
    ]


def typed_row(label, line):
    if not line:
        return Row(label, "-")
    f = _fields(line)
    ratio = f["machine_s"] / f["wall_s"] if f["wall_s"] > 0 else None
    if ratio is None:
        return Row(label, "-")
    return Row(label, f"{ratio:.4f} ({f['machine_s']:.1f} s / {f['wall_s']:.1f} s)", "", "",
               "0.99 to 1.01", verdict(abs(ratio - 1), 0.01))


def measure(bench):
    if not bench.site:
        return [Row("the page", "- (not built)")]
    menu_after = bench.facts["menu_show"] + 2
    idle = ("page_idle.mjs", "--seconds", bench.counts.page_seconds, "--pairs", 6,
            "--menu-after", menu_after)
    lines = _node(bench.site, *idle)
    (bench.work / "page_idle").write_text("\n".join(lines) + "\n")
    menu = [_fields(l) for l in lines if l.startswith("menu ")]
    letters = [_fields(l) for l in lines if l.startswith("letters ")]
    typed = _node(bench.site, "page_typed.mjs", "--keys", bench.counts.typed_keys, "--menu-after",
                  menu_after)
    (bench.work / "page_typed").write_text("\n".join(typed) + "\n")
    rows = idle_rows("menu", "on the menu", menu) + idle_rows("letters", "in Letters", letters)
    if bench.before_site:
        before = [_fields(l) for l in _node(bench.before_site, *idle) if l.startswith("menu ")]
        above = [p["page"] - p["blank"] for p in before]
        rows.append(Row("- the earlier page (--before-site), menu, above its blank tab",
                        f"{max(stats.median(above), 0):.3f} %" if above else "-"))
    rows.append(typed_row("page: machine / wall time, keys on the menu",
                          next((l for l in typed if l.startswith("menu ")), None)))
    rows.append(typed_row("page: machine / wall time, letters in Letters",
                          next((l for l in typed if l.startswith("letters ")), None)))
    return rows
