#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# same_under_wine.sh CASE LINUX_BINARY LINUX_DISK WINDOWS_BUILD
#
# Runs one case with the Linux build and with the Windows build's
# bramblejoy.exe under Wine (the portable zip's, when the build has one),
# and fails unless both wrote the same bytes. The Windows program finds its
# disk and its translations beside itself, as it does when installed. Exits 77 (skipped) when the Windows build or Wine is missing.
set -euo pipefail
case_name=$1 linux=$2 disk=$3 windows_build=$4
exe=$windows_build/bramblejoy.exe
wine=/usr/lib/wine/wine64
if [ ! -f "$exe" ] || [ ! -f "$windows_build/bramblejoy.img" ]; then
  echo "skipped: no Windows build in $windows_build (script/windows makes it)"
  exit 77
fi
if [ ! -x "$wine" ]; then
  echo "skipped: Wine is not installed (apt-get install wine64)"
  exit 77
fi

work=$(mktemp -d)
# The program as it ships: from the portable zip when there is one.
zip_file=$(find "$windows_build" -maxdepth 1 -name 'bramblejoy-*-windows-x86_64.zip' | head -n 1)
if [ -n "$zip_file" ]; then
  mkdir -p "$work/zip"
  unzip -q "$zip_file" -d "$work/zip"
  exe=$(find "$work/zip" -name bramblejoy.exe)
fi
export WINEDEBUG=-all
# script/windows's prefix when there is one, else one made for this test.
cache=${BRAMBLEJOY_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/bramblejoy/windows}
if [ -z "${WINEPREFIX:-}" ] && [ -f "$cache/wine/system.reg" ]; then
  export WINEPREFIX=$cache/wine
elif [ -z "${WINEPREFIX:-}" ]; then
  export WINEPREFIX=$work/wine
  { "$wine" wineboot -i && /usr/lib/wine/wineserver64 -w; } >/dev/null 2>&1
fi
finish() {
  # A prefix of our own goes with its server.
  if [ "$WINEPREFIX" = "$work/wine" ]; then /usr/lib/wine/wineserver64 -k || true; fi
  rm -rf "$work"
}
trap finish EXIT
mkdir -p "$work/linux" "$work/windows"

# both ARGS...: the case's run by each build, in its own folder.
both() {
  (cd "$work/linux" && "$linux" --headless --disk "$disk" "$@" >stdout 2>stderr) || {
    cat "$work/linux/stderr"; echo "the Linux build failed"; exit 1; }
  (cd "$work/windows" && "$wine" "$exe" --headless "$@" >stdout 2>stderr) || {
    cat "$work/windows/stderr"; echo "bramblejoy.exe failed under Wine"; exit 1; }
}
# same FILE...: each file as both builds wrote it.
same() {
  local file status=0
  for file in "$@"; do
    if [ ! -s "$work/windows/$file" ]; then
      echo "bramblejoy.exe wrote no $file"; status=1
    elif ! cmp "$work/linux/$file" "$work/windows/$file"; then
      echo "$file differs between Linux and Windows"; status=1
    fi
  done
  return $status
}

# window_on_own_display [NAME=VALUE...]: starts the Windows program's
# window (`--mute --scale 2`, with those variables set) under Wine on an X
# server of its own, with the Linux build's headless menu to compare with.
window_on_own_display() {
  for tool in Xvfb xdotool import; do
    command -v $tool >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
  done
  /usr/bin/python3 -c 'import PIL' 2>/dev/null || { echo "skipped: python3-pil is missing"; exit 77; }
  (cd "$work/linux" && "$linux" --headless --disk "$disk" --until 12 --shot 12=menu.png)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb=$!
  trap 'kill ${program:-} $xvfb 2>/dev/null || true; finish' EXIT
  for ((i = 0; i < 300; i++)); do [ -s "$work/display" ] && break; sleep 0.1; done
  DISPLAY=:$(cat "$work/display")
  export DISPLAY
  # A prefix of its own: Wine's desktop belongs to the display that its
  # server first met, and the other cases share theirs without one.
  if [ -f "$WINEPREFIX/system.reg" ] && [ "$WINEPREFIX" != "$work/wine" ]; then
    cp -a "$WINEPREFIX" "$work/wine"
  fi
  export WINEPREFIX=$work/wine
  (cd "$work/windows" && exec env "$@" "$wine" "$exe" --mute --scale 2 >stdout 2>stderr) &
  program=$!
}
# window_shows_menu: waits until the window shows the menu; a minute is
# only the guard.
window_shows_menu() {
  for ((i = 0; i < 120; i++)); do
    if import -window root "$work/grab.png" 2>/dev/null &&
       /usr/bin/python3 "$(dirname "$0")/window_shows.py" "$work/grab.png" \
         "$work/linux/menu.png" >"$work/why"; then
      return 0
    fi
    kill -0 $program 2>/dev/null || { cat "$work/windows/stderr"; echo "the window ended"; exit 1; }
    sleep 0.5
  done
  cat "$work/why"
  echo "the window under Wine did not show the menu within a minute"
  exit 1
}

