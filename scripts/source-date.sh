# shellcheck shell=sh
# Sourced (by sh or bash) by the scripts that build, with $root the checkout: exports the time
# that tools write into what they make (Qt's resource compiler, archives, installers) as
# SOURCE_DATE_EPOCH, the last commit's time unless it is set already, so that builds repeat.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git -C "${root:?}" log -1 --format=%ct 2>/dev/null)
    if [ -n "$SOURCE_DATE_EPOCH" ]; then export SOURCE_DATE_EPOCH; else unset SOURCE_DATE_EPOCH; fi
fi
