# shellcheck shell=bash
# Sourced first by the scripted tests: a work folder ($work), one place where a test says how
# to undo what it starts, so that it is undone on every exit, failures included, the last
# started first, and what every test uses: fail, wait_for_exit, eventually and keep_screenshots.
work=$(mktemp -d)
exit_steps=('rm -rf "$work"')

on_exit() { # STEP: a command line, run (with the variables as they are then) when the test exits
    exit_steps=("$1" "${exit_steps[@]}")
}

run_exit_steps() {
    local step
    for step in "${exit_steps[@]}"; do
        eval "$step" 2>/dev/null
    done
}
trap run_exit_steps EXIT

# Counts the test's failures, each said with FAIL and what failed; the test exits with 1 where
# any did.
failures=0
fail() { # WHAT
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Waits up to SECONDS for PID, a process the test started, to end, and puts its exit code in
# $exit_code: "timeout" where it still runs, and then returns 1.
# shellcheck disable=SC2034 # exit_code is for the caller
wait_for_exit() { # PID SECONDS
    local tenth
    for ((tenth = 0; tenth < $2 * 10; tenth++)); do
        if ! kill -0 "$1" 2>/dev/null; then
            exit_code=0
            wait "$1" || exit_code=$?
            return 0
        fi
        sleep 0.1
    done
    exit_code=timeout
    return 1
}

# Runs COMMAND until it succeeds, a tenth of a second between tries, for up to SECONDS; returns
# its last status. For a wait on a state that the command checks.
eventually() { # SECONDS COMMAND...
    local end=$((SECONDS + $1)) status
    shift
    while :; do
        "$@" && return 0
        status=$?
        ((SECONDS < end)) || return "$status"
        sleep 0.1
    done
}

# Keeps the test's screenshots (the PNG files in $work) for a look after a failure, in the build
# folder under the test's name: $PARABOLA_TEST_OUTPUT/NAME (from the folder the test runs in
# where that is unset, as CTest runs it in the build's tests/system/ folder).
keep_screenshots() { # NAME
    local to=${PARABOLA_TEST_OUTPUT:-$PWD/test-output}/$1
    mkdir -p "$to" && cp "$work"/*.png "$to"/ 2>/dev/null && echo "The screenshots are in $to"
}
