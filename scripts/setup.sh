#!/usr/bin/env bash
# One entry for setting up Mirelto on Debian 12, as root:
#   bash scripts/setup.sh run    install what is missing, build, start the program
#   bash scripts/setup.sh test   install what is missing, build, run every test
#                                (a normal build and an address/undefined-sanitizer build)
#   bash scripts/setup.sh package  install what is missing, build the Debian package
#                                (build/package/mirelto_<version>_<arch>.deb)
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-run}
jobs=$(nproc 2>/dev/null || echo 2)

packages=(cmake ninja-build g++ pkg-config
          qt6-base-dev qt6-base-dev-tools libqt6test6 qt6-qpa-plugins libgl-dev
          qt6-charts-dev libqt6opengl6-dev qt6-svg-dev
          libgtest-dev libbenchmark-dev fonts-dejavu-core
          pybind11-dev python3-dev python3-numpy)
if [ "$mode" = run ]; then packages+=(libqt6widgets6 libqt6charts6 libqt6svg6); fi
if [ "$mode" = test ]; then packages+=(desktop-file-utils appstream python3-pytest python3-distributed); fi
if [ "$mode" = package ]; then packages+=(dpkg-dev); fi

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
    # The leak checker of g++ 12 guesses the bounds of a thread's dynamic TLS block from
    # a heap header that glibc no longer writes; when the block happens to land on such an
    # address (libjpeg's, in the picture tests) the check itself crashes at exit. Not
    # following __tls_get_addr keeps it from guessing.
    export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0:intercept_tls_get_addr=0"
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    (cd build/sanitize && ctest --output-on-failure -j "$jobs")
    ;;
  package)
    build build/package -DCMAKE_BUILD_TYPE=Release -DMIRELTO_BUILD_TESTS=OFF
    (cd build/package && cpack -G DEB)
    ;;
  *)
    echo "usage: bash scripts/setup.sh run|test|package" >&2
    exit 2
    ;;
esac
