#!/usr/bin/env bash
# Builds the model, the file code and the batch runner with their tests, and the core alone
# (without Qt), for arm64 with Debian's cross toolchain, and runs the tests under
# qemu-user. As root on Debian 12 (amd64); installs what it needs, including the arm64 Qt
# and GoogleTest libraries:
#   bash scripts/check-arm64.sh
# The build is in build/arm64 (with a driver for the batch tests built for this machine
# in build/arm64/host). It takes a while (the tests run emulated) and is not part of the
# test command.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc 2>/dev/null || echo 2)
dir=build/arm64

# Host tools (the cross compiler, the emulator, Qt's code generators, which run on the
# build machine), and the arm64 libraries the code links.
host_packages=(cmake ninja-build pkg-config file g++-aarch64-linux-gnu qemu-user-static
               qt6-base-dev qt6-base-dev-tools libgl-dev libeigen3-dev qt6-tools-dev qt6-l10n-tools)
arm64_packages=(libc6-dev:arm64 qt6-base-dev:arm64 libqt6opengl6-dev:arm64 qt6-charts-dev:arm64
                qt6-svg-dev:arm64 libgl-dev:arm64 libgtest-dev:arm64 libqt6test6:arm64
                qt6-qpa-plugins:arm64 qt6-multimedia-dev:arm64 qt6-tools-dev:arm64)

export DEBIAN_FRONTEND=noninteractive
if ! dpkg --print-foreign-architectures | grep -qx arm64; then
  dpkg --add-architecture arm64
  apt-get update -qq
fi
missing=()
for p in "${host_packages[@]}" "${arm64_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

mkdir -p "$dir"
cat >"$dir/toolchain.cmake" <<'EOF'
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
# Libraries and packages of the target only; programs (moc, rcc) of the build machine.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
# Tests, and GoogleTest's listing of them at build time, run in the emulator.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)
EOF

cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/$dir/toolchain.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >/dev/null
cmake --build "$dir" -j "$jobs" --target test_model test_io mirelto-batch
file "$dir/tests/test_model" "$dir/src/mirelto-batch" | grep -c "ARM aarch64" | grep -qx 2

# The core alone, as the browser build takes it: plain C++, configured without Qt at all.
cmake -S . -B "$dir/core" -G Ninja -DCMAKE_BUILD_TYPE=Release -DMIRELTO_CORE_ONLY=ON \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/$dir/toolchain.cmake" >/dev/null
cmake --build "$dir/core" -j "$jobs" --target mirelto_core
file "$dir/core/src/libmirelto_core.a" | grep -q "ar archive"
file "$dir/core/src/CMakeFiles/mirelto_core.dir/core/params/numeric.cpp.o" | grep -q "ARM aarch64"

# The model and file tests, emulated; the window's tests are not built here.
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
(cd "$dir" && ctest --output-on-failure -j "$jobs" -E '^(app_|ui_|batch_|install_tree$)')

# The batch runner's output tests start the program: qemu-user cannot start a process
# from an emulated one (Qt's QProcess clones with CLONE_VFORK and a pidfd, which it
# refuses), so a test driver built for this machine runs the arm64 program emulated.
host=$dir/host
launcher=(); command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
cmake --build "$host" -j "$jobs" --target batch_tst_outputs
MIRELTO_BATCH_COMMAND="qemu-aarch64-static $PWD/$dir/src/mirelto-batch" "$host/tests/batch_tst_outputs"
echo "arm64: the model, io and batch tests pass"
