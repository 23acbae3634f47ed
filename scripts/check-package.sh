#!/usr/bin/env bash
# Builds and runs a small game outside Vantrel's tree (tests/package) the three
# ways a user can: against the engine of BUILD_DIR (default: build) installed
# into a prefix, with find_package and with pkg-config, and from Vantrel's
# sources with add_subdirectory, where Vantrel's own game, tests and benchmarks
# stay off and neither GoogleTest nor Google Benchmark may be looked for. Each
# game runs in an empty folder, so it must find the engine's font by itself:
# the installed games from the prefix, as a shipped game would. Needs an X
# display for the window. Usage: scripts/check-package.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
source=$PWD
build_dir=${1:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

step() { echo "== package check: $*"; }

# Runs a game in an empty folder; it must exit with status 0.
run_game() {
  local run_dir
  run_dir=$(mktemp -d "$work/run-XXXXXX")
  (cd "$run_dir" && "$1")
}

step "install the engine from $build_dir into a prefix"
prefix=$work/prefix
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
"$prefix/bin/vantrel-sprite" check sprites

step "find_package"
cmake -S tests/package -B "$work/find-package" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$work/find-package"
cp "$work/find-package/package-check" "$prefix/bin/"
run_game "$prefix/bin/package-check"

step "pkg-config"
export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
# shellcheck disable=SC2046
g++ -O2 tests/package/main.cpp -o "$work/package-check-pc" $(pkg-config --cflags --libs vantrel)
cp "$work/package-check-pc" "$prefix/bin/"
run_game "$prefix/bin/package-check-pc"

step "pkg-config, from a C++20 game"
# The flags must leave the language standard to the game.
echo 'consteval int one() { return 1; } static_assert(one() == 1);' >"$work/cxx20.cpp"
# shellcheck disable=SC2046
g++ -std=c++20 -O2 tests/package/main.cpp "$work/cxx20.cpp" -o "$work/package-check-cxx20" \
  $(pkg-config --cflags --libs vantrel)
cp "$work/package-check-cxx20" "$prefix/bin/"
run_game "$prefix/bin/package-check-cxx20"

step "add_subdirectory"
cmake -S tests/package -B "$work/subdirectory" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DVANTREL_SOURCE_DIR="$source" \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
for target in vantrel-game vantrel-sprite vantrel-core-tests vantrel-bench; do
  if ninja -C "$work/subdirectory" -t targets all | grep -q "^$target:"; then
    echo "add_subdirectory built Vantrel's own $target" >&2
    exit 1
  fi
done
if ninja -C "$work/subdirectory" -t commands | grep -q -- '-Werror'; then
  echo "add_subdirectory forced -Werror on the game's build" >&2
  exit 1
fi
cmake --build "$work/subdirectory"
run_game "$work/subdirectory/package-check"

step "all four builds ran"
