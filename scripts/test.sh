#!/usr/bin/env bash
# Sets the machine up, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Every benchmark is compiled too, in the same run (its batches fill the cores
# the end of the build leaves idle), so one that stops building fails here;
# ctest then runs each in its small mode (a small clinic, one round, every
# check; no figure is judged), each within its time limit (docs/benchmarks.md).
bash scripts/build.sh all bench
# What the default build compiles one by one, the build above compiles in
# batches: the changed sources and headers are compiled on their own too.
bash scripts/check-includes.sh
cd build
# A test takes two of ctest's slots, one that mostly waits (for a server, a
# wait limit, a timer) one (CLINIC_WAITING_TESTS in tests/CMakeLists.txt):
# three tests on two cores, so that what one test leaves idle (its server,
# its X server, its child processes, a wait) another fills.
ctest --output-on-failure -j "$((3 * $(nproc)))" "$@"
