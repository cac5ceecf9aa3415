#!/usr/bin/env bash
# Times quillet against bc -l for the same functions at 50 digits, in one run,
# and prints the ratio (below 1: quillet is faster). Each tool evaluates the
# same expression N times in one process, so start-up is spread over N calls.
#   bench/compare-bc.sh [--quillet PATH] [--calls N]
set -euo pipefail
quillet="$(dirname "$0")/../build/cli/quillet"
calls=2000
while [ $# -gt 0 ]; do
    case "$1" in
        --quillet) quillet="$2"; shift 2 ;;
        --calls) calls="$2"; shift 2 ;;
        *) echo "usage: $0 [--quillet PATH] [--calls N]" >&2; exit 2 ;;
    esac
done
command -v bc >/dev/null || { echo "bc is not installed" >&2; exit 2; }

# name | quillet expression (-d all, degrees) | bc -l expression (scale=50)
cases=(
    "sqrt|sqrt2|sqrt(2)"
    "exp|exp1|e(1)"
    "ln|ln2|l(2)"
    "log10|log2|l(2)/l(10)"
    "power|2^1.5|e(1.5*l(2))"
    "sin 1 deg|sin1|s(1*pi/180)"
    "cos 1 deg|cos1|c(1*pi/180)"
    "tan 1 deg|tan1|s(1*pi/180)/c(1*pi/180)"
    "atan|atan.5|a(.5)"
    "asin|asin.5|a(.5/sqrt(1-.5^2))"
    "acos|acos.5|pi/2-a(.5/sqrt(1-.5^2))"
)

now() { date +%s%N; }
# Seconds per call of running `command` on a file of `calls` lines.
per_call() {
    local input="$1"; shift
    local start end
    start=$(now)
    "$@" <"$input" >/dev/null
    end=$(now)
    echo $(( (end - start) / calls ))
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%-12s %14s %14s %8s\n' function "quillet (us)" "bc -l (us)" ratio
for c in "${cases[@]}"; do
    IFS='|' read -r name q b <<<"$c"
    for ((i = 0; i < calls; i++)); do echo "$q"; done >"$work/q"
    { echo "scale=50; pi=4*a(1)"; for ((i = 0; i < calls; i++)); do echo "$b"; done; } >"$work/b"
    tq=$(per_call "$work/q" "$quillet" -d all)
    tb=$(per_call "$work/b" bc -l)
    awk -v n="$name" -v q="$tq" -v b="$tb" \
        'BEGIN { printf "%-12s %14.1f %14.1f %8.3f\n", n, q / 1000, b / 1000, q / b }'
done
