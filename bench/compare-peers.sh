#!/usr/bin/env bash
# Times quillet against its peers at All Decimals (50 digits), side by side in
# one run: bc -l (scale=50), Python's decimal (52 digits) and MPFR (167 bits).
# Each tool runs every case N times in one process, several rounds
# interleaved, and the table shows the median microseconds per call:
#   quillet    the engine linked into bench/peer_cases: a function called on
#              an argument made beforehand; a typed line through quillet's
#              path (cleaned, joined, recalculated, written as text)
#   lines      quillet -d all reading n copies of the case's line, less a run
#              of no line, divided by n: the whole program as a user runs it
#              (n is chosen so that a run lasts about 50 ms for N = 1000)
#   bc -l      the same way as lines, with scale=50
#   decimal    bench/peer_decimal.py, a loop of N calls timed inside Python
#   MPFR       bench/peer_mpfr.c, a loop of N calls timed inside the program
# quillet, decimal and MPFR time their loops after one untimed pass of every
# case, which fills their caches and brings the processor to its working
# clock (the first milliseconds of a process on an idle machine run slower).
# The ratios are quillet over decimal and over MPFR (below 1: quillet is
# faster). "agree" is how many leading significant digits every tool's result
# shares with MPFR's; below 40 the case is marked and the run fails, as the
# tools then do not compute the same thing.
#   bench/compare-peers.sh [--rounds R] [--calls N] [--build DIR]
# On a machine shared with other work, run it as `taskset -c 1 bash
# bench/compare-peers.sh` so that every tool runs on the same processor: a
# process the scheduler puts beside a busy one runs up to twice as slow.
# N is the calls of quillet and decimal; MPFR makes 10 N.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
rounds=5
calls=1000
build="$root/build"
while [ $# -gt 0 ]; do
    case "$1" in
        --rounds) rounds="$2"; shift 2 ;;
        --calls) calls="$2"; shift 2 ;;
        --build) build="$2"; shift 2 ;;
        *) echo "usage: $0 [--rounds R] [--calls N] [--build DIR]" >&2; exit 2 ;;
    esac
done

# bc, python3, cmake and the compilers are in the project's list already.
bash "$root/tools/install-deps.sh" libmpfr-dev
[ -f "$build/build.ninja" ] ||
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target quillet peer_cases >/dev/null
mkdir -p "$build/bench"
cc -O2 -Wall -Wextra -o "$build/bench/peer_mpfr" "$root/bench/peer_mpfr.c" -lmpfr -lgmp

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat >"$work/driver.py" <<'EOF'
import statistics
import subprocess
import sys
import time
from decimal import Decimal, InvalidOperation

root, build, work = sys.argv[1:4]
rounds, calls = int(sys.argv[4]), int(sys.argv[5])
mpfr_calls = calls * 10

LEFT = "1234567890.12345678901234567890123456789012345678901234567890"
RIGHT = "9876.54321098765432109876543210987654321098765432109876543210"
# name in the table | name in the workers | quillet line | bc -l line
CASES = [
    ("sqrt2", "sqrt2", "sqrt2", "sqrt(2)"),
    ("exp1", "exp1", "exp1", "e(1)"),
    ("ln2", "ln2", "ln2", "l(2)"),
    ("log10(2)", "log10(2)", "log2", "l(2)/l(10)"),
    ("sin 1 deg", "sin1deg", "sin1", "s(pi/180)"),
    ("tan 1 deg", "tan1deg", "tan1", "s(pi/180)/c(pi/180)"),
    ("atan .5", "atan.5", "atan.5", "a(.5)*180/pi"),
    ("asin .5", "asin.5", "asin.5", "a(.5/sqrt(1-.5^2))*180/pi"),
    ("2^1.5", "2^1.5", "2^1.5", "e(1.5*l(2))"),
    ("40!", "40!", "40!", "f(40)"),
    ("60-digit product line", "product60", LEFT + "*" + RIGHT, LEFT + "*" + RIGHT),
    ("60-digit quotient line", "quotient60", LEFT + "/" + RIGHT, LEFT + "/" + RIGHT),
]
BC_SETUP = "scale=50\npi=4*a(1)\ndefine f(n) { auto r; r=1; while (n>1) { r*=n; n-=1 }; return (r) }\n"
TOOLS = ["quillet", "lines", "bc -l", "decimal", "MPFR"]
times = {(c[0], t): [] for c in CASES for t in TOOLS}
results = {}


