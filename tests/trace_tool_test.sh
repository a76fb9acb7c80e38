#!/bin/bash
# The trace tool's interface: its output lines, exit codes and messages.
#   trace_tool_test.sh [EMULATOR...] TOOL
set -u
tool=("$@") # the tool, after the emulator that runs it when cross-built
failures=0

check() { # description, expected, actual
    if [[ "$2" != "$3" ]]; then
        echo "FAIL: $1: expected [$2], got [$3]"
        failures=$((failures + 1))
    fi
}

out=$("${tool[@]}" 2 -2 -2 25); rc=$?
check "initial entries exit" 0 "$rc"
check "initial entries head" $'PenColor 0 255 0\nPenWidth 1\nMoveTo 180 286\nLineTo 180 286' \
    "$(head -4 <<<"$out")"
check "initial entries tail" $'LineTo 369 101\nMoveTo 371 100\nLineTo 371 100' "$(tail -3 <<<"$out")"
check "initial entries lines" 191 "$(grep -c '^LineTo ' <<<"$out")"

out=$("${tool[@]}" 2 -2 -2 0); rc=$?
check "scale 0 exit" 1 "$rc"
check "scale 0 output" $'PenColor 0 255 0\nPenWidth 1\nFault: Floating point division by zero' "$out"

out=$("${tool[@]}" 2 -2 -2 -25 | tail -1)
check "negative scale" "Fault: Invalid floating point operation" "$out"

out=$("${tool[@]}" 2 1e5000 -2 25); rc=$?
check "overflowing b" "1 Fault: Floating point overflow" "$rc $out"

out=$("${tool[@]}" 2 -2 -2 ' 25' | grep -c LineTo)
check "leading blank accepted" 191 "$out"

out=$("${tool[@]}" 2 '-2,5' -2 25 2>/tmp/trace_err.$$); rc=$?
check "comma rejected" "2 " "$rc $out"
grep -q "field b" /tmp/trace_err.$$ || { echo "FAIL: rejection names no field"; failures=$((failures + 1)); }
rm -f /tmp/trace_err.$$

"${tool[@]}" 2 -2 -2 >/dev/null 2>&1; rc=$?
check "usage" 64 "$rc"

if ((failures)); then
    echo "$failures failed"
    exit 1
fi
echo "trace tool: all checks passed"
