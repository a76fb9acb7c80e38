#!/bin/bash
# Remakes the README's screenshots (docs/start.png, docs/plot.png) from a real window under Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" --test
"$root/scripts/build.sh"
"$root/tests/system/real_window_test.sh" "$root/build/ui/parabola" "$root/build/tests/system/xclose" "$root/docs"
