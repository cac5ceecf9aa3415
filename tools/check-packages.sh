#!/usr/bin/env bash
# Checks the packages that tools/package.sh left in dist/, for real:
#   the zip holds exactly its four files, its texts end their lines with
#     CR LF, and both programs start from it under Wine (quillet.exe
#     computes; FastQuillet.exe opens a .twk named on its command line);
#   the installer runs silently (/S) in a fresh Wine prefix, without
#     administrator rights; the installed program starts from its installed
#     path and opens a .twk named on its command line; the files, the Start
#     menu shortcut, the .twk association and the Apps & features entry are
#     there; the uninstaller (/S) leaves none of them behind;
#   the .deb installs with dpkg into a scratch root, quillet --version and
#     man -l of its page work there, and dpkg removes it again.
# Prints one line per check; exits 1 when one failed.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
bash tools/install-deps.sh wine wine64 xvfb fonts-wine binutils-mingw-w64-x86-64 unzip man-db dpkg >/dev/null
version=$(sed -n 's/^project(FastQuilletCalculator VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
arch=$(dpkg --print-architecture)
zip="dist/FastQuillet-$version-win64.zip"
setup="dist/FastQuillet-$version-setup.exe"
deb="dist/quillet_${version}_${arch}.deb"
script=tests/e2e/packages/opens_file_on_command_line.ui

failures=0
pass() { echo "ok: $*"; }
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }
check() { # check DESCRIPTION COMMAND...
    local what=$1
    shift
    if "$@"; then pass "$what"; else fail "$what"; fi
}

for f in "$zip" "$setup" "$deb"; do
    [ -f "$f" ] || { echo "check-packages: $f is missing (run tools/package.sh)"; exit 1; }
