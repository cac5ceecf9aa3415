// The expression evaluator: a recursive descent that computes while it
// parses, straight into target values; no syntax tree. It never rejects a
// text: the first token no level can use ends the evaluation.
#pragma once

#include <cstddef>
#include <cstdint>

#include "decimal_number.h"
#include "rounded_step.h"
#include "settings.h"

namespace quillet {

enum class TokenKind : std::uint8_t { None = 0, Operator = 1, Name = 2, Number = 3 };

// Where the evaluator raises the message box of an argument error: one
// caption, one text ('\n' a line break), one OK button, no owner window.
class ArgumentErrorReporter {
  public:
    virtual ~ArgumentErrorReporter() = default;
    virtual void showArgumentError(const char* caption, const char* text) = 0;
};

// Program-wide evaluation state, replaced by every evaluation.
struct EvaluationState {
    DecimalNumber xValue, yValue, zValue;
    AngleMode activeAngleMode = Degrees;
    DecimalNumber piValue;  // piConstant(): pi to 62 decimals, never changed
    // The last operation or function worked out, with the value it gave: the
    // result's text is that step's true value rounded at the shown place
    // when the result is this value (or its negation).
    Step lastStep;
    DecimalNumber lastStepValue;
    // The last steps of the x, y and z values, which reading them notes.
    Step xStep, yStep, zStep;
    // The last step's value is already its true value rounded for the display.
    bool lastStepRounded = false;
};

// Notes a step about to be worked out; recordStepValue its value after.
void recordStep(StepKind kind, const DecimalNumber& a, const DecimalNumber& b = DecimalNumber{});
void recordStepValue(const DecimalNumber& value);
// For the last step of the result: its true value rounded for the display
// straight away in place of the held value, when it has one (not while the
// logarithm's trace is written: the held value's series writes it).
bool roundStepInPlace(DecimalNumber& target, bool last);
extern EvaluationState evaluationState;

// Open parentheses deeper than this read as a token no level can use. A box
// holds 999 characters, so 499 nested pairs, and all of them evaluate.
inline constexpr int MaxNesting = 500;

class Evaluator {
  public:
    explicit Evaluator(ArgumentErrorReporter& reporter) : reporter_(reporter) {}

    DecimalNumber evaluate(const char* text, AngleMode angleMode, const DecimalNumber& x,
                           const DecimalNumber& y, const DecimalNumber& z);
    // After evaluate: how many characters of its text the expression used.
    // The rest, when there is one, begins with the first token no level
    // could use; a text used whole gives its whole length.
    std::size_t usedLength() const;
    // The result's last step may give its rounded value at once: for the
    // expression of the result box, not for x, y and z, whose values are used.
    void roundLastStep() { roundsLastStep_ = true; }

  private:
    // The scanner: the next token of the text into token and kind.
    void scanToken();
    static bool isDelimiter(char c);

    // The levels, loosest binding first; each leaves its value in target and
    // the first token it does not use as the current one.
    void evalSum(DecimalNumber& target);
    void evalProduct(DecimalNumber& target);
    void evalPower(DecimalNumber& target);
    void evalFactor(DecimalNumber& target);
    void evalGroup(DecimalNumber& target);
    void evalPrimary(DecimalNumber& target);

    const char* cursor_ = nullptr;  // the text after the current token
    char token_[100] = {};
    TokenKind kind_ = TokenKind::None;

    // A number token whose first 65 characters (all the text conversion
    // reads, besides a point among them) leave out integer digits would read ten or more times too
    // small.
    bool numberTokenTooLong() const;

    ArgumentErrorReporter& reporter_;
    const char* text_ = nullptr;         // the text of the evaluation
    const char* tokenStart_ = nullptr;   // the current token in the text
    const char* numberStart_ = nullptr;  // a number token after its leading zeros
    int nesting_ = 0;                    // parentheses open at the current token
    bool tooDeep_ = false;               // a parenthesis beyond MaxNesting was met
    bool roundsLastStep_ = false;
    int pending_ = 0;  // right operands being worked out, their operators still to come

  public:
    // Whether the step about to be applied is the result's last one: the
    // text has ended, no parenthesis is open and no operator waits.
    bool atLastStep() const {
        return roundsLastStep_ && token_[0] == '\0' && nesting_ == 0 && pending_ == 0 && !tooDeep_;
    }
};

}  // namespace quillet
