// The entry of the evaluator and its scanner, which hands out one token at
// a time.
#include <cstring>

#include "evaluator.h"
#include "language_characters.h"

namespace quillet {

namespace {

constexpr int TokenLimit = 99;

using language::DelimiterClass;
using language::is;
using language::LetterClass;
using language::NameEndClass;
using language::NumberStartClass;
using language::OperatorClass;
using language::WhiteSpaceClass;

}  // namespace

DecimalNumber Evaluator::evaluate(const char* text, AngleMode angleMode, const DecimalNumber& x,
                                  const DecimalNumber& y, const DecimalNumber& z) {
    DecimalNumber result;
    text_ = cursor_ = text;
    nesting_ = 0;
    tooDeep_ = false;
    evaluationState.activeAngleMode = angleMode;
    recordStep(StepKind::None, DecimalNumber{});
    evaluationState.xValue = x;
    evaluationState.yValue = y;
    evaluationState.zValue = z;
    scanToken();
    if (token_[0] == '\0') return DecimalNumber::fromText("0");
    evalSum(result);
    return result;
}

std::size_t Evaluator::usedLength() const {
    const bool unused = token_[0] != '\0' || tooDeep_;
    return static_cast<std::size_t>((unused ? tokenStart_ : cursor_) - text_);
}

bool Evaluator::isDelimiter(char c) {
    return is(c, DelimiterClass);
}

// Tokens longer than 99 characters are read whole; the token text keeps the
// first 99 of them.
void Evaluator::scanToken() {
    kind_ = TokenKind::None;
    token_[0] = '\0';
    if (*cursor_ == '\0' || tooDeep_) return;
    while (is(*cursor_, WhiteSpaceClass)) ++cursor_;
    tokenStart_ = cursor_;
    char c = *cursor_;
    if (c == '\0') return;
    int length = 0;
    auto take = [&] {
        if (length < TokenLimit) token_[length++] = *cursor_;
        ++cursor_;
    };
    if (is(c, OperatorClass)) {
        if (c == '(' && nesting_ >= MaxNesting) {
            tooDeep_ = true;  // from here on the text has ended for every level
            return;
        }
        take();
        kind_ = TokenKind::Operator;
    } else if (is(c, NumberStartClass)) {
        // Up to a delimiter; an 'E' takes the character after it whatever it is.
        auto digit = [](char d) { return static_cast<unsigned char>(d - '0') < 10; };
        const char* end = cursor_;
        for (;;) {
            // The common run of digits, four at a time while it lasts (the
            // first character that is not a digit ends the test: no read
            // goes past the end of the text).
            while (digit(end[0]) && digit(end[1]) && digit(end[2]) && digit(end[3])) end += 4;
            while (digit(*end)) ++end;
            if (isDelimiter(*end)) break;
            end += (*end == 'E' && end[1] != '\0') ? 2 : 1;
        }
        // Leading zeros are no digits of the value: the token starts after
        // them, so that they cost none of the characters the number is read
        // from.
        const char* start = cursor_;
        while (start[0] == '0' && digit(start[1])) ++start;
        numberStart_ = start;
        const long whole = end - start;
        length = whole < TokenLimit ? static_cast<int>(whole) : TokenLimit;
        std::memcpy(token_, start, static_cast<std::size_t>(length));
        cursor_ = end;
        kind_ = TokenKind::Number;
    } else if (is(c, LetterClass)) {
        while (!is(*cursor_, NameEndClass)) take();
        kind_ = TokenKind::Name;
    }
    token_[length] = '\0';
}

bool Evaluator::numberTokenTooLong() const {
    const int length = static_cast<int>(cursor_ - numberStart_);
    if (length <= CellCount) return false;
    // Integer digits are those before the rightmost point; compare how many
    // the whole token has with how many its first 65 characters have.
    auto integerDigits = [this](int count) {
        int digits = 0, beforePoint = -1;
        for (int i = 0; i < count; ++i) {
            char c = numberStart_[i];
            if (c >= '0' && c <= '9') ++digits;
            if (c == '.') beforePoint = digits;
        }
        return beforePoint < 0 ? digits : beforePoint;
    };
    return integerDigits(CellCount) < integerDigits(length);
}

}  // namespace quillet
