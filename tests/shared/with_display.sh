#!/bin/bash
# Runs COMMAND on an X display of its own, Xvfb of WIDTHxHEIGHT started as the window tests
# start it (tests/shared/xvfb.sh: a free display, -noreset), and ends the display after it;
# exits with COMMAND's status.
#   with_display.sh WIDTHxHEIGHT COMMAND...
set -u
source "$(dirname "$0")/on_exit.sh"
source "$(dirname "$0")/xvfb.sh"
start_xvfb "$1"
shift
"$@"
