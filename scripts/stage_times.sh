# Sourced by setup.sh and run_tests.sh: `stage NAME COMMAND...` runs a command as one named stage of
# the run and notes how long it took, in elapsed time and in processor time (on a machine shared with
# other work the two differ); `print_stage_times` prints every stage noted, with the totals. The notes
# travel from setup.sh to run_tests.sh in TAVLINOR_STAGE_TIMES (lines "seconds<TAB>cpu<TAB>name").
TAVLINOR_STAGE_TIMES=${TAVLINOR_STAGE_TIMES:-}
export TAVLINOR_STAGE_TIMES

# The processor seconds used so far by the processes this shell has waited for, from the second
# line of `times` (the children's user and system time, "1m2.345s 0m0.500s"). `times` must run in
# this shell itself, not in a command substitution, so it writes to a file.
_children_cpu_seconds() {
  awk 'NR == 2 { for (i = 1; i <= 2; i++) { split($i, part, "m"); total += part[1] * 60 + part[2] }
                 printf "%d\n", total }' "$1"
}

stage() {
  local name=$1 start=$SECONDS file cpu_start
  shift
  file=$(mktemp)
  times > "$file"
  cpu_start=$(_children_cpu_seconds "$file")
  echo "== $name"
  "$@"
  times > "$file"
  TAVLINOR_STAGE_TIMES+="$((SECONDS - start))"$'\t'"$(($(_children_cpu_seconds "$file") - cpu_start))"$'\t'"$name"$'\n'
  rm -f "$file"
}

_minutes() { printf '%3d min %02d s' $(($1 / 60)) $(($1 % 60)); }

print_stage_times() {
  [ -n "$TAVLINOR_STAGE_TIMES" ] || return 0
  local total=0 total_cpu=0 seconds cpu name
  echo "== time per stage (elapsed, and processor time)"
  while IFS=$'\t' read -r seconds cpu name; do
    echo "$(_minutes "$seconds")   (cpu $(_minutes "$cpu"))   $name"
    total=$((total + seconds)) total_cpu=$((total_cpu + cpu))
  done <<< "${TAVLINOR_STAGE_TIMES%$'\n'}"
  echo "$(_minutes "$total")   (cpu $(_minutes "$total_cpu"))   in all"
}
