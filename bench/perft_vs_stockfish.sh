#!/usr/bin/env bash
# Times `build/perft startpos 6` against Stockfish's own `go perft 6` on the same machine and prints
# both times and their ratio (goal: ours at most 1.5 times Stockfish's). Both wall times include
# process start-up. Run it on a quiet machine: other work skews both figures.
set -euo pipefail
cd "$(dirname "$0")/.."
depth=${1:-6}
stockfish=${STOCKFISH:-/usr/games/stockfish}
[ -x build/perft ] || { cmake -S . -B build >/dev/null && cmake --build build --target perft >/dev/null; }

now() { date +%s.%N; }

t0=$(now)
ours=$(./build/perft startpos "$depth" 2>/dev/null | sed -n 's/^Nodes searched: //p')
t1=$(now)
theirs=$(printf 'position startpos\ngo perft %d\nquit\n' "$depth" | "$stockfish" 2>/dev/null |
  sed -n 's/^Nodes searched: //p')
t2=$(now)

our_time=$(echo "$t1 - $t0" | bc -l)
sf_time=$(echo "$t2 - $t1" | bc -l)
printf 'perft %d: tavlinor %s nodes in %.3f s; stockfish %s nodes in %.3f s; ratio %.2f\n' \
  "$depth" "$ours" "$our_time" "$theirs" "$sf_time" "$(echo "$our_time / $sf_time" | bc -l)"
[ "$ours" = "$theirs" ] || { echo "node counts differ" >&2; exit 1; }
