# shellcheck shell=bash
# Runs commands beside each other, each into a log of its own, for the scripts whose steps
# mostly wait (on browsers, Wine, emulators) or build once. Sourced.
#   beside NAME COMMAND...   starts COMMAND (a program or a function) in a process group of
#                            its own, so that ending it ends everything it started
#   await_beside NAME        waits for it, prints its output under its name, sets
#                            beside_seconds to its time, and returns its status
#   await_all                waits for every one not yet waited for, in the order they
#                            started; fails, naming each that failed, where any failed
# A script that ends early ends those still running.
declare -A beside_pids=() beside_logs=()
beside_names=()

beside() { # NAME COMMAND...
    local name=$1 log
    shift
    log=$(mktemp "${TMPDIR:-/tmp}/parabola-beside.XXXXXX")
    beside_logs[$name]=$log
    beside_names+=("$name")
    set -m
    (
        # A function stops at its first failing command, as the script that calls it would.
        set +e
        local began=$SECONDS status
        (set -e; "$@") >"$log" 2>&1 </dev/null
        status=$?
        echo $((SECONDS - began)) >"$log.seconds"
        exit "$status"
    ) &
    beside_pids[$name]=$!
    set +m
}

await_beside() { # NAME
    local name=$1 log=${beside_logs[$1]} code=0
    wait "${beside_pids[$name]}" || code=$?
    unset "beside_pids[$name]"
    echo "== $name"
    cat "$log"
    # shellcheck disable=SC2034 # for the scripts that source this
    beside_seconds=$(cat "$log.seconds" 2>/dev/null || echo 0)
    rm -f "$log" "$log.seconds"
    ((code == 0)) || echo "FAIL: \"$name\" failed (exit status $code)"
    return "$code"
}

await_all() {
    local name failed=()
    for name in "${beside_names[@]}"; do
        [[ -n "${beside_pids[$name]:-}" ]] || continue
        await_beside "$name" || failed+=("$name")
    done
    beside_names=()
    ((${#failed[@]} == 0)) && return 0
    for name in "${failed[@]}"; do
        echo "FAIL: \"$name\" failed"
    done
    return 1
}

end_beside() {
    local pid
    for pid in "${beside_pids[@]}"; do
        kill -- -"$pid" 2>/dev/null || true
    done
}
trap end_beside EXIT
