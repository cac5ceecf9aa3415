// The fast arithmetic against the literal one on a million seeded operand
// pairs (every operation, every shape, displayDecimals 0 to 63), run with the
// benchmarks: prints the count of differences and fails on any.
#include <cstdio>
#include <cstdlib>

#include "literal_values.h"
#include "operand_source.h"
#include "settings.h"

using namespace quillet;

using literal::same;
using literal::toLiteral;

int main(int argc, char** argv) {
    const long pairs = argc > 1 ? std::atol(argv[1]) : 1000000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 20261222u;
    test::OperandSource source(seed);
    long differences = 0;
    for (long i = 0; i < pairs; ++i) {
        const int d = source.below(64);
        settings.displayDecimals = d;
        literal::setPrecision(d, settings.accuracy);
        const DecimalNumber a = source.anyOperand(), b = source.anyOperand();
        const literal::Value la = toLiteral(a), lb = toLiteral(b);
        const bool ok =
            same(a + b, literal::add(la, lb)) && same(a - b, literal::subtract(la, lb)) &&
            same(a * b, literal::multiply(la, lb)) && same(a / b, literal::divide(la, lb)) &&
            same(a % b, literal::remainder(la, lb)) &&
            same(a.roundToDecimals(d), literal::roundToDecimals(la, d)) &&
            same(a.trimTrailingZeros(d), literal::trimTrailingZeros(la, d)) &&
            (a > b) == literal::greater(la, lb) && (a < b) == literal::less(la, lb);
        if (!ok && ++differences <= 10) std::printf("difference at pair %ld (seed %u)\n", i, seed);
    }
    std::printf("%ld operand pairs, %ld differences\n", pairs, differences);
    return differences == 0 ? 0 : 1;
}
