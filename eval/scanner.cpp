// The entry of the evaluator and its scanner, which hands out one token at
// a time.
#include <cstring>

#include "evaluator.h"

namespace quillet {

namespace {

constexpr const char* OperatorCharacters = "+-*/%^=()'\\>,!";
constexpr int TokenLimit = 99;

bool isOperatorCharacter(char c) {
    return c != '\0' && std::strchr(OperatorCharacters, c);
}

bool isWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool startsNumber(char c) {
    return (c >= '0' && c <= '9') || c == '.' || std::strchr("prExXyYzZ", c);
}

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

DecimalNumber Evaluator::evaluate(const char* text, AngleMode angleMode, DecimalNumber x,
                                  DecimalNumber y, DecimalNumber z) {
    DecimalNumber result;
    text_ = cursor = text;
    nesting_ = 0;
    tooDeep_ = false;
    evaluationState.activeAngleMode = angleMode;
    evaluationState.xValue = x;
    evaluationState.yValue = y;
    evaluationState.zValue = z;
    scanToken();
    if (token[0] == '\0') return DecimalNumber::fromText("0");
    evalSum(result);
    return result;
}

std::size_t Evaluator::usedLength() const {
    const bool unused = token[0] != '\0' || tooDeep_;
    return static_cast<std::size_t>((unused ? tokenStart_ : cursor) - text_);
}

bool Evaluator::isDelimiter(char c) {
    return c == '\0' || c == '\t' || c == '\r' || c == ' ' || isOperatorCharacter(c);
}

// Tokens longer than 99 characters are read whole; the token text keeps the
// first 99 of them.
void Evaluator::scanToken() {
    kind = TokenKind::None;
    token[0] = '\0';
    if (*cursor == '\0' || tooDeep_) return;
    while (isWhiteSpace(*cursor)) ++cursor;
    tokenStart_ = cursor;
    char c = *cursor;
    if (c == '\0') return;
    int length = 0;
    auto take = [&] {
        if (length < TokenLimit) token[length++] = *cursor;
        ++cursor;
    };
    if (isOperatorCharacter(c)) {
        if (c == '(' && nesting_ >= MaxNesting) {
            tooDeep_ = true;  // from here on the text has ended for every level
            return;
        }
        take();
        kind = TokenKind::Operator;
    } else if (startsNumber(c)) {
        while (!isDelimiter(*cursor)) {
            bool exponent = *cursor == 'E';
            take();
            if (exponent && *cursor != '\0') take();
        }
        kind = TokenKind::Number;
    } else if (isLetter(c)) {
        while (!isDelimiter(*cursor) && !(*cursor >= '0' && *cursor <= '9') && *cursor != '.')
            take();
        kind = TokenKind::Name;
    }
    token[length] = '\0';
}

bool Evaluator::numberTokenTooLong() const {
    const int length = static_cast<int>(cursor - tokenStart_);
    if (length <= CellCount) return false;
    // Integer digits are those before the rightmost point; compare how many
    // the whole token has with how many its first 65 characters have.
    auto integerDigits = [this](int count) {
        int digits = 0, beforePoint = -1;
        for (int i = 0; i < count; ++i) {
            char c = tokenStart_[i];
            if (c >= '0' && c <= '9') ++digits;
            if (c == '.') beforePoint = digits;
        }
        return beforePoint < 0 ? digits : beforePoint;
    };
    return integerDigits(CellCount) < integerDigits(length);
}

}  // namespace quillet
