# shellcheck shell=bash
# apt_get ARGS...: apt-get as root (through sudo for others) that waits up to ten minutes for
# another package manager to finish, as a desktop's automatic updates often hold the locks
# just after start-up: dpkg's lock through apt's own option, the package lists' lock (which
# apt-get update takes and does not wait for) by trying again every five seconds.
# Sourced by the scripts that install.
apt_get() {
    local sudo="" log tries=0 status
    [[ $(id -u) -ne 0 ]] && sudo="sudo"
    log=$(mktemp)
    while :; do
        status=0
        $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@" 2>"$log" ||
            status=$?
        if ((status != 0)) && grep -q 'Could not get lock' "$log" && ((tries++ < 120)); then
            ((tries == 1)) && echo "Waiting for another package manager to finish" >&2
            sleep 5
            continue
        fi
        cat "$log" >&2
        rm -f "$log"
        return "$status"
    done
}

# deb_src_entries WHAT: a deb-src entry beside each of the system's deb ones, so that apt-get
# source finds Debian's sources (of WHAT, as the message says).
deb_src_entries() {
    local sudo="" list
    [[ $(id -u) -ne 0 ]] && sudo="sudo"
    echo "Adding deb-src entries beside the system's deb ones" \
        "(/etc/apt/sources.list.d/parabola-deb-src*), for Debian's sources of $1"
    for list in /etc/apt/sources.list.d/*.sources; do
        [[ -f "$list" ]] && grep -q '^Types: deb$' "$list" || continue
        sed 's/^Types: deb$/Types: deb-src/' "$list" |
            $sudo tee "/etc/apt/sources.list.d/parabola-deb-src-$(basename "$list")" >/dev/null
    done
    if [[ -f /etc/apt/sources.list ]] && grep -q '^deb ' /etc/apt/sources.list; then
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
            $sudo tee /etc/apt/sources.list.d/parabola-deb-src.list >/dev/null
    fi
    apt_get update -qq
}
