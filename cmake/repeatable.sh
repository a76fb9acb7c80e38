#!/bin/sh
# Runs a packaging step so that it writes the same bytes wherever and whenever it runs: the
# times it writes are SOURCE_DATE_EPOCH (the last commit's time where that is unset) in UTC,
# the files it makes are readable by all whatever the umask, and its locale is C.
#   repeatable.sh COMMAND [ARGUMENT...]
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "$(dirname "$0")" log -1 --format=%ct 2>/dev/null)
    if [ -n "$SOURCE_DATE_EPOCH" ]; then export SOURCE_DATE_EPOCH; else unset SOURCE_DATE_EPOCH; fi
fi
umask 022
TZ=UTC LC_ALL=C exec "$@"
