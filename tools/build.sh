#!/usr/bin/env bash
# Configures and builds Petalix in ./build, optimised (-O2) with line tables as the only debug
# information (-g1: function, file and line in a backtrace or a profile, for a few per cent of
# compile time; full -g costs a quarter to a half more and nothing reads the variables; the
# package is stripped anyway): everything, or only the targets given as arguments.
#   bash tools/build.sh [--no-tests] [TARGET ...]
# Without --no-tests the tests and benchmarks are configured as well (their libraries come from
# tools/setup.sh --tests). With it a new build/ has neither, so their libraries are not needed
# (tools/run-quiz.sh); a build/ that already has them keeps them.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
tests=(-DBUILD_TESTING=ON -DPETALIX_BUILD_BENCHMARKS=ON)
if [ "${1:-}" = --no-tests ]; then
  shift
  tests=()
  if ! grep -qx 'BUILD_TESTING:BOOL=ON' "$top/build/CMakeCache.txt" 2>/dev/null; then
    tests=(-DBUILD_TESTING=OFF -DPETALIX_BUILD_BENCHMARKS=OFF)
  fi
fi
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" "${tests[@]}"
if [ $# -eq 0 ]; then
  cmake --build "$top/build" --parallel "$(nproc)"
else
  cmake --build "$top/build" --parallel "$(nproc)" --target "$@"
fi
