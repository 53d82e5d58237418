#!/usr/bin/env bash
# Starts build/tavlinor on a private Xvfb and measures the CPU time it uses while it idles on four
# screens: the home menu, the lesson browser, the play screen with a game on the board, and the
# settings screen (goal: under 1 % of one core on each). The share of one core is printed beside
# the CPU time a busy loop of the same length takes, as a yardstick. Run from anywhere; the program
# runs with a temporary folder as its data folder, so that it leaves the player's settings alone.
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
export TAVLINOR_DATA_DIR="$work"

# The program finds its lessons and pieces from the repository root.
(cd "$root" && exec "$binary") &
app_pid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^Tavlinor' 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the window never showed" >&2; exit 1; }
sleep 1

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 1; }
ticks() { awk '{print $14 + $15}' "/proc/$app_pid/stat"; }
hz=$(getconf CLK_TCK)

measure() {
  local t0 t1
  t0=$(ticks)
  sleep "$seconds"
  t1=$(ticks)
  printf '%-32s %5.2f %% of one core\n' "$1" "$(echo "($t1 - $t0) * 100 / ($hz * $seconds)" | bc -l)"
}

printf 'idle for %d s on each screen (a busy loop would read 100 %%)\n' "$seconds"
measure "home menu"
click 450 205                 # "Apprendre (leçons)"
click 450 262                 # "Ouvertures": the opening families
measure "lesson browser (families)"
click 275 600                 # "< Retour"
click 450 600                 # "< Retour": the home menu
click 450 265                 # "Jeu libre (IA)"
measure "settings screen"
click 450 545                 # "DÉMARRER"
click 355 505; click 355 365  # e2-e4, then the engine's reply
sleep 2
measure "play screen, a game on the board"

kill -TERM "$app_pid"  # a close request: the program stores its window size and ends
wait "$app_pid" || true
app_pid=""
