// The power level: ^, >, ', \ and the postfix !, each at most once, in that
// fixed order.
#include "evaluator.h"
#include "power_operations.h"

namespace quillet {

// An operator of this level met after its own step has passed ends the term.
// The scratch operand is shared by the four operators that read one.
void Evaluator::evalPower(DecimalNumber& target) {
    DecimalNumber scratch;
    evalFactor(target);
    if (token_[0] == '^') {
        scanToken();
        ++pending_;
        evalFactor(scratch);
        --pending_;
        raiseToPower(target, scratch, atLastStep());
    }
    if (token_[0] == '>') {
        scanToken();
        ++pending_;
        evalFactor(scratch);
        --pending_;
        compareGreater(target, scratch);
    }
    if (token_[0] == '\'') {
        scanToken();
        ++pending_;
        evalFactor(scratch);
        --pending_;
        hypotenuseOf(target, scratch, atLastStep());
    }
    if (token_[0] == '\\') {
        // The left operand is the ordinate; evalFactor only writes scratch.
        scanToken();
        ++pending_;
        evalFactor(scratch);
        --pending_;
        arcTangentOfPair(target, scratch, atLastStep());
    }
    if (token_[0] == '!') {
        scanToken();
        factorialOf(target, reporter_, atLastStep());
    }
}

}  // namespace quillet
