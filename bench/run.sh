#!/usr/bin/env bash
# The benchmark run: builds, checks the fast arithmetic against the literal
# one and every product against GMP's exact one on a million operand pairs,
# runs the benchmarks (with the speed-up table), times quillet against
# bc -l, and times the window's keystroke under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
# Two halves with seeds of their own, one on each core.
build/bench/million_pairs 500000 1 &
build/bench/million_pairs 500000 2
wait $!
build/bench/quillet_bench "$@"
build/bench/worst_texts
bench/compare-bc.sh
# The window's keystroke, with the engine's own time of the same texts.
if [ "${QUILLET_NATIVE_ONLY:-0}" != 1 ]; then bench/keystroke-latency.sh; fi
