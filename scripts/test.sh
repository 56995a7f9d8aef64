#!/usr/bin/env bash
# Sets the machine up, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
# Every benchmark is compiled, so one that stops building fails here; ctest
# then runs each in its small mode (a small clinic, one round, every check;
# no figure is judged), each within its time limit (docs/benchmarks.md).
cmake --build build --target bench
# What the default build compiles one by one, the build above compiles in
# batches: the changed sources and headers are compiled on their own too.
bash scripts/check-includes.sh
cd build
ctest --output-on-failure -j "$(nproc)" "$@"
