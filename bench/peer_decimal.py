"""The cases of bench/compare-peers.sh on Python's decimal module (its C core,
libmpdec, when the interpreter has it) at 52 significant digits: each case
called N times in this one process on arguments made beforehand.

decimal has no trigonometry: sine and cosine are the recipes of its
documentation, the arc tangent is Gregory's series after halving the angle
(as the calculator does), the arc sine goes through the arc tangent. Angles
are in degrees as on the calculator, so the trigonometric cases include the
conversion by pi/180; pi (the documentation's recipe) is made once, as MPFR
caches its own. The typed lines are read from text and written back as text.
    python3 peer_decimal.py [CALLS]
Prints one line a case: its name, microseconds per call, and its result.
"""
import decimal
import sys
import time
from decimal import Decimal, getcontext

LEFT = "1234567890.12345678901234567890123456789012345678901234567890"
RIGHT = "9876.54321098765432109876543210987654321098765432109876543210"


def pi():
    """The documentation's recipe."""
    getcontext().prec += 2
    three = Decimal(3)
    lasts, t, s, n, na, d, da = 0, three, 3, 1, 0, 0, 24
    while s != lasts:
        lasts = s
        n, na = n + na, na + 8
        d, da = d + da, da + 32
        t = (t * n) / d
        s += t
    getcontext().prec -= 2
    return +s


def cos(x):
    """The documentation's recipe: Taylor's series until a term changes nothing."""
    getcontext().prec += 2
    i, lasts, s, fact, num, sign = 0, 0, 1, 1, 1, 1
    while s != lasts:
        lasts = s
        i += 2
        fact *= i * (i - 1)
        num *= x * x
        sign *= -1
        s += num / fact * sign
    getcontext().prec -= 2
    return +s


def sin(x):
    """The documentation's recipe: Taylor's series until a term changes nothing."""
    getcontext().prec += 2
    i, lasts, s, fact, num, sign = 1, 0, x, 1, x, 1
    while s != lasts:
        lasts = s
        i += 2
        fact *= i * (i - 1)
        num *= x * x
        sign *= -1
        s += num / fact * sign
    getcontext().prec -= 2
    return +s


TENTH = Decimal("0.1")


def atan(x):
    """Halves the angle, atan x = 2 atan(x / (1 + sqrt(1 + x^2))), until
    |x| <= 0.1, then Gregory's series x - x^3/3 + x^5/5 - ... until a term
    changes nothing, at 4 digits more."""
    getcontext().prec += 4
    halvings = 0
    while abs(x) > TENTH:
        x = x / (1 + (1 + x * x).sqrt())
        halvings += 1
    x2 = x * x
    i, lasts, s, num, sign = 1, 0, x, x, 1
    while s != lasts:
        lasts = s
        i += 2
        num *= x2
        sign = -sign
        s += sign * num / i
    s *= 1 << halvings
    getcontext().prec -= 4
    return +s


def asin(x):
    """asin x = atan(x / sqrt(1 - x^2)) for |x| < 1."""
    getcontext().prec += 2
    a = atan(x / (1 - x * x).sqrt())
    getcontext().prec -= 2
    return +a


def main():
    calls = int(sys.argv[1]) if len(sys.argv) > 1 else 1000
    getcontext().prec = 52
    one, two, half, one_point_five = Decimal(1), Decimal(2), Decimal(".5"), Decimal("1.5")
    PI = pi()

    def radians(degrees):
        return degrees * PI / 180

    def degrees(radians):
        return radians * 180 / PI

    def factorial40():
        r = one
        for i in range(2, 41):
            r *= i
        return r

    cases = [
        ("sqrt2", lambda: two.sqrt()),
        ("exp1", lambda: one.exp()),
        ("ln2", lambda: two.ln()),
        ("log10(2)", lambda: two.log10()),
        ("sin1deg", lambda: sin(radians(one))),
        ("tan1deg", lambda: (lambda x: sin(x) / cos(x))(radians(one))),
        ("atan.5", lambda: degrees(atan(half))),
        ("asin.5", lambda: degrees(asin(half))),
        ("2^1.5", lambda: two ** one_point_five),
        ("40!", factorial40),
        ("product60", lambda: str(Decimal(LEFT) * Decimal(RIGHT))),
        ("quotient60", lambda: str(Decimal(LEFT) / Decimal(RIGHT))),
    ]
    # One untimed pass of every case first, as the other workers make it.
    for name, run in cases:
        for _ in range(calls):
            run()
    for name, run in cases:
        result = run()
        start = time.perf_counter_ns()
        for _ in range(calls):
            run()
        per_call = (time.perf_counter_ns() - start) / calls / 1000
        print(f"{name}\t{per_call:.3f}\t{result}")


if __name__ == "__main__":
    if not hasattr(decimal, "__libmpdec_version__"):
        print("peer_decimal: this Python's decimal is the pure-Python one", file=sys.stderr)
    main()
