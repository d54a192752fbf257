#!/usr/bin/env bash
# One entry for setting up Mirelto on Debian 12, as root:
#   bash scripts/setup.sh run    install what is missing, build, start the program
#   bash scripts/setup.sh test   install what is missing, build, run every test
#                                (a normal build and an address/undefined-sanitizer build)
#   bash scripts/setup.sh package  install what is missing, build the Debian packages
#                                (build/package/{mirelto,mirelto-batch,python3-mirelto}_<version>_<arch>.deb)
#   bash scripts/setup.sh web    install what is missing, build the browser page into
#                                build/web and serve it on http://127.0.0.1:8000/
#                                (--no-serve: build only)
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-run}
jobs=$(nproc 2>/dev/null || echo 2)

packages=(cmake ninja-build g++ pkg-config
          qt6-base-dev qt6-base-dev-tools libqt6test6 qt6-qpa-plugins libgl-dev
          qt6-charts-dev libqt6opengl6-dev qt6-svg-dev qt6-multimedia-dev
          libgtest-dev libbenchmark-dev fonts-dejavu-core
          pybind11-dev python3-dev python3-numpy libeigen3-dev
          qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
if [ "$mode" = run ]; then packages+=(libqt6widgets6 libqt6charts6 libqt6svg6 libqt6multimedia6 libqt6network6); fi
# clang with its runtime libraries (libFuzzer among them) for the fuzz runs of the readers;
# pytest, Dask and mypy for the Python module's tests (SciPy for an independent check of the
# fits); Debian's checkers of packages.
if [ "$mode" = test ]; then
  packages+=(desktop-file-utils appstream clang libclang-rt-14-dev python3-pytest python3-distributed python3-mypy python3-scipy
             dpkg-dev lintian)
fi
if [ "$mode" = package ]; then packages+=(dpkg-dev); fi
# Debian's Emscripten for the page, its Chromium for the page's tests (the driver comes
# from npm, pinned by web/package-lock.json).
if [ "$mode" = web ] || [ "$mode" = test ]; then packages+=(emscripten nodejs chromium); fi
# The package carries the built page.
if [ "$mode" = package ]; then packages+=(emscripten nodejs); fi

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

# The page: the core compiled to WebAssembly, beside the page's own files in build/web.
build_web() {
  command -v npm >/dev/null || { export DEBIAN_FRONTEND=noninteractive; apt-get install -y -qq --no-install-recommends npm; }
  (cd web && npm ci --no-audit --no-fund >/dev/null)
  build_web_page
}
# The page alone, without the browser tests' driver.
build_web_page() {
  # em++ runs on Node and finds its modules there even when another Node comes first.
  export NODE_PATH=/usr/share/nodejs
  emcmake cmake -S . -B build/wasm -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIRELTO_WEB_OUTPUT="$PWD/build/web" >/dev/null
  cmake --build build/wasm -j "$jobs"
}

case "$mode" in
  web)
    build_web
    if [ "${2:-}" != --no-serve ]; then
      echo "Serving the page on http://127.0.0.1:8000/ (Ctrl+C stops)"
      exec python3 -m http.server 8000 --bind 127.0.0.1 --directory build/web
    fi
    ;;
  run)
    build build/release -DCMAKE_BUILD_TYPE=Release -DMIRELTO_BUILD_TESTS=OFF
    exec ./build/release/src/neuron
    ;;
  test)
    build_web
    build build/release -DCMAKE_BUILD_TYPE=Release -DMIRELTO_WEB_PAGE="$PWD/build/web"
    (cd build/release && ctest --output-on-failure -j "$jobs")
    # The Debian packages, built once with the distribution's flags and held against
    # lintian, appstreamcli and desktop-file-validate; as root also installed, run and removed.
    bash scripts/check-package.sh
    # The model's plain loops, which other processors run, against the same bit-exact tests.
    cmake -S . -B build/portable -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIRELTO_SIMD=OFF >/dev/null
    cmake --build build/portable -j "$jobs" --target test_model
    (cd build/portable && QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 ./tests/test_model --gtest_brief=1)
    build build/sanitize -DCMAKE_BUILD_TYPE=Debug -DMIRELTO_SANITIZE=ON
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    # The leak checker of g++ 12 guesses the bounds of a thread's dynamic TLS block from
    # a heap header that glibc no longer writes; when the block happens to land on such an
    # address (libjpeg's, in the picture tests) the check itself crashes at exit. Not
    # following __tls_get_addr keeps it from guessing.
    export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0:intercept_tls_get_addr=0"
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    (cd build/sanitize && ctest --output-on-failure -j "$jobs")
    # A short fuzz run of every file reader (fuzz/CMakeLists.txt lists them); a finding
    # fails the run and its input stays in build/fuzz/fuzz/runs/<reader>/findings.
    if command -v clang++ >/dev/null; then
      unset ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS
      CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DMIRELTO_BUILD_FUZZ=ON -DMIRELTO_BUILD_TESTS=OFF >/dev/null
      cmake --build build/fuzz -j "$jobs" --target fuzzers
      (cd build/fuzz && ctest --output-on-failure -L fuzz -j "$jobs")
    else
      echo "clang++ not found: the fuzz run is left out"
    fi
    ;;
  package)
    # The distribution's hardening (fortify, stack protector, relro, bindnow) as
    # dpkg-buildflags gives it; without -g, as the packages are stripped anyway.
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CXXFLAGS_MAINT_STRIP=-g
    cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
    ldflags=$(dpkg-buildflags --get LDFLAGS)
    rm -f build/package/*.deb
    build_web_page
    build build/package -DMIRELTO_WEB_PAGE="$PWD/build/web" -DCMAKE_BUILD_TYPE=Release -DMIRELTO_BUILD_TESTS=OFF \
      -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" \
      -DCMAKE_SHARED_LINKER_FLAGS="$ldflags" -DCMAKE_MODULE_LINKER_FLAGS="$ldflags"
    (cd build/package && cpack -G DEB)
    ;;
  *)
    echo "usage: bash scripts/setup.sh run|test|package|web [--no-serve]" >&2
    exit 2
    ;;
esac
