#!/usr/bin/env bash
# Writes the README's pictures to docs/ by running the real program (build/tavlinor) under a
# private Xvfb and clicking through it as a player would, with xdotool; ImageMagick takes the
# pictures. Each picture starts the program afresh in a folder of its own that holds only links to
# the repository's data/ and assets/ (the resource root of a program run from the build tree) and
# is its data folder too (TAVLINOR_DATA_DIR), so it starts from the default settings and leaves the
# player's own settings alone.
#
#   scripts/screenshots.sh [NAME...]     only these pictures; all of them by default
#
# NAME is one of:
#   home        the home menu
#   lessons     the lesson browser's categories ("Apprendre (leçons)")
#   openings    the opening library's families ("Apprendre (leçons)", then "Ouvertures")
#   lesson      a lesson under way ("Tactique", then "Mat du couloir")
#   settings    the free game's set-up screen ("Jeu libre (IA)")
#   free_game   a free game after a few moves against the engine
# XVFB_DISPLAY names the display to start Xvfb on (":82"); by default a free one is found.
set -euo pipefail
cd "$(dirname "$0")/.."
ALL=(home lessons openings lesson settings free_game)
names=("$@")
((${#names[@]})) || names=("${ALL[@]}")
for n in "${names[@]}"; do
  [[ " ${ALL[*]} " == *" $n "* ]] || { echo "unknown picture: $n (one of: ${ALL[*]})" >&2; exit 2; }
done
program=$PWD/build/tavlinor
[ -x "$program" ] || { echo "build the program first: cmake --build build" >&2; exit 1; }
mkdir -p docs

display=${XVFB_DISPLAY:-}
if [ -z "$display" ]; then
  for n in $(seq 99 -1 20); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    display=":$n"
    break
  done
fi
Xvfb "$display" -noreset -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
app_pid=""
work=$(mktemp -d)
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
export DISPLAY=$display

window=""
start() {
  rm -rf "$work/run" && mkdir -p "$work/run"
  ln -s "$PWD/data" "$PWD/assets" "$work/run/"
  (cd "$work/run" && TAVLINOR_DATA_DIR="$work/run" exec "$program" >/dev/null 2>&1) &
  app_pid=$!
  window=$(xdotool search --sync --onlyvisible --name '^Tavlinor$' | head -n 1)
  sleep 1.5
}
stop() {
  kill "$app_pid" 2>/dev/null || true
  wait "$app_pid" 2>/dev/null || true
  app_pid=""
}
# click X Y [SECONDS]: a left click at (X, Y) in the window, then a pause for the program to redraw.
click() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep "${3:-0.8}"
}
# square FILE RANK: clicks the centre of a board square (files and ranks from 0) of a 900 x 650
# window with White at the bottom: 70-pixel squares from (40, 50).
square() {
  click $((40 + $1 * 70 + 35)) $((50 + (7 - $2) * 70 + 35)) "${3:-0.5}"
}
shoot() {
  # The pointer goes out of the way, so that no button shows a hover colour.
  xdotool mousemove --window "$window" 895 5
  sleep 0.3
  import -window "$window" png:- | convert - -strip "docs/$1.png"
  echo "docs/$1.png"
}

for name in "${names[@]}"; do
  start
  case "$name" in
    home) ;;
    lessons) click 450 205 ;;
    openings) click 450 205; click 440 262 ;;
    lesson) click 450 205; click 440 212; click 440 162 2 ;;
    settings) click 450 265 ;;
    free_game)
      click 450 265; click 450 545 2
      # 1. e4, 2. Nf3, 3. Bc4, each answered by the engine in about a second.
      square 4 1; square 4 3 3
      square 6 0; square 5 2 3
      square 5 0; square 2 3 3
      ;;
  esac
  shoot "$name"
  stop
done
