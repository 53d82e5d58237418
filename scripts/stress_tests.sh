#!/usr/bin/env bash
# scripts/stress_tests.sh N: runs the window tests (the real program under Xvfb, and whatever else
# has the CTest label "window") and every test that draws by chance (label "chance") N times, the
# first half of the runs beside a CPU load on every core, and prints each test's failures out of its
# runs. Run i gives the tests TAVLINOR_TEST_SEED=i, so the runs draw differently; a failure names
# its run, its seed and its log. Exits 1 when any test failed once. Builds first when needed.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-}
if ! [[ "$runs" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 N   (N runs, N at least 1)" >&2
  exit 2
fi
cores=$(nproc)
[ -x build/tavlinor ] || bash scripts/setup.sh build
cmake --build build -j "$cores" >/dev/null

source scripts/private_display.sh
load_pids=()
stop_load() {
  ((${#load_pids[@]})) && kill "${load_pids[@]}" 2>/dev/null
  ((${#load_pids[@]})) && wait "${load_pids[@]}" 2>/dev/null
  load_pids=()
}
logs=$(mktemp -d)
finish() {
  stop_load || true
  stop_private_display
}
trap finish EXIT
start_private_display

LABELS='window|chance'
mapfile -t tests < <(cd build && ctest -N -L "$LABELS" | sed -n 's/^ *Test *#[0-9]*: //p')
if ((${#tests[@]} == 0)); then
  echo "no test has the label window or chance" >&2
  exit 1
fi
echo "${#tests[@]} tests, $runs runs ($((runs / 2)) beside a load on $cores cores); logs in $logs"

declare -A failed_loaded failed_quiet
loaded_runs=$((runs / 2))
for ((i = 1; i <= runs; i++)); do
  loaded=0
  if ((i <= loaded_runs)); then
    loaded=1
    for ((c = 0; c < cores; c++)); do
      (while :; do :; done) &
      load_pids+=($!)
    done
  fi
  start=$SECONDS
  (cd build && TAVLINOR_TEST_SEED=$i ctest -L "$LABELS" -j "$cores" --output-on-failure) > "$logs/run$i.log" 2>&1 || true
  stop_load || true
  failures=()
  if [ -f build/Testing/Temporary/LastTestsFailed.log ]; then
    mapfile -t failures < <(sed -n 's/^[0-9]*://p' build/Testing/Temporary/LastTestsFailed.log)
    rm -f build/Testing/Temporary/LastTestsFailed.log
  fi
  for t in "${failures[@]}"; do
    if ((loaded)); then
      failed_loaded[$t]=$((${failed_loaded[$t]:-0} + 1))
    else
      failed_quiet[$t]=$((${failed_quiet[$t]:-0} + 1))
    fi
  done
  echo "run $i/$runs (seed $i$( ((loaded)) && echo ', under load')): ${#failures[@]} failed, $((SECONDS - start)) s" \
    "$( ((${#failures[@]})) && echo "(${failures[*]}; see $logs/run$i.log)")"
done

total=0
printf '\n%-90s %12s %12s\n' "test" "under load" "quiet"
for t in "${tests[@]}"; do
  l=${failed_loaded[$t]:-0} q=${failed_quiet[$t]:-0}
  total=$((total + l + q))
  printf '%-90s %12s %12s\n' "$t" "$l/$loaded_runs" "$q/$((runs - loaded_runs))"
done
echo "failures in all: $total"
((total == 0))
