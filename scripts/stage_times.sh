# Sourced by setup.sh and run_tests.sh: `stage NAME COMMAND...` runs a command as one named stage of
# the run and notes how long it took; `print_stage_times` prints every stage noted, with the total.
# The notes travel from setup.sh to run_tests.sh in TAVLINOR_STAGE_TIMES (lines "seconds<TAB>name").
TAVLINOR_STAGE_TIMES=${TAVLINOR_STAGE_TIMES:-}
export TAVLINOR_STAGE_TIMES

stage() {
  local name=$1 start=$SECONDS
  shift
  echo "== $name"
  "$@"
  TAVLINOR_STAGE_TIMES+="$((SECONDS - start))"$'\t'"$name"$'\n'
}

print_stage_times() {
  [ -n "$TAVLINOR_STAGE_TIMES" ] || return 0
  local total=0 seconds name
  echo "== time per stage"
  while IFS=$'\t' read -r seconds name; do
    printf '%4d min %02d s  %s\n' $((seconds / 60)) $((seconds % 60)) "$name"
    total=$((total + seconds))
  done <<< "${TAVLINOR_STAGE_TIMES%$'\n'}"
  printf '%4d min %02d s  in all\n' $((total / 60)) $((total % 60))
}
