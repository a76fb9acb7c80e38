#!/bin/bash
# The Windows programs and packages: both programs import only Windows' own DLLs, have the
# right subsystem (parabola.exe a window, parabola-trace.exe a console) and carry the icon and
# the version; the zip holds what it should; the MSI installs silently under Wine (the files,
# the Start-menu shortcut, the uninstall entry with icon and version), the installed trace tool
# runs, and a silent removal leaves none of its files.
#   windows_package_test.sh BUILD_DIR   (WINEPREFIX set, as scripts/windows.sh sets it)
set -u
build=$(realpath "$1")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
source "$(dirname "$0")/../shared/on_exit.sh"
source "$(dirname "$0")/wine.sh"
own_wine_server
system32=$WINEPREFIX/drive_c/windows/system32

for exe in ui/parabola.exe tools/parabola-trace.exe; do
    file=$build/$exe
    # Every imported DLL is one of Windows' own, which Wine has in system32.
    while read -r dll; do
        # api-ms-win-*: Windows' API sets, which its loader maps to its own DLLs.
        if [[ "$dll" == lib*.dll || "$dll" == Qt6* ]] ||
            { [[ "$dll" != api-ms-win-* ]] &&
                  [[ -z $(find "$system32" -maxdepth 1 -iname "$dll" -print -quit) ]]; }; then
            fail "$exe imports $dll, which is not a Windows system DLL"
        fi
    done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
    subsystem=$(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^Subsystem.*(\(.*\))/\1/p')
    wanted="Windows GUI"
    [[ "$exe" == *trace* ]] && wanted="Windows CUI"
    [[ "$subsystem" == "$wanted" ]] || fail "$exe has the subsystem [$subsystem], not $wanted"
    # The icon with its small sizes and the large one, and the version.
    wrestool -x -t 14 "$file" >"$work/icon.ico" 2>/dev/null
    sizes=$(icotool -l "$work/icon.ico" 2>/dev/null | sed -n 's/.*--width=\([0-9]*\).*/\1/p' |
        sort -n | tr '\n' ' ')
    [[ "$sizes" == "16 24 32 48 64 128 256 " ]] || fail "$exe has the icon sizes [$sizes]"
    wrestool -l "$file" | grep -q 'type=version' || fail "$exe has no version resource"
    strings -el "$file" | grep -qx "$version" || fail "$exe does not carry version $version"
    # The application manifest: Windows 10 and 11, the UTF-8 code page, Qt's DPI awareness.
    wrestool -x --raw -t 24 -n 1 "$file" >"$work/manifest.xml" 2>/dev/null
    for want in '<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>' \
        '>UTF-8</activeCodePage>' '>PerMonitorV2</dpiAwareness>' 'level="asInvoker"'; do
        grep -qF "$want" "$work/manifest.xml" || fail "$exe has no manifest with $want"
    done
    strings -el "$file" | grep -q '^Copyright (c) [0-9]* the Parabola authors$' ||
        fail "$exe does not carry the licence's copyright line"
done

# The zip: the two programs, the licence and the README, in one folder.
zip=$build/parabola-$version-win64.zip
listing=$(cd "$work" && cmake -E tar tf "$zip" | sort | tr '\n' ' ')
wanted="parabola-$version-win64/LICENSE.txt parabola-$version-win64/README.txt"
wanted+=" parabola-$version-win64/parabola-trace.exe parabola-$version-win64/parabola.exe "
[[ "$listing" == "$wanted" ]] || fail "the zip holds [$listing], not [$wanted]"

# The MSI, installed and removed silently, as an administrator deploys it.
msi=$build/parabola-$version-win64.msi
msiinfo export "$msi" Upgrade | grep -q '{0635A0FB-7FFD-441C-87C2-5BDE2A51B24C}' ||
    fail "the MSI has not the project's UpgradeCode"
folder="$WINEPREFIX/drive_c/Program Files/Parabola"
# The Start-menu shortcut: for all users on Windows; Wine puts it in the user's own menu.
start_menus=("$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
             "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs")
find_shortcut() { find "${start_menus[@]}" -name Parabola.lnk 2>/dev/null; }
msiexec() { # ACTION: installs (/i) or removes (/x) silently, with a log shown when it fails
    local code=0
    wine msiexec "$1" "$(windows_path "$msi")" /qn /l*v "$(windows_path "$work/msiexec.log")" ||
        code=$?
    if ((code != 0)); then
        fail "msiexec $1 ended with $code; the end of its log:"
        tr -d '\000\r' <"$work/msiexec.log" | tail -40 # the log may be UTF-16
    fi
}
msiexec /i
for file in parabola.exe parabola-trace.exe LICENSE.txt; do
    [[ -f "$folder/$file" ]] || fail "the MSI did not install $file"
done
[[ -n "$(find_shortcut)" ]] || fail "the MSI did not make the Start-menu shortcut"
uninstall=$(wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s |
    tr -d '\r')
grep -q 'DisplayName.*Parabola' <<<"$uninstall" || fail "no uninstall entry named Parabola"
grep -q "DisplayVersion.*$version" <<<"$uninstall" || fail "the uninstall entry has no version"
# Add/Remove Programs shows the product's icon, which the installer keeps for it.
products=$(wine reg query 'HKLM\Software\Classes\Installer\Products' /s | tr -d '\r')
icon=$(sed -n 's/.*ProductIcon *REG_SZ *//p' <<<"$products" | head -1)
[[ -n "$icon" && -s "$(winepath -u "$icon" 2>/dev/null)" ]] ||
    fail "the installed product has no icon [$icon]"
installed=$(wine "$folder/parabola-trace.exe" 2 -2 -2 25 | tr -d '\r' | sed -n 3p)
[[ "$installed" == "MoveTo 180 286" ]] || fail "the installed trace tool printed [$installed]"
msiexec /x
left=$(find "$folder" 2>/dev/null; find_shortcut)
[[ -z "$left" ]] || fail "the removal left: $left"
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
    grep -q 'DisplayName.*Parabola' && fail "the removal left the uninstall entry"

if ((failures > 0)); then
    exit 1
fi
echo "The Windows programs and packages are as they should be; the MSI installs and removes."
