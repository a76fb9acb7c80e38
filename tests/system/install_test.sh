#!/bin/bash
# The installed tree: cmake --install into a temporary DESTDIR, the validators on what it
# laid out, and the names that must all be the application's id.
#   install_test.sh BUILD_DIR APP_ID
set -u
build=$1
id=$2
source "$(dirname "$0")/../shared/on_exit.sh"

DESTDIR="$work" cmake --install "$build" --prefix /usr >/dev/null || fail "cmake --install"
usr=$work/usr
for file in bin/parabola bin/parabola-trace share/applications/$id.desktop \
    share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
    share/man/man1/parabola.1.gz share/man/man1/parabola-trace.1.gz \
    share/doc/parabola/copyright share/doc/parabola/README.md share/doc/parabola/changelog.gz; do
    [[ -s "$usr/$file" ]] || fail "missing $file"
done
for size in 16 22 24 32 48 64 128 256; do
    icon=$usr/share/icons/hicolor/${size}x$size/apps/$id.png
    [[ $(identify -format '%wx%h' "$icon" 2>/dev/null) == "${size}x$size" ]] ||
        fail "icon $size is not ${size}x$size"
done

out=$(desktop-file-validate "$usr/share/applications/$id.desktop" 2>&1)
grep -qE "error|warning" <<<"$out" && fail "desktop-file-validate: $out"
out=$(appstreamcli validate --no-net "$usr/share/metainfo/$id.metainfo.xml" 2>&1) ||
    fail "appstreamcli: $out"
grep -qE "^[EW]:" <<<"$out" && fail "appstreamcli: $out"
# As man(1) formats them for a terminal: the PostScript device has no glyphs for Č, ř or ě.
for page in parabola parabola-trace; do
    out=$(zcat "$usr/share/man/man1/$page.1.gz" | groff -man -ww -z -Tutf8 2>&1)
    [[ -z "$out" ]] || fail "groff on $page.1: $out"
done

# Every name that must be the id is.
entry=$usr/share/applications/$id.desktop
[[ $(grep '^Icon=' "$entry") == "Icon=$id" ]] || fail "the entry's icon is not $id"
grep -q "<id>$id</id>" "$usr/share/metainfo/$id.metainfo.xml" || fail "AppStream id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$usr/share/metainfo/$id.metainfo.xml" || fail "the launchable is not $id.desktop"
strings -e l "$usr/bin/parabola" | grep -qx "$id" || fail "the program's desktop file name is not $id"

if ((failures)); then
    echo "$failures failed"
    exit 1
fi
echo "install: all checks passed"
