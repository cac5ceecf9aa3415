#!/usr/bin/env bash
# Times quillet against its peers on every function of the calculator's
# language, at All Decimals and at 20 decimals, side by side in one run:
#   quillet    bench/peer_cases: the engine's functions called as the
#              evaluator calls them inside an expression (^, hyp and atwo
#              through the power level), the held value the next operator
#              takes; the product, quotient and sum as typed lines through
#              quillet's path (cleaned, joined, recalculated, written as text)
#   shown      bench/peer_cases again: each function as the last step of a
#              line (sqrt2 alone), through the evaluator's last-step path,
#              which gives the correctly rounded value at the shown decimals
#              (the like of MPFR's correctly rounded result)
#   MPFR       bench/peer_mpfr.c at 167 bits for All Decimals, 70 bits for 20
#   decimal    bench/peer_decimal.py, Python's decimal at 52 and 22 digits,
#              with the sine, cosine and arc tangents it lacks
# Every tool works on the same file of arguments, which
# bench/peer_arguments.py draws from a seed into the build folder: for every
# function 1,000 distinct short arguments (1 to 6 significant digits, as
# typed) and 1,000 long ones (50 significant digits), one row each (the
# factorial has only 0 to 49, repeated). Angles are in degrees, as the
# calculator takes them: MPFR and decimal convert by pi/180 before the
# sine, cosine and tangent and by 180/pi after the inverse functions, inside
# the timed call. Each tool reads its arguments before timing, makes one
# untimed pass of every row (its caches filled, the processor at its
# working clock), then times each row's loop over its arguments; the table
# shows the median microseconds per call of R rounds, the tools and the two
# settings interleaved, and the ratios quillet/MPFR and quillet/decimal
# (below 1: quillet is faster), in two tables: "inner" for the held values
# and the typed lines, "shown" for the last steps, each against the same
# MPFR and decimal times. Every tool runs pinned to one core
# (taskset), so that none runs beside a busy process or moves.
# "agree" is, over every tenth argument, the fewest digits in which quillet's
# and decimal's results meet MPFR's (the difference against the larger of 1
# and the result); under 40 at All Decimals or 12 at 20 decimals the row is
# marked NO and the run fails, as the tools then do not compute the same;
# the shown table's agree is that of the shown results alone.
#   bench/compare-peers.sh [--rounds R] [--passes P] [--core C] [--build DIR]
#                          [--check] [--install-deps]
# P is the passes over the arguments of quillet and decimal (MPFR makes
# 10 P); C is the core (default: the last one this process may use);
# --check runs one round and prints only the agreement of the results.
# What the run needs (libmpfr-dev, python3, cmake, ninja, cc, taskset) is
# checked, not installed: a missing piece is named and the run stops, or
# --install-deps installs it through tools/install-deps.sh.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
rounds=5
passes=1
core=""
build="$root/build"
check=0
install=0
usage="usage: $0 [--rounds R] [--passes P] [--core C] [--build DIR] [--check] [--install-deps]"
while [ $# -gt 0 ]; do
    case "$1" in
        --rounds) rounds="$2"; shift 2 ;;
        --passes) passes="$2"; shift 2 ;;
        --core) core="$2"; shift 2 ;;
        --build) build="$2"; shift 2 ;;
        --check) check=1; rounds=1; shift ;;
        --install-deps) install=1; shift ;;
        *) echo "$usage" >&2; exit 2 ;;
    esac
done

# command:package of what the run needs.
missing=()
for need in python3:python3 cmake:cmake ninja:ninja-build cc:gcc taskset:util-linux; do
    command -v "${need%%:*}" >/dev/null || missing+=("${need#*:}")
done
dpkg-query -W -f='${Status}' libmpfr-dev 2>/dev/null | grep -q 'install ok installed' ||
    missing+=(libmpfr-dev)
