"""Cases and true values for the differential test of the functions.

    reference.py cases SEED      prints the seeded cases, one a line:
                                 "setting angle function arg [arg2]"
    reference.py judge FILE      reads lines "setting angle function arg [arg2]
                                 shown" and prints one verdict a line

setting is 0, 10, 20, 50 or all (50 decimals shown); angle is deg or rad.
The true values come from mpmath at 130 digits; the exact reductions and the
factorial's product from Python's decimal. A shown value is right when it
lies within one unit of its last place of the true value, that place being
10^-k with k = min(decimals, 65 - the true value's integer digits). A verdict
is "ok UNITS", "wide UNITS" or "BAD UNITS" with the case and the true value;
UNITS is the difference in units of the last place. A result that would need
more than 60 significant digits (integer digits + k; the cells hold 65) is
"wide": it must lie within one unit of its 60th significant digit (UNITS
are then units of the 60th). "OVERFLOW" is right exactly where the true integer part needs more
than 65 digits.
"""
import decimal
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
WIDE = 60  # significant digits beyond which a result is judged apart
WIDE_UNITS = 1  # what a wide result may miss by, in units of its 60th digit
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
    return c.lines


def exact_factorial(x):
    r, k = D(1), x
    while k > 1:
        r, k = r * k, k - 1
    return r


def degrees_reduced(x):
    """x degrees as an mpf angle in radians, reduced exactly by whole turns."""
    return mpmath.radians(mpmath.mpf(str(D(x) % 360)))


def true_value(angle, name, args):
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
    """The true value rounded half up at k decimals (read at 210 digits,
    which settles the exact values mpmath gives within its last digits)."""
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
    right = rounded(true, k)
    if value == right:
        return ("ok", 0)
    units = abs(mpmath.mpf(shown) - true) * mpmath.mpf(10) ** k
    figure = float(units) if units < 1e6 else 1e99
    return ("unit" if units <= 1 else "BAD", figure)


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
                print(kind, mpmath.nstr(figure, 3), line.strip(), "true", mpmath.nstr(true, 75))


def main():
    if sys.argv[1] == "cases":
        for line in generate(int(sys.argv[2])):
            print(line)
    else:
        judge(sys.argv[2])


main()
