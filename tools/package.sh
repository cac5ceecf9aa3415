#!/usr/bin/env bash
# Makes the release packages in dist/ from a fresh build of both parts, the
# version being the one of CMakeLists.txt:
#   FastQuillet-VERSION-win64.zip   FastQuillet.exe, quillet.exe, README.txt, LICENSE.txt
#   FastQuillet-VERSION-setup.exe   the per-user installer (NSIS)
#   quillet_VERSION_ARCH.deb        quillet in /usr/bin with its manual page, built
#                                   the Debian way (debian/, dpkg-buildpackage)
#   winget/                         the winget manifest of the installer
#   fast-quillet.json               the Scoop manifest of the zip
# The manifests (packaging/winget, packaging/scoop) name the files at
# QUILLET_RELEASE_URL, where the release is published, with the hashes of
# the files just made.
#
# Reproducible: every time stamp is the last commit's (SOURCE_DATE_EPOCH),
# strip stamps that one into the programs, and the zip and the .deb hold
# their files in a fixed order; two runs on one commit give the same bytes.
# tools/check-packages.sh checks the packages.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh g++-mingw-w64-x86-64 nsis zip dpkg-dev debhelper python3
export SOURCE_DATE_EPOCH="${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}"
export TZ=UTC LC_ALL=C.UTF-8
umask 022
bash tools/build.sh

version=$(sed -n 's/^project(FastQuilletCalculator VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
changelog_version=$(dpkg-parsechangelog -l debian/changelog -S Version)
if [ "$changelog_version" != "$version" ]; then
    echo "package.sh: debian/changelog is at $changelog_version, CMakeLists.txt at $version:" \
        "add a changelog entry (dch -v $version)" >&2
    exit 1
fi
# Where the release is published, as the manifests name it.
homepage="${QUILLET_HOMEPAGE:-https://fast-quillet.invalid/}"
release_url="${QUILLET_RELEASE_URL:-${homepage%/}/releases/$version}"
arch=$(dpkg --print-architecture)
zip_name="FastQuillet-$version-win64.zip"
setup_name="FastQuillet-$version-setup.exe"
deb_name="quillet_${version}_${arch}.deb"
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
# strip writes SOURCE_DATE_EPOCH, not the present time, into the PE header.
x86_64-w64-mingw32-strip "$stage/FastQuillet.exe" "$stage/quillet.exe"
crlf build-win/README.txt "$stage/README.txt"
crlf LICENSE "$stage/LICENSE.txt"
chmod 644 "$stage"/*
touch -d "@$SOURCE_DATE_EPOCH" "$stage"/*
# -X: no extra fields (owners, times beyond the DOS one); -D: no folder entries.
(cd "$stage" && zip -q -X -D -9 "$OLDPWD/dist/$zip_name" \
    FastQuillet.exe quillet.exe README.txt LICENSE.txt)

# The installer.
size_kb=$(du -sk "$stage" | cut -f1)
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DICON="$PWD/shell/icon/fast_quillet.ico" \
    -DSIZE_KB="$size_kb" -DOUTFILE="$PWD/dist/$setup_name" packaging/installer.nsi

# The Debian package, built by dpkg-buildpackage from debian/ in a copy of
# the sources (tracked files and new ones not ignored) at a fixed path.
deb_root=build-deb
source_dir="$deb_root/quillet-$version"
rm -rf "$deb_root"
mkdir -p "$source_dir"
git ls-files -z -c -o --exclude-standard | while IFS= read -r -d '' f; do
    [ -e "$f" ] && printf '%s\0' "$f"
done | tar --null -T - -cf - | tar -xf - -C "$source_dir"
(cd "$source_dir" && DEB_BUILD_OPTIONS="nocheck parallel=4" \
    dpkg-buildpackage -b -us -uc >"$PWD/../build.log" 2>&1) || {
    tail -40 "$deb_root/build.log" >&2
    exit 1
}
cp "$deb_root/$deb_name" dist/

# The manifests of packaging/, with the version, the address and the hashes
# of what was just made.
fill() {
    sed -e "s|@VERSION@|$version|g" -e "s|@RELEASE_URL@|$release_url|g" \
        -e "s|@HOMEPAGE@|$homepage|g" -e "s|@RELEASE_DATE@|$release_date|g" \
        -e "s|@SETUP_SHA256@|$(sha256sum "dist/$setup_name" | cut -d' ' -f1 | tr a-f A-F)|g" \
        -e "s|@ZIP_SHA256@|$(sha256sum "dist/$zip_name" | cut -d' ' -f1)|g" "$1" >"$2"
}
release_date=$(date -u -d "@$SOURCE_DATE_EPOCH" +%Y-%m-%d)
mkdir -p dist/winget
for manifest in packaging/winget/*.yaml; do
    fill "$manifest" "dist/winget/$(basename "$manifest")"
done
fill packaging/scoop/fast-quillet.json dist/fast-quillet.json

ls -l dist
