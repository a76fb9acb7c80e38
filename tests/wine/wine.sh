# shellcheck shell=bash
# Sourced by the tests under Wine (WINEPREFIX set), after on_exit.sh.

# Ends the Wine server that a test before left, and waits for it to be gone: a server takes
# the locale and the display it starts with. The server this test starts ends with the test.
end_wine_server() {
    wineserver -k 2>/dev/null
    timeout 60 wineserver -w 2>/dev/null ||
        { echo "FAIL: the Wine server before this test did not end within 60 s"; exit 1; }
    on_exit 'wineserver -k'
}

# Starts a server that stays until this test kills it: one that ends on its own, a few
# seconds after its last program, may be ending just as the next program starts. Wine's
# services start with the first program and keep its output open; started here, with none,
# they hold no pipe that a test reads to its end.
own_wine_server() {
    end_wine_server
    wineserver -p </dev/null >/dev/null 2>&1
    timeout 120 wine cmd /c exit </dev/null >/dev/null 2>&1 ||
        { echo "FAIL: Wine's services did not start within 120 s"; exit 1; }
}

# A Czech Windows's locale (ANSI code page 1250), made where the system has none; the next
# Wine server takes it.
use_czech_locale() {
    if ! locale -a 2>/dev/null | grep -qix 'cs_CZ.utf-\?8'; then
        localedef -i cs_CZ -f UTF-8 cs_CZ.UTF-8 2>/dev/null ||
            { echo "FAIL: no Czech locale, and none could be made (package locales)"; exit 1; }
    fi
    # A locale made just now may be beyond what this shell has loaded, and bash then warns;
    # the programs started from here read it.
    { export LANG=cs_CZ.UTF-8 LC_ALL=cs_CZ.UTF-8; } 2>/dev/null
}

# The Windows path of the Unix PATH (winepath -w), asked once more where a start of Wine
# ended at once with nothing printed, as about one start in several thousand does, before
# any program of Wine's runs; fails, saying so, where the third start gives none either.
windows_path() { # PATH
    local path
    for _ in 1 2 3; do
        path=$(timeout 120 winepath -w "$1" 2>/dev/null) && [[ -n "$path" ]] &&
            { echo "$path"; return 0; }
    done
    echo "FAIL: winepath gave no Windows path for $1" >&2
    return 1
}
