#!/bin/bash
# "Uložit obrázek…" as a Czech user has it, under Wine with a Czech locale, in Xvfb with
# openbox: the Pictures folder is one whose name holds Czech letters, Cyrillic, or letters
# outside any one code page ("Jiří Šťastný", "Олена", "Zoë 日本", as C:\Users\Олена\Pictures
# is for a pupil); after "Parabola" and "Kresli" by keyboard, the plot area's menu saves the
# picture through the save dialog, which opens there, and the file must appear in that folder
# with exactly its name and hold the picture the native trace tool writes.
#   wine_save_test.sh PROGRAM_EXE NATIVE_TRACE   (WINEPREFIX set)
set -u
program=$1
trace=$2
here=$(cd "$(dirname "$0")" && pwd)
shell_folders='HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders'
app=
source "$here/../shared/on_exit.sh"
source "$here/../shared/xvfb.sh"
start_xvfb
start_openbox
source "$here/wine.sh"
use_czech_locale
end_wine_server
on_exit 'wine reg delete "$shell_folders" /v "My Pictures" /f </dev/null >/dev/null'
on_exit '[[ -n "$app" ]] && kill "$app"'
QT_QPA_PLATFORM=offscreen "$trace" --png "$work/expected.png" 2 -2 -2 25 >/dev/null

for name in "Jiří Šťastný" "Олена" "Zoë 日本"; do
    mkdir -p "$work/$name"
    timeout 120 wine reg add "$shell_folders" /v "My Pictures" /t REG_EXPAND_SZ \
        /d "$(winepath -w "$work/$name")" /f </dev/null >/dev/null 2>&1 ||
        { fail "the Pictures folder could not be set to $name"; continue; }
    wine "$program" </dev/null >/dev/null 2>&1 &
    app=$!
    window=$(wait_for_window Parabola)
    [[ -n "$window" ]] || { no_window "$app" "window titled Parabola"; app=; break; }
    sleep 1
    read -r left top < <(xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF }
        /Absolute upper-left Y/ { print x, $NF }')
    choose_parabola_by_keys "$left" "$top"
    sleep 1
    xdotool key --delay 200 Tab space
    sleep 1
    # The plot area's menu: "Kopírovat obrázek", then "Uložit obrázek…".
    xdotool mousemove $((left + 200)) $((top + 250)) click 3
    sleep 0.5
    xdotool key --delay 200 Down Down Return
    dialog=$(wait_for_window "Uložit obrázek")
    [[ -n "$dialog" ]] || { fail "no save dialog in $name"; kill "$app"; app=; continue; }
    sleep 1
    xdotool key Return # the name it offers, parabola.png, in the folder it opens in
    for tenth in $(seq 150); do
        [[ -s "$work/$name/parabola.png" ]] && break
        # A dialog still filling its folder's list (the first time in a Wine prefix) can take
        # the key before its name field has the keyboard: once more, given it again.
        if ((tenth == 50)) && wmctrl -l | grep -q "Uložit obrázek"; then
            xdotool windowactivate --sync "$dialog" key Return 2>/dev/null
        fi
        sleep 0.1
    done
    if [[ ! -s "$work/$name/parabola.png" ]]; then
        fail "nothing saved in $name: [$(ls -A "$work/$name" "$work" | tr '\n' ' ')]"
    elif [[ $(compare -metric AE "$work/expected.png" "$work/$name/parabola.png" null: 2>&1) != 0 ]]; then
        fail "what was saved in $name is not the plot area"
    fi
    close_parabola "$app"
    app=
done
found=$(cd "$work" && ls -d */parabola.png | sort | tr '\n' '|')
[[ "$found" == "Jiří Šťastný/parabola.png|Zoë 日本/parabola.png|Олена/parabola.png|" ]] ||
    fail "the pictures were saved as [$found]"

if ((failures)); then
    shoot save-failed
    keep_screenshots wine_save
    exit 1
fi
echo "Uložit obrázek saves into Pictures folders named in Czech, Cyrillic and beyond one code page"
