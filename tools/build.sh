#!/usr/bin/env bash
# Builds the native part (quillet, tests) in build/ and the Windows part
# (FastQuillet.exe, quillet.exe and the end-to-end driver, cross-built with
# MinGW-w64) in build-win/. QUILLET_NATIVE_ONLY=1 leaves the Windows part out.
set -euo pipefail
cd "$(dirname "$0")/.."
# fonts-wine: Wine's own fonts (Wine recommends it, so a plain install leaves
# it out); with a substitute font the labels' texts are wider than their
# controls and "10 Decimals" wraps out of sight. They also give the
# end-to-end prefix its Tahoma.
windows_packages=()
[ "${QUILLET_NATIVE_ONLY:-0}" = 1 ] || windows_packages=(g++-mingw-w64-x86-64 wine wine64 xvfb fonts-wine)
bash tools/install-deps.sh "${windows_packages[@]}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build
if [ "${QUILLET_NATIVE_ONLY:-0}" != 1 ]; then
    cmake -S . -B build-win -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake >/dev/null
    cmake --build build-win
fi
