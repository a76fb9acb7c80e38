# Sourced by the tests under Wine (WINEPREFIX set).
# own_wine_server: ends the Wine server a test before left and starts one that stays until
# this test kills it. A server takes the locale it starts with, and one that ends on its own
# a few seconds after its last program may be ending just as the next program starts.
# Wine's services start with the first program and keep its output open; started here, with
# none, they hold no pipe that a test reads to its end.
own_wine_server() {
    wineserver -k 2>/dev/null
    timeout 60 wineserver -w 2>/dev/null ||
        { echo "FAIL: the Wine server before this test did not end within 60 s"; exit 1; }
    wineserver -p </dev/null >/dev/null 2>&1
    timeout 120 wine cmd /c exit </dev/null >/dev/null 2>&1 ||
        { echo "FAIL: Wine's services did not start within 120 s"; exit 1; }
}
