# shellcheck shell=bash
# Sourced first by the scripted tests: a work folder ($work), and one place where a test says
# how to undo what it starts, so that it is undone on every exit, failures included, the last
# started first.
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

# Keeps the test's screenshots (the PNG files in $work) for a look after a failure, in the build
# folder under the test's name: $PARABOLA_TEST_OUTPUT/NAME (from the folder the test runs in
# where that is unset, as CTest runs it in the build's tests/ folder).
keep_screenshots() { # NAME
    local to=${PARABOLA_TEST_OUTPUT:-$PWD/test-output}/$1
    mkdir -p "$to" && cp "$work"/*.png "$to"/ 2>/dev/null && echo "The screenshots are in $to"
}
