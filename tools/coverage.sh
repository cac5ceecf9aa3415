#!/usr/bin/env bash
# The line and branch coverage of the native unit tests, per folder of the
# engine and of quillet: gcc's --coverage in build-coverage/ (native, no
# benchmarks, -O0 so that lines and branches are the source's own), the
# unit tests run as ctest runs them (not the end-to-end scripts under
# Wine), then gcovr (Debian's package) reads the counts. The figures are to
# be read, not met: nothing here fails on a figure, only on a build or a
# test that fails. The branches of exceptions thrown and of code the
# compiler proves unreachable are left out; shell/ (Win32 only) and the
# Windows-only files of cli/ are not built natively and are not counted.
#
#   bash tools/coverage.sh [-j N]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=4
[ "${1:-}" = -j ] && jobs=$2

bash tools/install-deps.sh gcovr
cmake -S . -B build-coverage -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-O0 -g --coverage" \
    -DCMAKE_EXE_LINKER_FLAGS=--coverage -DQUILLET_BENCH=OFF >/dev/null
# Counts of an earlier run would add to this one's (the build runs the test
# programs too, to list their tests).
find build-coverage -name '*.gcda' -delete
cmake --build build-coverage -j "$jobs"
find build-coverage -name '*.gcda' -delete
ctest --test-dir build-coverage --output-on-failure -j "$jobs" -E '^e2e|_on_windows$' >/dev/null

folders=(number functions eval workspace cli)
gcovr -r . --object-directory build-coverage --filter "^($(
    IFS='|'
    echo "${folders[*]}"
))/" --exclude-throw-branches --exclude-unreachable-branches -j "$jobs" \
    --json-summary build-coverage/coverage.json "${folders[@]/#/build-coverage/}"
python3 - build-coverage/coverage.json "${folders[@]}" <<'PY'
import json
import sys

files = json.load(open(sys.argv[1]))["files"]
rows = []
for folder in sys.argv[2:] + [None]:
    mine = [f for f in files if folder is None or f["filename"].startswith(folder + "/")]
    counts = [sum(f[k] for f in mine) for k in
              ("line_covered", "line_total", "branch_covered", "branch_total")]
    rows.append(("all" if folder is None else folder + "/", counts))


def share(covered, total):
    percent = 100.0 * covered / total if total else 100.0
    return f"{percent:5.1f}% {covered:>6}/{total:<6}"


print("Coverage of the native unit tests (build-coverage/coverage.json, per file)")
print(f"{'folder':<12} {'lines':<20} branches")
for name, (lc, lt, bc, bt) in rows:
    print(f"{name:<12} {share(lc, lt):<20} {share(bc, bt)}".rstrip())
PY
