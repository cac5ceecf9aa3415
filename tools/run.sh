#!/usr/bin/env bash
# Builds the calculator and starts it: the window under Wine, or, given
# arguments, the quillet command line with them. Without a display it
# says so in one line and starts the interactive quillet in the terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -gt 0 ]; then
    QUILLET_NATIVE_ONLY=1 bash tools/build.sh
    exec build/cli/quillet "$@"
fi
if [ -z "${DISPLAY:-}" ]; then
    # Nothing to show the window on: the same calculator in the terminal.
    QUILLET_NATIVE_ONLY=1 bash tools/build.sh
    echo "run.sh: no display for the window; here is quillet, the same calculator in the terminal" >&2
    exec build/cli/quillet
fi
bash tools/build.sh
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
# A Wine prefix of the build's own (or WINEPREFIX's), with Wine's fonts: a
# fresh prefix lacks the font the labels are drawn with.
export WINEPREFIX="${WINEPREFIX:-$PWD/build-win/wineprefix}"
bash tools/wine-prefix.sh "$WINEPREFIX"
exec wine build-win/FastQuillet.exe
