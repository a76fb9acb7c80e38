#!/bin/bash
# The trace tool's manual page against the tool: every option its --help lists is in the page,
# every option the page names is in --help, and the tool takes each (a wrong argument exits 64).
#   manual_pages_test.sh PARABOLA_TRACE PARABOLA_TRACE_1
set -u
trace=$1
page=$2
source "$(dirname "$0")/../shared/on_exit.sh"

[[ -s "$page" ]] || fail "no manual page $page"
help=$("$trace" --help) || fail "--help exited $?"
# The options as the page's groff source spells them (\-\-png) and as --help prints them.
in_page=$(grep -o '\\-\\-[a-z]\+' "$page" | sed 's/\\//g' | sort -u)
in_help=$(grep -o -- '--[a-z]\+' <<<"$help" | sort -u)
[[ -n "$in_help" ]] || fail "--help lists no option"
if [[ "$in_page" != "$in_help" ]]; then
    fail "the page and --help differ: $(diff <(echo "$in_page") <(echo "$in_help") | tr '\n' ' ')"
fi
# Each is taken: with a file where --help asks for one.
for option in $in_page; do
    [[ "$option" == --help || "$option" == --version ]] && continue
    arguments=("$option")
    grep -qE -- "^\s*$option FILE" <<<"$help" && arguments+=("$work/out${option#--}")
    code=0
    QT_QPA_PLATFORM=offscreen "$trace" "${arguments[@]}" 2 -2 -2 25 >/dev/null 2>&1 || code=$?
    ((code == 0)) || fail "$option: exit code $code"
done
if ((failures)); then
    echo "$failures failed"
    exit 1
fi
echo "manual pages: the trace tool's $(wc -w <<<"$in_page") options in its page and --help alike"
