#!/usr/bin/env bash
# The sanitizer check: builds Petalix with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-sanitize/ (PETALIX_SANITIZE=ON, the usual compiler, no benchmarks) and runs the test suite
# there (widget tests offscreen, the soak of the run shortened); builds the libFuzzer target
# with clang in build-fuzz/ and fuzzes the catalogue reader for a bounded time, starting from the
# committed corpus, on one processor core while the tests run beside it. Any finding fails.
#   FUZZ_SECONDS       length of the fuzz run (default 60)
#   PETALIX_SOAK_RUNS  runs of each kind on each list in the soak of the run (default here 100;
#                      the normal build's soak plays 1 000)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-sanitize"
fuzz_build="$top/build-fuzz"
fuzz_seconds=${FUZZ_SECONDS:-60}
jobs=$(nproc)

step() { echo "--- $* ($SECONDS s)"; }

bash "$top/tools/setup.sh" --tests --sanitizers

# Also in force while building: test discovery runs the test programs.
symbolizer=$(command -v llvm-symbolizer || command -v llvm-symbolizer-14 || true)
[ -n "$symbolizer" ] && export ASAN_SYMBOLIZER_PATH="$symbolizer"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
# The soak of the run takes fifteen times as long under the sanitizers; 100 runs of each kind on
# each list still bring every option combination three times. The normal build plays the full
# soak, and the soak through the windows runs at its full length here too.
export PETALIX_SOAK_RUNS=${PETALIX_SOAK_RUNS:-100}

# Without optimisation (-O0): the sanitizers check every memory access and every operation either
# way (unoptimised, none is folded away), and it builds in a good third less processor time than
# -O1; the tests take a little longer, far less than that. Debug information of lines only (-g1):
# a report needs function, file and line of each frame, not the variables.
step "Sanitizer build in $build"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -g1 -DNDEBUG" \
  -DPETALIX_SANITIZE=ON -DBUILD_TESTING=ON -DPETALIX_BUILD_BENCHMARKS=OFF
cmake --build "$build" --parallel "$jobs"

step "Fuzz target in $fuzz_build"
cmake -S "$top/fuzz" -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++
cmake --build "$fuzz_build" --parallel "$jobs"

# The fuzzer runs in the background, its report in a file that is shown when it ends, while the
# tests run on every core at a lower priority: the fuzzer keeps a core to itself for its whole time,
# and the tests have it back when it ends. New inputs go to a scratch directory; the committed
# corpus is only read.
scratch=$(mktemp -d)
fuzz_pid=
cleanup() {
  if [ -n "$fuzz_pid" ]; then kill "$fuzz_pid" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT
mkdir -p "$fuzz_build/findings"
fuzz_log="$fuzz_build/fuzz.log"
step "Fuzzing the catalogue reader for $fuzz_seconds s, beside the tests (report in $fuzz_log)"
ASAN_OPTIONS="detect_leaks=1" "$fuzz_build/fuzz_catalogue" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=512 -dict="$top/fuzz/catalogue.dict" -artifact_prefix="$fuzz_build/findings/" \
  -print_final_stats=1 "$scratch" "$top/fuzz/corpus/catalogue" >"$fuzz_log" 2>&1 &
fuzz_pid=$!

step "Tests under the sanitizers"
(cd "$build" && nice -n 10 ctest --output-on-failure --parallel "$jobs")

step "Waiting for the fuzzer"
fuzz_status=0
wait "$fuzz_pid" || fuzz_status=$?
fuzz_pid=
cat "$fuzz_log"
if [ "$fuzz_status" -ne 0 ]; then
  echo "Der Fuzzer hat etwas gefunden (Rückgabewert $fuzz_status), Fundstücke in $fuzz_build/findings/" >&2
  exit 1
fi
step "Done"
