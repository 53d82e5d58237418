#!/usr/bin/env bash
# Runs every test: the plain build (all tests, the slow ones included), the sanitized build (unit
# tests), the ThreadSanitizer build (the thread tests), and a short fuzzing run of every reader of
# outside input. Starts Xvfb when no display is set. Ends with the time each stage took, set-up's
# stages included when setup.sh started it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/stage_times.sh
cores=$(nproc)

source scripts/private_display.sh
cleanup() {
  stop_private_display
  print_stage_times
}
trap cleanup EXIT
start_private_display

plain_tests() { (cd build && ctest --output-on-failure -j "$cores"); }
stage "plain build: every test" plain_tests

# Only the unit test programs: the sanitized build runs no slow test, tool or benchmark. Line
# tables (-g1) are all the sanitizers' reports need, and cost less to build than full debug data.
build_sanitized() {
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DTAVLINOR_SANITIZE=ON \
    -DTAVLINOR_WERROR="${TAVLINOR_WERROR:-ON}" >/dev/null
  cmake --build build-asan -j "$cores" --target unit_tests
}
sanitized_tests() { (cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$cores" -L unit); }
stage "sanitized build (AddressSanitizer, UndefinedBehaviorSanitizer)" build_sanitized
stage "sanitized build: unit tests" sanitized_tests

# Only the tests of code that runs threads (label "thread": the engine worker against its scripted
# engine, the file writer) and the libraries they use. Any report of ThreadSanitizer fails the test.
build_tsan() {
  cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DTAVLINOR_TSAN=ON \
    -DTAVLINOR_WERROR="${TAVLINOR_WERROR:-ON}" >/dev/null
  cmake --build build-tsan -j "$cores" --target thread_tests
}
tsan_tests() { (cd build-tsan && TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -j "$cores" -L thread); }
stage "ThreadSanitizer build" build_tsan
stage "ThreadSanitizer build: thread tests" tsan_tests

build_fuzzers() {
  CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DTAVLINOR_FUZZ=ON -DTAVLINOR_TESTS=OFF >/dev/null
  cmake --build build-fuzz -j "$cores" --target fuzz_targets
}
# Every target fuzz/<name>_fuzz.cpp runs from its seed corpus, fuzz/corpus/<name>/, copied so that
# what it adds stays out of the repository; one target per core at a time.
fuzz_one() {
  local f=$1 corpus status=0
  corpus=$(mktemp -d)
  cp fuzz/corpus/"${f%_fuzz}"/* "$corpus"/ 2>/dev/null || true
  ./build-fuzz/fuzz/"$f" -max_total_time=15 -rss_limit_mb=2048 "$corpus" > "$fuzz_logs/$f" 2>&1 || status=$?
  echo "$status" > "$fuzz_logs/$f.status"
  rm -rf "$corpus"
}
fuzz_all() {
  local src f batch=() failed=0
  fuzz_logs=$(mktemp -d)
  # In batches of one run per core, each waited for by its id (Xvfb is a background job too).
  for src in fuzz/*_fuzz.cpp; do
    fuzz_one "$(basename "$src" .cpp)" &
    batch+=($!)
    if ((${#batch[@]} == cores)); then
      wait "${batch[@]}"
      batch=()
    fi
  done
  ((${#batch[@]} == 0)) || wait "${batch[@]}"
  for src in fuzz/*_fuzz.cpp; do
    f=$(basename "$src" .cpp)
    echo "-- $f"
    if [ "$(cat "$fuzz_logs/$f.status" 2>/dev/null)" = 0 ]; then
      tail -n 2 "$fuzz_logs/$f"
    else
      cat "$fuzz_logs/$f"
      failed=1
    fi
  done
  rm -rf "$fuzz_logs"
  return $failed
}
stage "fuzz targets: build" build_fuzzers
stage "fuzz targets: 15 s each" fuzz_all
echo "all test stages passed"
