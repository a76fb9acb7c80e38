#!/bin/bash
# The agreement test must fail when the x87 rows it compares with are incomplete: cut short,
# or from a writer that failed partway. Intact rows must pass, so the failures are the rows'.
#   agreement_broken_rows_test.sh AGREEMENT_TEST AGREEMENT_ROWS
set -uo pipefail
test_program=$1 rows_program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$rows_program" 8 >"$work/rows.txt" || { echo "FAIL: agreement_rows failed"; exit 1; }
head -c 5000 "$work/rows.txt" >"$work/cut.txt"   # within the second entry's row
head -n 5 "$work/rows.txt" >"$work/fewer.txt"    # the count, four whole rows, no end
failures=0
expect() { # expect pass|fail WHAT ENV=VALUE
    local want=$1 what=$2 code=0
    env "$3" timeout 120 "$test_program" >"$work/out.txt" 2>&1 || code=$?
    if ((code == 124)); then
        echo "FAIL: $what: the agreement test did not end within 120 s"; failures=$((failures + 1))
    elif [[ $want == pass && $code -ne 0 ]] || [[ $want == fail && $code -eq 0 ]]; then
        echo "FAIL: $what: the agreement test exited with $code, expected to $want"
        tail -5 "$work/out.txt"; failures=$((failures + 1))
    fi
}
expect pass "intact rows" "PARABOLA_X87_ROWS_FILE=$work/rows.txt"
expect fail "rows cut short" "PARABOLA_X87_ROWS_FILE=$work/cut.txt"
expect fail "fewer rows than the count" "PARABOLA_X87_ROWS_FILE=$work/fewer.txt"
expect fail "a missing file" "PARABOLA_X87_ROWS_FILE=$work/none.txt"
expect fail "a writer that fails after its rows" \
    "PARABOLA_X87_ROWS_COMMAND=cat '$work/rows.txt'; exit 3"
expect fail "a writer that fails partway" \
    "PARABOLA_X87_ROWS_COMMAND=head -n 3 '$work/rows.txt'; exit 1"
((failures == 0)) && echo "the agreement test fails on each kind of broken rows"
exit $((failures != 0))
