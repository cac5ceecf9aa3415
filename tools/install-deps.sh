#!/usr/bin/env bash
# Installs, from Debian or Ubuntu packages, what building and testing need and
# this machine lacks. Pass extra package names as arguments.
set -euo pipefail
# cups, printer-driver-cups-pdf and poppler-utils: the PDF printer that the
# end-to-end printing scripts print on and read back.
# nsis, zip, unzip, dpkg-dev and man-db: the release packages that
# tools/package.sh makes and tools/check-packages.sh checks.
packages=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev bc python3
    cups printer-driver-cups-pdf poppler-utils nsis zip unzip dpkg-dev man-db "$@")
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