if [ ${#missing[@]} -gt 0 ]; then
    if [ "$install" -eq 0 ]; then
        echo "compare-peers: missing ${missing[*]}; install with" \
            "'bash tools/install-deps.sh ${missing[*]}' or run with --install-deps" >&2
        exit 1
    fi
    bash "$root/tools/install-deps.sh" "${missing[@]}"
fi

[ -f "$build/build.ninja" ] ||
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target peer_cases >/dev/null
mkdir -p "$build/bench"
mpfr="$build/bench/peer_mpfr"
[ "$mpfr" -nt "$root/bench/peer_mpfr.c" ] ||
    cc -O2 -Wall -Wextra -o "$mpfr" "$root/bench/peer_mpfr.c" -lmpfr -lgmp
arguments="$build/bench/peer_arguments.txt"
[ "$arguments" -nt "$root/bench/peer_arguments.py" ] ||
    python3 "$root/bench/peer_arguments.py" >"$arguments"

if [ -z "$core" ]; then
    core=$(python3 -c 'import os; print(max(os.sched_getaffinity(0)))')
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/driver.py" <<'EOF'
import statistics
import subprocess
import sys
from decimal import Decimal, InvalidOperation, getcontext

root, build, arguments = sys.argv[1:4]
rounds, passes, core, check = int(sys.argv[4]), int(sys.argv[5]), sys.argv[6], sys.argv[7] == "1"
getcontext().prec = 120

# The settings: the decimals the tools stand beside, and the agreement
# below which a row fails.
SETTINGS = [(50, "All Decimals", 40), (20, "20 decimals", 12)]
TOOLS = ["quillet", "MPFR", "decimal"]
LABELS = {
    "sqrt": "sqrt", "exp": "exp", "ln": "ln", "log10": "log10", "sin": "sin", "cos": "cos",
    "tan": "tan", "asin": "asin", "acos": "acos", "atan": "atan", "atwo": "atwo(y,x)",
    "hyp": "hyp(a,b)", "intpower": "x^n whole n", "power": "x^y", "power2": "2^y",
    "factorial": "n!", "remainder": "a%b", "product": "product line",
    "quotient": "quotient line", "sum": "sum line",
}


def command(tool, decimals):
    pin = ["taskset", "-c", core]
    if tool == "quillet":
        return pin + [f"{build}/bench/peer_cases", arguments, str(decimals), str(passes)]
    if tool == "MPFR":
        return pin + [f"{build}/bench/peer_mpfr", arguments, str(decimals), str(10 * passes)]
    return pin + [sys.executable, f"{root}/bench/peer_decimal.py", arguments, str(decimals),
                  str(passes)]


rows = []  # (function, kind) in the file's order
times = {}  # (row, decimals, tool) -> [microseconds per call]
results = {}  # (row, decimals, tool) -> [sampled results]
for r in range(rounds):
    print(f"round {r + 1} of {rounds}", file=sys.stderr)
    for decimals, _, _ in SETTINGS:
        for tool in TOOLS:
            out = subprocess.run(command(tool, decimals), check=True, capture_output=True,
                                 text=True).stdout
            for line in out.splitlines():
                function, kind, us, *sample = line.split("\t")
                # quillet's function rows come twice: the held value inside
                # an expression, then (KIND/shown) the last step of a line.
                source = tool
                if kind.endswith("/shown"):
                    kind, source = kind[: -len("/shown")], "shown"
                row = (function, kind)
                if row not in rows:
                    rows.append(row)
                times.setdefault((row, decimals, source), []).append(float(us))
                results[(row, decimals, source)] = sample


def agreeing_digits(a, b):
    """Digits in which a meets b: the difference against max(1, |b|)."""
    try:
        x, y = Decimal(a), Decimal(b)
    except InvalidOperation:
        return 0
    if not (x.is_finite() and y.is_finite()):
        return 0
    if x == y:
        return 99
    return max(0, int(-(abs(x - y) / max(abs(y), Decimal(1))).log10()))


def agreement(row, decimals, tools=("quillet", "decimal")):
    reference = results[(row, decimals, "MPFR")]
    fewest = 99
    for tool in tools:
        sample = results[(row, decimals, tool)]
        if len(sample) != len(reference):
            return 0
        fewest = min([fewest] + [agreeing_digits(a, b) for a, b in zip(sample, reference)])
    return fewest


def label(row):
    function, kind = row
    return LABELS.get(function, function) + ("" if function == "factorial" else f" {kind}")


failed = []


def table(title, tool, tools, marked):
    """One table: `tool`'s times against MPFR and decimal at both settings;
    `tools` are the ones whose agreement with MPFR the agree column shows."""
    shown_rows = [row for row in rows if (row, SETTINGS[0][0], tool) in times]
    if check:
        print(f"{title}\n{'row':<24}" + "".join(f"{'agree ' + str(d):>10}" for d, _, _ in SETTINGS))
    else:
        print(f"\n{title}")
        top = f"{'':<24}" + "".join(f"| {name:<54}" for _, name, _ in SETTINGS)
        head = f"{'row':<24}" + "".join(
            f"|{tool:>9}{'MPFR':>9}{'decimal':>9}{tool[0] + '/M':>8}{tool[0] + '/d':>8}{'agree':>6} "
            for _ in SETTINGS)
        print(top)
        print(head)
        print("-" * len(head))
    for row in shown_rows:
        line = f"{label(row):<24}"
        for decimals, _, threshold in SETTINGS:
            agree = agreement(row, decimals, tools)
            mark = "NO" if agree < threshold else ""
            if mark and marked:
                failed.append((row, decimals, tools))
            if check:
                line += f"{min(agree, 99):>8}{mark:>2}"
                continue
            med = {t: statistics.median(times[(row, decimals, t)]) for t in (tool, "MPFR", "decimal")}
            line += (f"|{med[tool]:>9.3f}{med['MPFR']:>9.3f}{med['decimal']:>9.3f}"
                     f"{med[tool] / med['MPFR']:>8.2f}{med[tool] / med['decimal']:>8.2f}"
                     f"{min(agree, 99):>4}{mark:>2} ")
        print(line)


if not check:
    print(f"\nmedian microseconds per call of {rounds} rounds, pinned to core {core};"
          f" quillet and decimal {passes} pass(es) over each row's arguments, MPFR {10 * passes};"
          " q/M = quillet/MPFR, q/d = quillet/decimal, s/M and s/d the same for shown")
table("inner: the held value a function gives inside an expression (sqrt2*3)", "quillet",
      ("quillet", "decimal"), True)
table("shown: a function as the last step of a line (sqrt2 alone), the correctly rounded"
      " value; agree compares it alone", "shown", ("shown",), True)
if failed:
    print("\nresults that differ (first differing sample):", file=sys.stderr)
    for row, decimals, tools in failed:
        reference = results[(row, decimals, "MPFR")]
        for tool in tools:
            for k, (a, b) in enumerate(zip(results[(row, decimals, tool)], reference)):
                if agreeing_digits(a, b) < dict((d, t) for d, _, t in SETTINGS)[decimals]:
                    print(f"  {label(row)} at {decimals}, argument {10 * k}: {tool} {a},"
                          f" MPFR {b}", file=sys.stderr)
                    break
    sys.exit(1)
EOF
python3 "$work/driver.py" "$root" "$build" "$arguments" "$rounds" "$passes" "$core" "$check"
