#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in a window, or in
# this terminal when there is no display (or VN_PLATFORM=terminal).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

vn_install_missing
vn_build build -DCMAKE_BUILD_TYPE=Release

if [ -z "${DISPLAY:-}" ] && [ ! -t 1 ] && [ "${VN_PLATFORM:-}" != terminal ]; then
  echo "No display found (DISPLAY is empty) and no terminal to play in."
  echo "Run it in a terminal, or in a virtual display: xvfb-run -a ./play.sh"
  exit 1
fi

# The game reads its sprites and optional configuration from its
# working directory and writes its log there.
run_dir=build/run
mkdir -p "$run_dir"
ln -sfn "$PWD/sprites" "$run_dir/sprites"
if [ -f vn-config.txt ]; then
  ln -sf "$PWD/vn-config.txt" "$run_dir/vn-config.txt"
else
  rm -f "$run_dir/vn-config.txt"
fi

echo "Starting the game: P plays, Q quits; A and D run, W jumps, S ducks, Space swings the sword."
echo "The log is written to $PWD/$run_dir/vantrel.log"
cd "$run_dir"
exec ../game/vantrel-game
