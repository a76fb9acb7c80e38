#!/bin/bash
# Builds the web page with Debian's emscripten and tests it: installs what is missing, builds
# GMP and MPFR for WebAssembly once (into ~/.cache/parabola-wasm, or PARABOLA_WEB_LIBS), builds the
# page, the trace tool (parabola-trace.js) and the core's tests into BUILD_DIR (build-web/),
# runs the tests under Node.js, compares the trace tool with the native one (build/, or
# PARABOLA_NATIVE_BUILD) on the entries scripts/cross.sh uses, and goes through the page in
# every browser engine: Chromium (on the desktop, on phones and tablets, and through an
# update), Firefox and WebKit. The page itself is BUILD_DIR/site/. With --build-only it builds
# the page alone, without the tests, and prints the SHA-256 of its files.
#   web.sh [--build-only] [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_only=
[[ "${1:-}" == --build-only ]] && { build_only=yes; shift; }
build=$(realpath -m "${1:-$root/build-web}")
native=${PARABOLA_NATIVE_BUILD:-$root/build}
if [[ -z $build_only && ( ! -x "$native/tools/parabola-trace" || ! -x "$native/tests/core/agreement_rows" ) ]]
then
    echo "web.sh: build the native tree first (scripts/build.sh $native)" >&2
    exit 1
fi
"$root/scripts/install-deps.sh" --web
source "$root/scripts/source-date.sh"
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs} # Debian's acorn, for emscripten's tools
libs=$("$root/scripts/web-libs.sh" --where)
"$root/scripts/web-libs.sh" "$libs"

start=$SECONDS
mkdir -p "$build"
if [[ -n $build_only ]]; then
    options=(-DPARABOLA_TESTS=OFF)
else
    source "$root/scripts/trace-entries.sh"
    write_entries "$build/entries.txt"
    rows=$build/x87-rows.txt
    "$native/tests/core/agreement_rows" "${PARABOLA_AGREEMENT_ENTRIES:-100}" >"$rows"
    # Node.js 18 (Debian's) reads programs of this emscripten only without its fetch.
    options=(-DPARABOLA_TESTS=ON -DPARABOLA_X87_ROWS="$rows" -Dgtest_disable_pthreads=ON
             "-DCMAKE_CROSSCOMPILING_EMULATOR=node;--no-experimental-fetch")
fi
emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_FIND_ROOT_PATH="$libs" \
    -DPARABOLA_BENCH=OFF "${options[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"
if [[ -n $build_only ]]; then
    (cd "$build/site" && find . -type f | sort | xargs sha256sum)
    exit 0
fi
(cd "$build" && ctest --output-on-failure -j "$(nproc)" --timeout 600)

# The trace tool in WebAssembly prints what the native one prints, entry for entry.
trace_all "$native/tools/parabola-trace" >"$build/native-trace.txt"
trace_all node --no-experimental-fetch "$build/parabola-trace.js" >"$build/trace.txt"
if ! diff -q "$build/native-trace.txt" "$build/trace.txt" >/dev/null; then
    echo "FAIL: the WebAssembly trace tool differs from the native one:"
    diff "$build/native-trace.txt" "$build/trace.txt" | head -20
    exit 1
fi
if ! diff <(sound_sums "$native/tools/parabola-trace") \
    <(sound_sums node --no-experimental-fetch "$build/parabola-trace.js"); then
    echo "FAIL: the WebAssembly trace tool's sound differs from the native one's"
    exit 1
fi
echo "web: the trace tool prints what the native one prints for $(wc -l <"$entries") entries" \
    "($(wc -l <"$build/trace.txt") lines)"

# The page in Chromium, with the test tools pinned by web/package-lock.json. Node.js trusts its
# own list of certificates, which lacks a TLS-inspecting proxy's; the system's list may hold it.
# Where neither verifies the registry, npm goes on without only when asked to
# (PARABOLA_NPM_NO_CERT_CHECK=1); the lock file's SHA-512 hashes still check every package.
npm_ci() {
    (cd "$root/web" && NODE_EXTRA_CA_CERTS=${NODE_EXTRA_CA_CERTS:-/etc/ssl/certs/ca-certificates.crt} \
        timeout 600 npm ci --no-audit --no-fund --loglevel=error "$@")
}
if ! npm_ci 2>"$build/npm.log"; then
    if ! grep -qi 'cert' "$build/npm.log"; then
        cat "$build/npm.log"
        exit 1
    fi
    if [[ "${PARABOLA_NPM_NO_CERT_CHECK:-}" != 1 ]]; then
        grep -i 'cert' "$build/npm.log" | head -3
        echo "web.sh: the npm registry's certificate is not trusted here. Add the certificate" \
            "of your network's proxy to the system's list (/usr/local/share/ca-certificates," \
            "then update-ca-certificates), or, to install the test tools checked by the lock" \
            "file's hashes alone, run again with PARABOLA_NPM_NO_CERT_CHECK=1." >&2
        exit 1
    fi
    echo "web.sh: the npm registry's certificate is not trusted here; installing with the lock" \
        "file's hashes as the only check, as PARABOLA_NPM_NO_CERT_CHECK=1 asks"
    npm_ci --strict-ssl=false
fi
timeout 60 node "$root/web/tests/serve.test.mjs"
# The browsers' tests wait on their browsers far more than they compute, each on a browser,
# a server and a folder of its own: they run beside each other (on two cores in 2 min, not 3.5).
source "$root/scripts/beside.sh"
export PARABOLA_WEB_BUILD=$build PARABOLA_NATIVE_TRACE=$native/tools/parabola-trace
beside "the page in Chromium" env PARABOLA_TRACE_ENTRIES="$build/entries.txt" \
    timeout 900 node "$root/web/tests/page.test.mjs"
beside "phones and tablets in Chromium" timeout 900 node "$root/web/tests/touch.test.mjs"
beside "an update in Chromium" timeout 600 node "$root/web/tests/update.test.mjs"
# WebKit's MiniBrowser needs a display; Firefox runs headless.
beside "Firefox and WebKit" \
    timeout 900 "$root/tests/shared/with_display.sh" 1280x1024 node "$root/web/tests/engines.test.mjs"
await_all
(cd "$build/site" && find . -type f | sort | xargs sha256sum)
echo "web: built and tested in $((SECONDS - start)) s; serve it with: node web/serve.mjs $build/site"
