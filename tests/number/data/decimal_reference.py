#!/usr/bin/env python3
"""Judges the calculator's arithmetic against Python's exact decimal module.

Reads one case a line, "op|a|b|n|promise|result", and prints one line for
every case whose result breaks its rule, then a line "checked N".
  + -   promise 1: the exact sum or difference, with max(decimals) decimals;
        otherwise OVERFLOW exactly when the exact value needs 66 integer
        digits, else within two units of the result's last decimal.
  *     the exact product cut toward zero after n + 1 decimals, or after
        65 - i when its i integer digits leave less room, written with
        trailing zero decimals and a leading zero dropped; OVERFLOW exactly
        when i is above 65.
  /     promise 1: the exact value cut toward zero after n + 1 decimals,
        written as the product; otherwise: OVERFLOW exactly when the exact
        quotient needs 66 integer digits, else a cut of the exact quotient
        toward zero.
  %     promise 1: the exact remainder with the sign of the dividend.
  r     a rounded half up to n decimals (Python's ROUND_HALF_UP).
  s     the display steps: r, then the cut of trailing zeros.
"""
import sys
from decimal import Decimal, getcontext, ROUND_DOWN, ROUND_HALF_UP

getcontext().prec = 600
LIMIT = Decimal(10) ** 65


def decimals_of(text):
    return len(text.split(".")[1]) if "." in text else 0


def canonical(value, n):
    """The shortest text of a value cut toward zero after n decimals."""
    q = value.quantize(Decimal(1).scaleb(-n), rounding=ROUND_DOWN) if n >= 0 else value
    if q == 0:
        return "0"
    s = format(abs(q), "f")
    if "." in s:
        s = s.rstrip("0").rstrip(".")
    if s.startswith("0."):
        s = s[1:]
    return ("-" if q < 0 else "") + s


def cut(value, n):
    return value.quantize(Decimal(1).scaleb(-n), rounding=ROUND_DOWN)


def half_up(value, n):
    return value.quantize(Decimal(1).scaleb(-n), rounding=ROUND_HALF_UP)


def check(op, a_text, b_text, n, promise, result):
    a, b = Decimal(a_text), Decimal(b_text)
    if op in "+-":
        exact = a + b if op == "+" else a - b
        if promise:
            want_decimals = max(decimals_of(a_text), decimals_of(b_text))
            if result == "OVERFLOW" or Decimal(result) != exact:
                return f"want {exact}"
            if decimals_of(result) != want_decimals:
                return f"want {want_decimals} decimals"
            return None
        if abs(exact) >= LIMIT:
            return None if result == "OVERFLOW" else "want OVERFLOW"
        if result == "OVERFLOW":
            return f"want about {exact}"
        ulp = Decimal(1).scaleb(-decimals_of(result))
        return None if abs(Decimal(result) - exact) < 2 * ulp else f"want about {exact}"
    if op == "*":
        exact = a * b
        whole = len(str(abs(int(exact)))) if abs(exact) >= 1 else 0
        if whole > 65:
            return None if result == "OVERFLOW" else "want OVERFLOW"
        want = canonical(exact, min(n + 1, 65 - whole))
        return None if result == want else f"want {want}"
    if op == "/":
        exact = a / b
        if promise:
            want = canonical(exact, n + 1)
            return None if result == want else f"want {want}"
        if abs(cut(exact, 0)) >= LIMIT:
            return None if result == "OVERFLOW" else "want OVERFLOW"
        if result == "OVERFLOW":
            return f"want about {exact}"
        want = canonical(exact, decimals_of(result))
        return None if result == want else f"want a cut of {exact}"
    if op == "%":
        if not promise:
            return None
        exact = a % b
        return None if result != "OVERFLOW" and Decimal(result) == exact else f"want {exact}"
    if op == "r":
        want = half_up(a, n) if decimals_of(a_text) > n else a
        if Decimal(result) != want:
            return f"want {want}"
        if decimals_of(a_text) > n and decimals_of(result) != n:
            return f"want {n} decimals"
        return None
    if op == "s":
        rounded = half_up(a, n) if decimals_of(a_text) > n else a
        want = canonical(rounded, n + 1)
        return None if result == want else f"want {want}"
    return "unknown operation"


def main():
    count = 0
    for line in open(sys.argv[1]):
        line = line.rstrip("\n")
        if not line:
            continue
        op, a, b, n, promise, result = line.split("|")
        count += 1
        problem = check(op, a, b, int(n), promise == "1", result)
        if problem:
            print(f"{line}  -> {problem}")
    print(f"checked {count}")


main()
