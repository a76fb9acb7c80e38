#!/bin/bash
# The Windows trace tool under Wine prints exactly what the native one prints, line for line
# (its lines end in CR LF, as Windows console programs write them), with the same exit code
# and the same messages on stderr: for the worked examples, faults, malformed entries, wrong
# argument counts, and random entries.
#   windows_trace_test.sh NATIVE_TRACE WINDOWS_TRACE [RANDOM_ENTRIES]   (default 200)
set -u
native=$1
windows=$2
count=${3:-200}
source "$(dirname "$0")/../shared/on_exit.sh"
source "$(dirname "$0")/wine.sh"
own_wine_server # one server for all the runs

{
    cat <<'EXAMPLES'
2 -2 -2 25
-2 -0.781 4 25
2 -2 -2 0
2 -2 -2 -25
2 1e8 -2 25
0 -2 -2 25
7 1.25 -3 40
100000 0 0 100000
2 1e5000 -2 25
2 1e4932 -2 25
2 -8e7 -2 25
500 -8e7 -92831776 25
2147483647 0 0 256
-3 0.5 $A 1
$7FFFFFFF -2 -2 1
2.5 -2 -2 25
2 -2,5 -2 25
2 -2 -2 25x
2 1.5.3 -2 25
x y z w
EXAMPLES
    RANDOM=1216
    for ((i = 0; i < count; i++)); do
        echo "$((RANDOM % 61 - 30)) $((RANDOM % 10 - 5)).$((RANDOM % 1000)) $((RANDOM % 21 - 10))" \
            "$((RANDOM % 90 - 5))"
    done
} >"$work/entries"

# Runs COMMAND with its output in $work/out and $work/err; returns its exit code. Under Wine, a
# run that printed nothing and failed never reached the tool (every exit of the tool but 0
# prints a line, and names it on stderr where stdout is empty): Wine failed to start it. That
# run is made again, up to twice, and counted.
run_one() { # COMMAND...
    local code
    for _ in 1 2 3; do
        code=0
        "$@" >"$work/out" 2>"$work/err" || code=$?
        if [[ "$1" != wine || $code == 0 || -s "$work/out" ]] || grep -q parabola-trace "$work/err"
        then
            return "$code"
        fi
        echo "$* [exit $code]: $(head -c 300 "$work/err" | tr '\r\n' '  ')" >>"$work/restarts"
    done
    return "$code"
}

run_all() { # PROGRAM...: each entry's exit code, stdout and stderr, without CRs
    local a b c scale
    while read -r a b c scale; do
        echo "== $a $b $c $scale"
        run_one "$@" "$a" "$b" "$c" "$scale"
        echo "exit $?"
        tr -d '\r' <"$work/out"
        echo "-- stderr"
        tr -d '\r' <"$work/err"
    done <"$work/entries"
    for arguments in "" "1 2 3" "1 2 3 4 5" "--version" "--help"; do
        echo "== arguments [$arguments]"
        # shellcheck disable=SC2086 # the arguments split at the blanks
        run_one "$@" $arguments
        echo "exit $?"
        tr -d '\r' <"$work/out" | sed 's/parabola-trace\.exe/parabola-trace/g'
        echo "-- stderr"
        tr -d '\r' <"$work/err" | sed 's/parabola-trace\.exe/parabola-trace/g'
    done
}
run_all "$native" >"$work/native.txt"
run_all wine "$windows" >"$work/windows.txt"
if ! cmp -s "$work/native.txt" "$work/windows.txt"; then
    echo "FAIL: the Windows trace tool differs from the native one:"
    diff "$work/native.txt" "$work/windows.txt" | head -30
    exit 1
fi
# The same sound, byte for byte.
(cd "$work" && "$native" --wav native.wav 2 -2 -2 25 >/dev/null && wine "$windows" --wav windows.wav \
    2 -2 -2 25 >/dev/null)
if ! cmp -s "$work/native.wav" "$work/windows.wav"; then
    echo "FAIL: the Windows trace tool's sound differs from the native one's"
    exit 1
fi
# Line ends: CR LF, every one.
wine "$windows" 2 -2 -2 25 >"$work/crlf"
if grep -qv $'\r$' "$work/crlf"; then
    echo "FAIL: a line of the Windows trace tool does not end in CR LF"
    exit 1
fi
echo "The Windows trace tool prints what the native one prints for $(wc -l <"$work/entries")" \
    "entries and 5 argument lists ($(wc -l <"$work/native.txt") lines, exit codes and stderr)."
if [[ -s "$work/restarts" ]]; then
    echo "Wine failed to start the tool $(wc -l <"$work/restarts") times; each run was made again:"
    cat "$work/restarts"
fi
