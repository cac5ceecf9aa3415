#!/usr/bin/env bash
# Writes golden_traces.txt: for each case, the trace file quillet --trace
# leaves after its lines (one quillet process a case), or "(no trace)".
#   tests/eval/data/golden_traces.sh QUILLET OUTPUT
# The file in the repository was written by the quillet of the time when
# every run of the logarithm's series still wrote its own trace.
set -euo pipefail
quillet=$1 out=$2
trace=$(mktemp /tmp/quillet-golden-trace.XXXXXX)
trap 'rm -f "$trace"' EXIT
: >"$out"
emit() { # DECIMALS-OPTION ACCURACY X LINE...
    local option=$1 accuracy=$2 x=$3
    shift 3
    local decimals=$option
    [ "$option" = all ] && decimals=50
    rm -f "$trace"
    printf '%s\n' "$@" | "$quillet" -d "$option" -x "$x" --trace "$trace" - >/dev/null 2>&1 || true
    local joined
    joined=$(IFS=';'; echo "$*")
    echo "=== $decimals $accuracy $x | $joined" >>"$out"
    if [ -f "$trace" ]; then cat "$trace" >>"$out"; else echo "(no trace)" >>"$out"; fi
}
for pair in "0 15" "10 15" "20 21" "30 31" "40 41" "50 51" "all 54"; do
    set -- $pair
    emit "$1" "$2" 0.0 l2
    emit "$1" "$2" 0.0 'log7'
    emit "$1" "$2" 0.0 '2^l3'
    emit "$1" "$2" 0.0 '3^2.5'
    emit "$1" "$2" 0.0 'l1'
done
emit 10 15 l5 'x*2'
emit 10 15 l5 'x+l3'
emit 10 15 l5 'l2' 'x+1'
emit all 54 l5 'l2+x' 'l7' '1+1'
emit 20 21 0.0 'l123456789012345678901234567890.5'
emit 20 21 0.0 'l.000000012345'
emit 10 15 0.0 '2^l3+2^l3+2^l3+2^l3+1.5'
emit all 54 '2^l3+2^l3+1.5' '2^l3+x+3^.5+l7*log3'