def worker(tool, command):
    """Runs a worker printing name, microseconds per call, result."""
    out = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    by_name = {}
    for line in out.splitlines():
        name, us, result = line.split("\t")
        by_name[name] = (float(us), result)
    for case in CASES:
        us, result = by_name[case[1]]
        times[(case[0], tool)].append(us)
        results[(case[0], tool)] = result


def run_lines(command, setup, line, n, env=None):
    """Seconds of a process reading setup and n lines, and its last line."""
    path = f"{work}/input"
    with open(path, "w") as f:
        f.write(setup + (line + "\n") * n)
    with open(path) as f:
        start = time.perf_counter()
        out = subprocess.run(command, stdin=f, check=True, capture_output=True, text=True,
                             env=env).stdout
        spent = time.perf_counter() - start
    last = out.splitlines()[-1] if n else ""
    return spent, last


line_counts = {}


def line_tool(tool, command, setup, line_of, env=None):
    """Per-line cost of a tool reading lines: a run of n lines less the
    fastest of three runs of none. n is set in the first round so that a
    run lasts about 50 ms for 1000 calls, far above the start-up's noise."""
    for case in CASES:
        line = line_of(case)
        base = min(run_lines(command, setup, line, 0, env)[0] for _ in range(3))
        key = (case[0], tool)
        if key not in line_counts:
            probe, _ = run_lines(command, setup, line, 20, env)
            per_line = max((probe - base) / 20, 1e-6)
            line_counts[key] = max(20, min(100 * calls, int(0.05 * calls / 1000 / per_line)))
        n = line_counts[key]
        spent, last = run_lines(command, setup, line, n, env)
        times[key].append((spent - base) / n * 1e6)
        results[key] = last


bc_env = {"BC_LINE_LENGTH": "0", "PATH": "/usr/bin:/bin"}
for r in range(rounds):
    print(f"round {r + 1} of {rounds}", file=sys.stderr)
    worker("quillet", [f"{build}/bench/peer_cases", str(calls)])
    worker("decimal", [sys.executable, f"{root}/bench/peer_decimal.py", str(calls)])
    worker("MPFR", [f"{build}/bench/peer_mpfr", str(mpfr_calls)])
    line_tool("lines", [f"{build}/cli/quillet", "-d", "all"], "", lambda c: c[2])
    line_tool("bc -l", ["bc", "-l"], BC_SETUP, lambda c: c[3], bc_env)


def agreeing_digits(a, b):
    """Leading significant digits a and b share, from their difference."""
    try:
        x, y = Decimal(a), Decimal(b)
    except InvalidOperation:
        return 0
    if x == y:
        return 99
    if y == 0:
        return 0
    return max(0, int(-(abs(x - y) / abs(y)).log10()))


header = (f"{'case':<24}" + "".join(f"{t + ' (us)':>14}" for t in TOOLS)
          + f"{'q/decimal':>11}{'q/MPFR':>9}{'agree':>7}")
print(f"\nmedian microseconds per call of {rounds} rounds at All Decimals;"
      f" quillet and decimal {calls} calls, MPFR {mpfr_calls}; lines and bc -l"
      f" {min(line_counts.values())} to {max(line_counts.values())} lines a run")
print(header)
print("-" * len(header))
failed = []
for case in CASES:
    name = case[0]
    med = {t: statistics.median(times[(name, t)]) for t in TOOLS}
    agree = min(agreeing_digits(results[(name, t)], results[(name, "MPFR")])
                for t in TOOLS if t != "MPFR")
    mark = "" if agree >= 40 else "  NO"
    if mark:
        failed.append(name)
    print(f"{name:<24}" + "".join(f"{med[t]:>14.2f}" for t in TOOLS)
          + f"{med['quillet'] / med['decimal']:>11.2f}{med['quillet'] / med['MPFR']:>9.1f}"
          + f"{min(agree, 50):>7}{mark}")
if failed:
    print("\nresults differ before the 40th digit:", file=sys.stderr)
    for name in failed:
        for t in TOOLS:
            print(f"  {name} {t}: {results[(name, t)]}", file=sys.stderr)
    sys.exit(1)
EOF
python3 "$work/driver.py" "$root" "$build" "$work" "$rounds" "$calls"
