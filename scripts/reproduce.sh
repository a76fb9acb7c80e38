#!/bin/bash
# Builds every package a second time and checks that it is the same, byte for byte, as the
# first: the Debian package, parabola.exe and parabola-trace.exe, the Windows zip and MSI, and
# the page's files. The first build is the one ./test.sh made (build/, build-windows/ and
# build-web/; what is missing there is built first). The second is built from a copy of the
# source in another folder, later, with another umask, time zone and locale. Both take their
# times from SOURCE_DATE_EPOCH, the last commit's time unless it is set. On a difference it
# shows diffoscope's report and fails. Last it prints the SHA-256 of every file: the hashes
# that a download can be checked against.
#   reproduce.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" --reproduce
source "$root/scripts/source-date.sh"
if [[ -z "${SOURCE_DATE_EPOCH:-}" ]]; then
    echo "reproduce.sh: not a git checkout; set SOURCE_DATE_EPOCH to the source's time" >&2
    exit 64
fi
start=$SECONDS

# The first build: the one ./test.sh made, brought up to date, or made here where it has not.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs} # for emscripten's tools, as web.sh sets it
made() { [[ -f "$root/$1/CMakeCache.txt" ]]; }
if made build; then
    cmake --build "$root/build" -j "$(nproc)" >/dev/null
else
    "$root/scripts/build.sh" "$root/build" -DPARABOLA_TESTS=OFF -DPARABOLA_BENCH=OFF >/dev/null
fi
cmake --build "$root/build" --target deb >/dev/null
if made build-windows; then
    cmake --build "$root/build-windows" -j "$(nproc)" --target windows_zip windows_msi >/dev/null
else
    "$root/scripts/windows.sh" --build-only "$root/build-windows" >/dev/null
fi
if made build-web; then
    cmake --build "$root/build-web" -j "$(nproc)" --target parabola-site >/dev/null
else
    "$root/scripts/web.sh" --build-only "$root/build-web" >/dev/null
fi

# The second, from the source as it stands (tracked files, and new ones not ignored), copied.
again=$(mktemp -d /var/tmp/parabola-again.XXXXXX)
trap 'rm -rf "$again"' EXIT
mkdir "$again/source"
(cd "$root" && git ls-files -z --cached --others --exclude-standard |
    tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -C "$again/source" -xf -
locale -a 2>/dev/null | grep -qix 'cs_CZ.utf-\?8' || localedef -i cs_CZ -f UTF-8 cs_CZ.UTF-8
(
    umask 027
    export TZ=NPT-5:45 LANG=cs_CZ.UTF-8 LC_ALL=cs_CZ.UTF-8 # Nepal: 5 h 45 min from UTC
    cd "$again"
    source/scripts/build.sh "$again/build" -DPARABOLA_TESTS=OFF -DPARABOLA_BENCH=OFF
    cmake --build "$again/build" --target deb
    source/scripts/windows.sh --build-only "$again/build-windows"
    source/scripts/web.sh --build-only "$again/build-web"
) >"$again/build.log" 2>&1 || { tail -40 "$again/build.log"; echo "FAIL: the second build"; exit 1; }

# The files, by their place in a build folder.
mapfile -t files < <(cd "$root" && ls -d build/parabola_*.deb build-windows/ui/parabola.exe \
    build-windows/tools/parabola-trace.exe build-windows/parabola-*-win64.{zip,msi} &&
    find build-web/site -type f | sort)
differ=0
for file in "${files[@]}"; do
    if ! cmp -s "$root/$file" "$again/$file"; then
        echo "FAIL: $file differs between the two builds:"
        diffoscope --text - "$root/$file" "$again/$file" | head -200 || true
        differ=$((differ + 1))
    fi
done
# No file more or less in the page.
listed() { (cd "$1/build-web/site" && find . | sort); }
only=$(diff <(listed "$root") <(listed "$again")) ||
    { echo "FAIL: the page's files differ: $only"; differ=$((differ + 1)); }
((differ == 0)) || exit 1
echo "reproduce: the second build, in $again, is the same as the first, byte for byte" \
    "(${#files[@]} files; built again in $((SECONDS - start)) s):"
(cd "$root" && sha256sum "${files[@]}")
