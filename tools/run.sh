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
export WINEDEBUG="${WINEDEBUG:--all}"
exec wine build-win/FastQuillet.exe