case $case_name in
  trace)
    both --until 700 --trace t.jsonl
    same t.jsonl
    ;;
  key_storm)
    # Ten minutes of a child on the keyboard: a key every fifth of a
    # second from a fixed sequence, Return and Num Lock now and then.
    awk 'BEGIN {
      n = split("1 2 3 4 5 6 7 8 a b c m z space left right up down return backspace kp7 5", k, " ")
      x = 12345
      for (t = 10; t < 600; t += 0.2) {
        x = (x * 1103515245 + 12345) % 2147483648
        if (x % 97 == 0) printf "%.1f numlock %s\n", t, (x % 2 ? "on" : "off")
        else printf "%.1f %s\n", t, k[1 + int(x / 65536) % n]
      }
    }' >"$work/storm.keys"
    both --until 610 --keys "$work/storm.keys" --trace storm.jsonl
    same storm.jsonl
    ;;
  screens)
    # The menu, the menu at 330 s, and Match's first question.
    printf '11 3\n' >"$work/match.keys"
    both --until 330 --shot 12=menu.png --shot 330=menu330.png
    same menu.png menu330.png
    both --until 20 --keys "$work/match.keys" --shot 20=match.png
    same match.png
    ;;
  german_help)
    (cd "$work/linux" && LANGUAGE=de "$linux" --headless --help >help 2>&1) || true
    (cd "$work/windows" && LANGUAGE=de "$wine" "$exe" --headless --help 2>&1 | tr -d '\r' >help) || true
    grep -q . "$work/linux/help" || { echo "the Linux build printed no help"; exit 1; }
    if cmp -s "$work/linux/help" "$work/windows/help"; then exit 0; fi
    diff "$work/linux/help" "$work/windows/help" | head -20
    echo "bramblejoy.exe's German help differs from the Linux build's"
    exit 1
    ;;
  window_menu)
    # The window under Wine shows the menu, the same picture as the
    # headless menu, scaled.
    window_on_own_display
    window_shows_menu
    ;;
  strip_letters)
    # The grown-ups' strip in the real font: "Sound off" in Russian, read
    # back by OCR as the Linux window's test reads it.
    command -v tesseract >/dev/null || { echo "skipped: tesseract is missing"; exit 77; }
    tesseract --list-langs 2>/dev/null | grep -qx rus ||
      { echo "skipped: tesseract has no Russian (apt-get install tesseract-ocr-rus)"; exit 77; }
    window_on_own_display LANGUAGE=ru
    window_shows_menu
    xdotool key s
    # Until the strip reads "Звук" (sound); half a minute is only the guard.
    for ((i = 0; i < 60; i++)); do
      import -window root "$work/grab.png" 2>/dev/null &&
        /usr/bin/python3 "$(dirname "$0")/window_shows.py" "$work/grab.png" \
          "$work/linux/menu.png" "$work/strip.png" >/dev/null &&
        tesseract "$work/strip.png" - -l rus 2>/dev/null >"$work/read" &&
        grep -q 'Звук' "$work/read" && exit 0
      sleep 0.5
    done
    echo "the strip under LANGUAGE=ru did not read Звук within half a minute; it read:"
    cat "$work/read" 2>/dev/null
    exit 1
    ;;
  installer)
    # Run silently in a prefix of its own, the installer leaves a program
    # that tells its version; its uninstaller leaves nothing of it.
    setup=$(find "$windows_build" -maxdepth 1 -name 'bramblejoy-*-windows-x86_64-setup.exe' | head -n 1)
    [ -n "$setup" ] || { echo "skipped: no installer in $windows_build"; exit 77; }
    if [ "$WINEPREFIX" != "$work/wine" ]; then cp -a "$WINEPREFIX" "$work/wine"; fi
    export WINEPREFIX=$work/wine
    server=/usr/lib/wine/wineserver64
    drive=$WINEPREFIX/drive_c
    # What is there, less the temporary folders, which the uninstaller
    # runs from and the system empties.
    files() { find "$drive" -ipath '*/temp' -prune -o -print | LC_ALL=C sort; }
    files >"$work/before"
    # Installed in German, the Start menu names the full screen as the
    # German desktop entry does; uninstalled in English, it still goes.
    LANG=de_DE.UTF-8 LC_ALL=de_DE.UTF-8 "$wine" "$setup" /S >/dev/null 2>&1
    "$server" -w
    installed="$drive/Program Files/Bramblejoy"
    [ -f "$installed/bramblejoy.exe" ] || { echo "nothing was installed in Program Files"; exit 1; }
    kiosk=$(sed -n 's/^Name\[de\]=//p' "$(dirname "$linux")/dist/org.bramblejoy.Bramblejoy.Kiosk.desktop")
    entries="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Bramblejoy"
    if [ -z "$kiosk" ] || [ ! -f "$entries/$kiosk.lnk" ]; then
      echo "no Start-menu entry '$kiosk' after a German install; there are:"
      ls "$entries"
      exit 1
    fi
    version=${setup##*/bramblejoy-}
    version=${version%-windows-x86_64-setup.exe}
    told=$("$wine" "C:\\Program Files\\Bramblejoy\\bramblejoy.exe" --version 2>&1 | tr -d '\r')
    [ "$told" = "bramblejoy $version" ] || { echo "the installed program says '$told'"; exit 1; }
    "$wine" "C:\\Program Files\\Bramblejoy\\uninstall.exe" /S >/dev/null 2>&1
    # The uninstaller goes on from a copy of itself: done when Wine is.
    "$server" -w
    files >"$work/after"
    if ! diff "$work/before" "$work/after"; then echo "the uninstaller left the files above"; exit 1; fi
    if grep -q 'Uninstall\\\\Bramblejoy' "$WINEPREFIX/system.reg"; then
      echo "the uninstaller left its entry in Apps & features"; exit 1
    fi
    ;;
  *)
    echo "unknown case $case_name"
    exit 2
    ;;
esac
