# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by bench/run: private X servers, the programs under measure, their
# processor time and memory, and small statistics. Sourced, not run.

# Every process started here, so that the exit trap ends exactly these.
started_pids=()
track() { started_pids+=("$1"); }
stop_pid() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
stop_all() {
  local pid
  for pid in "${started_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${started_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}

say() { echo "bench: $*" >&2; }
die() {
  say "$*"
  exit 1
}

now_ns() { date +%s%N; }

# A private X server with a 1024 x 768 screen (or $XVFB_SCREEN, as
# WIDTHxHEIGHTxDEPTH) and a black root window (so that a program's first
# frame with anything on it can be seen). Sets XVFB_DISPLAY and XVFB_PID;
# the server picks a free display itself and names it when ready.
start_xvfb() {
  local dir=$1
  rm -f "$dir/display"
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -br -nolisten tcp 3>"$dir/display" \
    >"$dir/xvfb.out" 2>&1 &
  XVFB_PID=$!
  track "$XVFB_PID"
  local i
  for i in $(seq 200); do
    [ -s "$dir/display" ] && break
    kill -0 "$XVFB_PID" 2>/dev/null || die "Xvfb did not start (see $dir/xvfb.out)"
    sleep 0.05
  done
  [ -s "$dir/display" ] || die "Xvfb did not start within 10 s"
  XVFB_DISPLAY=:$(tr -d '\n' <"$dir/display")
  # Ready once a client gets an answer from it.
  for i in $(seq 100); do
    DISPLAY=$XVFB_DISPLAY xdotool getmouselocation >/dev/null 2>&1 && return 0
    sleep 0.05
  done
  die "Xvfb on $XVFB_DISPLAY does not answer"
}

# watch_first_light DIR: notes in DIR/first_light when the screen of
# $XVFB_DISPLAY first shows anything but black (see tools/first_light.cpp).
watch_first_light() {
  "$tools/first_light" "$XVFB_DISPLAY" 60 >"$1/first_light" 2>"$1/first_light.out" &
  track $!
  sleep 0.1 # connected and looking before the program starts
}

# first_light_of NAME: waits for that note; prints its ns.
first_light_of() {
  local f=$work/$1/first_light i
  for i in $(seq 3000); do
    [ -s "$f" ] && break
    sleep 0.01
  done
  [ -s "$f" ] || die "$1: the screen stayed black (see $work/$1/first_light.out)"
  tr -d '\n' <"$f"
}

# Context switches so far of all threads of a process: how often it woke.
switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(non)?voluntary_ctxt_switches:/ { n += $2 } END { print n + 0 }'
}

# per_second COUNT0 COUNT1 WALL0 WALL1
per_second() { awk -v c="$(($2 - $1))" -v w="$(($4 - $3))" 'BEGIN { printf "%.1f\n", c / (w / 1e9) }'; }

# Processor time used so far by all threads of a process, in ns.
cpu_ns() {
  local pid=$1 sum=0 f v rest
  if [ -r "/proc/$pid/schedstat" ]; then
    for f in /proc/"$pid"/task/*/schedstat; do
      read -r v rest <"$f" 2>/dev/null || continue
      sum=$((sum + v))
    done
    echo "$sum"
  else
    # Without scheduler statistics: user + system time in clock ticks.
    awk -v hz="$(getconf CLK_TCK)" '{ printf "%.0f\n", ($14 + $15) * 1e9 / hz }' "/proc/$pid/stat"
  fi
}

# thread_cpu PID: one line per thread, "tid name ns" (names without spaces).
thread_cpu() {
  local t v rest name
  for t in /proc/"$1"/task/*; do
    read -r v rest <"$t/schedstat" 2>/dev/null || continue
    name=$(tr ' ' _ <"$t/comm")
    echo "${t##*/} $name $v"
  done | sort
}

# thread_split PID BEFORE AFTER WALL_NS: where a process's processor time
# went between two thread_cpu snapshots, in % of one core, as "main /
# audio / other": its main thread, SDL's audio thread and all the others
# (Mesa's renderer, SDL's helpers).
thread_split() {
  join "$2" "$3" | awk -v pid="$1" -v wall="$4" '
    { ns = $5 - $3
      group = ($1 == pid) ? "main" : ($2 ~ /^SDLAudio/) ? "audio" : "other"
      cpu[group] += ns }
    END { printf "%.2f / %.2f / %.2f %%\n",
                  100 * cpu["main"] / wall, 100 * cpu["audio"] / wall, 100 * cpu["other"] / wall }'
}

