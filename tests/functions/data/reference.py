"""Reference values for the function tests, from Python's decimal module at
a much larger precision.

Reads lines "name decimals units relative arg [arg2] shown" from the file
named on the command line and prints one line per input line: "ok" and the
difference in units of the last shown decimal, or "BAD" with the line, the
true value and the difference. The shown value must lie within `units` units
of the last shown decimal of the true value, plus `relative` times the value.
"""
import sys
from decimal import Decimal, getcontext

getcontext().prec = 110
PI = Decimal("3.14159265358979323846264338327950288419716939937510582097494459230781640628620899862803482534211706798")


def sin_rad(r):
    r = r % (2 * PI)
    term, total, i = r, r, 1
    while abs(term) > Decimal(10) ** -105:
        term = -term * r * r / ((i + 1) * (i + 2))
        total += term
        i += 2
    return total


def cos_rad(r):
    return sin_rad(r + PI / 2)


def atan_rad(x):
    halvings = 0
    while abs(x) > Decimal("0.01"):
        x = x / (1 + (1 + x * x).sqrt())
        halvings += 1
    term, total, i = x, x, 1
    while abs(term) > Decimal(10) ** -105:
        term = -term * x * x
        total += term / (i + 2)
        i += 2
    return total * (2 ** halvings)


DEG = PI / 180


def reference(name, args):
    x = args[0]
    if name == "sqrt":
        return x.sqrt()
    if name == "exp":
        return x.exp()
    if name == "ln":
        return x.ln()
    if name == "log":
        return x.log10()
    if name == "power":
        return (args[1] * x.ln()).exp()
    if name == "sin":
        return sin_rad(x * DEG)
    if name == "cos":
        return cos_rad(x * DEG)
    if name == "tan":
        return sin_rad(x * DEG) / cos_rad(x * DEG)
    if name == "atan":
        return atan_rad(x) / DEG
    if name == "asin":
        return atan_rad(x / (1 - x * x).sqrt()) / DEG
    if name == "acos":
        return 90 - atan_rad(x / (1 - x * x).sqrt()) / DEG
    raise ValueError(name)


def main():
    with open(sys.argv[1]) as cases:
        for line in cases:
            fields = line.split()
            name, decimals = fields[0], int(fields[1])
            units, relative = Decimal(fields[2]), Decimal(fields[3])
            args = [Decimal(a) for a in fields[4:-1]]
            shown = Decimal(fields[-1])
            true = reference(name, args)
            diff = abs(shown - true)
            ulp = Decimal(10) ** -decimals
            if diff <= units * ulp + relative * abs(true):
                print("ok", format(diff / ulp, ".2f"))
            else:
                print("BAD", line.strip(), "true", format(+true, "f")[:80], "diff", format(diff, ".3e"))


main()
