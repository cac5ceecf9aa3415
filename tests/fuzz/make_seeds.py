#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets (corpus/<target>/) from the
cases of the unit tests' tables: the expressions of tests/eval, the number
texts of tests/number and the file texts of tests/workspace. Run it again
when those tables change; the files are small and kept in the repository."""
import hashlib
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
TESTS = os.path.dirname(HERE)
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
ROW = re.compile(r'^\s*\{(?:__LINE__,\s*)?"((?:[^"\\\n]|\\.)*)"')
HANDLE_EDIT_ALPHABET = (
    "0123456789012345678901234567890123456789+-+-+-*/()()+-.%^!'\\>,="
    "sincotaqrlgexyzpiETXYZdfjkmuvAQ \t\n#\xe9")


def unescape(text):
    """The bytes of a C string literal (the escapes the tests use)."""
    out, i = bytearray(), 0
    while i < len(text):
        c = text[i]
        if c != "\\":
            out += c.encode("latin-1")
            i += 1
            continue
        nxt = text[i + 1]
        if nxt == "x":
            digits = re.match(r"[0-9a-fA-F]+", text[i + 2:]).group(0)
            out.append(int(digits, 16) & 0xFF)
            i += 2 + len(digits)
        else:
            out += {"n": b"\n", "t": b"\t", "r": b"\r", "0": b"\0", "\\": b"\\",
                    '"': b'"', "'": b"'"}.get(nxt, nxt.encode())
            i += 2
    return bytes(out)


def first_literals(path):
    """The first string of each table row of a test file."""
    with open(path, encoding="latin-1") as f:
        for line in f:
            m = ROW.match(line)
            if m:
                yield unescape(m.group(1))


def all_literals(path):
    with open(path, encoding="latin-1") as f:
        for line in f:
            for m in LITERAL.finditer(line):
                yield unescape(m.group(1))


def write(target, seeds):
    folder = os.path.join(HERE, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    for old in os.listdir(folder):
        os.remove(os.path.join(folder, old))
    for seed in dict.fromkeys(seeds):
        name = hashlib.sha1(seed).hexdigest()[:16]
        with open(os.path.join(folder, name), "wb") as f:
            f.write(seed)


def main():
    expressions = []
    for name in ("expressions_test.cpp", "function_expressions_test.cpp"):
        expressions += first_literals(os.path.join(TESTS, "eval", name))
    numbers = []
    for name in ("representation_test.cpp", "arithmetic_test.cpp"):
        numbers += first_literals(os.path.join(TESTS, "number", name))
    files = [t for t in all_literals(os.path.join(TESTS, "workspace", "calculation_file_test.cpp"))
             if b"Quillet" in t or b"Saved" in t]

    # The first byte picks the settings (48 kinds) or the decimals.
    write("pipeline_fuzz", [bytes([i % 48]) + e for i, e in enumerate(expressions)])
    write("from_text_fuzz", [bytes([(i * 10) % 52]) + n for i, n in enumerate(numbers)])
    write("calculation_file_fuzz", [bytes([i % 8]) + t for i, t in enumerate(files)])
    typed = []
    for i, e in enumerate(expressions):
        keys = bytearray([i % 48 + (128 if i % 3 == 0 else 0)])
        for c in e.decode("latin-1"):
            if c in HANDLE_EDIT_ALPHABET:
                keys += bytes([0, HANDLE_EDIT_ALPHABET.index(c)])
        typed.append(bytes(keys))
    write("handle_edit_fuzz", typed)
    return 0


if __name__ == "__main__":
    sys.exit(main())