# Peak resident memory of a process so far, in kB.
peak_rss_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }

# percent CPU0 CPU1 WALL0 WALL1: processor time over wall time, in % of
# one core.
percent() { awk -v c="$(($2 - $1))" -v w="$(($4 - $3))" -v d="${PERCENT_DIGITS:-2}" \
  'BEGIN { printf "%.*f\n", d, 100 * c / w }'; }

# Reads numbers, one a line; prints "median worst count" ("- - 0" for none).
stats() {
  sort -g | awk '{ a[NR] = $1 }
    END {
      if (NR == 0) { print "- - 0"; exit }
      m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2
      print m, a[NR], NR
    }'
}

# --- The program under measure ---------------------------------------------

# start_ours NAME [VAR=VALUE...]: the window program ($OURS_PROGRAM, or
# $program, with the options in $OURS_ARGS) on its own X server, with
# SDL's disk audio writing to /dev/null unless told otherwise and the bench
# log on; under the window manager $OURS_WM when set; with its first
# non-black frame watched unless OURS_LIGHT=0 (a big screen takes long to
# grab). Its files go to $work/NAME; sets OURS_PID and OURS_XVFB.
start_ours() {
  local name=$1
  shift
  local dir=$work/$name
  rm -rf "$dir"
  mkdir -p "$dir"
  start_xvfb "$dir"
  OURS_XVFB=$XVFB_PID
  if [ -n "${OURS_WM:-}" ]; then
    DISPLAY=$XVFB_DISPLAY "$OURS_WM" >"$dir/wm.out" 2>&1 &
    track $!
    sleep 0.5 # managing the screen before the window opens
  fi
  [ "${OURS_LIGHT:-1}" = 0 ] || watch_first_light "$dir"
  local args=()
  read -r -a args <<<"${OURS_ARGS:-}"
  env DISPLAY="$XVFB_DISPLAY" BRAMBLEJOY_BENCH_LOG="$dir/log" SDL_AUDIODRIVER=disk \
    SDL_DISKAUDIOFILE=/dev/null "$@" \
    "$tools/stamp_exec" "$dir/start" "${OURS_PROGRAM:-$program}" --disk "$image" "${args[@]}" \
    >"$dir/out" 2>&1 &
  OURS_PID=$!
  track "$OURS_PID"
  echo "$XVFB_DISPLAY" >"$dir/display_name"
}

# wait_present NAME MIN_CYCLES [TIMEOUT_S]: waits for the first frame put
# up at machine time MIN_CYCLES or later; prints its time in ns.
wait_present() {
  local log=$work/$1/log min=$2 timeout=${3:-30} at="" i
  for i in $(seq $((timeout * 100))); do
    if [ -f "$log" ]; then
      at=$(awk -v min="$min" '$1 == "present" && $3 >= min { print $2; exit }' "$log")
      [ -n "$at" ] && break
    fi
    sleep 0.01
  done
  [ -n "$at" ] || die "$1: no frame at machine time $min within ${timeout} s (see $work/$1/out)"
  echo "$at"
}

start_ns_of() { tr -d '\n' <"$work/$1/start"; }

# Milliseconds between two ns stamps.
ms_between() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f\n", (b - a) / 1e6 }'; }

# focus NAME: gives the program's window the keyboard.
focus() {
  DISPLAY=$(cat "$work/$1/display_name") timeout 10 \
    xdotool search --sync --onlyvisible --name '^Bramblejoy$' windowfocus --sync >/dev/null ||
    die "$1: the window could not be given the keyboard"
}

# drive NAME PRESSES PRESENTS SETTLE_MS KEY...: see bench/tools/key_driver.cpp.
drive() {
  local name=$1
  shift
  DISPLAY=$(cat "$work/$name/display_name") "$tools/key_driver" "$work/$name/log" "$@"
}

# key_latencies NAME COUNT: ms from each of the last COUNT key presses to
# the first frame put up after it, one a line; a press with no frame
# before the next press is left out.
key_latencies() {
  awk -v n="$2" '
    $1 == "key" { k[++nk] = $2 }
    $1 == "present" { p[++np] = $2 }
    END {
      j = 1
      for (i = nk - n + 1; i <= nk; i++) {
        if (i < 1) continue
        while (j <= np && p[j] <= k[i]) j++
        if (j <= np && (i == nk || p[j] < k[i + 1])) printf "%.2f\n", (p[j] - k[i]) / 1e6
      }
    }' "$work/$1/log"
}

