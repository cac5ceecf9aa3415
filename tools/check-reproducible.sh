#!/usr/bin/env bash
# Makes the release packages twice, the second time from fresh Windows and
# Debian builds, and compares the two byte for byte: the same commit must
# give the same files (see tools/package.sh). Leaves the second set in dist/.
set -euo pipefail
cd "$(dirname "$0")/.."
first=build-reproducible/first
bash tools/package.sh >/dev/null
rm -rf build-reproducible
mkdir -p build-reproducible
cp -a dist "$first"
rm -rf build-win build-deb
bash tools/package.sh >/dev/null
failures=0
while IFS= read -r -d '' file; do
    name=${file#"$first"/}
    if cmp -s "$file" "dist/$name"; then
        echo "ok: $name is the same in both runs"
    else
        echo "FAILED: $name differs between the two runs"
        failures=$((failures + 1))
    fi
done < <(find "$first" -type f -print0 | sort -z)
[ "$(cd "$first" && find . -type f | sort)" = "$(cd dist && find . -type f | sort)" ] || {
    echo "FAILED: the two runs made different files"
    failures=$((failures + 1))
}
echo "$failures failed"
[ "$failures" -eq 0 ]
