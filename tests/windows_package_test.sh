#!/bin/bash
# The Windows programs and packages: both programs import only Windows' own DLLs, have the
# right subsystem (parabola.exe a window, parabola-trace.exe a console) and carry the icon and
# the version; the zip holds what it should; the MSI installs silently under Wine (the files,
# the Start-menu shortcut, the uninstall entry with icon and version), the installed trace tool
# runs, and a silent removal leaves none of its files.
#   windows_package_test.sh BUILD_DIR   (WINEPREFIX set, as scripts/windows.sh sets it)
set -u
build=$1
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
system32=$WINEPREFIX/drive_c/windows/system32

for exe in ui/parabola.exe tools/parabola-trace.exe; do
    file=$build/$exe
    # Every imported DLL is one of Windows' own, which Wine has in system32.
    while read -r dll; do
        if [[ "$dll" == lib*.dll || "$dll" == Qt6* ]] ||
            ! ls "$system32" | grep -qix "$dll"; then
            fail "$exe imports $dll, which is not a Windows system DLL"
        fi
    done < <(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
    subsystem=$(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^Subsystem.*(\(.*\))/\1/p')
    wanted="Windows GUI"
    [[ "$exe" == *trace* ]] && wanted="Windows CUI"
    [[ "$subsystem" == "$wanted" ]] || fail "$exe has the subsystem [$subsystem], not $wanted"
    resources=$(wrestool -l "$file")
    grep -q 'type=group_icon' <<<"$resources" || fail "$exe has no icon"
    sizes=$(wrestool -x -t 14 "$file" -o - 2>/dev/null | wc -c)
    ((sizes > 0)) || fail "$exe has an empty icon group"
    grep -q 'type=version' <<<"$resources" || fail "$exe has no version resource"
    strings -el "$file" | grep -qx "$version" || fail "$exe does not carry version $version"
    strings -el "$file" | grep -q '^Copyright (c) [0-9]* the Parabola authors$' ||
        fail "$exe does not carry the licence's copyright line"
done
# The main icon holds the small sizes and the large one.
wrestool -x -t 14 "$build/ui/parabola.exe" >/dev/null 2>&1
wrestool -x -t 3 -o "$work" "$build/ui/parabola.exe" 2>/dev/null
icons=$(ls "$work" | wc -l)
((icons >= 5)) || fail "parabola.exe carries $icons icon images"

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
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Parabola.lnk"
wine msiexec /i "$(winepath -w "$msi")" /qn
code=$?
((code == 0)) || fail "msiexec /i ended with $code"
for file in parabola.exe parabola-trace.exe LICENSE.txt; do
    [[ -f "$folder/$file" ]] || fail "the MSI did not install $file"
done
[[ -f "$shortcut" ]] || fail "the MSI did not make the Start-menu shortcut"
uninstall=$(wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s |
    tr -d '\r')
grep -q 'DisplayName.*Parabola' <<<"$uninstall" || fail "no uninstall entry named Parabola"
grep -q "DisplayVersion.*$version" <<<"$uninstall" || fail "the uninstall entry has no version"
grep -q 'DisplayIcon' <<<"$uninstall" || fail "the uninstall entry has no icon"
installed=$(wine "$folder/parabola-trace.exe" 2 -2 -2 25 | tr -d '\r' | sed -n 3p)
[[ "$installed" == "MoveTo 180 286" ]] || fail "the installed trace tool printed [$installed]"
wine msiexec /x "$(winepath -w "$msi")" /qn
code=$?
((code == 0)) || fail "msiexec /x ended with $code"
left=$(find "$folder" "$shortcut" 2>/dev/null)
[[ -z "$left" ]] || fail "the removal left: $left"
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
    grep -q 'DisplayName.*Parabola' && fail "the removal left the uninstall entry"

if ((failures > 0)); then
    exit 1
fi
echo "The Windows programs and packages are as they should be; the MSI installs and removes."
