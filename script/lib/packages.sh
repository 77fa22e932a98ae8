# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian 12 packages each kind of work needs, and the one routine that
# installs whichever of them are missing. Sourced by the scripts:
#
#   . script/lib/packages.sh
#   install_packages run test
#
# Purposes: run (build and start the program), test (the test suite and its
# checks), web (the browser edition), package (the Debian package), bench
# (the benchmarks), arm (the ARM packages and their tests), windows (the
# Windows edition).

packages_run=(build-essential cmake pkg-config libsdl2-dev libsdl2-ttf-dev libfontconfig-dev
              fonts-dejavu-core libpng-dev libx11-dev libxext-dev gettext po4a)
packages_test=(googletest libgtest-dev xvfb xdotool x11-xkb-utils x11-apps x11-utils openbox imagemagick sox xdg-user-dirs
               clang-14 libclang-rt-14-dev clang-format python3-pil
               nodejs chromium
               appstream appstream-util desktop-file-utils mandoc man-db locales
               tesseract-ocr tesseract-ocr-fra tesseract-ocr-rus stress-ng)
packages_web=(emscripten nodejs)
packages_package=(dpkg-dev debhelper lintian autopkgtest mmdebstrap)
# The ARM packages' cross builds (script/package --arch adds the target's
# libraries) and qemu-user to run what they build.
packages_arm=(crossbuild-essential-arm64 crossbuild-essential-armhf qemu-user-static)
packages_windows=(mingw-w64 wine64 nsis dpkg-dev zip unzip icoutils python3-pefile python3)
packages_bench=(xvfb xdotool libx11-dev libxtst-dev linux-perf openbox dosbox nasm valgrind nodejs chromium python3)

# The locales the report's tests read minutes and dates in.
test_locales=(de_DE fr_FR)

# generate_test_locales: makes the UTF-8 locales of test_locales that the
# system lacks (as root; without root, the tests that need them skip).
generate_test_locales() {
  local l sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo=sudo; fi
  for l in "${test_locales[@]}"; do
    locale -a 2>/dev/null | grep -qix "$l.utf-\?8" ||
      $sudo localedef -i "$l" -f UTF-8 "$l.UTF-8" >/dev/null 2>&1 || true
  done
}

# install_packages PURPOSE...: installs the missing packages of every
# PURPOSE named, with one apt-get call, quietly; for test, the test
# locales too.
install_packages() {
  install_missing_packages "$@" || return 1
  case " $* " in *" test "*) generate_test_locales ;; esac
}

install_missing_packages() {
  local purpose list missing=() p
  for purpose in "$@"; do
    list="packages_${purpose}[@]"
    for p in "${!list}"; do
      # A package two purposes share is named once.
      [[ " ${missing[*]} " == *" $p "* ]] && continue
      dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$p")
    done
  done
  ((${#missing[@]})) || return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo=sudo; fi
  . script/lib/progress.sh
  local log
  log=$(mktemp "${TMPDIR:-/tmp}/bramblejoy-install.XXXXXX")
  step "installing ${#missing[@]} Debian packages (${missing[*]}); this takes a few minutes"
  if ! $sudo apt-get update -qq >>"$log" 2>&1 ||
     ! counted apt "$log" $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
       -o APT::Status-Fd=3 "${missing[@]}"; then
    tail -n 20 "$log" >&2
    step "the packages could not be installed (the whole log is $log)"
    return 1
  fi
  rm -f "$log"
}
