#!/usr/bin/env bash
# The steps in time between neighbouring Display settings: every row of
# bench/compare-peers.sh (its inner and its shown call) timed by
# bench/peer_cases at 0, 10, 20, 30, 40 and 50 decimals and All Decimals,
# pinned to one core, the median of R rounds (the settings interleaved in
# each round, so that a change of load falls on all of them). Prints the
# microseconds per call at every setting, then the ratio of each setting's
# time to the one before it, and lists every step above the limit (1.33).
#   bench/setting-steps.sh [--rounds R] [--passes P] [--core C] [--build DIR] [--limit X]
# R defaults to 3, P (passes over each row's arguments a round) to 1, C to
# the last core this process may use, DIR to build/.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
rounds=3
passes=1
core=""
limit=1.33
usage="usage: $0 [--rounds R] [--passes P] [--core C] [--build DIR] [--limit X]"
while [ $# -gt 0 ]; do
    case "$1" in
        --rounds) rounds="$2"; shift 2 ;;
        --passes) passes="$2"; shift 2 ;;
        --core) core="$2"; shift 2 ;;
        --build) build="$2"; shift 2 ;;
        --limit) limit="$2"; shift 2 ;;
        *) echo "$usage" >&2; exit 2 ;;
    esac
done

[ -f "$build/build.ninja" ] ||
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target peer_cases >/dev/null
arguments="$build/bench/peer_arguments.txt"
[ "$arguments" -nt "$root/bench/peer_arguments.py" ] ||
    python3 "$root/bench/peer_arguments.py" >"$arguments"
if [ -z "$core" ]; then
    core=$(python3 -c 'import os; print(max(os.sched_getaffinity(0)))')
fi

python3 - "$build" "$arguments" "$rounds" "$passes" "$core" "$limit" <<'EOF'
import statistics
import subprocess
import sys

build, arguments = sys.argv[1:3]
rounds, passes, core, limit = int(sys.argv[3]), int(sys.argv[4]), sys.argv[5], float(sys.argv[6])
SETTINGS = ["0", "10", "20", "30", "40", "50", "all"]

rows = []  # "function kind" in the file's order
times = {}  # (row, setting) -> [microseconds per call]
for r in range(rounds):
    print(f"round {r + 1} of {rounds}", file=sys.stderr)
    for setting in SETTINGS:
        out = subprocess.run(["taskset", "-c", core, f"{build}/bench/peer_cases", arguments,
                              "@" + setting, str(passes)],
                             check=True, capture_output=True, text=True).stdout
        for line in out.splitlines():
            fields = line.split("\t")
            row = f"{fields[0]} {fields[1]}"
            if row not in rows:
                rows.append(row)
            times.setdefault((row, setting), []).append(float(fields[2]))

median = {key: statistics.median(v) for key, v in times.items()}
print(f"median microseconds per call of {rounds} rounds, pinned to core {core}, "
      f"{passes} pass(es) over each row's arguments; steps: a setting's time over the one "
      f"before it, * above {limit}")
head = f"{'row':<26}|" + "".join(f"{s:>8}" for s in SETTINGS) + " |"
head += "".join(f"{a + '>' + b:>9}" for a, b in zip(SETTINGS, SETTINGS[1:]))
print(head)
print("-" * len(head))
above = []
for row in rows:
    line = f"{row:<26}|" + "".join(f"{median[(row, s)]:8.3f}" for s in SETTINGS) + " |"
    for a, b in zip(SETTINGS, SETTINGS[1:]):
        step = median[(row, b)] / median[(row, a)]
        mark = "*" if step > limit else " "
        line += f"{step:8.2f}{mark}"
        if step > limit:
            above.append((row, a, b, step))
    print(line)
print()
if above:
    print(f"steps above {limit}:")
    for row, a, b, step in above:
        print(f"  {row}: {a} -> {b} decimals {step:.2f}x")
else:
    print(f"no step above {limit}")
EOF
