#!/usr/bin/env bash
# Plays the game for a long run with a seeded random player on a virtual
# display (see tests/soak), in the release build by default or with --asan in
# the sanitizer build, and prints frames, games, live objects by type and
# resident memory as it goes.
#
#   scripts/soak.sh [--asan] [--frames N] [--seconds T] [--seed S] [--sample-every K]
#
# Without options: 50 000 frames, seed 1, a sample every 1000 frames. The
# release build fails the run when the resident memory keeps growing; the
# sanitizer build fails it on any sanitizer report.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

build=build
options=()
if [ "${1:-}" = --asan ]; then
  shift
  build=build-asan
  options=(--no-memory-check)
  vn_build "$build" -DCMAKE_BUILD_TYPE=Debug -DVANTREL_SANITIZE=ON
else
  vn_build "$build" -DCMAKE_BUILD_TYPE=Release
fi
runner=()
if [ -x "$build/run-sanitized" ]; then
  runner=("$build/run-sanitized")
fi
"${runner[@]}" "$build/tests/vantrel-soak" "${options[@]}" "$@"
