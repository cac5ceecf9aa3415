#!/usr/bin/env bash
# Makes the release packages in dist/ from a fresh build of both parts:
#   FastQuillet-1.0-win64.zip   FastQuillet.exe, quillet.exe, README.txt, LICENSE.txt
#   FastQuillet-1.0-setup.exe   the per-user installer (NSIS)
#   quillet_1.0_amd64.deb       quillet in /usr/bin with its manual page
# tools/check-packages.sh checks them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh g++-mingw-w64-x86-64 nsis zip dpkg-dev
bash tools/build.sh

version=$(sed -n 's/^project(FastQuilletCalculator VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
arch=$(dpkg --print-architecture)
rm -rf dist
mkdir -p dist
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Plain text for Notepad: CR LF line ends.
crlf() { sed 's/\r*$/\r/' "$1" >"$2"; }

# The zip, and the files the installer takes.
stage="$work/FastQuillet-$version"
mkdir -p "$stage"
cp build-win/FastQuillet.exe build-win/quillet.exe "$stage/"
x86_64-w64-mingw32-strip "$stage/FastQuillet.exe" "$stage/quillet.exe"
crlf packaging/readme-windows.txt "$stage/README.txt"
crlf LICENSE "$stage/LICENSE.txt"
touch -d "@$(git log -1 --format=%ct 2>/dev/null || date +%s)" "$stage"/*
(cd "$stage" && zip -q -X -9 "$OLDPWD/dist/FastQuillet-$version-win64.zip" \
    FastQuillet.exe quillet.exe README.txt LICENSE.txt)

# The installer.
size_kb=$(du -sk "$stage" | cut -f1)
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DICON="$PWD/shell/icon/fast_quillet.ico" \
    -DSIZE_KB="$size_kb" -DOUTFILE="$PWD/dist/FastQuillet-$version-setup.exe" \
    packaging/installer.nsi

# The Debian package: what cmake --install puts under /usr, the manual page
# compressed and the copyright file, as Debian's policy has them.
root="$work/deb"
DESTDIR="$root" cmake --install build --prefix /usr >/dev/null
strip "$root/usr/bin/quillet"
gzip -9n "$root/usr/share/man/man1/quillet.1"
mkdir -p "$root/usr/share/doc/quillet" "$root/DEBIAN"
{
    echo "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
    echo "Upstream-Name: Fast Quillet Calculator"
    echo
    echo "Files: *"
    echo "Copyright: 2026 Fast Quillet Calculator developers"
    echo "License: Expat"
    sed 's/^$/./; s/^/ /' LICENSE
} >"$root/usr/share/doc/quillet/copyright"
# The libraries quillet links, as dpkg-shlibdeps finds them.
mkdir -p "$work/shlibs/debian"
printf 'Source: quillet\n\nPackage: quillet\nArchitecture: any\n' >"$work/shlibs/debian/control"
depends=$(cd "$work/shlibs" && dpkg-shlibdeps -O "$root/usr/bin/quillet" 2>/dev/null |
    sed -n 's/^shlibs:Depends=//p')
cat >"$root/DEBIAN/control" <<CONTROL
Package: quillet
Version: $version
Architecture: $arch
Maintainer: Fast Quillet Calculator developers <noreply@fast-quillet.invalid>
Installed-Size: $(du -sk "$root/usr" | cut -f1)
Depends: $depends
Section: math
Priority: optional
Description: exact decimal arithmetic on long numbers, on the command line
 quillet is the engine of Fast Quillet Calculator on the command line:
 numbers of up to 65 decimal digits, no floating point anywhere, sums and
 differences exact, products and quotients to the chosen decimals, and the
 mathematical functions to 50 decimals. It prints the result of an
 expression, or one result for each line of its standard input.
CONTROL
dpkg-deb --root-owner-group -Zxz --build "$root" "dist/quillet_${version}_${arch}.deb" >/dev/null

ls -l dist
