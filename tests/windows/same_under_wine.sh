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

# The German help the Linux build prints against the one Wine's run wrote
# into windows/help; its argument says what a difference means.
same_help() {
  grep -q . "$work/linux/help" || { echo "the Linux build printed no help"; exit 1; }
  if cmp -s "$work/linux/help" "$work/windows/help"; then exit 0; fi
  diff "$work/linux/help" "$work/windows/help" | head -20
  echo "$1"
  exit 1
}

# on_own_display: an X server of this case's own for the window, with a
# Wine prefix of its own (Wine's desktop belongs to the display that its
# server first met, and the other cases share theirs without one), and the
# headless menu to compare the window with. Whatever runs in $programs is
# ended with it.
on_own_display() {
  local tool i
  for tool in Xvfb xdotool import; do
    command -v $tool >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
  done
  /usr/bin/python3 -c 'import PIL' 2>/dev/null || { echo "skipped: python3-pil is missing"; exit 77; }
  (cd "$work/linux" && "$linux" --headless --disk "$disk" --until 12 --shot 12=menu.png)
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
  xvfb=$!
  trap 'kill ${programs:-} $xvfb 2>/dev/null || true; finish' EXIT
  for ((i = 0; i < 300; i++)); do [ -s "$work/display" ] && break; sleep 0.1; done
  DISPLAY=:$(cat "$work/display")
  export DISPLAY
  if [ -f "$WINEPREFIX/system.reg" ] && [ "$WINEPREFIX" != "$work/wine" ]; then
    cp -a "$WINEPREFIX" "$work/wine"
  fi
  export WINEPREFIX=$work/wine
}
# shows_menu PID FOLDER: until the display shows the menu, as long as the
# program PID (run in FOLDER) goes on; a minute is only the guard.
shows_menu() {
  local i
  for ((i = 0; i < 120; i++)); do
    if import -window root "$work/grab.png" 2>/dev/null &&
       /usr/bin/python3 "$(dirname "$0")/window_shows.py" "$work/grab.png" \
         "$work/linux/menu.png" >"$work/why"; then
      return 0
    fi
    kill -0 "$1" 2>/dev/null || { cat "$2/stderr"; echo "the window ended"; exit 1; }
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
    same_help "bramblejoy.exe's German help differs from the Linux build's"
    ;;
  display_language)
    # Windows' display language chooses the messages when the environment
    # names none: Wine shows its desktop in German when its own locale is,
    # and the program, started from a console that has no LANGUAGE and only
    # a locale without a language (C.UTF-8), tells its help in German.
    (cd "$work/linux" && LANGUAGE=de "$linux" --headless --help >help 2>&1) || true
    # (cmd takes the program's name unquoted: the test's folders have no spaces.)
    windows_exe=$("$wine" winepath -w "$exe" 2>/dev/null | tr -d '\r')
    (cd "$work/windows" &&
       env -u LANGUAGE -u LC_MESSAGES LC_ALL=de_DE.UTF-8 "$wine" cmd /c \
         "set LC_ALL=&& set LANG=C.UTF-8&& $windows_exe --headless --help" 2>&1 |
       tr -d '\r' >help) || true
    same_help "bramblejoy.exe under a German Windows did not tell its help in German"
    ;;
  window_menu)
    # The window under Wine on an X server of its own shows the menu, the
    # same picture as the headless menu, scaled.
    on_own_display
    (cd "$work/windows" && exec "$wine" "$exe" --mute --scale 2 >stdout 2>stderr) &
    programs=$!
    shows_menu $programs "$work/windows"
    ;;
  strip_letters)
    # The grown-ups' strip in the real font: "Sound off" in Russian, read
    # back by OCR as the Linux window's test reads it.
    command -v tesseract >/dev/null || { echo "skipped: tesseract is missing"; exit 77; }
    tesseract --list-langs 2>/dev/null | grep -qx rus ||
      { echo "skipped: tesseract has no Russian (apt-get install tesseract-ocr-rus)"; exit 77; }
    on_own_display
    (cd "$work/windows" && LANGUAGE=ru exec "$wine" "$exe" --mute --scale 2 >stdout 2>stderr) &
    programs=$!
    shows_menu $programs "$work/windows"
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
  one_kiosk)
    # One kiosk per desktop session: a second start while one runs says
    # so and leaves with status 0, the first going on; once the first has
    # ended, the next kiosk starts.
    on_own_display
    mkdir -p "$work/first" "$work/second" "$work/third"
    (cd "$work/first" && exec "$wine" "$exe" --kiosk --mute >stdout 2>stderr) &
    first=$!
    programs=$first
    shows_menu $first "$work/first"
    status=0
    # A minute is only the guard: a second kiosk that ran would stay.
    (cd "$work/second" && timeout 60 "$wine" "$exe" --kiosk --mute >stdout 2>stderr) || status=$?
    said=$(tr -d '\r' <"$work/second/stderr")
    told="bramblejoy: a kiosk is running already in this session; it has been brought to the front"
    [ "$status" = 0 ] && [ "$said" = "$told" ] || {
      echo "the second kiosk left with status $status, saying: $said"; exit 1; }
    kill -0 $first 2>/dev/null || { echo "the first kiosk ended when the second started"; exit 1; }
    kill $first
    wait $first || true
    (cd "$work/third" && exec "$wine" "$exe" --kiosk --mute >stdout 2>stderr) &
    programs=$!
    shows_menu $programs "$work/third"
    ;;
  exe_resources)
    # The exe as Windows users expect it (icon, version resource, no
    # console window of its own), whose output still reaches the pipe or
    # file it is redirected to.
    /usr/bin/python3 -c 'import pefile' 2>/dev/null || {
      echo "skipped: python3-pefile is missing"; exit 77; }
    told=$("$linux" --version)
    /usr/bin/python3 "$(dirname "$0")/exe_resources.py" "$exe" "${told#bramblejoy }"
    (cd "$work/windows" && "$wine" "$exe" --version >version 2>&1 &&
       "$wine" "$exe" --headless --help 2>&1 | tr -d '\r' >help) ||
      { echo "bramblejoy.exe failed under Wine"; exit 1; }
    [ "$(tr -d '\r' <"$work/windows/version")" = "$told" ] || {
      echo "bramblejoy.exe wrote '$(cat "$work/windows/version")' into a file, not '$told'"; exit 1; }
    grep -q '^usage: bramblejoy --headless' "$work/windows/help" || {
      cat "$work/windows/help"; echo "bramblejoy.exe's --help did not reach the pipe"; exit 1; }
    ;;
  settings_places)
    # The settings files in Windows' places: the machine's in ProgramData,
    # the user's in the roaming AppData. Unlocked the user's file wins;
    # with lock = true the machine's value holds against the user's file
    # and the command line, and --show-settings names both files.
    if [ "$WINEPREFIX" != "$work/wine" ]; then cp -a "$WINEPREFIX" "$work/wine"; fi
    export WINEPREFIX=$work/wine
    windows_path() { "$wine" cmd /c "echo %$1%" 2>/dev/null | tr -d '\r'; }
    machine=$(windows_path ProgramData)\\Bramblejoy\\bramblejoy.conf
    user=$(windows_path APPDATA)\\Bramblejoy\\bramblejoy.conf
    machine_file=$("$wine" winepath -u "$machine" 2>/dev/null)
    user_file=$("$wine" winepath -u "$user" 2>/dev/null)
    mkdir -p "$(dirname "$machine_file")" "$(dirname "$user_file")"
    printf 'volume = 40\n' >"$machine_file"
    printf 'volume = 90\n' >"$user_file"
    cp "$user_file" "$work/user.conf"
    # shown ARGS...: --show-settings's report, its exit status last.
    shown() {
      local status=0
      (cd "$work/windows" && "$wine" "$exe" "$@" --show-settings 2>&1) | tr -d '\r' || status=$?
      echo "status $status"
    }
    expect() {  # expect REPORT TEXT...: each text is a line of the report
      local text
      for text in "${@:2}"; do
        grep -qxF -- "$text" <<<"$1" || { echo "$1"; echo "the report has no line: $text"; exit 1; }
      done
    }
    report=$(shown)
    expect "$report" "volume             = 90              $user:1" "status 0"
    printf 'volume = 40\nlock = true\n' >"$machine_file"
    report=$(shown)
    expect "$report" "volume             = 40              $machine:1" \
      "lock               = true            $machine:2" \
      "$user is not read: the system's settings file $machine says lock = true" "status 0"
    report=$(shown --volume 90)
    expect "$report" \
      "bramblejoy: --volume is refused: the system's settings file $machine:1 sets it and is locked" "status 2"
    cmp "$user_file" "$work/user.conf" || { echo "the user's settings file changed"; exit 1; }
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
