#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz (clang, libFuzzer, with the address
# and undefined-behaviour sanitizers) in build-fuzz/ and runs each for the
# given number of seconds (60 by default), from its seed corpus; what the
# fuzzer adds goes to a copy outside the tree. Fails on any finding: a
# failed assertion, a crash, a sanitizer report, a leak or an input that
# takes more than 10 seconds. The inputs of the findings are kept in
# build-fuzz/findings/<target>/.
#
#   bash tools/fuzz.sh [seconds] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(pipeline_fuzz arithmetic_fuzz from_text_fuzz handle_edit_fuzz
    calculation_file_fuzz)

bash tools/install-deps.sh clang libclang-rt-14-dev libgmp-dev
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUILLET_FUZZ=ON >/dev/null
cmake --build build-fuzz

# Longest inputs: a 999-character box and a byte of settings; for the
# calculation file, some records; for fromText, well past its 65 characters.
max_len() {
    case "$1" in
        from_text_fuzz) echo 200 ;;
        calculation_file_fuzz) echo 4096 ;;
        *) echo 1200 ;;
    esac
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=()
for target in "${targets[@]}"; do
    mkdir -p "$work/$target/corpus" "$work/$target/findings"
    echo "== $target: ${seconds}s"
    if build-fuzz/tests/fuzz/"$target" "$work/$target/corpus" "tests/fuzz/corpus/$target" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=3072 -max_len="$(max_len "$target")" \
        -artifact_prefix="$work/$target/findings/" -print_final_stats=1 \
        >"$work/$target/log" 2>&1; then
        grep -E '^stat::number_of_executed_units|^Done' "$work/$target/log" || true
    else
        failed+=("$target")
        tail -n 60 "$work/$target/log"
        mkdir -p "build-fuzz/findings/$target"
        cp "$work/$target/findings/"* "build-fuzz/findings/$target/" 2>/dev/null || true
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "Findings in: ${failed[*]} (inputs in build-fuzz/findings/)"
    exit 1
fi
