#!/usr/bin/env bash
# Starts build/tavlinor on a private Xvfb, lets it idle on the home menu for ten seconds, and prints
# the CPU time it used as a share of one core (goal: under 10 %). Run from anywhere; the program runs
# in a temporary folder, which is its data folder too, so that it leaves the player's settings alone.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
binary="$root/build/tavlinor"
[ -x "$binary" ] || { echo "build the program first: cmake --build build" >&2; exit 2; }
seconds=${1:-10}

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display number itself and writes it to descriptor 3.
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")"

(cd "$work" && TAVLINOR_DATA_DIR="$work" exec "$binary") &
app_pid=$!
sleep 2  # start-up

ticks() { awk '{print $14 + $15}' "/proc/$app_pid/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks)
sleep "$seconds"
t1=$(ticks)
printf 'idle on the home menu for %d s: %.1f %% of one core\n' "$seconds" \
  "$(echo "($t1 - $t0) * 100 / ($hz * $seconds)" | bc -l)"

kill -TERM "$app_pid"  # a close request: the program stores its window size and ends
wait "$app_pid" || true
app_pid=""
