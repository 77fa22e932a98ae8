#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# same_from_another_clone.sh SOURCE WINDOWS_BUILD
#
# Runs script/windows again on a copy of SOURCE's files in another folder,
# with another build folder's name, and fails unless the installer and the
# portable zip it makes are WINDOWS_BUILD's byte for byte: what is handed
# out depends on the source alone, not on where or when it was built. The
# libraries come from the same cache; that the program names none of its
# folders, nor the source's, stands in for building them elsewhere. Exits 77 (skipped) when WINDOWS_BUILD
# has no installer or zip, or SOURCE is not a git checkout.
set -euo pipefail
source=$1 windows_build=$2
made=()
for name in 'bramblejoy-*-windows-x86_64-setup.exe' 'bramblejoy-*-windows-x86_64.zip'; do
  file=$(find "$windows_build" -maxdepth 1 -name "$name" | head -n 1)
  [ -n "$file" ] || { echo "skipped: no $name in $windows_build (script/windows makes it)"; exit 77; }
  made+=("$file")
done
git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
  { echo "skipped: $source is not a git checkout"; exit 77; }

work=$(mktemp -d)
cache=${BRAMBLEJOY_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/bramblejoy/windows}
# A Wine prefix of its own (script/windows's copied, else a new one): the
# build runs its tools under Wine, and the other cases copy the cache's
# prefix, which must not change while they do.
export WINEPREFIX=$work/wine WINEDEBUG=-all
if [ -f "$cache/wine/system.reg" ]; then cp -a "$cache/wine" "$WINEPREFIX"; fi
trap '/usr/lib/wine/wineserver64 -k 2>/dev/null || true; rm -rf "$work"' EXIT
copy=$work/another-clone
mkdir -p "$copy"
# The files a clone has, and those not yet committed, as they are now.
git -C "$source" ls-files -z --cached --others --exclude-standard |
  tar -C "$source" --null --ignore-failed-read -T - -cf - 2>/dev/null | tar -C "$copy" -xf -
if ! (cd "$copy" && script/windows --no-install --build-dir out/windows-again) \
       >"$work/stdout" 2>"$work/stderr"; then
  cat "$work/stderr"
  echo "script/windows failed in the copy"
  exit 1
fi
status=0
# Nor does the program name a folder of the machine it was built on: the
# library cache's (whose libraries are not built again here) or the source's.
unzip -q "${made[1]}" -d "$work/unpacked"
exe=$(find "$work/unpacked" -name bramblejoy.exe)
for folder in "$(realpath "$cache")" "$(realpath "$source")"; do
  if grep -qaF "$folder" "$exe"; then
    echo "the zip's bramblejoy.exe names $folder"
    status=1
  fi
done
for file in "${made[@]}"; do
  again=$copy/out/windows-again/${file##*/}
  if ! cmp "$file" "$again"; then
    echo "${file##*/} differs when built in another folder (is $windows_build made from this source?)"
    status=1
  fi
done
exit $status
