"""The rows of bench/compare-peers.sh on Python's decimal module (its C core,
libmpdec, when the interpreter has it): every function on the arguments of
the file peer_arguments.py writes, each row timed over its arguments
(PASSES times) in this one process on values made beforehand. DECIMALS is
the calculator's setting the run stands beside; the context keeps two
significant digits more (52 for All Decimals, 22 for 20 decimals).

decimal has no trigonometry: sine and cosine are the recipes of its
documentation, the arc tangent is Gregory's series after halving the angle
(as the calculator does), the arc sine goes through the arc tangent, the
arc cosine is its complement and the two-argument arc tangent corrects the
quadrant of the arc tangent of the quotient as the calculator does. Angles
are in degrees as on the calculator, so the trigonometric rows include the
conversion by pi/180; pi (the documentation's recipe) is made once, as MPFR
caches its own. The typed lines are read from text and written back as text;
the remainder's operands are read whole, as typed.
    python3 peer_decimal.py ARGUMENTS DECIMALS [PASSES]
Prints one line a row: function, kind, microseconds per call, then the
results of every tenth argument.
"""
import decimal
import sys
import time
from decimal import Decimal, getcontext

SAMPLE_EVERY = 10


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
    if len(sys.argv) < 3:
        print("usage: peer_decimal.py ARGUMENTS DECIMALS [PASSES]", file=sys.stderr)
        sys.exit(2)
    path, decimals = sys.argv[1], int(sys.argv[2])
    passes = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    getcontext().prec = decimals + 2
    PI = pi()
    one, d90, d180 = Decimal(1), Decimal(90), Decimal(180)

    def radians(degrees):
        return degrees * PI / 180

    def degrees(radians):
        return radians * 180 / PI

    def atwo(y, x):
        if x.is_zero():
            return -d90 if y.is_signed() else d90
        t = degrees(atan(y / x))
        if x.is_signed():
            t = t - d180 if y.is_signed() else t + d180
        return t

    def factorial(n):
        r = one
        for i in range(2, n + 1):
            r *= i
        return r

    # Each function takes the (x, y) prepared for it: Decimals, or for the
    # typed lines the texts themselves.
    functions = {
        "sqrt": lambda a: a[0].sqrt(),
        "exp": lambda a: a[0].exp(),
        "ln": lambda a: a[0].ln(),
        "log10": lambda a: a[0].log10(),
        "sin": lambda a: sin(radians(a[0])),
        "cos": lambda a: cos(radians(a[0])),
        "tan": lambda a: (lambda r: sin(r) / cos(r))(radians(a[0])),
        "asin": lambda a: degrees(asin(a[0])),
        "acos": lambda a: d90 - degrees(asin(a[0])),
        "atan": lambda a: degrees(atan(a[0])),
        "atwo": lambda a: atwo(a[0], a[1]),
        "hyp": lambda a: (a[0] * a[0] + a[1] * a[1]).sqrt(),
        "intpower": lambda a: a[0] ** a[1],
        "power": lambda a: a[0] ** a[1],
        "power2": lambda a: a[0] ** a[1],
        "factorial": lambda a: factorial(a[0]),
        "remainder": lambda a: a[0] % a[1],
        "product": lambda a: str(Decimal(a[0]) * Decimal(a[1])),
        "quotient": lambda a: str(Decimal(a[0]) / Decimal(a[1])),
        "sum": lambda a: str(Decimal(a[0]) + Decimal(a[1])),
    }
    lines = ("product", "quotient", "sum")

    rows = []  # (function, kind, [arguments])
    with open(path) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            function, kind, x, y = line.rstrip("\n").split("\t")
            if function in lines:
                argument = (x, y)
            elif function == "factorial":
                argument = (int(x), None)
            elif function == "remainder":
                # As typed, as the calculator keeps them at every setting:
                # the remainder depends on every digit of its operands, and
                # read at 22 digits it is the remainder of other numbers.
                argument = (Decimal(x), Decimal(y))
            else:
                # Read at the context's digits, as MPFR reads at its bits.
                argument = (+Decimal(x), +Decimal(y))
            if not rows or rows[-1][:2] != (function, kind):
                rows.append((function, kind, []))
            rows[-1][2].append(argument)

    # One untimed pass of every row first, as the other workers make it.
    for function, kind, arguments in rows:
        run = functions[function]
        for _ in range(passes):
            for a in arguments:
                run(a)
    for function, kind, arguments in rows:
        run = functions[function]
        start = time.perf_counter_ns()
        for _ in range(passes):
            for a in arguments:
                run(a)
        per_call = (time.perf_counter_ns() - start) / (passes * len(arguments)) / 1000
        sample = "\t".join(str(run(a)) for a in arguments[::SAMPLE_EVERY])
        print(f"{function}\t{kind}\t{per_call:.4f}\t{sample}")


if __name__ == "__main__":
    if not hasattr(decimal, "__libmpdec_version__"):
        print("peer_decimal: this Python's decimal is the pure-Python one", file=sys.stderr)
    main()
