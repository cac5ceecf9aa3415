// The additive level: a product, then passes of + or - and a product.
#include "binary_operations.h"
#include "evaluator.h"

namespace quillet {

// Left to right. The scratch operand is zero on entry and is reused, not
// cleared, by later passes: a missing right operand repeats the one before.
void Evaluator::evalSum(DecimalNumber& target) {
    DecimalNumber scratch;
    evalProduct(target);
    while (token_[0] == '+' || token_[0] == '-') {
        char op = token_[0];
        scanToken();
        ++pending_;
        evalProduct(scratch);
        --pending_;
        applySumOperator(op, target, scratch);
    }
}

}  // namespace quillet
