# shellcheck shell=bash
# Sourced by the sound tests, after on_exit.sh: starts a PulseAudio server of the test's own,
# whose one output is a null sink named "out" (44,100 Hz, 16 bits, two channels, as the
# program plays), and points the programs the test starts at it. record_output FILE records
# what the sink plays, as raw samples, in the background ($recorder), and returns once the
# recording runs.
: "${work:?on_exit.sh is sourced first}"

start_pulse() {
    export XDG_RUNTIME_DIR=$work/runtime PULSE_RUNTIME_PATH=$work/runtime/pulse
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    export PULSE_SERVER=unix:$PULSE_RUNTIME_PATH/native
    # A home of its own: no cookie or configuration from the user's.
    HOME=$work pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no \
        --disallow-exit --disable-shm -L module-native-protocol-unix \
        -L "module-null-sink sink_name=out rate=44100 format=s16le channels=2" \
        >"$work/pulse.log" 2>&1 &
    # shellcheck disable=SC2034 # its exit step kills it
    pulse=$!
    on_exit 'kill "$pulse"'
    for _ in $(seq 300); do
        pactl info >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "FAIL: PulseAudio did not start"
    cat "$work/pulse.log"
    exit 1
}

record_output() { # FILE
    parec --device=out.monitor --format=s16le --rate=44100 --channels=2 --latency-msec=10 \
        --raw >"$1" &
    # shellcheck disable=SC2034 # its exit step kills it
    recorder=$!
    on_exit 'kill "$recorder"'
    # The sink plays silence while nothing sounds: the recording grows from its start on.
    eventually 10 test -s "$1" || { echo "FAIL: nothing recorded from the sink"; exit 1; }
}
