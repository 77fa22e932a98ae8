# SPDX-License-Identifier: GPL-3.0-or-later
"""The bench's set-up and the programs it starts: every program on its own
private X server (Xvfb -displayfd, a black root window so that a first
frame with anything on it can be seen), with SDL's disk audio writing to
/dev/null and the window's bench log on. Every process started here is
ended by stop_all."""

import json
import os
import shutil
import signal
import subprocess
import sys
import time
from dataclasses import dataclass, field
from pathlib import Path

from . import benchlog

ROOT = Path(__file__).resolve().parents[2]


class BenchError(RuntimeError):
    pass


def say(message):
    print(f"bench: {message}", flush=True, file=sys.stderr)


def now_ns():
    return time.monotonic_ns()


@dataclass
class Run:
    """A program under measure, on its own X server."""
    name: str
    dir: Path
    display: str
    proc: subprocess.Popen
    xvfb: subprocess.Popen

    @property
    def pid(self):
        return self.proc.pid

    @property
    def log(self):
        return self.dir / "log"

    def log_lines(self):
        return benchlog.read(self.log)

    def start_ns(self):
        return int((self.dir / "start").read_text().strip())


@dataclass
class Counts:
    idle_seconds: int = 30
    typed_keys: int = 40
    startup_runs: int = 3
    headless_runs: int = 10
    rested_presses: int = 6
    big_presses: int = 40
    page_seconds: int = 6

    @staticmethod
    def quick():
        return Counts(10, 10, 1, 3, 2, 10, 3)


