#!/usr/bin/env bash
# Makes the README's pictures. docs/splash.png, docs/menu.png and docs/game.png:
# the end-to-end test that plays through the splash screen, the menu and a game
# saves what the window shows at each, when VN_SCREENSHOT_DIR names a folder.
# docs/caves.png: the caves example's test saves its screen as the knife flies.
# docs/explosion-sheet.png: the sprite tool's contact sheet of a game sprite;
# docs/banner-sheet.png: the same of a sprite made from a coloured banner.
# The test starts its own virtual display, so no screen is needed.
# VN_BUILD_DIR picks the release build folder (default: build).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

build_dir=${VN_BUILD_DIR:-build}
vn_install_missing
vn_build "$build_dir" -DCMAKE_BUILD_TYPE=Release

mkdir -p docs
VN_SCREENSHOT_DIR="$PWD/docs" ctest --test-dir "$build_dir" --output-on-failure \
  -R '^(GameRun\.SplashMenuAndAPlayedGame|CavesExample\.)'
xvfb-run -a "$build_dir/tools/sprite/vantrel-sprite" show sprites/explosion-spr.txt \
  --output docs/explosion-sheet.png
banner=$(mktemp --suffix=-spr.txt)
"$build_dir/tools/sprite/vantrel-sprite" make tests/tools/data/vantrel-truecolor.ans --output "$banner"
xvfb-run -a "$build_dir/tools/sprite/vantrel-sprite" show "$banner" --output docs/banner-sheet.png
rm -f "$banner"
echo "Pictures written: docs/splash.png docs/menu.png docs/game.png docs/caves.png" \
  "docs/explosion-sheet.png" \
  "docs/banner-sheet.png"
