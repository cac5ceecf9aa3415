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
    const DecimalNumber* variable = nullptr;
    const Step* variableStep = nullptr;
    if (one && (c == 'x' || c == 'X')) {
        variable = &evaluationState.xValue;
        variableStep = &evaluationState.xStep;
    } else if (one && (c == 'y' || c == 'Y')) {
        variable = &evaluationState.yValue;
        variableStep = &evaluationState.yStep;
    } else if (one && (c == 'z' || c == 'Z')) {
        variable = &evaluationState.zValue;
        variableStep = &evaluationState.zStep;
    }
    if (variable) {
        // A variable brings the step its value came from.
        target = *variable;
        evaluationState.lastStep = *variableStep;
        recordStepValue(target);
    } else {
        // Pi or a number: a step of no kind, whose value nothing reads, so
        // only the mark of a rounded step goes.
        if (c == 'p' && token_[1] == 'i' && token_[2] == '\0')
            target = evaluationState.piValue;
        else if (numberTokenTooLong())
            target = DecimalNumber::overflow();
        else
            target = DecimalNumber::fromText(token_);
        evaluationState.lastStepRounded = false;
    }
    scanToken();
}

}  // namespace quillet
