"""Cases and true values for the differential test of the functions.

    reference.py cases SEED      prints the seeded cases, one a line:
                                 "setting angle function arg [arg2]"
    reference.py judge FILE      reads lines "setting angle function arg [arg2]
                                 shown" and prints one verdict a line
    reference.py expected SEED   prints the seeded cases each with the one
                                 text that passes: "setting angle function
                                 arg [arg2] expected" (make-reference-data
                                 keeps the default seed's as data)

setting is 0, 10, 20, 50 or all (50 decimals shown); angle is deg or rad.
The true values come from mpmath at 220 digits, the arithmetic's and whole
powers' from exact fractions; the exact reductions and the factorial's
product from Python's decimal. A shown value is right when it is the true
value rounded half up at its last place, 10^-k with k = min(decimals, 65 -
the true value's integer digits), every one of the 65 digits included. A
verdict is "ok 0", "unit UNITS" (within one unit of that place, not the
correctly rounded value) or "BAD UNITS", the last two with the case and the
true value; UNITS is the difference in units of the last place. "OVERFLOW"
is right exactly where the true integer part needs more than 65 digits.
"""
import decimal
from fractions import Fraction
import random
import sys

try:
    import mpmath
except ImportError:  # python3-mpmath
    sys.exit("mpmath is missing")

mp = mpmath.mp
mp.dps = 220
decimal.getcontext().prec = 6000
D = decimal.Decimal

SETTINGS = ["0", "10", "20", "50", "all"]
CELLS = 65


def text_of(value, decimals):
    """A value as plain text with at most `decimals` decimals, cut, at most
    64 characters; no exponent."""
    if isinstance(value, mpmath.mpf):
        value = mpmath.nstr(value, 120, min_fixed=-200, max_fixed=200)
    q = D(value).quantize(D(1).scaleb(-decimals), rounding=decimal.ROUND_DOWN)
    t = format(q, "f")
    if "." in t:
        t = t.rstrip("0").rstrip(".")
    if t in ("", "-", "-0"):
        t = "0"
    if t.startswith("0."):
        t = t[1:]
    if t.startswith("-0."):
        t = "-" + t[2:]
    return t[:64]


class Cases:
    def __init__(self, seed):
        self.r = random.Random(seed)
        self.lines = []

    def digits(self, n):
        return "".join(self.r.choice("0123456789") for _ in range(n)) or "0"

    def magnitude(self, low, high, sign=False, sig=None):
        """A value of about 10^e, e uniform in [low, high], with up to `sig`
        significant digits, written so that it fits the cells."""
        e = self.r.randint(low, high)
        if sig is None:
            sig = self.r.choice([1, 2, 5, 12, 20, 40, 63])
        mantissa = D(str(self.r.randint(1, 9)) + "." + self.digits(sig - 1))
        v = mantissa.scaleb(e)
        room = CELLS - 2 - max(e + 1, 0)  # decimals that still fit
        t = text_of(v, max(room, 0))
        if sign and self.r.random() < 0.5:
            t = "-" + t
        return t

    def near(self, center, low, high, sign_both=True):
        """center plus or minus 10^e, e in [low, high]."""
        off = D(self.magnitude(low, high, sig=self.r.choice([1, 3, 10, 30])))
        if sign_both and self.r.random() < 0.5:
            off = -off
        v = D(center) + off
        ints = len(str(abs(int(v)))) if abs(v) >= 1 else 0
        return text_of(v, CELLS - 2 - ints)

    def add(self, function, *args, settings=SETTINGS, angles=("deg",)):
        setting = self.r.choice(settings)
        angle = self.r.choice(angles)
        self.lines.append(" ".join([setting, angle, function] + list(args)))


