#!/usr/bin/env bash
# Makes a Wine prefix in which the calculator looks as it should:
#
#   bash tools/wine-prefix.sh PREFIX
#
# A fresh prefix (wineboot -i) has no System font, even with fonts-wine
# installed; its stand-in is wider, and a label such as "10 Decimals"
# shows as "10". Wine's own fonts, copied into the prefix's
# C:\windows\Fonts, mend it (and give the captions their Tahoma). A prefix
# that is already there is kept, and only the fonts it lacks are added.
# tools/run.sh and the end-to-end runner make their prefixes with it.
set -euo pipefail
if [ $# -ne 1 ] || [ -z "$1" ]; then
    echo "usage: wine-prefix.sh PREFIX" >&2
    exit 2
fi
export WINEPREFIX
WINEPREFIX=$(realpath -m "$1")
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
fonts=/usr/share/wine/fonts
if [ ! -d "$fonts" ]; then
    echo "wine-prefix.sh: $fonts is missing (install fonts-wine)" >&2
    exit 1
fi
[ -f "$WINEPREFIX/.quillet-fonts" ] && exit 0
mkdir -p "$WINEPREFIX"
[ -f "$WINEPREFIX/system.reg" ] || wine wineboot -i >/dev/null 2>&1
mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
cp -n "$fonts"/* "$WINEPREFIX/drive_c/windows/Fonts/"
wineserver -w
touch "$WINEPREFIX/.quillet-fonts"
