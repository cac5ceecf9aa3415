#!/usr/bin/env bash
# Installs, from Debian or Ubuntu packages, what building and testing need and
# this machine lacks. Pass extra package names as arguments.
set -euo pipefail
# cups, printer-driver-cups-pdf and poppler-utils: the PDF printer that the
# end-to-end printing scripts print on and read back. libedit-dev: line
# editing and history in the interactive quillet (built without it where
# it is missing). libgmp-dev: the exact reference of the million operand
# pairs and of the arithmetic fuzz target. python3-mpmath: the true values
# of the functions' differential test for a seed of one's choice, and for
# remaking its kept data. nsis, zip, unzip, dpkg-dev and
# man-db: the release packages that tools/package.sh makes and
# tools/check-packages.sh checks.
packages=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev libgmp-dev bc python3
    python3-mpmath cups printer-driver-cups-pdf poppler-utils libedit-dev nsis zip unzip dpkg-dev
    man-db "$@")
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
