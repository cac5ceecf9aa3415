// The two innermost levels: parentheses, and the primaries (numbers, pi and
// the variables).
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
    recordStep(StepKind::None, target);
    // The names are at most two characters long: a longer token is a number.
    const bool one = token_[0] != '\0' && token_[1] == '\0';
    const char c = token_[0];
    if (c == 'p' && token_[1] == 'i' && token_[2] == '\0') {
        target = evaluationState.piValue;
    } else if (one && (c == 'x' || c == 'X')) {
        target = evaluationState.xValue;
        evaluationState.lastStep = evaluationState.xStep;
    } else if (one && (c == 'y' || c == 'Y')) {
        target = evaluationState.yValue;
        evaluationState.lastStep = evaluationState.yStep;
    } else if (one && (c == 'z' || c == 'Z')) {
        target = evaluationState.zValue;
        evaluationState.lastStep = evaluationState.zStep;
    } else if (numberTokenTooLong()) {
        target = DecimalNumber::overflow();
    } else {
        target = DecimalNumber::fromText(token_);
    }
    recordStepValue(target);
    scanToken();
}

}  // namespace quillet
