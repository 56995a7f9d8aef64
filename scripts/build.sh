#!/usr/bin/env bash
# Configures (once) and builds the whole tree into build/.
#
#   bash scripts/build.sh [TARGET...]
#
# TARGET: what to build instead of the default (all); the test command builds
# "all bench" in one run, so that the benchmarks fill the build's idle cores.
set -euo pipefail
cd "$(dirname "$0")/.."
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
# Paths relative to the checkout, so other checkouts of the tree share the cache.
export CCACHE_BASEDIR="$PWD"
# The compiler's heap in huge pages where the kernel offers them on request
# (transparent huge pages "madvise"): a tenth of the faults, and on virtual
# machines, where each page fault is dear, 5 to 10 % less compile time.
export GLIBC_TUNABLES="${GLIBC_TUNABLES:+$GLIBC_TUNABLES:}glibc.malloc.hugetlb=1"
# CLINIC_UNITY_BUILD=ON (the default) compiles each library's sources in
# batches: far fewer compiler runs from scratch. OFF builds file by file.
if [ ! -f build/build.ninja ]; then
  # Clang compiles this unoptimised build in about half of GCC's time (the
  # test batches most of all); CXX chooses another compiler.
  compiler=()
  if [ -z "${CXX:-}" ] && command -v clang++ >/dev/null; then
    compiler=(-DCMAKE_CXX_COMPILER=clang++)
  fi
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug "${compiler[@]}" \
    -DCLINIC_UNITY_BUILD="${CLINIC_UNITY_BUILD:-ON}" >/dev/null
fi
if [ $# -gt 0 ]; then
  cmake --build build --target "$@"
else
  cmake --build build
fi
