#include "binary_operations.h"

namespace quillet {

void applySumOperator(char op, DecimalNumber& target, const DecimalNumber& operand) {
    target = (op == '+') ? target + operand : target - operand;
}

void applyProductOperator(char op, DecimalNumber& target, const DecimalNumber& operand) {
    if (op == '*') {
        target = target * operand;
    } else if (operand.isZero()) {
        target.makeError(DivideByZero);
    } else {
        target = (op == '/') ? target / operand : target % operand;
    }
}

}  // namespace quillet
