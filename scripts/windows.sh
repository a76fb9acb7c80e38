#!/bin/bash
# Builds Parabola for 64-bit Windows here, with MinGW-w64, and tests it under Wine: Qt for
# Windows (once, into a cache folder outside the checkout), parabola.exe, parabola-trace.exe
# and the core's tests; the tests under Wine, the trace tool against the native one, the
# programs' imports and resources, Czech text in a console and Unicode paths, the real window
# at 100 % and scaled, its sound through Wine's PulseAudio driver, and the two packages, a zip
# and an MSI. Last it prints the SHA-256 of the programs and packages. With --build-only it
# builds them without the tests.
#   windows.sh [--build-only] [BUILD_DIR]   (default build-windows; unless --build-only, the
#                                           native build/ with its tests must exist)
# PARABOLA_WINDOWS_QT names Qt's folder (default: scripts/windows-qt.sh --where).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tests=ON
[[ "${1:-}" == --build-only ]] && { tests=OFF; shift; }
build=$(realpath -m "${1:-$root/build-windows}")
native=${PARABOLA_NATIVE_BUILD:-$root/build}
if [[ $tests == ON && ( ! -x "$native/tools/parabola-trace" || ! -x "$native/tests/system/device_picture" ) ]]
then
    echo "windows.sh: build the native tree with its tests first (./test.sh does)" >&2
    exit 1
fi

"$root/scripts/install-deps.sh" --windows
source "$root/scripts/source-date.sh"
qt=$("$root/scripts/windows-qt.sh" --where)
"$root/scripts/windows-qt.sh" "$qt"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/x86_64-w64-mingw32.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DPARABOLA_WINDOWS_QT="$qt" -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DPARABOLA_BENCH=OFF \
    -DPARABOLA_TESTS=$tests >/dev/null
cmake --build "$build" -j "$(nproc)"
cmake --build "$build" --target windows_zip windows_msi
packages=("$build"/ui/parabola.exe "$build"/tools/parabola-trace.exe "$build"/*.zip "$build"/*.msi)
if [[ $tests == OFF ]]; then
    sha256sum "${packages[@]}"
    exit 0
fi

# Wine in a prefix of the build's own, made on the first start.
export WINEPREFIX=$build/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# Each step has a time limit, so that a Wine that hangs fails the run instead of stalling it.
limited() { # SECONDS WHAT COMMAND...
    local seconds=$1 what=$2 code=0
    shift 2
    timeout --kill-after=10 "$seconds" "$@" || code=$?
    ((code == 124 || code == 137)) && echo "FAIL: $what did not end within $seconds s"
    return "$code"
}
[[ -d "$WINEPREFIX" ]] || limited 300 "Wine's first start" wineboot --init >/dev/null 2>&1
# A failing test's screenshots go here, under its name.
export PARABOLA_TEST_OUTPUT=$build/test-output
# The core's tests share one Wine server (each scripted test below starts its own).
(cd "$build" && "$root/tests/wine/under_wine_server.sh" ctest --output-on-failure --timeout 300 -j "$(nproc)")
limited 900 "the trace tool's comparison under Wine" \
    "$root/tests/wine/windows_trace_test.sh" "$native/tools/parabola-trace" "$build/tools/parabola-trace.exe"
limited 600 "the Czech console and path test under Wine" \
    "$root/tests/wine/windows_czech_test.sh" "$build/tools/parabola-trace.exe"
limited 600 "the package test under Wine" "$root/tests/wine/windows_package_test.sh" "$build"
limited 300 "Qt's own texts under Wine" \
    "$root/tests/wine/qt_texts_test.sh" "$build/tests/wine/qt_texts.exe"
limited 600 "the real-window test under Wine" \
    "$root/tests/wine/wine_window_test.sh" "$build/ui/parabola.exe" "$native/tools/parabola-trace"
limited 600 "the save test under Wine" \
    "$root/tests/wine/wine_save_test.sh" "$build/ui/parabola.exe" "$native/tools/parabola-trace"
limited 600 "the scaled-window test under Wine" \
    "$root/tests/system/scaled_screen_test.sh" --wine "$build/ui/parabola.exe" "$native/tests/system/device_picture"
limited 300 "the sound test under Wine" \
    "$root/tests/system/sound_output_test.sh" --wine "$build/ui/parabola.exe" "$native/tools/parabola-trace"
sha256sum "${packages[@]}"
