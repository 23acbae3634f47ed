#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in a window.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

vn_install_missing
vn_build build -DCMAKE_BUILD_TYPE=Release

echo "The engine is built in build/; the game itself is not there yet."
