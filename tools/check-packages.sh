#!/usr/bin/env bash
# Checks the packages that tools/package.sh left in dist/, for real:
#   the zip holds exactly its four files, its texts end their lines with
#     CR LF, and both programs start from it under Wine (quillet.exe
#     computes; FastQuillet.exe opens a .twk named on its command line);
#   the installer runs silently (/S) in a fresh Wine prefix, without
#     administrator rights; the installed program starts from its installed
#     path and opens a .twk named on its command line; the files, the Start
#     menu shortcut, the .twk association and the Apps & features entry are
#     there; the uninstaller (/S) leaves none of them behind; quillet.exe
#     is under App Paths, /S /PATH puts its folder on the user's PATH (plain
#     /S does not) and the uninstaller takes it off again;
#   the installer waits while the installed programs run and refuses to
#     replace a newer version unless /ALLOWDOWNGRADE is given; the
#     uninstaller refuses while they run;
#   the .deb passes lintian --pedantic without a tag, installs with dpkg
#     into a scratch root, quillet --version and man -l of its page work
#     there, and dpkg removes it again;
#   every package says the version of CMakeLists.txt, and the winget and
#     Scoop manifests name the files just made with their hashes.
# Prints one line per check; exits 1 when one failed.
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
bash tools/install-deps.sh wine wine64 xvfb fonts-wine binutils-mingw-w64-x86-64 unzip man-db dpkg \
    lintian mandoc icoutils nsis python3-yaml >/dev/null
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
# shell32.dll: quillet.exe reads its wide command line with CommandLineToArgvW;
# uxtheme.dll: FastQuillet.exe asks whether a visual theme is active.
imports_only_windows() {
    ! x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\tDLL Name: //p' |
        grep -viqxE 'kernel32.dll|user32.dll|gdi32.dll|comdlg32.dll|shell32.dll|uxtheme.dll|msvcrt.dll'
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
# One version: the one of CMakeLists.txt, in both version resources, the
# README of the packages and the top-level README's file names.
says_version() {
    resources "$1" | grep -q "VALUE \"ProductVersion\", \"$version\"" &&
        resources "$1" | grep -q "VALUE \"FileVersion\", \"$version\\(\\.0\\)*\""
}
for exe in FastQuillet.exe quillet.exe; do
    check "$exe: its version resource says $version" says_version "$work/zip/$exe"
done
check "README.txt says version $version" \
    test "$(head -n 1 "$work/zip/README.txt" | tr -d '\r')" = "Fast Quillet Calculator $version"
readme_package_names() {
    grep -Eo 'FastQuillet-[0-9.]+-(setup\.exe|win64\.zip)|quillet_[0-9.]+_' README.md | sort -u | tr '\n' ' '
}
check "README.md names the packages of version $version and no other" test "$(readme_package_names)" = \
    "FastQuillet-$version-setup.exe FastQuillet-$version-win64.zip quillet_${version}_ "
# The icon: every size Windows shows, 16 to 256 pixels.
icon_sizes() { # the widths of the images of the program's icon group, from the file itself
    wrestool -x -t 14 "$1" -o "$work/icon.ico" 2>/dev/null &&
        icotool -l "$work/icon.ico" 2>/dev/null | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n |
        tr '\n' ' '
}
check "FastQuillet.exe: its icon has the images of 16 to 256 pixels" \
    test "$(icon_sizes "$work/zip/FastQuillet.exe")" = "16 20 24 32 40 48 64 128 256 "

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
check "the Start menu shortcut starts in the user's Documents" bash -c \
    'case "$(python3 tests/e2e/packages/shortcut_start_folder.py "$1")" in *\\Documents) ;; *) exit 1 ;; esac' \
    _ "$shortcut"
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

# A running program: the installer waits for it (here it ends after a few
# seconds) and the uninstaller, silent, gives up after its wait with exit 2
# and leaves everything. quillet.exe reading its input stands for both
# programs: the installer asks of each file whether it can be written.
run_installed_quillet() { # keeps the installed quillet.exe running for $1 seconds
    (sleep "$1") | wine "$installed_quillet" >/dev/null 2>&1 &
    running_pid=$!
    sleep 3  # started, its image mapped
}
run_installed_quillet 8
started=$(date +%s)
wine "$setup" /S >/dev/null 2>&1
status=$?
waited=$(($(date +%s) - started))
wait "$running_pid" 2>/dev/null
check "the installer waits while quillet.exe runs, then installs (exit $status after ${waited}s)" \
    test "$status" -eq 0 -a "$waited" -ge 3
# _?=FOLDER runs the uninstaller for that folder as it is, not from a copy of
# itself that it starts and leaves, so that its exit code is the
# uninstall's. NSIS reads it only unquoted, as the command line's end:
# through cmd, from a copy of the uninstaller at a path without blanks.
run_installed_quillet 45
cp "$install_dir/uninstall.exe" "$work/uninstall-in-place.exe"
wine cmd /c "$(winepath -w "$work/uninstall-in-place.exe") /S _?=$(winepath -w "$install_dir")" \
    >/dev/null 2>&1
status=$?
check "the uninstaller refuses while quillet.exe runs (exit $status)" \
    test "$status" -eq 2 -a -f "$install_dir/FastQuillet.exe" -a -f "$install_dir/uninstall.exe"
kill "$running_pid" 2>/dev/null
wait "$running_pid" 2>/dev/null
wine taskkill /f /im quillet.exe >/dev/null 2>&1
sleep 1

# No downgrade: an installer of an older version, made from the same files,
# is refused over this one (exit 3) unless told; told, it installs, and this
# version then installs over it again.
older=0.9
mkdir -p "$work/older"
unzip -q "$zip" -d "$work/older/stage"
makensis -V1 -DVERSION="$older" -DSTAGE="$work/older/stage" \
    -DICON="$PWD/shell/icon/fast_quillet.ico" -DSIZE_KB=1 \
    -DOUTFILE="$work/older/setup-$older.exe" packaging/installer.nsi >/dev/null
installed_version() { reg_value "$uninstall_key" DisplayVersion; }
wine "$work/older/setup-$older.exe" /S >/dev/null 2>&1
status=$?
check "an older installer is refused over $version (exit $status)" \
    test "$status" -eq 3 -a "$(installed_version)" = "$version"
wine "$work/older/setup-$older.exe" /S /ALLOWDOWNGRADE >/dev/null 2>&1
status=$?
check "with /ALLOWDOWNGRADE the older version installs (exit $status)" \
    test "$status" -eq 0 -a "$(installed_version)" = "$older"
wine "$setup" /S >/dev/null 2>&1
status=$?
check "this version installs over the older one (exit $status)" \
    test "$status" -eq 0 -a "$(installed_version)" = "$version"

wine "$(winepath -w "$install_dir/uninstall.exe")" /S >/dev/null 2>&1
wineserver -w  # the uninstaller runs on from a copy of itself
check "uninstalled: no installed file or folder left" test ! -e "$install_dir"
check "uninstalled: no Start menu shortcut" test ! -e "$shortcut"
for key in "$classes\\.twk" "$classes\\FastQuillet.twk" "$uninstall_key"; do
    check "uninstalled: no key $key" bash -c "! wine reg query '$key' >/dev/null 2>&1"
done

# --- quillet.exe by its name: App Paths, and the PATH on request ---
app_paths='HKCU\Software\Microsoft\Windows\CurrentVersion\App Paths\quillet.exe'
environment='HKCU\Environment'
wine reg add "$environment" /v Path /t REG_EXPAND_SZ /d 'C:\tools' /f >/dev/null 2>&1
wine "$(winepath -w "$setup")" /S >/dev/null 2>&1
wineserver -w
installed_quillet=$(winepath -w "$install_dir/quillet.exe")
installed_folder=$(winepath -w "$install_dir")
check "App Paths: quillet.exe is the installed one" \
    test "$(reg_value "$app_paths")" = "$installed_quillet"
check "App Paths: its folder" test "$(reg_value "$app_paths" Path)" = "$installed_folder"
check "a silent install without /PATH leaves the PATH as it was" \
    test "$(reg_value "$environment" Path)" = 'C:\tools'
wine "$(winepath -w "$setup")" /S /PATH >/dev/null 2>&1
wineserver -w
check "/PATH adds the folder to the user's PATH" \
    test "$(reg_value "$environment" Path)" = "C:\\tools;$installed_folder"
wine "$(winepath -w "$setup")" /S /PATH >/dev/null 2>&1
wineserver -w
check "a second /PATH install adds it no second time" \
    test "$(reg_value "$environment" Path)" = "C:\\tools;$installed_folder"
wine "$(winepath -w "$install_dir/uninstall.exe")" /S >/dev/null 2>&1
wineserver -w
check "uninstalled: the folder is off the PATH, the rest kept" \
    test "$(reg_value "$environment" Path)" = 'C:\tools'
check "uninstalled: no App Paths key" bash -c "! wine reg query '$app_paths' >/dev/null 2>&1"
# A PATH longer than the installer reads whole is left as it is, not cut.
long_path="C:\\tools$(printf ';C:\\folder%04d' $(seq 1 100))"
wine reg add "$environment" /v Path /t REG_EXPAND_SZ /d "$long_path" /f >/dev/null 2>&1
wine "$(winepath -w "$setup")" /S /PATH >/dev/null 2>&1
wineserver -w
check "a PATH too long to read whole is left as it was" \
    test "$(reg_value "$environment" Path)" = "$long_path"
wine "$(winepath -w "$install_dir/uninstall.exe")" /S >/dev/null 2>&1
wineserver -w
check "and the uninstaller leaves it so" test "$(reg_value "$environment" Path)" = "$long_path"

# --- the Debian package ---
# Every tag lintian knows, pedantic and informational ones included; a tag
# that must stay is overridden in debian/ with its reason.
lintian_tags=$(lintian --pedantic -I -E --fail-on none "$deb" 2>/dev/null)
check "lintian --pedantic: no tag${lintian_tags:+: $lintian_tags}" test -z "$lintian_tags"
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
check "mandoc -T lint finds nothing in the manual page" bash -c \
    "test -z \"\$(mandoc -T lint -W warning '$page' 2>&1)\""
check "the manual page says version $version" bash -c \
    "MANWIDTH=80 man -l '$page' 2>/dev/null | tail -n 1 | grep -q 'quillet $version'"
check "the .deb's changelog is at version $version" bash -c \
    "zcat '$root/usr/share/doc/quillet/changelog.gz' | head -n 1 | grep -q '^quillet ($version)'"
check "the .deb holds md5sums of its files" bash -c \
    "dpkg-deb -I '$deb' md5sums | grep -q ' usr/bin/quillet\$'"
check "the .deb removes cleanly" bash -c \
    "dpkg --root='$root' --force-not-root --log=/dev/null -r quillet >/dev/null &&
     test ! -e '$root/usr/bin/quillet' && test ! -e '$page'"

# --- the manifests ---
manifest_checks=$(python3 tools/check_manifests.py dist "$version" 2>&1)
echo "$manifest_checks" | grep -v '^[0-9]* failed$'
failures=$((failures + $(echo "$manifest_checks" | grep -c '^FAILED')))

echo "$failures failed"
[ "$failures" -eq 0 ]
