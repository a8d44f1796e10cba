#!/usr/bin/env bash
# Sets up, builds and runs every test: everything is built (program, catalogue tool, tests,
# benchmarks) and each benchmark runs once, briefly, among the tests (label bench).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/tools/setup.sh" --tests
bash "$top/tools/build.sh"
cd "$top/build"
ctest --output-on-failure --parallel "$(nproc)"
