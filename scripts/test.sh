#!/usr/bin/env bash
# Sets the machine up, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
# Every benchmark is compiled (not run), so one that stops building fails here.
cmake --build build --target bench
# What the default build compiles one by one, the build above compiles in
# batches: the changed sources and headers are compiled on their own too.
bash scripts/check-includes.sh
cd build
ctest --output-on-failure -j "$(nproc)" "$@"
