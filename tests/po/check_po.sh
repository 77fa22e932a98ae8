#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The translations' checks (docs/translating.md): every language's file of
# po/ and po/man/ compiles under msgfmt --check (so each translated format
# takes the same values as its English), has every message translated and
# none fuzzy, and holds every message of its template; and each template
# is the one the sources give now, so that no text the code, the page,
# the desktop entries, the metainfo or the manual uses is missing from it.
#
#   check_po.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
cd "$source_dir"
for tool in msgfmt msgcmp xgettext po4a-updatepo; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is missing (script/bootstrap run installs gettext and po4a)"
    exit 77
  fi
done

fail=0
problem() { echo "FAIL: $*"; fail=1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# same_messages WHAT COMMITTED FRESH: both templates hold the same messages.
same_messages() {
  if ! msgcmp --use-untranslated "$2" "$3" >"$scratch/cmp" 2>&1; then
    problem "$1 lacks messages that the sources use; run script/update-po:"
    sed 's/^/  /' "$scratch/cmp"
  fi
  if ! msgcmp --use-untranslated "$3" "$2" >"$scratch/cmp" 2>&1; then
    problem "$1 holds messages that the sources no longer use; run script/update-po:"
    sed 's/^/  /' "$scratch/cmp"
  fi
}

script/update-po --template "$scratch/bramblejoy.pot"
same_messages po/bramblejoy.pot po/bramblejoy.pot "$scratch/bramblejoy.pot"
po4a-updatepo -f man -M UTF-8 -m dist/bramblejoy.6.in -p "$scratch/man.pot" >/dev/null 2>&1
same_messages po/man/bramblejoy.6.pot po/man/bramblejoy.6.pot "$scratch/man.pot"

for lang in $(grep -v '^#' po/LINGUAS); do
  for pair in "po/$lang.po po/bramblejoy.pot" "po/man/$lang.po po/man/bramblejoy.6.pot"; do
    read -r po pot <<<"$pair"
    if [ ! -f "$po" ]; then
      problem "$po is missing (po/LINGUAS names $lang; script/update-po starts it)"
      continue
    fi
    if ! stats=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$po" 2>&1); then
      problem "$po does not pass msgfmt --check:"
      sed 's/^/  /' <<<"$stats"
      continue
    fi
    echo "$po: $stats"
    grep -Eq 'untranslated|fuzzy' <<<"$stats" && problem "$po: $stats"
    msgcmp "$po" "$pot" >"$scratch/cmp" 2>&1 ||
      { problem "$po is not merged with $pot; run script/update-po:"; sed 's/^/  /' "$scratch/cmp"; }
  done
done
((fail == 0)) && echo "every translation is complete, checked and up to date with the sources"
exit "$fail"
