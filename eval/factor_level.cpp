// The factor level: an optional sign, an optional function name, then the
// argument group (two groups for hyp and atwo).
#include <cstring>

#include "evaluator.h"
#include "function_names.h"
#include "language_characters.h"
#include "power_operations.h"

namespace quillet {

using language::NameSlotLength;

// A lone minus negates the argument; a sign written before a function name
// negates the function's result. Out-of-range arguments raise their message
// box and take the error code in place of the function. An argument already
// in an error or overflow state passes the checks and comes through as it is.
void Evaluator::evalFactor(DecimalNumber& target) {
    char nameSlot[NameSlotLength + 1] = {};
    DecimalNumber second;
    bool signedName = false;
    if (kind_ == TokenKind::Operator && (token_[0] == '+' || token_[0] == '-')) {
        nameSlot[0] = token_[0];
        scanToken();
    }
    if (kind_ == TokenKind::Name) {
        signedName = nameSlot[0] == '-';
        std::memcpy(nameSlot, token_, NameSlotLength);
        nameSlot[NameSlotLength] = '\0';
        scanToken();
    }
    evalGroup(target);
    if (std::strcmp(nameSlot, "-") == 0) target.negate();

    const StepKind op = language::functionOf(nameSlot);
    switch (op) {
        case StepKind::Hypotenuse:
            evalGroup(second);
            scanToken();
            hypotenuseOf(target, second, atLastStep());
            break;
        case StepKind::ArcTangentOfPair:
            evalGroup(second);
            scanToken();
            arcTangentOfPair(target, second, atLastStep());
            break;
        default:
            // Out of line: its temporaries stay off the frames of nested
            // parentheses, which all pass through this level.
            applyFunction(op, target, reporter_, atLastStep());
    }
    if (signedName) target.negate();
}

}  // namespace quillet
