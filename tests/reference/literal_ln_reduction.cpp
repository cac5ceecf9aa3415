// The logarithm's reduction over the literal arithmetic: each quotient and
// product by e and e^0.2 the cells' own operation, one at a time, and each
// bound tested through the difference, as the reduction is defined.
#include "ln_reduction.h"
#include "working_number.h"

namespace quillet {

namespace {

// a > b as the cells tell it.
bool above(const WorkingNumber& a, const WorkingNumber& b) {
    const WorkingNumber d = a - b;
    return !d.isNegative() && !d.isZero();
}

}  // namespace

LnReduction reduceForLn(const DecimalNumber& x, const DecimalNumber& e1, const DecimalNumber& e02) {
    const WorkingNumber we1(e1), we02(e02);
    const WorkingNumber upperE(DecimalNumber::fromText("1.5"));
    const WorkingNumber lowerE(DecimalNumber::fromText(".5"));
    const WorkingNumber upperFifth(DecimalNumber::fromText("1.1"));
    const WorkingNumber lowerFifth(DecimalNumber::fromText(".9"));
    WorkingNumber reduced(x);
    LnReduction r;
    while (above(reduced, upperE)) {
        reduced = reduced / we1;
        ++r.N;
    }
    while (above(lowerE, reduced)) {
        reduced = reduced * we1;
        --r.N;
    }
    while (above(reduced, upperFifth)) {
        reduced = reduced / we02;
        ++r.n;
    }
    while (above(lowerFifth, reduced)) {
        reduced = reduced * we02;
        --r.n;
    }
    r.reduced = reduced.toDecimal();
    return r;
}

}  // namespace quillet
