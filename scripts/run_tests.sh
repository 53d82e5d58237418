#!/usr/bin/env bash
# Runs every test: the plain build (all tests, the slow ones included), the sanitized build (unit
# tests), and a short fuzzing run of every reader of outside input. Starts Xvfb when no display is
# set. Ends with the time each stage took, set-up's stages included when setup.sh started it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/stage_times.sh
jobs=$(nproc)

xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  print_stage_times
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 99 -1 20); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -noreset -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
    export DISPLAY=":$n"
    break
  done
fi

plain_tests() { (cd build && ctest --output-on-failure -j "$jobs"); }
stage "plain build: every test" plain_tests

# Only the unit test programs: the sanitized build runs no slow test, tool or benchmark.
build_sanitized() {
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTAVLINOR_SANITIZE=ON \
    -DTAVLINOR_WERROR="${TAVLINOR_WERROR:-ON}" >/dev/null
  cmake --build build-asan -j "$jobs" --target unit_tests
}
sanitized_tests() { (cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$jobs" -L unit); }
stage "sanitized build (AddressSanitizer, UndefinedBehaviorSanitizer)" build_sanitized
stage "sanitized build: unit tests" sanitized_tests

build_fuzzers() {
  CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVLINOR_FUZZ=ON \
    -DTAVLINOR_TESTS=OFF >/dev/null
  cmake --build build-fuzz -j "$jobs" --target fuzz_targets
}
# Every target fuzz/<name>_fuzz.cpp starts from its seed corpus, fuzz/corpus/<name>/, copied so
# that what it adds stays out of the repository.
fuzz_all() {
  local src f corpus
  for src in fuzz/*_fuzz.cpp; do
    f=$(basename "$src" .cpp)
    corpus=$(mktemp -d)
    cp fuzz/corpus/"${f%_fuzz}"/* "$corpus"/ 2>/dev/null || true
    echo "-- $f"
    ./build-fuzz/fuzz/$f -max_total_time=15 -rss_limit_mb=2048 "$corpus" 2>&1 | tail -n 2
    rm -rf "$corpus"
  done
}
stage "fuzz targets: build" build_fuzzers
stage "fuzz targets: 15 s each" fuzz_all
echo "all test stages passed"
