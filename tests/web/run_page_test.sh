#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# ctest's web_page: builds the page with emscripten (script/web) into
# WEB_BUILD_DIR, then checks it in headless Chromium (page_test.mjs,
# app_test.mjs, record_test.mjs, lang_test.mjs and touch_test.mjs).
#
#   run_page_test.sh WEB_BUILD_DIR BRAMBLEJOY DISK_IMAGE MKICON
#
# Exits 77, which ctest counts as skipped, when node, chromium or
# emscripten is missing (script/bootstrap installs them).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
web_dir=$1 bramblejoy=$2 disk=$3 mkicon=$4

for tool in node chromium emcmake; do
  if ! command -v "$tool" >/dev/null; then
    echo "skipped: $tool is missing (script/bootstrap installs it)"
    exit 77
  fi
done

mkdir -p "$web_dir"
log=$web_dir/build.log
if ! "$here/../../script/web" --no-install --build-dir "$web_dir" --disk "$disk" \
     --mkicon "$mkicon" >"$log" 2>&1; then
  cat "$log"
  echo "the page did not build (log above)"
  exit 1
fi
# The page as the program, as an app (app_test.mjs), a recorded session
# replayed headless (record_test.mjs), in the browser's language
# (lang_test.mjs), and on phones and tablets (touch_test.mjs).
status=0
node "$here/page_test.mjs" --site "$web_dir/site" --bramblejoy "$bramblejoy" --disk "$disk" ||
  status=$?
node "$here/app_test.mjs" --site "$web_dir/site" --offline "$web_dir/bramblejoy-offline.html" \
  --bramblejoy "$bramblejoy" --disk "$disk" || status=$((status ? status : $?))
node "$here/record_test.mjs" --site "$web_dir/site" --bramblejoy "$bramblejoy" --disk "$disk" ||
  status=$((status ? status : $?))
node "$here/lang_test.mjs" --site "$web_dir/site" --offline "$web_dir/bramblejoy-offline.html" ||
  status=$((status ? status : $?))
node "$here/touch_test.mjs" --site "$web_dir/site" --bramblejoy "$bramblejoy" --disk "$disk" ||
  status=$((status ? status : $?))
exit "$status"
