#!/usr/bin/env bash
# Installs what is missing and builds the game and the examples as web pages
# in build-web/pages/. With --serve, then serves them on 127.0.0.1 for playing
# in a browser (VN_WEB_PORT picks the port, 8000 by default).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

build_dir=build-web
pages_dir=$build_dir/pages
port=${VN_WEB_PORT:-8000}

vn_web_install_missing
vn_web_build "$build_dir" -DVANTREL_BUILD_TESTS=OFF
scripts/web-index.sh "$pages_dir"
echo "Pages built in $PWD/$pages_dir"

if [ "${1:-}" = "--serve" ]; then
  echo "Play at http://127.0.0.1:$port/vantrel-game.html (Ctrl+C stops the server)."
  echo "P plays, Q quits; A and D run, W jumps, S ducks, Space swings the sword."
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$pages_dir"
fi
