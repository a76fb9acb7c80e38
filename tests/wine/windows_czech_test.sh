#!/bin/bash
# The Windows trace tool as a Czech user has it, under Wine with a Czech locale (ANSI code
# page 1250): its Czech explanation reads right in a console, not only through a pipe or in a
# file, and --png writes into folders whose names hold Czech letters and characters outside
# code page 1250, or names such a path correctly when it cannot.
#   windows_czech_test.sh WINDOWS_TRACE
set -u
tool=$1

source "$(dirname "$0")/../shared/on_exit.sh"
source "$(dirname "$0")/wine.sh"
use_czech_locale
own_wine_server
explanation="Měřítko je 0, takže sloupce obrazovky nelze převést na jednotky osy."

# Through a pipe and into a file: UTF-8 bytes, as on Linux.
piped=$(timeout 120 wine "$tool" 2 -2 -2 0 2>&1 >/dev/null | tr -d '\r')
grep -qF "$explanation" <<<"$piped" || fail "through a pipe the explanation reads [$piped]"
# Attached to a console (a terminal), the characters themselves.
timeout 120 script -qec "wine '$tool' 2 -2 -2 0" /dev/null </dev/null >"$work/console.txt" 2>&1
grep -qF "$explanation" "$work/console.txt" ||
    fail "in a console the explanation reads [$(grep -a 'tko' "$work/console.txt" | head -1)]"

# Folders with Czech letters, Cyrillic, and letters outside any one code page.
for name in "Jiří Šťastný" "Олена" "Zoë 日本"; do
    mkdir -p "$work/$name"
    written=$(windows_path "$work/$name/graf.png") || { fail "no path for $name"; continue; }
    timeout 120 wine "$tool" --png "$written" 2 -2 -2 25 >/dev/null 2>&1
    [[ -s "$work/$name/graf.png" ]] || fail "--png wrote no $work/$name/graf.png"
    missing=$(windows_path "$work/$name/chybí/graf.png") || { fail "no path for $name"; continue; }
    message=$(timeout 120 wine "$tool" --png "$missing" 2 -2 -2 25 2>&1 >/dev/null | tr -d '\r')
    [[ "$message" == *"$name\\chybí\\graf.png"* ]] ||
        fail "a path that cannot be written is named [$message]"
done
found=$(cd "$work" && ls -d */graf.png | sort | tr '\n' '|')
[[ "$found" == "Jiří Šťastný/graf.png|Zoë 日本/graf.png|Олена/graf.png|" ]] ||
    fail "the pictures were written as [$found]"

if ((failures)); then
    exit 1
fi
echo "Czech text reads right through a pipe and in a console; --png writes into 3 folders"
