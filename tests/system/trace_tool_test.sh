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
# shellcheck disable=SC1111 # the Czech quotation marks of the report
grep -q "V poli „b“" /tmp/trace_err.$$ || { echo "FAIL: rejection names no field"; failures=$((failures + 1)); }
rm -f /tmp/trace_err.$$

"${tool[@]}" 2 -2 -2 >/dev/null 2>&1; rc=$?
check "usage" 64 "$rc"

out=$("${tool[@]}" --version); rc=$?
check "version" "0 parabola-trace 1.0.0" "$rc $out"
out=$("${tool[@]}" --help); rc=$?
check "help exit" 0 "$rc"
check "help usage" "usage: parabola-trace [--png FILE] [--svg FILE] [--pdf FILE] [--wav FILE] [--cisla]" \
    "$(head -1 <<<"$out")"

# --cisla and --mrizka: the numbers as text and the grid in the SVG, the trace the same.
numbered=$(mktemp -d)
out=$("${tool[@]}" --cisla --mrizka --svg "$numbered/plot.svg" 2 -2 -2 25 | grep -c LineTo)
check "numbers keep the lines" 191 "$out"
check "numbers as text" 27 "$(grep -c '</text>' "$numbered/plot.svg")"
check "the grid's lines" 30 "$(grep -c 'fill="#404040"' "$numbered/plot.svg")"
"${tool[@]}" --svg "$numbered/bare.svg" 2 -2 -2 25 >/dev/null
check "no numbers unasked" 0 "$(grep -c '</text>' "$numbered/bare.svg")"
rm -rf "$numbered"

# --points: the vertex and the crossings in Czech, one a line, those outside the plot area
# marked; the exit status as the trace's.
out=$("${tool[@]}" --points 2 -2 -2 25); rc=$?
check "points" "0 vrchol [−2; −2]|průsečík s osou x [−1; 0]|průsečík s osou y [0; 1,17]" \
    "$rc $(paste -sd'|' <<<"$out")"
out=$("${tool[@]}" --points 1 0 -5 25 | sed -n 2p)
check "a point outside" "průsečík s osou x [11,18; 0] (mimo oblast grafu)" "$out"
# --popis: what a, b and c did, then the parent's points and their images.
out=$("${tool[@]}" --popis 2 -2 -2 25); rc=$?
check "popis" "0 5|y = 2·(x + 2)^(2/3) − 2 vznikne z y = x^(2/3) protažením 2× ve směru osy y a \
posunutím o 2 doleva a o 2 dolů.|[27; 9] → [25; 16]" "$rc $(wc -l <<<"$out")|$(head -1 <<<"$out")|$(tail -1 <<<"$out")"
out=$("${tool[@]}" --points 2 -2 -2 0 2>/dev/null); rc=$?
check "points of a fault" "1 Fault: Floating point division by zero" "$rc $out"

# A fault's cause is explained on stderr; stdout keeps the fault line alone.
out=$("${tool[@]}" 2 -2 -2 0 2>&1 >/dev/null)
[[ "$out" == *"Měřítko je 0"* ]] || { echo "FAIL: no explanation of scale 0: [$out]"; failures=$((failures + 1)); }

