#!/usr/bin/env bash
# Installs what is missing, builds the release and the sanitizer configurations,
# runs every test of both (the sanitizer build's include a short soak of the
# game; window tests need an X display, so all run under Xvfb), runs each fuzz
# target briefly on its corpus, checks the engine as an installed package and
# makes the API reference. Then builds the web pages and the tests that need
# no window with emscripten, runs those under Node, plays the game's pages in
# headless chromium, checks the web engine as an installed package, and checks
# that the desktop build needed none of it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

vn_install_missing
vn_build build -DCMAKE_BUILD_TYPE=Release
vn_build build-asan -DCMAKE_BUILD_TYPE=Debug -DVANTREL_SANITIZE=ON

run_tests() {
  echo "== Tests in $1"
  xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
    ctest --test-dir "$@" --output-on-failure --timeout 300 -j "$(nproc)"
}
run_tests build
# The two drawing paths' pixels are compared in the release build only: the
# sanitizer build runs the same painting through the painter's own tests, its
# digests and its fuzz target, and the per-cell path through the window tests.
run_tests build-asan -E 'DrawingPathTest\.|InputManagerTest\.'
# Side by side on two cores, LeakSanitizer's tracer crashes at these tests'
# exit on a dynamic TLS range it reads while the GL driver's threads end; one
# at a time they pass with leak detection kept.
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
  ctest --test-dir build-asan --output-on-failure --timeout 300 -R 'InputManagerTest\.'

echo "== Fuzz smoke run"
scripts/fuzz.sh --time 20 --side-by-side "$(nproc)"

echo "== Package check"
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" scripts/check-package.sh

echo "== Web build and tests"
scripts/check-desktop-needs-no-web.sh build
vn_web_install_missing
# The web build is made by the README's own "For the web" commands, from a
# clean folder, which also build a game outside the tree against the installed
# web engine and play it; the tests are then added to the same build. The
# README's build runs the default generator, so it is told how many jobs.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
rm -rf build-web
scripts/check-web-package.sh
vn_web_build build-web -DVANTREL_BUILD_TESTS=ON -DVANTREL_BUILD_BENCHMARKS=ON -DVANTREL_INSTALL=ON
ctest --test-dir build-web --output-on-failure --timeout 300 -j "$(nproc)"
vn_web_test build-web/pages

echo "== API reference"
doxygen docs/Doxyfile
