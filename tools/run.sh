#!/usr/bin/env bash
# Builds the calculator and starts it. Arguments go to quillet.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
exec build/cli/quillet "$@"
