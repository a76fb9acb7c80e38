#!/bin/bash
# The real window read through AT-SPI, as Orca reads it: a session bus of its own with the
# accessibility bus on it, the program under Xvfb with Qt's accessibility on.
#   screen_reader_test.sh PROGRAM
set -u
if [[ "${1:-}" != --in-session ]]; then # a session bus of its own
    exec dbus-run-session -- "$0" --in-session "$@" 2> >(grep -v "Failed to set fd limit" >&2)
fi
program=$2
source "$(dirname "$0")/../shared/on_exit.sh"
source "$(dirname "$0")/../shared/xvfb.sh"
start_xvfb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
# shellcheck disable=SC2034 # its exit step kills it
bus=$!
on_exit 'kill "$bus"'
# The program asks the session bus for the accessibility bus once, at its start.
eventually 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null 2>&1 || { echo "FAIL: no accessibility bus"; exit 1; }
LC_ALL=C.UTF-8 "$program" >/dev/null 2>&1 & # a locale that is not Czech
# shellcheck disable=SC2034 # its exit step kills it
app=$!
on_exit 'kill "$app"'
/usr/bin/python3 "$(dirname "$0")/screen_reader.py"
