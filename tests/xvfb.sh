# Sourced by the real-window tests: starts Xvfb on a free display in the background (its
# process in $xvfb, its display in DISPLAY) and leaves Qt to pick the X11 platform.
# Needs $work, a temporary folder.
start_xvfb() {
    # Xvfb picks a free display and reports it.
    Xvfb -displayfd 3 -screen 0 800x600x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 100); do
        [[ -s "$work/display" ]] && break
        sleep 0.1
    done
    [[ -s "$work/display" ]] || { echo "FAIL: Xvfb did not start"; exit 1; }
    export DISPLAY=":$(cat "$work/display")"
    unset QT_QPA_PLATFORM
}
