#!/usr/bin/env python3
"""Checks the winget and Scoop manifests that tools/package.sh wrote into
dist/ against the files it made: every field the two formats require is
there and says what the files are (version, addresses, hashes, installer
type and switches, scope, the .twk association, Scoop's bin and shortcut).

    tools/check_manifests.py DIST VERSION

Prints one line per check; exits 1 when one failed.
"""
import hashlib
import json
import re
import sys
import zipfile
from pathlib import Path

import yaml

failures = 0


def check(what, ok):
    global failures
    print(("ok: " if ok else "FAILED: ") + what)
    if not ok:
        failures += 1


def sha256(path):
    return hashlib.sha256(path.read_bytes()).hexdigest()


# winget's rules for an identifier: two to eight parts, each of up to 32
# characters, none of them blanks or the characters of a path.
IDENTIFIER = re.compile(r'^[^.\s\\/:*?"<>|\x01-\x1f]{1,32}(\.[^.\s\\/:*?"<>|\x01-\x1f]{1,32}){1,7}$')


def check_winget(dist, version):
    folder = dist / "winget"
    manifests = {}
    for path in sorted(folder.glob("*.yaml")):
        data = yaml.safe_load(path.read_text(encoding="utf-8"))
        check(f"winget: {path.name} is YAML with fields", isinstance(data, dict))
        if isinstance(data, dict):
            manifests[data.get("ManifestType")] = data
    check("winget: a version, an installer and a default locale manifest",
          sorted(manifests) == ["defaultLocale", "installer", "version"])
    identifiers = {m.get("PackageIdentifier") for m in manifests.values()}
    check("winget: one package identifier in all, in winget's form",
          len(identifiers) == 1 and IDENTIFIER.match(str(next(iter(identifiers)))) is not None)
    for kind, manifest in manifests.items():
        check(f"winget {kind}: PackageVersion is {version}", manifest.get("PackageVersion") == version)
        check(f"winget {kind}: ManifestVersion", re.match(r"^\d+\.\d+\.\d+$",
                                                          str(manifest.get("ManifestVersion"))))
    version_manifest = manifests.get("version", {})
    locale = manifests.get("defaultLocale", {})
    check("winget version: DefaultLocale is the locale manifest's",
          version_manifest.get("DefaultLocale") == locale.get("PackageLocale") == "en-US")
    for field in ("Publisher", "PackageName", "License", "ShortDescription"):
        check(f"winget defaultLocale: {field}", bool(str(locale.get(field, "")).strip()))

    installer = manifests.get("installer", {})
    entries = installer.get("Installers") or []
    check("winget installer: one installer", len(entries) == 1)
    entry = entries[0] if entries else {}
    # Fields may stand at the root or in the installer entry.
    field = lambda name: entry.get(name, installer.get(name))
    setup = dist / f"FastQuillet-{version}-setup.exe"
    check("winget installer: InstallerType nullsoft", field("InstallerType") == "nullsoft")
    check("winget installer: Architecture x64", field("Architecture") == "x64")
    check("winget installer: Scope user", field("Scope") == "user")
    switches = field("InstallerSwitches") or {}
    check("winget installer: the silent switches are /S",
          switches.get("Silent") == "/S" and switches.get("SilentWithProgress") == "/S")
    check("winget installer: the .twk association", "twk" in (field("FileExtensions") or []))
    url = str(field("InstallerUrl"))
    check("winget installer: InstallerUrl is https and names " + setup.name,
          url.startswith("https://") and url.endswith("/" + setup.name))
    check("winget installer: InstallerSha256 is the installer's",
          str(field("InstallerSha256")) == sha256(setup).upper())


def check_scoop(dist, version):
    path = dist / "fast-quillet.json"
    manifest = json.loads(path.read_text(encoding="utf-8"))
    archive = dist / f"FastQuillet-{version}-win64.zip"
    names = set(zipfile.ZipFile(archive).namelist())
    check(f"scoop: version is {version}", manifest.get("version") == version)
    for field in ("description", "homepage", "license"):
        check(f"scoop: {field}", bool(str(manifest.get(field, "")).strip()))
    target = manifest.get("architecture", {}).get("64bit", manifest)
    url = str(target.get("url"))
    check("scoop: url is https and names " + archive.name,
          url.startswith("https://") and url.endswith("/" + archive.name))
    check("scoop: hash is the zip's", target.get("hash") == sha256(archive))
    bins = manifest.get("bin")
    bins = [bins] if isinstance(bins, str) else bins or []
    check("scoop: bin is quillet.exe, which the zip holds", bins == ["quillet.exe"] and
          "quillet.exe" in names)
    shortcuts = manifest.get("shortcuts") or []
    check("scoop: a shortcut to FastQuillet.exe, which the zip holds",
          len(shortcuts) == 1 and shortcuts[0][0] == "FastQuillet.exe" and
          bool(shortcuts[0][1].strip()) and "FastQuillet.exe" in names)


def main():
    dist, version = Path(sys.argv[1]), sys.argv[2]
    check_winget(dist, version)
    check_scoop(dist, version)
    print(f"{failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
