#!/usr/bin/env bash
# Checks that the desktop build in DIR (default: build) needs nothing of the web
# tools: no web back-end source compiled, no emscripten compiler. (stb_truetype
# is the cell painter's, below both back-ends.)
set -euo pipefail
dir=${1:-build}
failed=0
check_absent() {
  local file=$1 pattern=$2
  if grep -q -- "$pattern" "$file"; then
    echo "The desktop build uses '$pattern' ($file):"
    grep -m 3 -- "$pattern" "$file"
    failed=1
  fi
}
check_absent "$dir/compile_commands.json" "platform/web/"
check_absent "$dir/CMakeCache.txt" "emscripten"
check_absent "$dir/CMakeCache.txt" "em++"
if [ "$failed" -eq 0 ]; then
  echo "The desktop build in $dir needs nothing of the web tools."
fi
exit "$failed"
