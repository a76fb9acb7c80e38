#!/bin/bash
# The core's trace in WebAssembly, as the page's module runs it, under Node.js: builds
# bench/web/TraceTiming.cpp with the portable arithmetic and the page's GMP and MPFR (built by
# scripts/web.sh into its cache) and prints the time of one trace. A benchmark, not a test.
#   bench/web/trace-bench.sh [WORK_DIR]   (default a temporary folder)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=${1:-$(mktemp -d)}
mkdir -p "$work"
libs=$("$root/scripts/web-libs.sh" --where)
[[ -f "$libs/lib/libmpfr.a" ]] || { echo "trace-bench.sh: run scripts/web.sh first ($libs)" >&2; exit 1; }
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
plot=$root/plot
em++ -std=c++20 -O2 -DNDEBUG -I"$plot" -I"$plot/arithmetic" -I"$plot/arithmetic/portable" \
    -I"$root/canvas" -I"$libs/include" "$root/bench/web/TraceTiming.cpp" "$plot"/*.cpp \
    "$root/canvas/RecordingCanvas.cpp" "$libs/lib/libmpfr.a" "$libs/lib/libgmp.a" \
    -sENVIRONMENT=node -o "$work/trace-timing.js"
# Node.js 18 and later read programs of this emscripten only without its fetch.
node --no-experimental-fetch "$work/trace-timing.js"