@dataclass
class Bench:
    counts: Counts
    before: Path | None = None
    before_site: Path | None = None
    build: Path = ROOT / "build-bench"
    started: list = field(default_factory=list)
    facts: dict = field(default_factory=dict)

    @property
    def work(self):
        return self.build / "bench-work"

    @property
    def tools(self):
        return self.build / "bench-tools"

    @property
    def program(self):
        return self.build / "bramblejoy"

    @property
    def image(self):
        return self.build / "bramblejoy.img"

    @property
    def site(self):
        site = self.build / "web" / "site"
        return site if (site / "index.html").exists() else None

    # --- Set-up ---------------------------------------------------------

    def prepare(self, page=True):
        say("installing what is missing")
        subprocess.run(["bash", "-c", ". script/lib/packages.sh && install_packages run bench web"],
                       cwd=ROOT, check=True)
        shutil.rmtree(self.work, ignore_errors=True)
        self.work.mkdir(parents=True)
        self.tools.mkdir(parents=True, exist_ok=True)
        say("building")
        self._quiet(["cmake", "-S", ".", "-B", self.build, "-DCMAKE_BUILD_TYPE=RelWithDebInfo",
                     "-DBRAMBLEJOY_TESTS=OFF"], "cmake.out")
        jobs = min(os.cpu_count() or 1, 6)  # the machine is shared
        self._quiet(["cmake", "--build", self.build, f"-j{jobs}", "--target", "bramblejoy",
                     "disk_image"], "build.out")
        cxx = ["g++", "-std=c++20", "-O2", "-Wall", "-Wextra"]
        tools = ROOT / "bench" / "tools"
        for tool in ("stamp_exec", "wait_file"):
            self._quiet(cxx + ["-o", self.tools / tool, tools / f"{tool}.cpp"], "tools.out")
        self._quiet(cxx + ["-o", self.tools / "key_driver", tools / "key_driver.cpp", "-lX11",
                           "-lXtst"], "tools.out")
        self._quiet(cxx + ["-o", self.tools / "first_light", tools / "first_light.cpp", "-lX11"],
                    "tools.out")
        self._quiet(cxx + ["-I", ROOT / "src", "-o", self.tools / "pace_lateness",
                           tools / "pace_lateness.cpp"], "tools.out")
        sdl = subprocess.run(["pkg-config", "--cflags", "sdl2"], capture_output=True, text=True,
                             check=True).stdout.split()
        self._quiet(cxx + ["-shared", "-fPIC", *sdl, "-o", self.tools / "audio_tap_preload.so",
                           tools / "audio_tap_preload.cpp", "-ldl"], "tools.out")
        self._quiet(["nasm", "-f", "bin", "-o", self.tools / "MENUPOLL.COM",
                     ROOT / "bench" / "dos" / "menu_poll.asm"], "tools.out")
        if page and subprocess.run(["script/web", "--no-install", "--build-dir", self.build / "web",
                           "--disk", self.image], cwd=ROOT, stdout=open(self.work / "web.out", "w"),
                          stderr=subprocess.STDOUT).returncode != 0:
            say(f"the page did not build (see {self.work / 'web.out'}); its rows stay empty")
        self._trace_facts()

    def _quiet(self, command, log):
        with open(self.work / log, "a") as out:
            if subprocess.run([str(c) for c in command], cwd=ROOT, stdout=out,
                              stderr=subprocess.STDOUT).returncode != 0:
                raise BenchError(f"{command[0]} failed (see {self.work / log})")

    def _trace_facts(self):
        """Machine times (s) from a headless trace: the title's show, the
        menu's first show, and the end of the first demonstration."""
        trace = self.work / "headless.jsonl"
        subprocess.run([self.program, "--headless", "--disk", self.image, "--until", "1200",
                        "--trace", trace], check=True, stdout=subprocess.DEVNULL)
        events = [json.loads(line) for line in trace.read_text().splitlines()]
        shows = [e for e in events if e.get("ev") == "show"]
        last_show = None
        menu_show = None
        for e in events:
            if e.get("ev") == "show":
                last_show = e
            if e.get("ev") == "menu" and last_show is not None:
                menu_show = last_show["t"]
                break
        demo_end = next((e["t"] for e in events if e.get("ev") == "demo" and e.get("on") is False),
                        None)
        if not shows or menu_show is None or demo_end is None:
            raise BenchError("the headless trace lacks the title, the menu or the end of the demo")
        self.facts.update(title_show=shows[0]["t"], menu_show=menu_show, demo_end=demo_end,
                          menu_cycles=round(menu_show * benchlog.TIMER_HZ),
                          tune_span=menu_show - shows[0]["t"])

    # --- Processes ------------------------------------------------------

    def track(self, proc):
        self.started.append(proc)
        return proc

    def stop(self, proc):
        if proc.poll() is None:
            proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()

    def stop_all(self):
        for proc in self.started:
            if proc.poll() is None:
                proc.send_signal(signal.SIGTERM)
        for proc in self.started:
            self.stop(proc)
        self.started = []

    def fresh_dir(self, name):
        d = self.work / name
        shutil.rmtree(d, ignore_errors=True)
        d.mkdir(parents=True)
        return d

    def xvfb(self, d, screen="1024x768x24"):
        """A private X server; returns (display, process)."""
        read_fd, write_fd = os.pipe()
        proc = self.track(subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", screen, "-br", "-nolisten",
             "tcp"], pass_fds=(write_fd,), stdout=open(d / "xvfb.out", "w"),
            stderr=subprocess.STDOUT))
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            number = f.readline().strip()
        if not number:
            raise BenchError(f"Xvfb did not start (see {d / 'xvfb.out'})")
        display = f":{number}"
        for _ in range(100):
            if subprocess.run(["xdotool", "getmouselocation"], env={**os.environ, "DISPLAY": display},
                              capture_output=True).returncode == 0:
                return display, proc
            time.sleep(0.05)
        raise BenchError(f"Xvfb on {display} does not answer")

    def watch_first_light(self, d, display):
        """Notes in d/first_light when the screen first shows anything but
        black (see tools/first_light.cpp)."""
        self.track(subprocess.Popen([self.tools / "first_light", display, "60"],
                                    stdout=open(d / "first_light", "w"),
                                    stderr=open(d / "first_light.out", "w")))
        time.sleep(0.1)  # connected and looking before the program starts

    def first_light_ns(self, name):
        f = self.work / name / "first_light"
        for _ in range(3000):
            if f.exists() and f.read_text().strip():
                return int(f.read_text())
            time.sleep(0.01)
        raise BenchError(f"{name}: the screen stayed black")

    def start_ours(self, name, program=None, args=(), wm=None, light=True, screen="1024x768x24",
                   env=None):
        """The window program (this build, or `program`) with `args`, under
        the window manager `wm` when given."""
        d = self.fresh_dir(name)
        display, xvfb = self.xvfb(d, screen)
        if wm:
            self.track(subprocess.Popen([wm], env={**os.environ, "DISPLAY": display},
                                        stdout=open(d / "wm.out", "w"), stderr=subprocess.STDOUT))
            time.sleep(0.5)  # managing the screen before the window opens
        if light:
            self.watch_first_light(d, display)
        environment = {**os.environ, "DISPLAY": display, "BRAMBLEJOY_BENCH_LOG": str(d / "log"),
                       "SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": "/dev/null", **(env or {})}
        proc = self.track(subprocess.Popen(
            [self.tools / "stamp_exec", d / "start", program or self.program, "--disk", self.image,
             *args], env=environment, stdout=open(d / "out", "w"), stderr=subprocess.STDOUT))
        return Run(name, d, display, proc, xvfb)

    def start_with_audio_tap(self, name):
        """This build with its sound's onsets noted (tools/audio_tap_preload.cpp),
        on its menu; returns the run and the file of onsets."""
        onsets = self.work / name / "onsets"
        run = self.start_ours(name, env={"LD_PRELOAD": str(self.tools / "audio_tap_preload.so"),
                                         "BENCH_AUDIO_LOG": str(onsets)})
        self.wait_menu(run)
        return run, onsets

    def wait_present(self, run, min_cycles, timeout=30):
        """The ns of the first frame put up at machine time min_cycles or later."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            at = benchlog.first_present_ns(run.log_lines(), min_cycles)
            if at is not None:
                return at
            time.sleep(0.01)
        raise BenchError(f"{run.name}: no frame at machine time {min_cycles} within {timeout} s")

    def wait_menu(self, run, timeout=30):
        return self.wait_present(run, self.facts["menu_cycles"], timeout)

    def xdotool(self, run, *args, check=False):
        return subprocess.run(["xdotool", *args], env={**os.environ, "DISPLAY": run.display},
                              capture_output=True, check=check, timeout=20)

    def focus(self, run):
        result = self.xdotool(run, "search", "--sync", "--onlyvisible", "--name", "^Bramblejoy$",
                              "windowfocus", "--sync")
        if result.returncode != 0:
            raise BenchError(f"{run.name}: the window could not be given the keyboard")

    def key(self, run, name):
        self.xdotool(run, "search", "--name", "^Bramblejoy$", "windowfocus", "key", name)

    def drive(self, run, presses, min_ms, max_ms, *keys):
        """Types keys with the key driver (see tools/key_driver.cpp); returns
        the ns at which each was sent."""
        out = subprocess.run([self.tools / "key_driver", run.log, str(presses), str(min_ms),
                              str(max_ms), *keys], env={**os.environ, "DISPLAY": run.display},
                             capture_output=True, text=True)
        if out.stderr:
            say(out.stderr.strip())
        return [int(line.split()[1]) for line in out.stdout.splitlines() if line.startswith("sent ")]

    def window_size(self, run):
        out = self.xdotool(run, "search", "--name", "^Bramblejoy$", "getwindowgeometry").stdout
        for line in out.decode().splitlines():
            if "Geometry:" in line:
                return line.split("Geometry:")[1].strip()
        return "?"

    # --- DOSBox ---------------------------------------------------------

    def start_dosbox(self, name):
        """Debian's DOSBox running the DOS program of dos/menu_poll.asm; waits
        until its screen is up (a fresh X server sometimes refuses DOSBox's
        first connection: it is started again, up to three times). Returns
        the run and the ns at which the program's screen was up."""
        d = self.fresh_dir(name)
        (d / "c").mkdir()
        (d / "home").mkdir()
        shutil.copy(self.tools / "MENUPOLL.COM", d / "c" / "MENUPOLL.COM")
        (d / "dosbox.conf").write_text(
            f"[sdl]\nfullscreen=false\noutput=surface\n[autoexec]\nmount c \"{d / 'c'}\"\n"
            "c:\nMENUPOLL.COM\n")
        display, xvfb = self.xvfb(d)
        ready = self.track(subprocess.Popen([self.tools / "wait_file", d / "c", "READY.FLG", "60"],
                                            stdout=open(d / "ready", "w"),
                                            stderr=open(d / "wait.out", "w")))
        for _ in range(3):
            (d / "first_light").unlink(missing_ok=True)
            self.watch_first_light(d, display)
            # SDL 1.2's disk audio waits 150 ms per buffer unless told;
            # DOSBox's default buffer of 1,024 samples lasts 23 ms.
            environment = {**os.environ, "HOME": str(d / "home"), "DISPLAY": display,
                           "SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": "/dev/null",
                           "SDL_DISKAUDIODELAY": "23"}
            proc = self.track(subprocess.Popen(
                [self.tools / "stamp_exec", d / "start", "dosbox", "-conf", d / "dosbox.conf"],
                env=environment, stdout=open(d / "out", "w"), stderr=subprocess.STDOUT))
            while ready.poll() is None and proc.poll() is None:
                time.sleep(0.01)
            if ready.poll() is not None or proc.poll() is None:
                break
            say(f"{name}: DOSBox ended before its program ran; starting it again")
        ready.wait(timeout=60)
        text = (d / "ready").read_text().strip()
        if not text:
            raise BenchError(f"{name}: the DOS program never showed its screen")
        return Run(name, d, display, proc, xvfb), int(text)