# sound_latencies NAME: ms from each speaker switch-on that follows a
# silence (after the first key press) to the return of the audio callback
# whose buffer starts the sound, one a line.
sound_latencies() {
  awk '
    FNR == NR {
      if ($1 == "key" && !first_key) first_key = $2
      if ($1 == "speaker") {
        if ($4 == 1 && first_key && $2 >= first_key && (last_off == 0 || $2 - last_off >= 25e6) && !on)
          starts[++ns] = $2
        if ($4 == 0) last_off = $2
        on = $4
      }
      next
    }
    $1 == "onset" { onsets[++no] = $2 }
    END {
      j = 1
      for (i = 1; i <= ns; i++) {
        while (j <= no && onsets[j] <= starts[i]) j++
        if (j <= no && (i == ns || onsets[j] < starts[i + 1])) printf "%.2f\n", (onsets[j] - starts[i]) / 1e6
      }
    }' "$work/$1/log" "$work/$1/onsets"
}

# --- The emulator -------------------------------------------------------------

# start_dosbox NAME: Debian's DOSBox on its own X server running the DOS
# program of dos/menu_poll.asm, with SDL's disk audio writing to /dev/null.
# Sets DOSBOX_PID and DOSBOX_XVFB; the time the program's screen is up is
# written to $work/NAME/ready by wait_file.
start_dosbox() {
  local name=$1
  local dir=$work/$name
  rm -rf "$dir"
  mkdir -p "$dir/c" "$dir/home"
  cp "$dos_program" "$dir/c/MENUPOLL.COM"
  cat >"$dir/dosbox.conf" <<EOF
[sdl]
fullscreen=false
output=surface
[autoexec]
mount c "$dir/c"
c:
MENUPOLL.COM
EOF
  start_xvfb "$dir"
  DOSBOX_XVFB=$XVFB_PID
  DOSBOX_DISPLAY=$XVFB_DISPLAY
  "$tools/wait_file" "$dir/c" READY.FLG 60 >"$dir/ready" 2>"$dir/wait.out" &
  DOSBOX_WAIT=$!
  track "$DOSBOX_WAIT"
  watch_first_light "$dir"
  launch_dosbox "$name"
}

# launch_dosbox NAME: DOSBox itself, on the X server of start_dosbox.
launch_dosbox() {
  local dir=$work/$1
  # SDL 1.2's disk audio waits 150 ms per buffer unless told; DOSBox's
  # default buffer of 1,024 samples lasts 23 ms.
  HOME=$dir/home DISPLAY=$DOSBOX_DISPLAY SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null \
    SDL_DISKAUDIODELAY=23 \
    "$tools/stamp_exec" "$dir/start" dosbox -conf "$dir/dosbox.conf" >"$dir/out" 2>&1 &
  DOSBOX_PID=$!
  track "$DOSBOX_PID"
}

# wait_dosbox_ready NAME: waits for the DOS program's sign; sets
# DOSBOX_READY to its ns (not to be called in a subshell: it may start
# DOSBox again). A fresh X server sometimes refuses DOSBox's first
# connection and DOSBox ends at once: it is started again, up to three
# times.
wait_dosbox_ready() {
  local ready=$work/$1/ready i tries=1
  for i in $(seq 6000); do
    [ -s "$ready" ] && break
    kill -0 "$DOSBOX_WAIT" 2>/dev/null || break
    if ! kill -0 "$DOSBOX_PID" 2>/dev/null && ((tries < 3)); then
      say "$1: DOSBox ended before its program ran; starting it again"
      tries=$((tries + 1))
      rm -f "$work/$1/first_light"
      "$tools/first_light" "$DOSBOX_DISPLAY" 60 >"$work/$1/first_light" 2>"$work/$1/first_light.out" &
      track $!
      launch_dosbox "$1"
    fi
    sleep 0.01
  done
  [ -s "$ready" ] || die "$1: the DOS program never showed its screen (see $work/$1/out)"
  DOSBOX_READY=$(tr -d '\n' <"$ready")
}
