#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whether the program cross-built for an ARM processor behaves as
# the native build does: run under qemu-user, the trace of the first 700
# seconds, three one-hour key storms, the menu, Match and Draw screens and
# a WAV file of the title's tunes must be byte for byte the native ones.
# ARM differs from x86-64 where a port can go wrong unseen: char is
# unsigned, alignment and the width of long (armhf) differ, and floating
# point may be contracted into fused multiply-adds.
#
#   same_on_arm.sh NATIVE_BINARY ARM_BINARY QEMU SYSROOT DISK_IMAGE STORM_KEYS
set -euo pipefail
native=$1 arm=$2 qemu=$3 sysroot=$4 disk=$5 storm_keys=$6
if [ ! -x "$arm" ]; then
  echo "skipped: no ARM build at $arm (its cross toolchain or libraries are missing)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# run SIDE ARGS...: the native or the ARM runner on the disk image.
run() {
  local side=$1
  shift
  if [ "$side" = native ]; then
    "$native" --headless --disk "$disk" "$@"
  else
    "$qemu" -L "$sysroot" "$arm" --headless --disk "$disk" "$@"
  fi
}

same() {  # same FILE WHAT
  if cmp -s "$work/native.$1" "$work/arm.$1"; then
    echo "same: $2"
  else
    echo "DIFFERENT: $2 (native $work/native.$1, ARM $work/arm.$1)"
    status=1
  fi
}

# The keys of the screens: Match's first question, and a drawing with a
# line and a poured pattern (as the README's pictures are made).
echo "11 3" >"$work/match.keys"
{
  echo "11 1"
  t=14
  for k in 5 space right right right down down down left left left up up up space \
           1 right down c c c f; do
    t=$((t + 1))
    echo "$t.5 $k"
  done
} >"$work/draw.keys"

for side in native arm; do
  run "$side" --until 700 --trace "$work/$side.demo" --shot "12=$work/$side.menu.png" \
    --shot "330=$work/$side.330.png" --wav "$work/$side.wav" >/dev/null
  run "$side" --until 20 --keys "$work/match.keys" --shot "20=$work/$side.match.png" >/dev/null
  run "$side" --until 45 --keys "$work/draw.keys" --shot "45=$work/$side.draw.png" >/dev/null
done
same demo "the trace of the first 700 seconds"
same menu.png "the menu"
same 330.png "the screen at 330 s"
same wav "the sound of the first 700 seconds"
same match.png "Match's first question"
same draw.png "a drawing in Draw"

for seed in 1 2 3; do
  "$storm_keys" 3600 "$seed" >"$work/storm$seed.keys"
  for side in native arm; do
    run "$side" --keys "$work/storm$seed.keys" --until 3600 --trace "$work/$side.storm$seed" \
      >/dev/null
  done
  same "storm$seed" "an hour of key storm, seed $seed"
done
exit $status
