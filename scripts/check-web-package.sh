#!/usr/bin/env bash
# Runs the README's "For the web" commands as a new user types them, from a
# game's folder (the small game of tests/package) and a home folder of their
# own. Three things differ, none of them in what the commands build: Vantrel's
# tree, `vantrel` in the commands, is this one, so the engine's web build lands
# in this tree's build-web/ (which must not exist yet, and which test.sh goes
# on to build the tests in); the package line is checked rather than run (what
# it names must be installed); and the server is started on a free port
# instead of 8000. The page it serves is then played in headless chromium
# until the game ends; it must find the installed font by itself.
# Usage: scripts/check-web-package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

if [ -e build-web ]; then
  echo "build-web exists: the README's commands are checked from a clean build folder." >&2
  exit 1
fi
work=$(mktemp -d)
server=
stop() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap stop EXIT

# The shell block that follows the README's words on installing the web engine.
commands=$(awk '/^The web engine is installed from a web build/ { found = 1 }
  found && /^```sh$/ { inside = 1; next }
  inside && /^```$/ { exit }
  inside' README.md)
if [ -z "$commands" ]; then
  echo "No \"For the web\" commands found in README.md" >&2
  exit 1
fi

game=$work/game
mkdir -p "$game" "$work/home"
cp tests/package/CMakeLists.txt tests/package/main.cpp "$game/"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')

# Each package the README names must be installed.
vn_expect_installed() {
  shift 2 # "apt-get install"
  local package
  for package in "$@"; do
    vn_is_installed "$package" || { echo "README names $package, which is not installed" >&2; return 1; }
  done
}

script=$(printf '%s\n' "$commands" | sed -E \
  -e 's/^sudo apt-get install /vn_expect_installed apt-get install /' \
  -e "s#(^| )vantrel(/| |\$)#\1$PWD\2#g" \
  -e "s#^(python3 -m http.server) 8000 (.*)\$#\1 $port \2 >/dev/null 2>\&1 \& echo \$! >server.pid#")
if ! grep -q 'server.pid$' <<<"$script"; then
  echo "README.md's \"For the web\" commands no longer serve the pages on port 8000" >&2
  exit 1
fi
echo "== web package check: the README's commands"
printf '%s\n' "$script"
(cd "$game" && HOME="$work/home" bash -euo pipefail -c \
  "$(declare -f vn_is_installed vn_expect_installed)
$script")
server=$(cat "$game/server.pid")
for _ in $(seq 100); do
  python3 -c "import socket; socket.create_connection(('127.0.0.1', $port)).close()" 2>/dev/null && break
  sleep 0.1
done

echo "== web package check: the page served as the README says, in chromium"
NODE_PATH="$PWD/$VN_NODE_PREFIX/node_modules" VN_WEB_ORIGIN="http://127.0.0.1:$port" \
  node scripts/web-page-ends.js package-check.html
