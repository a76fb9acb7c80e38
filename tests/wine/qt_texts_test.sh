#!/bin/bash
# Qt's own texts in the Windows build under Wine, read through Qt: the save dialog's, a
# field's context menu and the standard buttons are Czech, under an English Windows too.
#   qt_texts_test.sh QT_TEXTS_EXE
set -u
program=$1

source "$(dirname "$0")/../shared/on_exit.sh"
source "$(dirname "$0")/../shared/xvfb.sh"
start_xvfb
# An English Windows: the Wine server takes the locale it starts with.
export LANG=C.UTF-8
unset LC_ALL
source "$(dirname "$0")/wine.sh"
own_wine_server

timeout 120 wine "$program" >"$work/texts.txt" 2>"$work/errors.txt" ||
    fail "Qt's texts are not Czech: $(tr -d '\r' <"$work/texts.txt") $(tail -3 "$work/errors.txt")"
grep -q "Zrušit" "$work/texts.txt" || fail "no texts read: $(tail -3 "$work/errors.txt")"
if ((failures)); then
    exit 1
fi
echo "Qt's own texts under Wine: $(tr -d '\r' <"$work/texts.txt")"
