# SPDX-License-Identifier: GPL-3.0-or-later
# Progress lines for the scripts: while a long step runs, its count
# ("building, 42%", "testing, 120/230 tests") on one line of a terminal,
# rewritten as it goes and cleared when the step is done; elsewhere (a log,
# CI) a line at every tenth of the way. A step with nothing to do (a build
# that is up to date) says nothing. Sourced by the scripts:
#
#   . script/lib/progress.sh
#   step "configuring"                             # one line
#   counted build "$log" cmake --build build      # the output goes to $log
#
# counted's kinds: build (cmake's "[ 42%]"), test (ctest's "12/230"), apt
# (apt-get's status lines on descriptor 3).

# The script the user started (exported, so that script/bootstrap speaks
# for script/run).
export progress_name=${progress_name:-script/$(basename "$0")}

step() {
  echo "$progress_name: $*" >&2
}

# _progress_reader KIND LABEL: reads a command's output on stdin and shows
# its count.
_progress_reader() {
  local kind=$1 label=$2 line shown=-1 percent text
  while IFS= read -r line; do
    text=""
    case $kind in
      build)
        # Work being done; an up-to-date build says only "Built target".
        [[ $line =~ ^\[\ *([0-9]+)%\]\ (Building|Linking|Generating) ]] || continue
        percent=${BASH_REMATCH[1]}
        text="$percent%"
        ;;
      test)
        [[ $line =~ ^\ *([0-9]+)/([0-9]+)\ Test ]] || continue
        percent=$((100 * BASH_REMATCH[1] / BASH_REMATCH[2]))
        text="${BASH_REMATCH[1]}/${BASH_REMATCH[2]} tests"
        ;;
      apt)
        [[ $line =~ ^(dl|pm)status:[^:]*:([0-9]+) ]] || continue
        percent=${BASH_REMATCH[2]}
        [[ ${BASH_REMATCH[1]} == dl ]] && text="downloading $percent%" ||
          text="unpacking and setting up $percent%"
        ;;
    esac
    if [ -t 2 ]; then
      printf '\r\033[K%s: %s, %s' "$progress_name" "$label" "$text" >&2
    elif ((percent / 10 > shown)); then
      shown=$((percent / 10))
      echo "$progress_name: $label, $text" >&2
    fi
  done
  if [ -t 2 ]; then printf '\r\033[K' >&2; fi
}

# counted KIND LOG COMMAND...: runs COMMAND with its output into LOG and
# its count shown; COMMAND's status.
counted() {
  local kind=$1 log=$2 label
  shift 2
  case $kind in
    build) label=building ;;
    test) label=testing ;;
    apt) label=installing ;;
  esac
  local status=0
  set -o pipefail
  if [ "$kind" = apt ]; then
    # apt-get's status lines come on descriptor 3; its chatter goes to LOG.
    "$@" 3>&1 >>"$log" 2>&1 | _progress_reader "$kind" "$label" || status=$?
  else
    "$@" 2>&1 | tee -a "$log" | _progress_reader "$kind" "$label" || status=$?
  fi
  return "$status"
}

# tested LOG BUILD_DIR CTEST_ARGS...: ctest with its count shown; on a
# failure, what ctest said of every test that did not pass, and its summary.
tested() {
  local log=$1 dir=$2
  shift 2
  if counted test "$log" ctest --test-dir "$dir" --output-on-failure --no-tests=error "$@"; then
    # ctest's own closing line, as ctest words it, for whoever reads the run.
    grep -E '^[0-9]+% tests passed' "$log" >&2 || true
    return 0
  fi
  grep -v -E '^ *Start +[0-9]+: |^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed|^$' "$log" >&2 || true
  step "some tests failed (the whole log is $log)"
  return 1
}
