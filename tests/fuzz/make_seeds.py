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
    "sincotaqrlgexyzpiETXYZdfjkmuvAQ \t\n\r#\xe9")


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


class ArithmeticEncoder:
    """The bytes from which arithmetic_fuzz's generator writes an expression
    of numbers, + - * /, signs and parentheses; None for any other text or
    for chains longer than the generator makes (3 more terms, 2 more
    factors)."""

    DIGITS = "0123456789999000"

    def __init__(self, text):
        self.tokens = re.findall(r"pi|[0-9.]+|[-+*/()]", text)
        self.ok = "".join(self.tokens) == text.replace(" ", "")
        self.at = 0
        self.out = bytearray()

    def peek(self):
        return self.tokens[self.at] if self.at < len(self.tokens) else None

    def take(self):
        self.at += 1
        return self.tokens[self.at - 1]

    def encode(self):
        if not self.ok or not self.tokens:
            return None
        try:
            self.sum_level(0)
        except ValueError:
            return None
        return bytes(self.out) if self.at == len(self.tokens) else None

    def chain(self, level, operators, limit, depth):
        level(depth)
        count_at = len(self.out)
        self.out.append(0)
        count = 0
        while self.peek() is not None and self.peek() in operators:
            count += 1
            if count > limit:
                raise ValueError
            self.out.append(operators.index(self.take()))
            self.out.append(1)  # no blank
            level(depth)
        self.out[count_at] = count

    def sum_level(self, depth):
        self.chain(self.product_level, "+-", 3, depth)

    def product_level(self, depth):
        self.chain(self.factor, "*/", 2, depth)

    def factor(self, depth):
        sign = 0
        if self.peek() is not None and self.peek() in ("-", "+"):
            sign = 1 if self.take() == "-" else 2
        if self.peek() == "(":
            if depth >= 6:
                raise ValueError
            self.take()
            self.out.append(sign)  # form: a group
            self.sum_level(depth + 1)
            if self.peek() != ")":
                raise ValueError
            self.take()
        else:
            self.out.append(sign + 5)  # form: a number
            self.number(self.take() if self.peek() else "")
        self.out.append(1)  # no blank

    def number(self, token):
        if token == "pi":
            self.out.append(0)
            return
        if not re.fullmatch(r"[0-9]*\.?[0-9]*", token) or token.strip(".") == "":
            raise ValueError
        integer, _, decimals = token.partition(".")
        if len(integer) > 35 or len(decimals) > 35:
            raise ValueError
        self.out += bytes([14, 1, len(integer), len(decimals), 1 if "." in token else 0])
        for c in integer + decimals:
            self.out.append(self.DIGITS.index(c))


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
    arithmetic = []
    for i, e in enumerate(expressions + numbers):
        encoded = ArithmeticEncoder(e.decode("latin-1")).encode()
        if encoded is not None:
            arithmetic.append(bytes([i % 48]) + encoded)
    write("arithmetic_fuzz", arithmetic)
    return 0


if __name__ == "__main__":
    sys.exit(main())
