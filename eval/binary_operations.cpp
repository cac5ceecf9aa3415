/*
 * Applies one arithmetic operator to target in place and notes the step for the later rounding of
 * the result. The step is recorded first, while target still holds the left operand; its value is
 * recorded after.
 */
#include "binary_operations.h"

namespace quillet {

void applySumOperator(char op, DecimalNumber& target, const DecimalNumber& operand) {
    recordStep(op == '+' ? StepKind::Sum : StepKind::Difference, target, operand);
    target = (op == '+') ? target + operand : target - operand;
    recordStepValue(target);
}

void applyProductOperator(char op, DecimalNumber& target, const DecimalNumber& operand, bool last) {
    const StepKind kind = op == '*'   ? StepKind::Product
                          : op == '/' ? StepKind::Quotient
                                      : StepKind::Remainder;
    recordStep(operand.isZero() && op != '*' ? StepKind::None : kind, target, operand);
    // Reads the step just recorded, so it must follow recordStep; on success target and the
    // recorded value are already set.
    if (op != '*' && !operand.isZero() && roundStepInPlace(target, last)) return;
    if (op == '*') {
        target = target * operand;
    } else if (operand.isZero()) {
        target.makeError(DivideByZero);
    } else {
        target = (op == '/') ? target / operand : target % operand;
    }
    recordStepValue(target);
}

}  // namespace quillet
