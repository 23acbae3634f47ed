# Shared by play.sh, test.sh and web.sh: installs what is missing and builds.

VN_PACKAGES=(g++ cmake ninja-build pkg-config libsfml-dev libstb-dev libgtest-dev libbenchmark-dev
  doxygen fonts-dejavu-core xvfb xauth xdotool libx11-dev libxext-dev libfreetype-dev libtinfo-dev clang
  libclang-rt-14-dev python3-pyte xterm kitty)

vn_is_installed() {
  dpkg -s "$1" 2>/dev/null | grep -q '^Status: install ok installed'
}

# What the web pages need beyond cmake and ninja: the compiler, the font, the
# rasteriser's header, and the browser and Node that test them.
VN_WEB_PACKAGES=(cmake ninja-build fonts-dejavu-core emscripten libstb-dev chromium nodejs)
# puppeteer-core drives Debian's chromium; it lives in this folder, out of git.
VN_NODE_PREFIX=.node
VN_PUPPETEER=puppeteer-core@24

vn_install_missing() {
  vn_install_packages "${VN_PACKAGES[@]}"
}

# vn_install_packages PACKAGE...
vn_install_packages() {
  local missing=() package
  for package in "$@"; do
    vn_is_installed "$package" || missing+=("$package")
  done
  if [ "${#missing[@]}" -eq 0 ]; then
    return
  fi
  echo "Installing: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
}

# Debian's npm is left out when Node brings its own.
vn_web_install_missing() {
  local packages=("${VN_WEB_PACKAGES[@]}")
  command -v npm >/dev/null || packages+=(npm)
  vn_install_packages "${packages[@]}"
  if [ ! -d "$VN_NODE_PREFIX/node_modules/puppeteer-core" ]; then
    npm install --prefix "$VN_NODE_PREFIX" --no-audit --no-fund "$VN_PUPPETEER"
  fi
}

# vn_web_build DIR [CMAKE_ARGS...]: the engine, the pages and the tests, built
# with emscripten (which leaves the desktop's tools out by itself); its
# programs run under Node. Benchmarks and the installed package are left out
# unless asked for. A folder made already (as test.sh's, by the README's
# commands) keeps its generator.
vn_web_build() {
  local dir=$1
  shift
  local generator=(-G Ninja)
  if [ -f "$dir/CMakeCache.txt" ]; then
    generator=()
  fi
  # Debian's emscripten finds its Node modules only here.
  export NODE_PATH=/usr/share/nodejs
  emcmake cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" \
    -DVANTREL_BUILD_BENCHMARKS=OFF -DVANTREL_INSTALL=OFF "$@" >/dev/null
  cmake --build "$dir"
}

# vn_build DIR [CMAKE_ARGS...]
vn_build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir"
}

# vn_web_test PAGES_DIR: the browser tests, on the pages built in PAGES_DIR.
vn_web_test() {
  NODE_PATH="$PWD/$VN_NODE_PREFIX/node_modules" VN_WEB_PAGES="$PWD/$1" node --test tests/web/
}
