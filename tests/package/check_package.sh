#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the Debian package that the target debian_package built: lintian
# finds no error or warning; it holds exactly the expected files; no
# installed file names /usr/local; and the unpacked program starts on its
# own data disk and reaches the menu, speaks German from its own catalogue,
# telling the version that debian/changelog gives the package and the
# metainfo.
#
#   check_package.sh SOURCE_DIR PACKAGE_DIR
#
# PACKAGE_DIR is where script/package left the .deb. Exits 77 (skipped)
# when the packaging tools are missing or the package was not built.
set -euo pipefail
source_dir=$1
package_dir=$2

for tool in dpkg-buildpackage dh lintian dpkg-deb; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is missing, so the Debian package cannot be built here" \
         "(script/bootstrap package installs it)"
    exit 77
  fi
done
version=$(cd "$source_dir" && dpkg-parsechangelog --show-field Version)
deb=$package_dir/bramblejoy_${version}_$(dpkg-architecture --query DEB_HOST_ARCH).deb
if [[ ! -f $deb ]]; then
  echo "SKIP: the package is not built (cmake --build build --target debian_package;" \
       "script/test builds it)"
  exit 77
fi

fail=0
problem() { echo "FAIL: $*"; fail=1; }

echo "package: $deb"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

lint=$(lintian --fail-on error,warning "$deb" 2>&1) || problem "lintian: $lint"
if grep -E '^[EW]: ' <<<"$lint"; then problem "lintian reports errors or warnings"; fi

app=org.bramblejoy.Bramblejoy
expected=(
  ./usr/games/bramblejoy
  ./usr/share/games/bramblejoy/bramblejoy.img
  ./usr/share/applications/$app.desktop
  ./usr/share/applications/$app.Kiosk.desktop
  ./usr/share/xsessions/bramblejoy-kiosk.desktop
  ./usr/share/metainfo/$app.metainfo.xml
  ./usr/share/man/man6/bramblejoy.6.gz
  ./usr/share/doc/bramblejoy/copyright
  ./usr/share/doc/bramblejoy/changelog.gz
  ./usr/share/lintian/overrides/bramblejoy
)
for size in 16 32 48 64 128 256; do
  expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$app.png")
done
# Every language's messages and manual page.
for lang in $(grep -v '^#' "$source_dir/po/LINGUAS"); do
  expected+=("./usr/share/locale/$lang/LC_MESSAGES/bramblejoy.mo"
             "./usr/share/man/$lang/man6/bramblejoy.6.gz")
done
# Regular files only (the listing's lines that do not start with d).
actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)
want=$(printf '%s\n' "${expected[@]}" | sort)
if [[ $actual != "$want" ]]; then
  problem "the package's files differ from the expected list:"
  diff <(echo "$want") <(echo "$actual") || true
fi

root=$work/unpacked
dpkg-deb -x "$deb" "$root"
# The manual page and changelog are compressed: look inside them too.
# (grep reads to the end, so no SIGPIPE hides a hit from pipefail.)
while IFS= read -r -d '' f; do
  if [[ $f == *.gz ]]; then hits=$(zcat "$f" | grep -ac /usr/local || true)
  else hits=$(grep -ac /usr/local "$f" || true); fi
  ((hits == 0)) || problem "${f#"$root"} names /usr/local"
done < <(find "$root" -type f -print0)

# From an empty folder, so that only the package's own disk can be found.
run=$work/run
mkdir -p "$run"
if ! (cd "$run" && "$root/usr/games/bramblejoy" --headless --until 12 --trace t.jsonl) \
       >"$run/out.txt" 2>&1; then
  problem "the unpacked program failed: $(cat "$run/out.txt")"
elif ! grep -q '"ev":"menu"' "$run/t.jsonl"; then
  problem "the unpacked program never reached the menu"
elif grep -q '"ev":"prompt"' "$run/t.jsonl"; then
  problem "the unpacked program asked for its disk"
fi

# The package's own catalogues, found from /usr/games.
english=$(env LANGUAGE= LC_ALL=C "$root/usr/games/bramblejoy" --help | head -n 1)
german=$(env LANGUAGE=de LC_ALL=C.UTF-8 "$root/usr/games/bramblejoy" --help | head -n 1)
[[ $german != "$english" ]] || problem "the unpacked program's --help is not in German under LANGUAGE=de"

# The version and date are written only in debian/changelog.
date=$(date -u -d "$(cd "$source_dir" && dpkg-parsechangelog --show-field Date)" +%F)
[[ $(dpkg-deb --field "$deb" Version) == "$version" ]] || problem "the package is not version $version"
told=$("$root/usr/games/bramblejoy" --version 2>&1 || true)
[[ $told == "bramblejoy $version" ]] || problem "--version says '$told', not bramblejoy $version"
release=$(grep -m 1 -o '<release [^>]*>' "$root/usr/share/metainfo/$app.metainfo.xml")
[[ $release == "<release version=\"$version\" date=\"$date\"/>" ]] ||
  problem "the metainfo's newest release is '$release', not $version of $date"

((fail == 0)) && echo "the package is lintian clean, complete and starts on its own data"
exit "$fail"
