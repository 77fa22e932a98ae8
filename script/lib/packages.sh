# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian 12 packages each kind of work needs, and the one routine that
# installs whichever of them are missing. Sourced by the scripts:
#
#   . script/lib/packages.sh
#   install_packages run test
#
# Purposes: run (build and start the program), test (the test suite and its
# checks), web (the browser edition), package (the Debian package), bench
# (the benchmarks).

packages_run=(build-essential cmake pkg-config libsdl2-dev libpng-dev libx11-dev libxext-dev gettext po4a)
packages_test=(googletest libgtest-dev xvfb xdotool x11-apps x11-utils openbox imagemagick sox
               clang-14 libclang-rt-14-dev clang-format python3-pil
               nodejs chromium
               appstream appstream-util desktop-file-utils mandoc man-db)
packages_web=(emscripten nodejs)
packages_package=(dpkg-dev debhelper lintian)
packages_bench=(xvfb xdotool libx11-dev libxtst-dev linux-perf openbox dosbox nasm valgrind nodejs chromium python3)

# install_packages PURPOSE...: installs the missing packages of every
# PURPOSE named, with one apt-get call, quietly.
install_packages() {
  local purpose list missing=() p
  for purpose in "$@"; do
    list="packages_${purpose}[@]"
    for p in "${!list}"; do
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
