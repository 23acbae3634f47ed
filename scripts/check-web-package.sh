#!/usr/bin/env bash
# Builds the small game outside Vantrel's tree (tests/package) as a web page,
# as a user does: the web engine of BUILD_DIR (default: build-web, configured
# with VANTREL_INSTALL=ON) installed into a prefix, the game configured with
# emcmake and find_package, and made a page with vantrel_web_page(); then plays
# the page in headless chromium until the game ends. The page must find the
# installed font by itself. Usage: scripts/check-web-package.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh
build_dir=${1:-build-web}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== web package check: install the engine from $build_dir into a prefix"
prefix=$work/prefix
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

echo "== web package check: emcmake and find_package"
export NODE_PATH=/usr/share/nodejs
# Emscripten's toolchain looks for packages in its own root only: the package's
# folder is given outright.
emcmake cmake -S tests/package -B "$work/find-package" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVantrel_DIR="$prefix/lib/cmake/Vantrel" >/dev/null
cmake --build "$work/find-package"

echo "== web package check: the page in chromium"
NODE_PATH="$PWD/$VN_NODE_PREFIX/node_modules" VN_WEB_PAGES="$work/find-package/pages" \
  node scripts/web-page-ends.js package-check.html
