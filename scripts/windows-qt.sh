#!/bin/bash
# Builds Qt (Core, Gui, Widgets and PrintSupport, statically) for 64-bit Windows with
# MinGW-w64 from Debian's source package of the host's Qt, and installs it into DIR, once: a DIR
# that holds a finished build is left as it is. Only what the programs need is built, without
# the features they do not use; the host's Qt provides moc, rcc and uic. Without DIR, into its
# cache folder, which --where prints: PARABOLA_WINDOWS_QT, or ~/.cache/parabola/qt-VERSION-
# x86_64-w64-mingw32-HASH, HASH of this script, so that a build with other features is another.
#   windows-qt.sh [DIR]
#   windows-qt.sh --where
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/apt.sh"
version=$(dpkg-query -W -f='${Version}' qt6-base-dev | sed 's/^[0-9]*://; s/[+-].*//')
hash=$(sha256sum "$root/scripts/windows-qt.sh" | cut -c1-8)
where=${PARABOLA_WINDOWS_QT:-${XDG_CACHE_HOME:-$HOME/.cache}/parabola/qt-$version-x86_64-w64-mingw32-$hash}
if [[ "${1:-}" == --where ]]; then
    echo "$where"
    exit 0
fi
prefix=${1:-$where}
if [[ -f "$prefix/lib/cmake/Qt6PrintSupport/Qt6PrintSupportConfig.cmake" ]]; then
    exit 0 # (a build from before printing has no PrintSupport, and is built again)
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/parabola-qt.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Debian's sources, with deb-src entries where there are none yet.
if ! (cd "$work" && apt-get source --download-only -qq qt6-base >/dev/null 2>&1); then
    deb_src_entries "Qt"
    (cd "$work" && apt-get source --download-only -qq qt6-base)
fi
tar -xf "$work"/qt6-base_*.orig.tar.xz -C "$work"
source_dir=$(echo "$work"/qtbase-everywhere-src-*)

# Without OpenGL and Direct2D, checks in the Windows platform plugin and print engine still ask
# for what only they bring: the dynamic OpenGL library's context, and the DirectWrite font database
# (which Qt GUI builds only together with Direct2D).
plugin=$source_dir/src/plugins/platforms/windows
perl -0pi -e 's/#if QT_CONFIG\(dynamicgl\)(\n\s+return QOpenGLStaticContext)/#if QT_CONFIG(dynamicgl) && QT_CONFIG(opengl)$1/' \
    "$plugin/qwindowswindow.cpp"
perl -0pi -e 's/#if QT_CONFIG\(directwrite3\)(\n\s+if \(d->m_options & QWindowsIntegration::FontDatabaseDirectWrite\))/#if QT_CONFIG(directwrite3) && QT_CONFIG(direct2d)$1/' \
    "$plugin/qwindowsintegration.cpp"
# The same for the print engine, which asks a DirectWrite font engine for its font.
perl -pi -e 's/^#if QT_CONFIG\(directwrite\)$/#if QT_CONFIG(directwrite) \&\& QT_CONFIG(direct2d)/' \
    "$source_dir/src/printsupport/platform/windows/qprintengine_win.cpp"
# Of the platform plugins only Windows' own, which the programs load; none of the libraries
# that only the framebuffer plugins link.
echo 'add_subdirectory(windows)' >"$source_dir/src/plugins/platforms/CMakeLists.txt"
: >"$source_dir/src/platformsupport/CMakeLists.txt"

# Off: the modules the programs do not link, the widgets, dialogs, image and text formats they
# do not use (the print dialog, the file dialog and the guide's text browser stay, with the date
# editor and its calendar, which the print dialog needs, and the input dialog, which the Windows
# style includes), and the system's libraries in place of Qt's own zlib, libpng, PCRE2,
# HarfBuzz and FreeType.
features=()
for feature in sql network dbus opengl vulkan concurrent xml testlib icu tabletevent \
    sessionmanager sharedmemory systemsemaphore \
    commandlinkbutton splashscreen lcdnumber fontcombobox toolbox mdiarea dial \
    graphicsview graphicseffect syntaxhighlighter keysequenceedit colordialog \
    fontdialog progressdialog errormessage wizard datawidgetmapper columnview undoview \
    direct2d gif ico jpeg imageformat_ppm imageformat_xbm \
    textodfwriter textmarkdownreader textmarkdownwriter \
    system_zlib system_png system_pcre2 system_harfbuzz system_freetype; do
    features+=("-DFEATURE_$feature=OFF")
done
cmake -G Ninja -S "$source_dir" -B "$work/build" \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/x86_64-w64-mingw32.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    "${features[@]}" >"$work/configure.log" 2>&1 ||
    { tail -40 "$work/configure.log"; exit 1; }
echo "Building Qt for Windows into $prefix (once; about ten minutes on two cores)"
cmake --build "$work/build" -j "$(nproc)" >"$work/build.log" 2>&1 ||
    { grep -A20 FAILED "$work/build.log" | head -60; exit 1; }
cmake --install "$work/build" >/dev/null
