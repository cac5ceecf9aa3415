#!/usr/bin/env bash
# Builds the calculator and starts it: the window under Wine, or, given
# arguments, the quillet command line with them.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -gt 0 ]; then
    QUILLET_NATIVE_ONLY=1 bash tools/build.sh
    exec build/cli/quillet "$@"
fi
bash tools/build.sh
if [ -z "${DISPLAY:-}" ]; then
    echo "run.sh: no display to show the window on (tests/e2e/run-ui drives it on Xvfb)" >&2
    exit 1
fi
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
exec wine build-win/FastQuillet.exe
