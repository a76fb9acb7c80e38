#!/bin/bash
# The Debian package: the build's target "deb" makes it, lintian finds nothing but the maintainer's address
# (which waits for a real one), and both programs run from the unpacked package, so that
# nothing points back into the build tree: the window opens its print dialog from the print
# library that it loads from the package.
#   package_test.sh BUILD_DIR
set -u
build=$1
source "$(dirname "$0")/../shared/on_exit.sh"
source "$(dirname "$0")/../shared/xvfb.sh"

rm -f "$build"/parabola_1.0.0_*.deb
cmake --build "$build" --target deb >/dev/null || fail "cpack"
deb=$(ls "$build"/parabola_1.0.0_*.deb 2>/dev/null | head -1)
[[ -n "$deb" ]] || { echo "FAIL: no package"; exit 1; }
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

out=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v "running with root privileges" |
    grep -vE "^E: parabola: bogus-mail-host(-in-debian-changelog)? ")
[[ -z "$out" ]] || fail "lintian: $out"
dpkg-deb -f "$deb" Section | grep -qx math || fail "section is not math"
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "no worked-out dependencies"
file "$(dpkg-deb -x "$deb" "$work/root" && echo "$work/root/usr/bin/parabola")" |
    grep -q ", stripped" || fail "parabola is not stripped"

out=$("$work/root/usr/bin/parabola-trace" 2 -2 -2 25 | grep -c '^LineTo ')
[[ "$out" == 191 ]] || fail "the unpacked trace tool drew $out lines, expected 191"
QT_QPA_PLATFORM=offscreen timeout 5 "$work/root/usr/bin/parabola" >/dev/null 2>&1
status=$?
[[ "$status" == 124 ]] || fail "the unpacked program ended with $status instead of running"

# Ctrl+P in the plotting look: the print dialog ("Tisk"), not the report that the program
# found no print library.
start_xvfb 1024x768
start_openbox
export XDG_RUNTIME_DIR=$work
"$work/root/usr/bin/parabola" 2 -2 -2 25 >"$work/window.log" 2>&1 &
program=$!
on_exit 'kill "$program" 2>/dev/null'
window=$(wait_for_window Parabola)
if [[ -z "$window" ]]; then
    no_window "$program" "window of the unpacked program"
else
    xdotool windowactivate "$window" 2>/dev/null
    wait_for_focus "$window" || fail "the unpacked program's window took no keys"
    xdotool key ctrl+p
    [[ -n "$(wait_for_window Tisk)" ]] ||
        fail "Ctrl+P opened no print dialog: $(wmctrl -l | cut -d' ' -f5- | tr '\n' ';')"
fi

if ((failures)); then
    echo "$failures failed"
    exit 1
fi
echo "package: all checks passed"
