#!/bin/sh
# Runs a packaging step so that it writes the same bytes wherever and whenever it runs: the
# times it writes are SOURCE_DATE_EPOCH (the last commit's time where that is unset) in UTC,
# the files it makes are readable by all whatever the umask, and its locale is C.
#   repeatable.sh COMMAND [ARGUMENT...]
root=$(dirname "$0")/..
. "$root/scripts/source-date.sh"
umask 022
TZ=UTC LC_ALL=C exec "$@"
