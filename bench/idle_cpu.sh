#!/usr/bin/env bash
# How much processor the windowed program takes while it sits on its menu,
# and how much faster than real time the headless backend runs the same
# idle menu.
#
#   bench/idle_cpu.sh [BUILD_DIR] [SECONDS]
#
# BUILD_DIR holds bramblejoy and bramblejoy.img (default: build); SECONDS
# is the measuring time in the window (default 25). Needs Xvfb.
set -euo pipefail
build_dir=${1:-build}
seconds=${2:-25}
binary=$build_dir/bramblejoy
image=$build_dir/bramblejoy.img
for f in "$binary" "$image"; do
  [ -e "$f" ] || { echo "idle_cpu: $f is missing; build first" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "idle_cpu: Xvfb is not installed" >&2; exit 1; }

# When the menu comes up after the title screen: a headless run of the
# same disk tells.
trace=$(mktemp)
"$binary" --headless --disk "$image" --until 60 --trace "$trace"
menu_at=$(grep -m1 '"ev":"menu"' "$trace" | sed 's/^{"t":\([0-9.]*\).*/\1/')
rm -f "$trace"
[ -n "$menu_at" ] || { echo "idle_cpu: the program never reaches its menu" >&2; exit 1; }

# A private X server on the first free display from :90 up.
xvfb_pid=""
display=""
for n in $(seq 90 139); do
  [ -e "/tmp/.X$n-lock" ] && continue
  Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  pid=$!
  # Ours once its pid is in the lock file and its socket is there (a
  # server started at the same moment by someone else may win instead).
  ours() { [ "$(tr -d ' ' 2>/dev/null <"/tmp/.X$n-lock")" = "$pid" ] && [ -S "/tmp/.X11-unix/X$n" ]; }
  for _ in $(seq 100); do
    ours && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  if ours && kill -0 "$pid" 2>/dev/null; then
    xvfb_pid=$pid
    display=":$n"
    break
  fi
  kill "$pid" 2>/dev/null || true
done
[ -n "$display" ] || { echo "idle_cpu: no X server could be started" >&2; exit 1; }

program_pid=""
cleanup() {
  if [ -n "$program_pid" ]; then
    kill "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
  fi
  kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

DISPLAY=$display SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 "$binary" --disk "$image" &
program_pid=$!

# Processor time of the program so far, in clock ticks (user + system).
cpu_ticks() { awk '{print $14 + $15}' "/proc/$program_pid/stat"; }

# Measure from two seconds after the menu is up.
sleep "$(awk -v t="$menu_at" 'BEGIN { print t + 2 }')"
start_ticks=$(cpu_ticks)
start_ns=$(date +%s%N)
sleep "$seconds"
end_ticks=$(cpu_ticks)
end_ns=$(date +%s%N)
hz=$(getconf CLK_TCK)
awk -v t=$((end_ticks - start_ticks)) -v hz="$hz" -v ns=$((end_ns - start_ns)) \
  'BEGIN { printf "window, idle menu: %.2f%% of one core over %.1f s\n", 100 * t / hz / (ns / 1e9), ns / 1e9 }'

# The headless backend: ten minutes of idle menu (with its demonstrations)
# as fast as it goes.
start_ns=$(date +%s%N)
"$binary" --headless --disk "$image" --until 600 >/dev/null
end_ns=$(date +%s%N)
awk -v ns=$((end_ns - start_ns)) \
  'BEGIN { printf "headless, 600 s of idle menu: %.3f s, %.0f times faster than real time\n", ns / 1e9, 600 / (ns / 1e9) }'
