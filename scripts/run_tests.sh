#!/usr/bin/env bash
# Runs every test: the plain build (all tests, the slow ones included), the sanitized build
# (unit tests), and a short fuzzing run of the text parsers. Starts Xvfb when no display is set.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

xvfb_pid=""
cleanup() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true; }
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

echo "== plain build: every test"
(cd build && ctest --output-on-failure -j "$jobs")

echo "== sanitized build (AddressSanitizer, UndefinedBehaviorSanitizer): unit tests"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTAVLINOR_SANITIZE=ON -DTAVLINOR_WERROR=${TAVLINOR_WERROR:-ON} >/dev/null
cmake --build build-asan -j "$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$jobs" -L unit)

echo "== fuzzing the FEN and UCI-move parsers"
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVLINOR_FUZZ=ON -DTAVLINOR_TESTS=OFF >/dev/null
cmake --build build-fuzz -j "$jobs" --target fen_fuzz uci_move_fuzz
for f in fen_fuzz uci_move_fuzz; do
  corpus=$(mktemp -d)
  cp fuzz/corpus/"${f%_fuzz}"/* "$corpus"/ 2>/dev/null || true
  ./build-fuzz/fuzz/$f -max_total_time=15 -rss_limit_mb=2048 "$corpus" 2>&1 | tail -n 2
  rm -rf "$corpus"
done
echo "all test stages passed"
