#!/usr/bin/env bash
# Configures (once) and builds the optimised program into build-release/:
# the clinic's program and its tools (no arguments), or the named targets
# ("bench" builds every benchmark). The project's libraries are linked into
# each program there, so the program loads no library of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export CCACHE_BASEDIR="$PWD"
if [ ! -f build-release/build.ninja ]; then
  cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCLINIC_SHARED_LIBS=OFF -DCLINIC_UNITY_BUILD=ON >/dev/null
fi
if [ $# -eq 0 ]; then
  set -- clinic clinic-createdb
fi
cmake --build build-release --target "$@"
