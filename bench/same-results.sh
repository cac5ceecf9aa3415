#!/usr/bin/env bash
# Checks that a change for speed moved no result: seeded random lines
# (functions, powers, factorials, hyp and atwo, sums, products and quotients
# of short and long numbers, the variables) through two quillet builds at
# every Display setting, in degrees and radians, grouped and not, with x, y
# and z set (y raising a message box on every line); standard output and
# standard error must be the same byte for byte, and so must the logarithm's
# trace of single lines.
#   bench/same-results.sh OLD_QUILLET [NEW_QUILLET] [--lines N]
# OLD_QUILLET is the quillet of the version before (built from it anywhere);
# NEW_QUILLET defaults to build/cli/quillet.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
old="${1:?usage: $0 OLD_QUILLET [NEW_QUILLET] [--lines N]}"
shift
new="$root/build/cli/quillet"
if [ $# -gt 0 ] && [ "$1" != "--lines" ]; then new="$1"; shift; fi
lines=4000
if [ $# -gt 1 ] && [ "$1" = "--lines" ]; then lines="$2"; fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$lines" >"$work/lines" <<'PY'
import random
import sys

rng = random.Random(16)
DIGITS = "0123456789"


def digits(count):
    return "".join(rng.choice(DIGITS) for _ in range(count))


def number():
    k = rng.random()
    if k < 0.05:
        return rng.choice("xyz")
    if k < 0.3:
        return str(rng.randint(0, 999))
    if k < 0.6:
        return f"{rng.randint(0, 99)}.{digits(rng.randint(1, 30))}"
    if k < 0.8:
        return "." + digits(rng.randint(1, 60))
    if k < 0.9:
        return rng.choice(["1.", ".9", "0.99", "1.0"]) + digits(rng.randint(1, 20))
    return digits(rng.randint(1, 62))


FUNCTIONS = ["s", "c", "t", "as", "ac", "at", "l", "log", "sq", "e", "abs"]


def expression(depth=0):
    k = rng.random()
    if depth > 2 or k < 0.25:
        return number()
    if k < 0.6:
        return f"{rng.choice(FUNCTIONS)}({expression(depth + 1)})"
    if k < 0.7:
        return f"{expression(depth + 1)}^{number()}"
    if k < 0.75:
        fraction = "." + digits(rng.randint(1, 4)) if rng.random() < 0.5 else ""
        return f"{rng.randint(0, 60)}{fraction}!"
    if k < 0.8:
        return f"hyp({expression(depth + 1)},{expression(depth + 1)})"
    if k < 0.85:
        return f"atwo({expression(depth + 1)},{expression(depth + 1)})"
    return f"{expression(depth + 1)}{rng.choice('+-*/')}{expression(depth + 1)}"


for _ in range(int(sys.argv[1])):
    print(expression())
PY

failed=0
for d in 0 10 20 30 40 50 all; do
    for unit in "" "-r"; do
        for g in none commas; do
            for tool in old new; do
                # Lines that give no number make quillet exit 1: not a failure here.
                "${!tool}" -d "$d" $unit -g "$g" -x l2 -y 'sqrt(0-4)' -z 1/3 <"$work/lines" \
                    >"$work/$tool.out" 2>"$work/$tool.err" || true
            done
            if ! cmp -s "$work/old.out" "$work/new.out" || ! cmp -s "$work/old.err" "$work/new.err"; then
                echo "results differ at -d $d $unit -g $g:"
                diff "$work/old.out" "$work/new.out" | head -5 || true
                failed=1
            fi
        done
    done
done
traced=0
while IFS= read -r line && [ "$traced" -lt 200 ]; do
    case "$line" in *l*) ;; *) continue ;; esac
    traced=$((traced + 1))
    for tool in old new; do
        "${!tool}" -d all -x log7 --trace "$work/$tool.trace" "$line" >"$work/$tool.out" 2>&1 || true
    done
    if ! cmp -s "$work/old.out" "$work/new.out" || ! cmp -s "$work/old.trace" "$work/new.trace"; then
        echo "trace differs for: $line"
        failed=1
    fi
    rm -f "$work/old.trace" "$work/new.trace"
done <"$work/lines"
if [ "$failed" = 0 ]; then
    echo "$lines lines at 7 Display settings x 2 units x 2 groupings, and $traced traces: the same"
fi
exit "$failed"
