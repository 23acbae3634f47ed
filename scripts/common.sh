# Shared by play.sh and test.sh: installs what is missing and builds.

VN_PACKAGES=(g++ cmake ninja-build pkg-config libsfml-dev libgtest-dev libbenchmark-dev doxygen
  fonts-dejavu-core xvfb xauth xdotool libx11-dev clang libclang-rt-14-dev)

vn_is_installed() {
  dpkg -s "$1" 2>/dev/null | grep -q '^Status: install ok installed'
}

vn_install_missing() {
  local missing=() package
  for package in "${VN_PACKAGES[@]}"; do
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

# vn_build DIR [CMAKE_ARGS...]
vn_build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir"
}