def generate(seed):
    c = Cases(seed)
    both = ("deg", "rad")
    for _ in range(1400):
        c.add("sqrt", c.magnitude(-63, 63))
    for _ in range(200):
        c.add("sqrt", c.near(1, -60, -1))
    for _ in range(200):
        c.add("sqrt", c.near("99.99", -50, -2))
    for _ in range(200):
        c.add("sqrt", "9" * c.r.randint(1, 64))
    for _ in range(1200):
        c.add("exp", text_of(D(c.r.uniform(-160, 149.6)), c.r.choice([0, 1, 3, 10, 30, 60])))
    for _ in range(300):
        c.add("exp", c.magnitude(-60, 1, sign=True))
    for _ in range(300):
        c.add("exp", c.near("149.5", -40, -1))
    for _ in range(1000):
        c.add("ln", c.magnitude(-63, 63))
    for _ in range(500):
        c.add("ln", c.near(1, -60, -1))
    for _ in range(1000):
        c.add("log", c.magnitude(-63, 63))
    for _ in range(300):
        c.add("log", c.near(1, -60, -1))
    for _ in range(1500):
        # x^y with a y that has decimals, the result within the cells.
        x = D(c.magnitude(-20, 20))
        if x == 0:
            x = D("1.5")
        lx = float(mpmath.log10(mpmath.mpf(str(x)))) or 0.5
        y = D(c.r.uniform(-1, 1)) * D(min(60 / abs(lx), 1e6))
        yt = text_of(y, c.r.choice([1, 2, 5, 12]))
        if "." not in yt:
            yt += ".5"
        c.add("power", text_of(x, 60), yt)
    for f in ("sin", "cos", "tan"):
        for _ in range(800):
            # Radians become degrees with the 62 decimals of pi: arguments
            # up to 10^8 keep all 50 shown decimals.
            c.add(f, c.magnitude(-30, 8, sign=True), angles=both)
        for _ in range(400):
            c.add(f, c.magnitude(10, 62, sign=True))
        for _ in range(600):
            m = c.r.choice([1, 3, 5, 7, 2 * c.r.randint(0, 10**c.r.randint(1, 20)) + 1])
            c.add(f, c.near(90 * m, -30, -1))
        for _ in range(200):
            c.add(f, c.near(45 * c.r.randint(-8, 8), -40, -1))
        for _ in range(100):
            # Radians near an odd multiple of pi/2: the angle becomes degrees
            # with 62 decimals (pi has 62), which carries a result of 10^j
            # with k decimals while 2j + k stays within 60.
            m = c.r.choice([1, 3, -1, -3, 5])
            setting = c.r.choice(SETTINGS)
            k = 50 if setting == "all" else int(setting)
            j = c.r.randint(1, (60 - k) // 2)
            c.add(f, text_of(mpmath.pi * m / 2 + mpmath.mpf(10) ** -j, 62),
                  settings=(setting,), angles=("rad",))
    for _ in range(1500):
        c.add("atan", c.magnitude(-63, 63, sign=True), angles=both)
    for _ in range(300):
        c.add("atan", c.near(1, -60, -1), angles=both)
    for f in ("asin", "acos"):
        for _ in range(900):
            c.add(f, text_of(D(c.r.uniform(-1, 1)), c.r.choice([1, 3, 10, 16, 30, 63])),
                  angles=both)
        for _ in range(700):
            v = c.near(1, -62, -1, sign_both=False)
            if D(v) > 1:
                v = text_of(2 - D(v), 63)
            v = text_of(-D(v), 63) if c.r.random() < 0.5 else v
            if D(v) > 1 or D(v) < -1:
                v = "1"
            c.add(f, v, angles=both)
        for _ in range(200):
            c.add(f, c.magnitude(-62, -1, sign=True), angles=both)
    for _ in range(2000):
        y = c.magnitude(-30, 30, sign=True)
        x = c.magnitude(-30, 30, sign=True)
        if c.r.random() < 0.3:
            x = c.magnitude(-20, 20, sign=True)
            y = text_of(D(x) * D(c.near(1, -40, -1, sign_both=True)), 40)
        if D(y) == 0 and D(x) == 0:
            x = "1"
        c.add("atwo", y, x, angles=both)
    for _ in range(2000):
        a = c.magnitude(-30, 31, sign=True)
        b = c.magnitude(-30, 31, sign=True)
        c.add("hyp", a, b)
    for _ in range(1500):
        x = text_of(D(c.r.uniform(0, 49)), c.r.choice([1, 2, 3, 5, 10, 20, 60]))
        if "." not in x:
            x += ".5"
        c.add("factorial", x)
    # Radians over the whole range the cells hold, and near odd and even
    # multiples of pi/2 (the reduction with a long pi).
    for f in ("sin", "cos", "tan"):
        for _ in range(500):
            c.add(f, c.magnitude(6, 64, sign=True), angles=("rad",))
        for _ in range(300):
            m = c.r.choice([1, 2, 3, 5, c.r.randint(1, 10**c.r.randint(1, 40))])
            if c.r.random() < 0.5:
                m = -m
            j = c.r.randint(1, 60)
            off = mpmath.mpf(c.r.choice([1, 3, 7])) * mpmath.mpf(10) ** -j
            v = mpmath.pi * m / 2 + (off if c.r.random() < 0.5 else -off)
            whole = len(str(abs(int(v))))
            c.add(f, text_of(v, max(CELLS - 1 - whole, 0)), angles=("rad",))
    # Whole exponents of either sign on bases with decimals; some beyond the
    # cells either way.
    for _ in range(2000):
        x = D(c.magnitude(-6, 6, sig=c.r.choice([1, 2, 3, 6, 12, 20])))
        if x == 0:
            x = D("1.5")
        lx = abs(float(mpmath.log10(mpmath.mpf(str(x))))) or 0.01
        limit = 70 if c.r.random() < 0.1 else 60
        n = c.r.randint(1, max(1, min(int(limit / lx), 10**6)))
        if c.r.random() < 0.5:
            n = -n
        base = text_of(x, 60)
        if c.r.random() < 0.3:
            base = "(0-" + base + ")"
        c.add("power", base, str(n))
    # Quotients, remainders, sums and products at the cells' edges: tiny
    # and huge operands, long decimals on either side.
    for name in ("quot", "rem", "sum", "prod"):
        for _ in range(800):
            a = c.magnitude(-63, 63, sign=True)
            b = c.magnitude(-63, 63, sign=True)
            if name in ("quot", "rem") and D(b) == 0:
                b = "7"
            c.add(name, a, b)
    # hyp near 10^65 (OVERFLOW exactly beyond 65 integer digits), and with
    # Pythagorean sides, whose value is an exact decimal.
    for _ in range(300):
        e = c.r.randint(60, 64)
        a = text_of(D(c.r.uniform(1, 9.99)).scaleb(e), 0)
        b = text_of(D(c.r.uniform(1, 9.99)).scaleb(e), 0)
        c.add("hyp", a, b)
    for _ in range(300):
        t = D(c.r.randint(1, 99999)).scaleb(-c.r.randint(0, 6))
        (p, q) = c.r.choice([(3, 4), (5, 12), (8, 15), (7, 24), (20, 21)])
        c.add("hyp", text_of(t * p, 60), text_of(t * q, 60))
    # Exact values, halves among them, at every setting.
    for _ in range(400):
        k = c.r.randint(-40, 40)
        c.add(c.r.choice(["sin", "cos"]), str(30 * k), angles=("deg",))
        c.add("tan", str(45 * (2 * c.r.randint(-20, 20))), angles=("deg",))
        c.add(c.r.choice(["asin", "acos"]), c.r.choice(["0", ".5", "-.5", "1", "-1"]),
              angles=("deg",))
        c.add("atan", c.r.choice(["0", "1", "-1"]), angles=("deg",))
        h = D(2 * c.r.randint(0, 10**6) + 1).scaleb(-c.r.randint(1, 8))
        c.add("sqrt", text_of(h * h, 62))
        c.add("power", text_of(h * h, 62), ".5")
        c.add("power", text_of(h, 62), c.r.choice(["1.0", "2.0", "3.00"]))
        c.add("log", "1" + "0" * c.r.randint(0, 60))
        c.add("log", "." + "0" * c.r.randint(0, 60) + "1")
    # Arguments whose results lie within about 10^-(k+12) of a rounding
    # midpoint, found through the inverse function.
    for _ in range(1500):
        setting = c.r.choice(SETTINGS)
        k = 50 if setting == "all" else int(setting)
        f = c.r.choice(["sqrt", "exp", "ln", "log", "sin", "cos", "atan", "asin"])
        if f == "sqrt":
            m = D(c.r.randint(1, 10**6)) + D("0." + c.digits(k) + "5")
            arg = mpmath.mpf(str(m)) ** 2
        elif f == "exp":
            m = D(c.r.randint(1, 10**6)) + D("0." + c.digits(k) + "5")
            arg = mpmath.log(mpmath.mpf(str(m)))
        elif f in ("ln", "log"):
            m = D(c.r.randint(0, 40)) + D("0." + c.digits(k) + "5")
            arg = mpmath.exp(mpmath.mpf(str(m)) * (mpmath.log(10) if f == "log" else 1))
        elif f in ("sin", "cos"):
            m = D("0." + c.digits(k) + "5")
            arg = mpmath.degrees(mpmath.asin(mpmath.mpf(str(m))) if f == "sin"
                                 else mpmath.acos(mpmath.mpf(str(m))))
        elif f == "atan":
            m = D(c.r.randint(0, 80)) + D("0." + c.digits(k) + "5")
            arg = mpmath.tan(mpmath.radians(mpmath.mpf(str(m))))
        else:
            m = D(c.r.randint(0, 80)) + D("0." + c.digits(k) + "5")
            arg = mpmath.sin(mpmath.radians(mpmath.mpf(str(m))))
        whole = len(str(abs(int(arg)))) if abs(arg) >= 1 else 0
        text = text_of(arg, CELLS - 1 - whole)
        if text in ("0", "-0") or (f in ("ln", "log") and D(text) <= 0):
            continue
        c.add(f, text, settings=(setting,), angles=("deg",))
    return c.lines


def exact_factorial(x):
    r, k = D(1), x
    while k > 1:
        r, k = r * k, k - 1
    return r


def degrees_reduced(x):
    """x degrees as an mpf angle in radians, reduced exactly by whole turns."""
    return mpmath.radians(mpmath.mpf(str(D(x) % 360)))


def exact(text):
    return Fraction(D(text.replace("(0-", "-").rstrip(")")))


def true_value(angle, name, args):
    if name in ("quot", "rem", "sum", "prod"):
        a, b = exact(args[0]), exact(args[1])
        if name == "quot":
            return a / b
        if name == "rem":
            q = a / b
            whole = q.numerator // q.denominator if q >= 0 else -((-q.numerator) // q.denominator)
            return a - whole * b
        return a + b if name == "sum" else a * b
    if name == "power" and "." not in args[1]:
        return exact(args[0]) ** int(args[1])
    args = [x.replace("(0-", "-").rstrip(")") for x in args]
    a = [mpmath.mpf(x) for x in args]
    rad = angle == "rad"
    if name == "sqrt":
        return mpmath.sqrt(a[0])
    if name == "exp":
        return mpmath.exp(a[0])
    if name == "ln":
        return mpmath.ln(a[0])
    if name == "log":
        return mpmath.log10(a[0])
    if name == "power":
        return mpmath.power(a[0], a[1])
    if name in ("sin", "cos", "tan"):
        r = a[0] if rad else degrees_reduced(args[0])
        return {"sin": mpmath.sin, "cos": mpmath.cos, "tan": mpmath.tan}[name](r)
    out = (lambda v: v) if rad else mpmath.degrees
    if name == "atan":
        return out(mpmath.atan(a[0]))
    if name == "asin":
        return out(mpmath.asin(a[0]))
    if name == "acos":
        return out(mpmath.acos(a[0]))
    if name == "atwo":
        return out(mpmath.atan2(a[0], a[1]))
    if name == "hyp":
        return mpmath.hypot(a[0], a[1])
    if name == "factorial":
        return mpmath.mpf(str(exact_factorial(D(args[0]))))
    raise ValueError(name)


def rounded(true, k):
    """The true value rounded half up at k decimals: exactly for a fraction;
    an mpmath value read at 210 digits, which settles the exact values
    mpmath gives within its last digits."""
    if isinstance(true, Fraction):
        scaled = abs(true) * 10**k
        n = scaled.numerator // scaled.denominator
        if 2 * (scaled - n) >= 1:
            n += 1
        return D(-n if true < 0 else n).scaleb(-k)
    t = D(mpmath.nstr(true, 210, min_fixed=-400, max_fixed=400))
    return t.quantize(D(1).scaleb(-k), rounding=decimal.ROUND_HALF_UP)


def verdict(decimals, true, shown):
    """"ok" when shown is the true value rounded half up at the shown place,
    "unit UNITS" when it is only within one unit of it, else "BAD UNITS"."""
    whole = int(abs(true))
    ints = len(str(whole)) if whole >= 1 else 0
    k = min(decimals, CELLS - ints)
    if ints > CELLS or shown == "OVERFLOW":
        return ("ok", 0) if ints > CELLS and shown == "OVERFLOW" else ("BAD", 1e99)
    try:
        value = D(shown)
    except decimal.InvalidOperation:
        return ("BAD", 1e99)
    if not value.is_finite():
        return ("BAD", 1e99)
    right = rounded(true, k)
    if value == right:
        return ("ok", 0)
    if isinstance(true, Fraction):
        true = mpmath.mpf(true.numerator) / true.denominator
    units = abs(mpmath.mpf(shown) - true) * mpmath.mpf(10) ** k
    figure = float(units) if units < 1e6 else 1e99
    return ("unit" if units <= 1 else "BAD", figure)


def expected(angle, name, args, decimals):
    """The one value the judge passes, as text: "Infinity", "OVERFLOW", or
    the true value rounded half up at its last place, written out in full
    (trailing zeros kept; a shown value equal to it in value passes)."""
    if name == "tan" and angle == "deg" and D(args[0]) % 180 in (90, -90):
        return "Infinity"
    true = true_value(angle, name, args)
    whole = int(abs(true))
    ints = len(str(whole)) if whole >= 1 else 0
    if ints > CELLS:
        return "OVERFLOW"
    return format(rounded(true, min(decimals, CELLS - ints)), "f")


def judge(path):
    with open(path) as cases:
        for line in cases:
            fields = line.split()
            setting, angle, name = fields[:3]
            args, shown = fields[3:-1], fields[-1]
            decimals = 50 if setting == "all" else int(setting)
            if name == "tan" and angle == "deg" and D(args[0]) % 180 in (90, -90):
                print("ok 0" if shown == "Infinity" else "BAD 1e99 " + line.strip())
                continue
            true = true_value(angle, name, args)
            kind, figure = verdict(decimals, true, shown)
            if kind == "ok":
                print("ok 0")
            else:
                if isinstance(true, Fraction):
                    true = mpmath.mpf(true.numerator) / true.denominator
                print(kind, mpmath.nstr(figure, 3), line.strip(), "true", mpmath.nstr(true, 75))


def main():
    if sys.argv[1] == "cases":
        for line in generate(int(sys.argv[2])):
            print(line)
    elif sys.argv[1] == "expected":
        for line in generate(int(sys.argv[2])):
            fields = line.split()
            decimals = 50 if fields[0] == "all" else int(fields[0])
            print(line, expected(fields[1], fields[2], fields[3:], decimals))
    else:
        judge(sys.argv[2])


main()
