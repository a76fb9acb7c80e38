#!/bin/bash
# Runs COMMAND with a Wine server of its own, which stays for all the Windows programs it
# starts and ends after it, whatever way it ends.
#   under_wine_server.sh COMMAND...   (WINEPREFIX set)
set -u
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../shared/on_exit.sh"
source "$here/wine.sh"
own_wine_server
"$@"
