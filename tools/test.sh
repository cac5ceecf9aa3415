#!/usr/bin/env bash
# Builds everything and runs every test: the unit tests and, under Wine,
# the end-to-end scripts of the window (tests/e2e).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
ctest --test-dir build --output-on-failure -j "$(nproc)"
