#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# ctest's web_page: builds the page with emscripten (script/web) into
# WEB_BUILD_DIR, then checks it in headless Chromium (page_test.mjs, then
# record_test.mjs).
#
#   run_page_test.sh WEB_BUILD_DIR BRAMBLEJOY DISK_IMAGE
#
# Exits 77, which ctest counts as skipped, when node, chromium or
# emscripten is missing (script/bootstrap installs them).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
web_dir=$1 bramblejoy=$2 disk=$3

for tool in node chromium emcmake; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is missing (script/bootstrap installs it)"
    exit 77
  fi
done

mkdir -p "$web_dir"
log=$web_dir/build.log
if ! "$here/../../script/web" --no-install --build-dir "$web_dir" --disk "$disk" >"$log" 2>&1; then
  cat "$log"
  echo "the page did not build (log above)"
  exit 1
fi
args=(--site "$web_dir/site" --bramblejoy "$bramblejoy" --disk "$disk")
node "$here/page_test.mjs" "${args[@]}"
exec node "$here/record_test.mjs" "${args[@]}"
