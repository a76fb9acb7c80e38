#!/bin/bash
# The programs' manual pages against the programs: every option a program's --help lists is in
# its page, and every option the page names is in --help; --help and --version print and end
# with 0, the window's without a display (so without opening a window); the trace tool takes
# each option (a wrong argument exits 64). The window's options are drawn with in its own
# tests.
#   manual_pages_test.sh PARABOLA_TRACE PARABOLA_TRACE_1 PARABOLA PARABOLA_1
set -u
source "$(dirname "$0")/../shared/on_exit.sh"

# The options of PAGE and of PROGRAM's --help, alike; prints them.
same_options() { # PROGRAM PAGE
    local name help in_page in_help version
    name=$(basename "$1")
    [[ -s "$2" ]] || { fail "no manual page $2"; return; }
    help=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$1" --help) ||
        fail "$name --help exited $?"
    version=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$1" --version) ||
        fail "$name --version exited $?"
    [[ "$version" =~ ^$name\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "$name --version printed [$version]"
    # The options as the page's groff source spells them (\-\-png) and as --help prints them.
    in_page=$(grep -o '\\-\\-[a-z]\+' "$2" | sed 's/\\//g' | sort -u)
    in_help=$(grep -o -- '--[a-z]\+' <<<"$help" | sort -u)
    [[ -n "$in_help" ]] || fail "$name --help lists no option"
    if [[ "$in_page" != "$in_help" ]]; then
        fail "$2 and --help differ: $(diff <(echo "$in_page") <(echo "$in_help") | tr '\n' ' ')"
    fi
    options=$in_page
    usage=$help
}

trace=$1
same_options "$trace" "$2"
# The trace tool takes each: with a file where --help asks for one.
for option in $options; do
    [[ "$option" == --help || "$option" == --version ]] && continue
    arguments=("$option")
    grep -qE -- "^\s*$option FILE" <<<"$usage" && arguments+=("$work/out${option#--}")
    code=0
    QT_QPA_PLATFORM=offscreen "$trace" "${arguments[@]}" 2 -2 -2 25 >/dev/null 2>&1 || code=$?
    ((code == 0)) || fail "$option: exit code $code"
done
counted="the trace tool's $(wc -w <<<"$options") options"
same_options "$3" "$4"
counted+=" and the window's $(wc -w <<<"$options")"
if ((failures)); then
    echo "$failures failed"
    exit 1
fi
echo "manual pages: $counted in their pages and --help alike"
