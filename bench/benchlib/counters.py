# SPDX-License-Identifier: GPL-3.0-or-later
"""What a process costs over a window of time, counted by the kernel for
the whole process: perf's task clock and context switches follow every
thread, also those that start or end inside the window, so nothing is lost
when SDL's sound thread ends and no figure can come out negative."""

import os
import subprocess
import time
from dataclasses import dataclass


@dataclass
class Cost:
    cpu_ns: int
    switches: int   # all the process's context switches, both kinds
    preempted: int  # the involuntary ones of the threads alive throughout
    wall_ns: int

    @property
    def cpu_percent(self):
        return 100 * self.cpu_ns / self.wall_ns

    @property
    def per_second(self):
        """Wake-ups a second: the context switches less those in which a
        thread was put off the processor by another's turn (a busy machine's,
        not the program's doing). What threads that ended inside the window
        were preempted is not known and counts as wake-ups."""
        return (self.switches - self.preempted) / (self.wall_ns / 1e9)


def _parse_perf(text):
    cpu_ms = switches = None
    for line in text.splitlines():
        fields = line.split(",")
        if len(fields) < 3:
            continue
        if fields[2] == "task-clock":
            cpu_ms = float(fields[0]) if fields[0] not in ("", "<not counted>") else 0.0
        elif fields[2] == "context-switches":
            switches = int(fields[0]) if fields[0].isdigit() else 0
    if cpu_ms is None or switches is None:
        raise RuntimeError("perf stat gave no figures: " + text.strip()[-200:])
    return int(cpu_ms * 1e6), switches


def _involuntary(pid):
    """{tid: involuntary context switches} of the threads alive now."""
    out = {}
    try:
        tids = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return out
    for tid in tids:
        try:
            with open(f"/proc/{pid}/task/{tid}/status") as f:
                for line in f:
                    if line.startswith("nonvoluntary_ctxt_switches:"):
                        out[tid] = int(line.split()[1])
        except OSError:
            continue
    return out


def window(pids, seconds):
    """The cost of each process of `pids` over the same `seconds`."""
    before = [_involuntary(pid) for pid in pids]
    perfs = [subprocess.Popen(
        ["perf", "stat", "-x,", "-e", "task-clock,context-switches", "-p", str(pid),
         "--", "sleep", str(seconds)],
        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True) for pid in pids]
    start = time.monotonic_ns()
    outputs = [p.communicate()[1] for p in perfs]
    wall = time.monotonic_ns() - start
    after = [_involuntary(pid) for pid in pids]
    costs = []
    for text, b, a in zip(outputs, before, after):
        cpu_ns, switches = _parse_perf(text)
        preempted = sum(n - b[tid] for tid, n in a.items() if tid in b)
        costs.append(Cost(cpu_ns, switches, min(preempted, switches), wall))
    return costs


def threads(pid):
    """{tid: (name, cpu ns)} of the threads alive now."""
    out = {}
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                ns = int(f.read().split()[0])
            with open(f"/proc/{pid}/task/{tid}/comm") as f:
                name = f.read().strip()
        except OSError:
            continue
        out[int(tid)] = (name, ns)
    return out


def split(pid, before, after, wall_ns):
    """Where the time of the threads alive at both snapshots went, in % of
    one core: "main / audio / other"."""
    groups = {"main": 0, "audio": 0, "other": 0}
    for tid, (name, ns) in after.items():
        if tid not in before:
            continue
        group = "main" if tid == pid else "audio" if name.startswith("SDLAudio") else "other"
        groups[group] += ns - before[tid][1]
    return " / ".join(f"{100 * groups[g] / wall_ns:.2f}" for g in ("main", "audio", "other")) + " %"


def peak_rss_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return None
