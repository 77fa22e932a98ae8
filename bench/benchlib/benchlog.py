# SPDX-License-Identifier: GPL-3.0-or-later
"""The window's bench log (BRAMBLEJOY_BENCH_LOG): one line per key it
received, frame it put up, speaker change and anchor, each with the
monotonic clock in ns and the machine time in cycles."""

from dataclasses import dataclass
from pathlib import Path

TIMER_HZ = 1193182


@dataclass
class Line:
    what: str
    ns: int
    cycles: int
    extra: int = -1


def read(path):
    lines = []
    text = Path(path).read_text() if Path(path).exists() else ""
    for raw in text.splitlines():
        parts = raw.split()
        if len(parts) < 3:
            continue  # a line still being written
        lines.append(Line(parts[0], int(parts[1]), int(parts[2]),
                          int(parts[3]) if len(parts) > 3 else -1))
    return lines


def of(lines, what):
    return [line for line in lines if line.what == what]


def key_frame_ms(lines, sent_ns):
    """Milliseconds from each key's sending (the driver's sent times, which
    are the last keys of the log) to the key's own frame: the first frame put
    up after it whose change is at or after the key's machine time (a frame
    from before the key is stale, whenever it goes out). A key with no such
    frame before the next key is sent is left out."""
    keys = of(lines, "key")[-len(sent_ns):] if sent_ns else []
    presents = of(lines, "present")
    out = []
    for i, (key, sent) in enumerate(zip(keys, sent_ns)):
        until = sent_ns[i + 1] if i + 1 < len(sent_ns) else None
        frame = next((p for p in presents if p.ns >= sent and p.cycles >= key.cycles), None)
        if frame and (until is None or frame.ns < until):
            out.append((frame.ns - sent) / 1e6)
    return out


def machine_and_wall_s(lines, sent_ns):
    """The machine time between the first and the last of the driver's keys
    as the program took them (the recording's machine times), and the wall
    time between their sending."""
    keys = of(lines, "key")[-len(sent_ns):] if len(sent_ns) >= 2 else []
    if len(keys) < 2:
        return None, None
    return ((keys[-1].cycles - keys[0].cycles) / TIMER_HZ, (sent_ns[-1] - sent_ns[0]) / 1e9)


def first_present_ns(lines, min_cycles):
    return next((p.ns for p in of(lines, "present") if p.cycles >= min_cycles), None)


def sound_ms(lines, onsets_path):
    """Milliseconds from each speaker switch-on that follows a silence of at
    least 25 ms (after the first key) to the return of the audio callback
    whose buffer starts the sound."""
    first_key = next((k.ns for k in of(lines, "key")), None)
    starts, last_off, on = [], 0, 0
    for s in of(lines, "speaker"):
        if (s.extra == 1 and first_key is not None and s.ns >= first_key and not on
                and (last_off == 0 or s.ns - last_off >= 25_000_000)):
            starts.append(s.ns)
        if s.extra == 0:
            last_off = s.ns
        on = s.extra
    onsets = []
    if Path(onsets_path).exists():
        onsets = [int(p[1]) for p in (l.split() for l in Path(onsets_path).read_text().splitlines())
                  if len(p) > 1 and p[0] == "onset"]
    out = []
    for i, start in enumerate(starts):
        onset = next((o for o in onsets if o > start), None)
        if onset is not None and (i + 1 == len(starts) or onset < starts[i + 1]):
            out.append((onset - start) / 1e6)
    return out
