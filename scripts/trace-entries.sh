# shellcheck shell=bash
# Sourced by the scripts that compare another build's trace tool with the native one
# (cross.sh, web.sh): the entries they compare on, the tool's output for them, and its sound.

# Writes the entries to FILE, one "A B C SCALE" a line: the examples (the worked entries,
# every fault, malformed and hexadecimal entries), then random ones (PARABOLA_CROSS_ENTRIES,
# 200 by default), the same on every run.
write_entries() { # FILE
    {
        cat <<'EXAMPLES'
2 -2 -2 25
-2 -0.781 4 25
2 -2 -2 0
2 -2 -2 -25
0 -2 -2 25
100000 0 0 100000
2 1e5000 -2 25
2 -8e7 -2 25
-3 0.5 $A 1
2 -2,5 -2 25
EXAMPLES
        RANDOM=2026
        for ((i = 0; i < ${PARABOLA_CROSS_ENTRIES:-200}; i++)); do
            echo "$((RANDOM % 61 - 30)) $((RANDOM % 10 - 5)).$((RANDOM % 1000)) \
$((RANDOM % 21 - 10)) $((RANDOM % 90 - 5))"
        done
    } >"$1"
    entries=$1
}

# Prints one line per entry of $entries: its exit code, then what the tool (the command
# given, with its arguments) printed on stdout; each run has a minute at most.
trace_all() {
    while read -r a b c scale; do
        local code=0 output
        output=$(timeout 60 "$@" "$a" "$b" "$c" "$scale" 2>/dev/null) || code=$?
        printf '%s %s %s %s exit %d\n%s\n' "$a" "$b" "$c" "$scale" "$code" "$output"
    done <"$entries"
}

# Prints the SHA-256 of the sound that the tool (the command given) writes with --wav for
# each of the two worked entries, one a line.
sound_sums() {
    local file entry
    file=$(mktemp --suffix=.wav)
    for entry in "2 -2 -2 25" "-2 -0.781 4 25"; do
        rm -f "$file"
        # shellcheck disable=SC2086 # the entry splits into its four texts
        timeout 300 "$@" --wav "$file" $entry >/dev/null 2>&1
        echo "$entry $([[ -s "$file" ]] && sha256sum <"$file" | cut -c1-64 || echo "no sound")"
    done
    rm -f "$file"
}
