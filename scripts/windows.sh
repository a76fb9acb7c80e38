#!/bin/bash
# Builds Parabola for 64-bit Windows here, with MinGW-w64, and tests it under Wine: Qt for
# Windows (once, into a cache folder outside the checkout), parabola.exe, parabola-trace.exe
# and the core's tests; the tests under Wine, the trace tool against the native one, the
# programs' imports and resources, the real window, and the two packages, a zip and an MSI.
#   windows.sh [BUILD_DIR]   (default build-windows; the native build/ must exist)
# PARABOLA_WINDOWS_QT names Qt's folder (default ~/.cache/parabola/qt-VERSION-x86_64-w64-mingw32).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${1:-$root/build-windows}")
native=${PARABOLA_NATIVE_BUILD:-$root/build}

"$root/scripts/install-deps.sh" --windows
version=$(dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/^[0-9]*://; s/[+-].*//')
qt=${PARABOLA_WINDOWS_QT:-${XDG_CACHE_HOME:-$HOME/.cache}/parabola/qt-$version-x86_64-w64-mingw32}
"$root/scripts/windows-qt.sh" "$qt"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/x86_64-w64-mingw32.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DPARABOLA_WINDOWS_QT="$qt" -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DPARABOLA_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
cmake --build "$build" --target windows_zip windows_msi

# Wine in a prefix of the build's own, made on the first start.
export WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
[[ -d "$WINEPREFIX" ]] || wineboot --init >/dev/null 2>&1
(cd "$build" && ctest --output-on-failure)
"$root/tests/windows_trace_test.sh" "$native/tools/parabola-trace" "$build/tools/parabola-trace.exe"
"$root/tests/windows_package_test.sh" "$build"
"$root/tests/wine_window_test.sh" "$build/ui/parabola.exe" "$native/tools/parabola-trace"
ls -l "$build"/*.zip "$build"/*.msi "$build/ui/parabola.exe" "$build/tools/parabola-trace.exe"
