#!/bin/bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build" -DPARABOLA_TESTS=OFF -DPARABOLA_BENCH=OFF
if [[ -x "$root/build/ui/parabola" ]]; then
    exec "$root/build/ui/parabola"
fi
exec "$root/build/tools/parabola-trace" 2 -2 -2 25