done
work=$(mktemp -d)
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX="$work/wineprefix"
cleanup() {
    wineserver -k 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# --- the zip ---
check "the zip holds FastQuillet.exe, quillet.exe, README.txt, LICENSE.txt and nothing else" \
    test "$(unzip -Z1 "$zip" | sort | tr '\n' ' ')" = \
    "FastQuillet.exe LICENSE.txt README.txt quillet.exe "
mkdir -p "$work/zip"
unzip -q "$zip" -d "$work/zip"
crlf_only() { ! LC_ALL=C grep -q $'[^\r]$\|^$' "$1"; }
check "README.txt ends every line with CR LF" crlf_only "$work/zip/README.txt"
check "LICENSE.txt ends every line with CR LF" crlf_only "$work/zip/LICENSE.txt"
check "README.txt names the licence" grep -q "MIT" "$work/zip/README.txt"
# The resources and imports of both programs, read from the files themselves.
resources() { x86_64-w64-mingw32-windres -i "$1" -O rc 2>/dev/null; }
manifest_of() { # the text of resource 1 of type 24, as windres writes it out
    resources "$1" | awk '/^1 24 /{on=1} on && /^END/{exit} on' |
        sed -n 's/^ *"\(.*\)"$/\1/p' | sed 's/""/"/g; s/\\n$//'
}
manifest_has() { manifest_of "$1" | grep -q -- "$2"; }
names_both_systems() {
    manifest_has "$1" 35138b9a-5d96-4fbd-8e2d-a2440225f93a &&
        manifest_has "$1" 8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a
}
names_the_licence() { resources "$1" | grep -q 'VALUE "LegalCopyright", ".*MIT License'; }
# shell32.dll: quillet.exe reads its wide command line with CommandLineToArgvW.
imports_only_windows() {
    ! x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\tDLL Name: //p' |
        grep -viqxE 'kernel32.dll|user32.dll|gdi32.dll|comdlg32.dll|shell32.dll|msvcrt.dll'
}
for exe in FastQuillet.exe quillet.exe; do
    file="$work/zip/$exe"
    check "$exe: its manifest (resource 1) asks for asInvoker" \
        manifest_has "$file" 'requestedExecutionLevel level="asInvoker"'
    check "$exe: its manifest names Windows 7 and Windows 10/11" names_both_systems "$file"
    check "$exe: its manifest keeps the ANSI code page" manifest_has "$file" '>Legacy</activeCodePage>'
    check "$exe: the version resource names the MIT licence" names_the_licence "$file"
    check "$exe: imports only Windows' own DLLs" imports_only_windows "$file"
done
check "FastQuillet.exe: its manifest makes it DPI aware" \
    manifest_has "$work/zip/FastQuillet.exe" '>true</dpiAware>'

# The first run of run-ui makes the fresh prefix the installer then goes into.
check "FastQuillet.exe from the zip starts and opens a .twk named on its command line" \
    tests/e2e/run-ui --build build-win --prefix "$WINEPREFIX" --exe "$work/zip/FastQuillet.exe" \
    "$script"
check "quillet.exe from the zip computes" \
    test "$(wine "$work/zip/quillet.exe" -d 20 "1/3" | tr -d '\r')" = ".33333333333333333333"
check "quillet.exe from the zip says its version" \
    test "$(wine "$work/zip/quillet.exe" --version | tr -d '\r')" = \
    "quillet $version (Fast Quillet Calculator-$version)"
check "quillet.exe from the zip takes CR LF lines" \
    test "$(printf '1+1\r\n2*3\r\n' | wine "$work/zip/quillet.exe" | tr -d '\r' | tr '\n' ' ')" = "2 6 "

# --- the installer ---
windows_dir() { winepath -u "$(wine cmd /c echo "%$1%" 2>/dev/null | tr -d '\r')" 2>/dev/null; }
local_app_data=$(windows_dir LOCALAPPDATA)
app_data=$(windows_dir APPDATA)
install_dir="$local_app_data/Programs/Fast Quillet Calculator"
shortcut="$app_data/Microsoft/Windows/Start Menu/Programs/Fast Quillet Calculator.lnk"
check "the installer runs silently and the installed program opens a .twk named on its command line" \
    tests/e2e/run-ui --build build-win --prefix "$WINEPREFIX" --setup "$setup" \
    --exe "$install_dir/FastQuillet.exe" "$script"
# A double click: the shell finds the program through HKEY_CLASSES_ROOT,
# which on Windows shows the user's own classes (HKCU\Software\Classes) over
# the machine's. Wine 8 does not show them there, so under it only the
# registry entries themselves can be checked (below).
if wine reg query 'HKCR\.twk' >/dev/null 2>&1; then
    check "a .twk opened by the shell (a double click) opens in the installed program" \
        tests/e2e/run-ui --build build-win --prefix "$WINEPREFIX" \
        --exe "$install_dir/FastQuillet.exe" tests/e2e/packages/opens_by_association.ui
else
    echo "skipped: a .twk opened by the shell (this Wine keeps HKCU\Software\Classes out of HKCR)"
fi
for f in FastQuillet.exe quillet.exe README.txt LICENSE.txt uninstall.exe; do
    check "installed: $f" test -f "$install_dir/$f"
done
check "installed: the Start menu shortcut" test -f "$shortcut"
installed_quillet="$(winepath -w "$install_dir/quillet.exe")"
check "the installed quillet.exe computes" \
    test "$(wine "$installed_quillet" "12+5-3" | tr -d '\r')" = "14"

reg_value() { # reg_value KEY [VALUE]: the data of the value (the default one without VALUE)
    local out
    if [ $# -gt 1 ]; then
        out=$(wine reg query "$1" /v "$2" 2>/dev/null) || return 1
    else
        out=$(wine reg query "$1" /ve 2>/dev/null) || return 1
    fi
    echo "$out" | tr -d '\r' | sed -n 's/^ *[^ ]* *REG_[A-Z_]* *//p' | head -n 1
}
classes='HKCU\Software\Classes'
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\FastQuilletCalculator'
installed_exe=$(winepath -w "$install_dir/FastQuillet.exe")
check ".twk is a Tarnwick calculation" test "$(reg_value "$classes\\.twk")" = "FastQuillet.twk"
check "the association's name is \"Tarnwick calculation\"" \
    test "$(reg_value "$classes\\FastQuillet.twk")" = "Tarnwick calculation"
check "a .twk opens with FastQuillet.exe \"%1\"" \
    test "$(reg_value "$classes\\FastQuillet.twk\\shell\\open\\command")" = "\"$installed_exe\" \"%1\""
check "Apps & features: the name" test "$(reg_value "$uninstall_key" DisplayName)" = \
    "Fast Quillet Calculator"
check "Apps & features: the version" test "$(reg_value "$uninstall_key" DisplayVersion)" = "$version"
check "Apps & features: the icon" test "$(reg_value "$uninstall_key" DisplayIcon)" = \
    "$installed_exe,0"
check "Apps & features: the uninstaller" test "$(reg_value "$uninstall_key" UninstallString)" = \
    "\"$(winepath -w "$install_dir/uninstall.exe")\""

wine "$(winepath -w "$install_dir/uninstall.exe")" /S >/dev/null 2>&1
wineserver -w  # the uninstaller runs on from a copy of itself
check "uninstalled: no installed file or folder left" test ! -e "$install_dir"
check "uninstalled: no Start menu shortcut" test ! -e "$shortcut"
for key in "$classes\\.twk" "$classes\\FastQuillet.twk" "$uninstall_key"; do
    check "uninstalled: no key $key" bash -c "! wine reg query '$key' >/dev/null 2>&1"
done

# --- the Debian package ---
root="$work/debroot"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# The scratch root has no libc of its own: the dependencies are the host's.
dpkg_install() {
    dpkg --root="$root" --force-depends --force-not-root --log=/dev/null -i "$deb" >/dev/null 2>&1
}
check "the .deb installs with dpkg into a scratch root" dpkg_install
check "the .deb puts quillet in /usr/bin" test -x "$root/usr/bin/quillet"
check "quillet --version" test "$("$root/usr/bin/quillet" --version)" = \
    "quillet $version (Fast Quillet Calculator-$version)"
check "quillet computes" test "$("$root/usr/bin/quillet" -g commas '1234567.5*3')" = "3,703,702.5"
page="$root/usr/share/man/man1/quillet.1.gz"
check "man -l shows the manual page" bash -c \
    "man -l '$page' 2>/dev/null | grep -q '^QUILLET(1)' && man -l '$page' | grep -q -- '--show FILE'"
check "the manual page has no formatting warnings" bash -c \
    "test -z \"\$(MANWIDTH=80 man --warnings -l '$page' 2>&1 >/dev/null)\""
check "the .deb removes cleanly" bash -c \
    "dpkg --root='$root' --force-not-root --log=/dev/null -r quillet >/dev/null &&
     test ! -e '$root/usr/bin/quillet' && test ! -e '$page'"

echo "$failures failed"
[ "$failures" -eq 0 ]
