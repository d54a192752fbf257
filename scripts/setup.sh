#!/usr/bin/env bash
# One entry for setting up Mirelto on Debian 12, as root:
#   bash scripts/setup.sh run    install what is missing, build, start the program
#   bash scripts/setup.sh test   install what is missing, build, run every test
#                                (a normal build and an address/undefined-sanitizer build)
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-run}
jobs=$(nproc 2>/dev/null || echo 2)

packages=(cmake ninja-build g++ pkg-config
          qt6-base-dev qt6-base-dev-tools libqt6test6 qt6-qpa-plugins libgl-dev
          qt6-charts-dev libqt6opengl6-dev qt6-svg-dev
          libgtest-dev libbenchmark-dev fonts-dejavu-core)
if [ "$mode" = run ]; then packages+=(libqt6widgets6 libqt6charts6 libqt6svg6); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build() { # dir, extra cmake args...
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

case "$mode" in
  run)
    build build/release -DCMAKE_BUILD_TYPE=Release -DMIRELTO_BUILD_TESTS=OFF
    exec ./build/release/src/neuron
    ;;
  test)
    build build/release -DCMAKE_BUILD_TYPE=Release
    (cd build/release && ctest --output-on-failure -j "$jobs")
    build build/sanitize -DCMAKE_BUILD_TYPE=Debug -DMIRELTO_SANITIZE=ON
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    (cd build/sanitize && ctest --output-on-failure -j "$jobs")
    ;;
  *)
    echo "usage: bash scripts/setup.sh run|test" >&2
    exit 2
    ;;
esac
