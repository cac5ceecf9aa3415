// The product level: *, / and %, with the test for a zero divisor.
#include "binary_operations.h"
#include "evaluator.h"

namespace quillet {

// Left to right, with the scratch reused across passes. A zero divisor marks
// the target "divide by zero" (no message box) and the loop goes on.
void Evaluator::evalProduct(DecimalNumber& target) {
    DecimalNumber scratch;
    evalPower(target);
    while (token_[0] == '*' || token_[0] == '/' || token_[0] == '%') {
        char op = token_[0];
        scanToken();
        ++pending_;
        evalPower(scratch);
        --pending_;
        applyProductOperator(op, target, scratch, atLastStep());
    }
}

}  // namespace quillet
