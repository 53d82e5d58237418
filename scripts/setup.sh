#!/usr/bin/env bash
# One-step set-up on a fresh Debian 12 machine, as root.
#   scripts/setup.sh run    install what is missing, build, start the program
#   scripts/setup.sh test   install what is missing, build (plain and sanitized), run every test
#   scripts/setup.sh build  install what is missing and build only
#   scripts/setup.sh package  install what is missing, build, and make build/tavlinor_<version>_<arch>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-run}
source scripts/stage_times.sh

PACKAGES=(
  build-essential cmake pkg-config clang libclang-rt-14-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-gfx-dev libfontconfig-dev fonts-dejavu-core libx11-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev
  stockfish pgn-extract xvfb xdotool imagemagick python3 bc
  dpkg-dev lintian desktop-file-utils appstream
)

install_missing() {
  local missing=() p
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

build() {
  local werror=OFF
  [ "${CI:-}" = "true" ] && werror=ON
  cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVLINOR_WERROR=$werror >/dev/null
  cmake --build build -j "$(nproc)"
}

stage "set-up: packages" install_missing
stage "set-up: plain build" build

case "$mode" in
  run)
    exec ./build/tavlinor
    ;;
  build)
    print_stage_times
    ;;
  test)
    exec scripts/run_tests.sh
    ;;
  package)
    cd build && exec cpack
    ;;
  *)
    echo "usage: $0 run|test|build|package" >&2
    exit 2
    ;;
esac
