#!/bin/bash
# The trace tool's SVG and PDF against its PNG, for the first entries and 20 random ones: the
# SVG rendered at 1x (rsvg-convert) and the PDF at 4x (pdftoppm, without smoothing) must show
# the PNG's plot area, frame and axes pixel for pixel and its curve within one pixel; the SVG
# draws with crisp edges and names the curve for screen readers.
#   vector_test.sh TRACE_TOOL
set -u
tool=$1
source "$(dirname "$0")/../shared/on_exit.sh"

entries=("2 -2 -2 25" "-1 0.5 3 30" "1 -20 0 5") # the first, one below the axis, one beyond the top
RANDOM=2026 # the same random entries in every run
for _ in $(seq 20); do
    entries+=("$((RANDOM % 61 - 30)) $((RANDOM % 10 - 5)).$((RANDOM % 1000)) $((RANDOM % 21 - 10)) $((RANDOM % 80 + 5))")
done
for entry in "${entries[@]}"; do
    read -r a b c scale <<<"$entry"
    "$tool" --png "$work/p.png" --svg "$work/p.svg" --pdf "$work/p.pdf" "$a" "$b" "$c" "$scale" \
        >/dev/null 2>&1
    [[ -s "$work/p.png" && -s "$work/p.svg" && -s "$work/p.pdf" ]] ||
        { fail "$entry: the tool wrote not all three pictures"; continue; }
    grep -q 'shape-rendering="crispEdges"' "$work/p.svg" || fail "$entry: no crisp edges"
    grep -q "<desc>a = $a, b = $b, c = $c, měřítko $scale</desc>" "$work/p.svg" ||
        fail "$entry: the SVG's description does not name the entries"
    rsvg-convert -o "$work/svg.png" "$work/p.svg" || fail "$entry: rsvg-convert"
    python3 "$(dirname "$0")/compare_vector.py" "$work/p.png" "$work/svg.png" >"$work/out" ||
        { cat "$work/out"; fail "$entry: the SVG"; }
    pdftoppm -r 288 -aa no -aaVector no -png -singlefile "$work/p.pdf" "$work/pdf" ||
        fail "$entry: pdftoppm"
    python3 "$(dirname "$0")/compare_vector.py" "$work/p.png" "$work/pdf.png" 4 >"$work/out" ||
        { cat "$work/out"; fail "$entry: the PDF"; }
    rm -f "$work"/p.*
done
# A rejected entry writes no picture.
"$tool" --svg "$work/r.svg" --pdf "$work/r.pdf" 2 '-2,5' -2 25 >/dev/null 2>&1
[[ ! -e "$work/r.svg" && ! -e "$work/r.pdf" ]] || fail "a rejected entry wrote a picture"

((failures == 0)) || exit 1
echo "vector pictures: ${#entries[@]} entries, SVG and PDF as the PNG"
