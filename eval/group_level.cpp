// The two innermost levels: parentheses, and the primaries (numbers, pi and
// the variables).
#include <cstring>

#include "evaluator.h"

namespace quillet {

// "(" sum and one more token, which is normally ")" (or the comma between
// two arguments); it is not checked. Otherwise a primary.
void Evaluator::evalGroup(DecimalNumber& target) {
    if (token_[0] == '(') {
        ++nesting_;
        scanToken();
        evalSum(target);
        scanToken();
        --nesting_;
    } else {
        evalPrimary(target);
    }
}

// A Number token: pi, a variable, or the text conversion of the token, which
// keeps its digits and point and skips everything else. No other token is
// read, and the target keeps its value.
void Evaluator::evalPrimary(DecimalNumber& target) {
    if (kind_ != TokenKind::Number) return;
    if (std::strcmp(token_, "pi") == 0) {
        target = evaluationState.piValue;
    } else if (std::strcmp(token_, "x") == 0 || std::strcmp(token_, "X") == 0) {
        target = evaluationState.xValue;
    } else if (std::strcmp(token_, "y") == 0 || std::strcmp(token_, "Y") == 0) {
        target = evaluationState.yValue;
    } else if (std::strcmp(token_, "z") == 0 || std::strcmp(token_, "Z") == 0) {
        target = evaluationState.zValue;
    } else if (numberTokenTooLong()) {
        target = DecimalNumber::overflow();
    } else {
        target = DecimalNumber::fromText(token_);
    }
    scanToken();
}

}  // namespace quillet
