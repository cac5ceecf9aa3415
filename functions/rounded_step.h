// The correctly rounded value of one step: the true value of an operation or
// function of its operands, as the cells hold them, rounded half up at the
// place the display shows. Worked out on WideFloat with guard limbs and a
// bound on the error; where the bound leaves the result on both sides of a
// rounding boundary, again with more limbs (the exact cases, which lie on a
// boundary, are recognised rather than approached).
#pragma once

#include "decimal_number.h"

namespace quillet {

enum class StepKind {
    None,  // a value read or passed on: nothing to work out again
    Sum,
    Difference,
    Product,
    Quotient,
    Remainder,
    Power,
    SquareRoot,
    Hypotenuse,
    Exponential,
    NaturalLog,
    Log10,
    Sine,
    Cosine,
    Tangent,
    ArcSine,
    ArcCosine,
    ArcTangent,
    ArcTangentOfPair,  // a the ordinate, b the abscissa
    Factorial,
    // |a|, the evaluator's function abs: exact, so never a step of its own
    // (the step before it stays the last).
    Absolute,
};

struct Step {
    StepKind kind = StepKind::None;
    bool degrees = true;  // the unit of the angles the step takes or gives
    DecimalNumber a, b;
};

// The step's true value rounded half up to min(decimals, 65 - its integer
// digits) decimals, trailing zero decimals dropped, or OVERFLOW when it needs
// more than 65 integer digits. False when there is nothing to work out (a
// None step, an argument outside the function's range, a pole).
bool roundedStep(const Step& step, int decimals, DecimalNumber& out);

}  // namespace quillet