# --png writes the picture, also after a fault, and no file for a rejection or a wrong count.
work=$(mktemp -d)
if "${tool[@]}" --png "$work/probe.png" 2 -2 -2 25 >/dev/null 2>&1; then
    out=$("${tool[@]}" --png "$work/plot.png" 2 -2 -2 25 | grep -c LineTo)
    check "png keeps the lines" 191 "$out"
    [[ $(head -c 8 "$work/plot.png" | od -An -tx1 | tr -d ' ') == 89504e470d0a1a0a ]] ||
        { echo "FAIL: no PNG written"; failures=$((failures + 1)); }
    "${tool[@]}" --png "$work/fault.png" 2000000 -2 0 1000 >/dev/null 2>&1; rc=$?
    check "png after a fault" "1 yes" "$rc $([[ -s "$work/fault.png" ]] && echo yes)"
    # A fault while b is read leaves the empty plot area, as one on the first column does.
    "${tool[@]}" --png "$work/b-fault.png" 2 1e5000 -2 25 >/dev/null 2>&1
    "${tool[@]}" --png "$work/empty.png" 2 -2 -2 0 >/dev/null 2>&1
    check "png after a fault in b" yes \
        "$(cmp -s "$work/b-fault.png" "$work/empty.png" && [[ -s "$work/empty.png" ]] && echo yes)"
    "${tool[@]}" --png "$work/rejected.png" 2 '-2,5' -2 25 >/dev/null 2>&1; rc=$?
    check "png of a rejection" "2 no" "$rc $([[ -e "$work/rejected.png" ]] && echo yes || echo no)"
    out=$("${tool[@]}" --png "$work/missing/plot.png" 2 -2 -2 25 2>/dev/null | grep -c LineTo)
    check "png into a missing folder" "191 no" "$out $([[ -e "$work/missing" ]] && echo yes || echo no)"
    "${tool[@]}" --png "$work/missing/plot.png" 2 -2 -2 25 >/dev/null 2>&1; rc=$?
    check "png into a missing folder exit" 1 "$rc"
    "${tool[@]}" --png "$work/count.png" 2 -2 -2 >/dev/null 2>&1; rc=$?
    check "png with a wrong count" "64 no" "$rc $([[ -e "$work/count.png" ]] && echo yes || echo no)"
fi

# --wav writes the sound, beside --png or alone; nothing for a rejection, a fault or a wrong
# count, which report as they do without it; a file it cannot write is reported, with no part.
exists() { [[ -e "$1" ]] && echo yes || echo no; }
out=$("${tool[@]}" --wav "$work/curve.wav" 2 -2 -2 25 | grep -c LineTo); rc=$?
check "wav keeps the lines" "191 0" "$out $rc"
field() { od -An -t"$1" -j"$2" -N"$3" "$work/curve.wav" | tr -d ' '; } # TYPE OFFSET SIZE
check "wav header" "RIFF 806192 WAVEfmt  44100 2 16 data 806148" \
    "$(head -c 4 "$work/curve.wav") $(stat -c %s "$work/curve.wav") $(tail -c +9 "$work/curve.wav" |
        head -c 8) $(field u4 24 4) $(field u2 22 2) $(field u2 34 2) $(tail -c +37 "$work/curve.wav" |
        head -c 4) $(field u4 40 4)"
if "${tool[@]}" --png "$work/probe.png" 2 -2 -2 25 >/dev/null 2>&1; then
    "${tool[@]}" --wav "$work/both.wav" --png "$work/both.png" 2 -2 -2 25 >/dev/null; rc=$?
    check "wav beside png" "0 yes yes" \
        "$rc $(cmp -s "$work/both.wav" "$work/curve.wav" && echo yes) $(exists "$work/both.png")"
fi
# The README's example sound is this curve's, as the tool writes it now.
check "docs/parabola.wav" "same" \
    "$(cmp -s "$work/curve.wav" "$(dirname "$0")/../../docs/parabola.wav" && echo same)"
"${tool[@]}" --wav "$work/fault.wav" 2 -2 -2 0 >/dev/null 2>&1; rc=$?
check "wav after a fault" "1 no" "$rc $(exists "$work/fault.wav")"
"${tool[@]}" --wav "$work/rejected.wav" 2 '-2,5' -2 25 >/dev/null 2>&1; rc=$?
check "wav of a rejection" "2 no" "$rc $(exists "$work/rejected.wav")"
"${tool[@]}" --wav "$work/count.wav" 2 -2 -2 >/dev/null 2>&1; rc=$?
check "wav with a wrong count" "64 no" "$rc $(exists "$work/count.wav")"
err=$("${tool[@]}" --wav "$work/missing/curve.wav" 2 -2 -2 25 2>&1 >/dev/null); rc=$?
check "wav into a missing folder" "1 no" "$rc $(exists "$work/missing")"
[[ "$err" == "parabola-trace: cannot write $work/missing/curve.wav: "?* ]] ||
    { echo "FAIL: the unwritable wav is reported as [$err]"; failures=$((failures + 1)); }
check "no part left" "" "$(find "$work" -maxdepth 1 -name '*part*')"
rm -rf "$work"

if ((failures)); then
    echo "$failures failed"
    exit 1
fi
echo "trace tool: all checks passed"
