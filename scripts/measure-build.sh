#!/usr/bin/env bash
# Measures the README's test command as a new machine meets it: a fresh clone
# of HEAD, two cores, no compiler cache. Prints the build and test minutes
# (wall clock, and CPU time user+sys, which a busy machine disturbs less).
#
#   bash scripts/measure-build.sh [--cpus LIST] [--keep]
#
# --cpus: the cores to pin to (taskset list, default 0,1); --keep: leave the
# clone in place (its path is printed).
set -euo pipefail
cd "$(dirname "$0")/.."

cpus=0,1
keep=0
while [ $# -gt 0 ]; do
  case "$1" in
    --cpus) cpus="$2"; shift 2 ;;
    --keep) keep=1; shift ;;
    *) echo "usage: $0 [--cpus LIST] [--keep]" >&2; exit 2 ;;
  esac
done

bash scripts/setup.sh
for tool in taskset /usr/bin/time git; do
  command -v "$tool" >/dev/null || { echo "measure-build: $tool is missing" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/clinic-measure-XXXXXX")
cleanup() { [ "$keep" = 1 ] && echo "clone kept in $work" || rm -rf "$work"; }
trap cleanup EXIT

head=$(git rev-parse HEAD)
git clone -q --no-hardlinks . "$work/clinic"
git -C "$work/clinic" checkout -q "$head"
echo "measuring $head on cores $cpus in $work/clinic"

export CCACHE_DISABLE=1
failed=0
# Prints "wall_seconds cpu_seconds" of a command whose output goes to a log;
# a failure is reported, and the figures are still printed.
timed() {
  local log="$1"; shift
  local times="$work/times"
  local status=0
  /usr/bin/time -f '%e %U %S' -o "$times" taskset -c "$cpus" "$@" >"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$log" >&2
    echo "measure-build: '$*' failed ($status); the log is $log" >&2
    touch "$work/failed"
  fi
  tail -n 1 "$times" | awk '{ printf "%.1f %.1f\n", $1, $2 + $3 }'
}

cd "$work/clinic"
# The test command's build (the benchmarks with the rest).
read -r build_wall build_cpu < <(timed "$work/build.log" bash scripts/build.sh all bench)
[ -f "$work/failed" ] && { keep=1; exit 1; }
# The README's test command; its own build step finds nothing left to do.
read -r test_wall test_cpu < <(timed "$work/test.log" bash scripts/test.sh)
grep -E 'tests passed|tests failed' "$work/test.log" || true
echo "slowest tests (seconds):"
grep -E 'Test +#' "$work/test.log" | awk '{ print $(NF-1), $4 }' | sort -rn | head -n 8 || true
[ -f "$work/failed" ] && { keep=1; failed=1; }

awk -v bw="$build_wall" -v bc="$build_cpu" -v tw="$test_wall" -v tc="$test_cpu" 'BEGIN {
  printf "build: %5.1f min wall, %5.1f min cpu\n", bw / 60, bc / 60
  printf "test:  %5.1f min wall, %5.1f min cpu\n", tw / 60, tc / 60
  printf "total: %5.1f min wall, %5.1f min cpu\n", (bw + tw) / 60, (bc + tc) / 60
}'
exit "$failed"
