#!/usr/bin/env bash
# The window's keystroke under Wine: from the key posted to the result box
# written and painted, measured by the end-to-end driver (tests/e2e,
# measure-keys) in FastQuillet.exe of a Windows build folder. Two windows:
#   light  - the input box holds l2*3 (one logarithm), 10 decimals;
#   heavy  - ten full boxes: lines of 199 times +2^l3 and a last +15 pasted
#            into the input box, at All Decimals (4,000 logarithms a keystroke).
# Each is measured with the trace folder C:\Tarnwick\Trace missing and
# present. Keys: Backspace and the character back, in turn. Each set is run
# under Wine's default theme and again with the classic look.
#
#   bench/keystroke-latency.sh [--build DIR] [--exe PROGRAM.exe] [--rounds N]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-win exe= rounds=15
while [ $# -gt 0 ]; do
    case $1 in
        --build) build=$2; shift 2 ;;
        --exe) exe=$2; shift 2 ;;
        --rounds) rounds=$2; shift 2 ;;
        *) echo "usage: $0 [--build DIR] [--exe PROGRAM.exe] [--rounds N]" >&2; exit 2 ;;
    esac
done
scripts=$(mktemp -d /tmp/quillet-keystrokes.XXXXXX)
trap 'rm -rf "$scripts"' EXIT

line=$(printf '+2^l3%.0s' $(seq 199))+15
heavy_rounds=$(( (rounds + 2) / 3 ))
for trace in missing present; do
    if [ $trace = present ]; then
        make='unix mkdir -p "$WINEPREFIX/drive_c/Tarnwick/Trace" && rm -f "$WINEPREFIX/drive_c/Tarnwick/Trace/test.txt"'
        check='unix grep -qx Accuracy=15 "$WINEPREFIX/drive_c/Tarnwick/Trace/test.txt"'
        check_heavy='unix grep -q ^Accuracy= "$WINEPREFIX/drive_c/Tarnwick/Trace/test.txt"'
    else
        make='unix rm -rf "$WINEPREFIX/drive_c/Tarnwick"'
        check='unix test ! -e "$WINEPREFIX/drive_c/Tarnwick"'
        check_heavy=$check
    fi
    cat >"$scripts/light-$trace.ui" <<END
$make
focus input
type l2*3
expect result 2.0794415417
measure-keys light,trace-folder-$trace $rounds | BACK 3
expect result 2.0794415417
$check
unix rm -rf "\$WINEPREFIX/drive_c/Tarnwick"
END
    # The trace folder is made once the boxes are filled: the paste
    # recalculates at every box it fills. The paste's last line break
    # leaves a + at the input's end, taken back before the keys.
    cat >"$scripts/heavy-$trace.ui" <<END
unix rm -rf "\$WINEPREFIX/drive_c/Tarnwick"
command AllDecimals
focus input
set-clipboard-repeat 10 | $line\\r\\n
key CTRL+V
expect-message Warning | Popup list at maximum length!
answer OK
expect popups 9
expect length input 999
key BACK
expect length input 998
$make
measure-keys heavy,trace-folder-$trace $heavy_rounds | BACK 5
expect length input 998
$check_heavy
unix rm -rf "\$WINEPREFIX/drive_c/Tarnwick"
END
done
# The engine's own time for the same texts (the native quillet, one
# calculation a line), the measure the window's keystroke is held to.
if [ -x build/cli/quillet ]; then
    heavy_text=$(printf "$line%.0s" $(seq 10))
    engine() { # LABEL DECIMALS TEXT COUNT
        printf '%s\n' $(for _ in $(seq "$4"); do echo "$3"; done) >"$scripts/lines"
        local start end
        start=$(date +%s%N)
        build/cli/quillet -d "$2" - <"$scripts/lines" >/dev/null
        end=$(date +%s%N)
        awk -v t=$((end - start)) -v n="$4" -v l="$1" \
            'BEGIN { printf "engine %s: %.3f ms a calculation (native quillet, %d lines)\n", l, t / n / 1e6, n }'
    }
    engine light 10 'l2*3' 2000
    engine heavy all "${heavy_text#+}" 20
fi
args=(--build "$build")
[ -n "$exe" ] && args+=(--exe "$exe")
run() {
    tests/e2e/run-ui "${args[@]}" "$@" "$scripts"/light-missing.ui "$scripts"/light-present.ui \
        "$scripts"/heavy-missing.ui "$scripts"/heavy-present.ui | grep -E '^keystroke|FAIL|passed'
}
echo "Wine's default theme (Light), as the end-to-end prefix has it:"
run
# Under Wine's theme each repaint of a box's scroll bar costs 2 to 5 ms
# (with the classic look under 0.1 ms); the program repaints one only
# when it moved. A prefix of its own with the theme off shows the rest.
classic="$(cd "$build" && pwd)/keystroke-classic-prefix"
if [ ! -f "$classic/.quillet-classic-theme" ]; then
    tests/e2e/run-ui --build "$build" --prefix "$classic" "$scripts"/light-missing.ui >/dev/null || true
    WINEPREFIX=$classic WINEDEBUG=-all wine reg add \
        'HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager' \
        /v ThemeActive /d 0 /f >/dev/null 2>&1
    WINEPREFIX=$classic wineserver -w
    touch "$classic/.quillet-classic-theme"
fi
echo "the classic look (ThemeActive 0, a prefix of its own):"
run --prefix "$classic"
