# Sourced by run_tests.sh and stress_tests.sh: `start_private_display` starts Xvfb on a free display
# and makes it DISPLAY when none is set; `stop_private_display` ends it (call it from an EXIT trap).
# The end-to-end tests start displays of their own; this one serves whatever else asks for one.
_private_xvfb_pid=""

start_private_display() {
  [ -z "${DISPLAY:-}" ] || return 0
  local n
  for n in $(seq 99 -1 20); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -noreset -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    _private_xvfb_pid=$!
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
    export DISPLAY=":$n"
    return 0
  done
}

stop_private_display() {
  [ -n "$_private_xvfb_pid" ] && kill "$_private_xvfb_pid" 2>/dev/null || true
  _private_xvfb_pid=""
}
