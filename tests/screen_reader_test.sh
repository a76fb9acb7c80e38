#!/bin/bash
# The real window read through AT-SPI, as Orca reads it: a session bus of its own with the
# accessibility bus on it, the program under Xvfb with Qt's accessibility on.
#   screen_reader_test.sh PROGRAM
set -u
if [[ "${1:-}" != --in-session ]]; then # a session bus of its own
    exec dbus-run-session -- "$0" --in-session "$@" 2> >(grep -v "Failed to set fd limit" >&2)
fi
program=$2
work=$(mktemp -d)
cleanup() {
    [[ -n "${app:-}" ]] && kill "$app" 2>/dev/null
    [[ -n "${bus:-}" ]] && kill "$bus" 2>/dev/null
    [[ -n "${xvfb:-}" ]] && kill "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/xvfb.sh"
start_xvfb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
sleep 1
"$program" >/dev/null 2>&1 &
app=$!
/usr/bin/python3 "$(dirname "$0")/screen_reader.py"
