# Shared by ./run and ./test: install missing Debian packages, configure a build.
# Sourced, not executed.

IDLE_PACKAGES=(
  g++ cmake ninja-build pkg-config python3
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  libbox2d-dev libssl-dev nlohmann-json3-dev libcurl4-openssl-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev libpixman-1-dev
  fonts-noto-cjk xvfb xauth clang-format
)
# Only for `./test --fuzz`: clang and its libFuzzer runtime.
IDLE_FUZZ_PACKAGES=(clang-14 libclang-rt-14-dev)

# idle_missing_packages [PACKAGE...]   (default: IDLE_PACKAGES)
idle_missing_packages() {
  local pkg missing=() wanted=("$@")
  [ ${#wanted[@]} -eq 0 ] && wanted=("${IDLE_PACKAGES[@]}")
  for pkg in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  echo "${missing[@]}"
}

# idle_ensure_packages [PACKAGE...]   (default: IDLE_PACKAGES)
idle_ensure_packages() {
  local missing
  missing=$(idle_missing_packages "$@")
  [ -z "$missing" ] && return 0
  echo "Installing missing packages: $missing"
  local runner=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      runner=(sudo)
    else
      echo "These Debian packages are needed. Install them as root with:" >&2
      echo "  apt-get update && apt-get install -y $missing" >&2
      exit 1
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${runner[@]}" apt-get update -qq >/dev/null
  # shellcheck disable=SC2086
  "${runner[@]}" apt-get install -y -qq $missing >/dev/null
  missing=$(idle_missing_packages "$@")
  if [ -n "$missing" ]; then
    echo "Could not install: $missing" >&2
    exit 1
  fi
}

# idle_configure BUILD_DIR [cmake args...]
# A new build folder is a first build: say that it takes minutes before the
# silent configure step, so a quiet terminal is not taken for a hang.
idle_configure() {
  local dir=$1; shift
  if [ ! -f "$dir/build.ninja" ]; then
    echo "First build in $dir: configuring, then compiling everything; this takes several minutes." >&2
    cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  else
    cmake -S . -B "$dir" "$@" >/dev/null
  fi
}
