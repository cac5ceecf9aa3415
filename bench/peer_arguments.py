"""Writes the arguments of bench/compare-peers.sh: for every function of the
calculator's language, COUNT distinct short arguments (1 to 6 significant
digits, as typed) and COUNT distinct long ones (50 significant digits), drawn
from a seeded generator, so that every run and every tool (the engine's
peer_cases, MPFR's peer_mpfr, Python's peer_decimal.py) works on the same
file. Only whole-number arithmetic goes into the draw, so the file is the
same on every machine for the same seed.
    python3 peer_arguments.py [--seed S] [--count N] > arguments.txt
Each line: function, kind (short or long), x, y (0 where the function takes
one argument). Angles are in degrees, as the calculator takes them.

The ranges keep every result between about 1e-30 and 1e30, so that the
engine's 65 digit cells hold the result with its decimals, and away from
the points where a function is not defined (tan of 90, asin of 1).
"""
import argparse
import math
import random
from decimal import Decimal, getcontext

# function | x: (smallest, largest magnitude as powers of ten, signed) |
# y: the same or None for a function of one argument
FUNCTIONS = [
    ("sqrt", (-3, 6, False), None),
    ("exp", (-3, 1.3, True), None),
    ("ln", (-3, 6, False), None),
    ("log10", (-3, 6, False), None),
    ("sin", (-2, 2.55, True), None),
    ("cos", (-2, 2.55, True), None),
    ("tan", (-2, 2.55, True), None),
    ("asin", (-3, 0, True), None),
    ("acos", (-3, 0, True), None),
    ("atan", (-3, 3, True), None),
    ("atwo", (-2, 3, True), (-2, 3, True)),
    ("hyp", (-2, 4, True), (-2, 4, True)),
    ("intpower", (-1, 1, True), "whole"),
    ("power", (-2, 2, False), (-2, 0.7, True)),
    ("power2", None, (-2, 1.47, True)),
    ("factorial", "factorial", None),
    ("remainder", (-1, 6, True), (-1, 3, True)),
    ("product", (-3, 6, False), (-3, 6, False)),
    ("quotient", (-3, 6, False), (-3, 6, False)),
    ("sum", (-3, 6, False), (-3, 6, False)),
]

# Bounds the draws may not reach (exclusive), where a function is not
# defined or its peers part ways.
LIMITS = {"asin": Decimal(1), "acos": Decimal(1)}


def draw(rng, digits, span, needs_decimals):
    """A decimal text of `digits` significant digits (at most) whose
    magnitude lies between 10^low and 10^high."""
    low, high, signed = span
    smallest, largest = Decimal(10) ** Decimal(str(low)), Decimal(10) ** Decimal(str(high))
    while True:
        # The leading digit's power of ten first, then the digits: every
        # decade of the range is drawn as often.
        power = rng.randrange(math.floor(low), math.ceil(high))
        mantissa = rng.randrange(10 ** (digits - 1), 10**digits)
        value = Decimal(mantissa).scaleb(power - digits + 1)
        if value.is_zero():
            continue
        if not smallest <= value <= largest:
            continue
        if needs_decimals and value == value.to_integral_value():
            continue
        if signed and rng.randrange(2):
            value = -value
        return format(value.normalize(), "f")


def arguments(rng, function, kind, x_span, y_span, count):
    """COUNT distinct (x, y) pairs of one function and kind."""
    digits = 6 if kind == "short" else 50
    seen = set()
    pairs = []
    while len(pairs) < count:
        if x_span == "factorial":
            # Only 0 to 49 are taken: the arguments repeat in order.
            pairs.append((str(len(pairs) % 50), "0"))
            continue
        short_digits = rng.randrange(1, digits + 1) if kind == "short" else digits
        x = "2" if x_span is None else draw(rng, short_digits, x_span, False)
        if function in LIMITS and abs(Decimal(x)) >= LIMITS[function]:
            continue
        if function == "tan" and Decimal(x) % 180 in (90, -90):
            continue  # the calculator's "Infinity", a huge number to MPFR
        if y_span is None:
            y = "0"
        elif y_span == "whole":
            y = str(rng.randrange(-30, 31))
        else:
            y_digits = rng.randrange(1, digits + 1) if kind == "short" else digits
            y = draw(rng, y_digits, y_span, function.startswith("power"))
        if (x, y) in seen:
            continue
        seen.add((x, y))
        pairs.append((x, y))
    return pairs


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--seed", type=int, default=20261225)
    parser.add_argument("--count", type=int, default=1000)
    options = parser.parse_args()
    getcontext().prec = 100  # the 50-digit draws exactly
    rng = random.Random(options.seed)
    print(f"# bench/peer_arguments.py --seed {options.seed} --count {options.count}")
    for function, x_span, y_span in FUNCTIONS:
        kinds = ["short"] if x_span == "factorial" else ["short", "long"]
        for kind in kinds:
            for x, y in arguments(rng, function, kind, x_span, y_span, options.count):
                print(f"{function}\t{kind}\t{x}\t{y}")


if __name__ == "__main__":
    main()
