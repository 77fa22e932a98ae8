#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check_probes.sh COMPILER LIST: checks every probe of LIST, one a line
# ("builds|fails FLAGS-FILE PROBE.cpp"), with COMPILER @FLAGS-FILE
# -fsyntax-only, eight at a time, and names every probe that did not do as
# expected. A probe that must fail must fail at its first line for want of
# the header it names. Nothing is written but the compilers' messages, in
# a folder of its own that goes at the end.
set -u
compiler=$1
list=$2
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

count=0
while read -r expected flags probe; do
  count=$((count + 1))
  while (($(jobs -rp | wc -l) >= 8)); do wait -n; done
  (
    "$compiler" @"$flags" -fsyntax-only "$probe" >"$logs/$count.log" 2>&1
    echo $? >"$logs/$count.status"
  ) &
done <"$list"
wait

wrong=0
index=0
while read -r expected flags probe; do
  index=$((index + 1))
  status=$(cat "$logs/$index.status")
  name=$(basename "$probe" .cpp)
  why=
  if [[ $expected == builds && $status != 0 ]]; then
    why="does not compile"
  elif [[ $expected == fails && $status == 0 ]]; then
    why="the header of a layer above is reachable"
  elif [[ $expected == fails ]] &&
    ! grep -Eq "$name\.cpp:1:[0-9]+: fatal error: .*(No such file|file not found)" "$logs/$index.log"; then
    why="failed, but not for want of the header"
  fi
  if [[ -n $why ]]; then
    wrong=$((wrong + 1))
    echo "$name: $why ($probe)"
    sed 's/^/    /' "$logs/$index.log" | head -20
  fi
done <"$list"

if ((count == 0)); then
  echo "no probes in $list"
  exit 1
fi
if ((wrong > 0)); then
  echo "$wrong of $count probes did not do as the layers say"
  exit 1
fi
echo "$count probes did as the layers say"
