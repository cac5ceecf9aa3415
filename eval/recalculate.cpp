#include "recalculate.h"

#include "log_trace.h"

namespace quillet {

namespace {

// Passes the message boxes of an evaluation on and counts them.
class CountingReporter : public ArgumentErrorReporter {
  public:
    explicit CountingReporter(ArgumentErrorReporter& next) : next_(next) {}
    void showArgumentError(const char* caption, const char* text) override {
        ++count;
        next_.showArgumentError(caption, text);
    }
    int count = 0;

  private:
    ArgumentErrorReporter& next_;
};

// The value of an x, y or z text, kept while its text and the settings the
// evaluation reads stay the same: evaluated with the variables at zero, it
// depends on nothing else. A value whose evaluation raised a message box is
// not kept, so that the box comes again, and none is taken while the
// logarithm's trace would be written, so that the trace is written again.
class VariableValue {
  public:
    DecimalNumber of(const std::string& text, AngleMode angle, ArgumentErrorReporter& errors) {
        if (known_ && text == text_ && angle == angle_ && settings.displayDecimals == decimals_ &&
            settings.accuracy == accuracy_ && !logTraceWanted())
            return value_;
        CountingReporter reporter(errors);
        Evaluator evaluator(reporter);
        const DecimalNumber zero = DecimalNumber::fromInt(0);
        value_ = evaluator.evaluate(text.c_str(), angle, zero, zero, zero);
        known_ = reporter.count == 0;
        if (known_) {
            text_ = text;
            angle_ = angle;
            decimals_ = settings.displayDecimals;
            accuracy_ = settings.accuracy;
        }
        return value_;
    }

  private:
    bool known_ = false;
    std::string text_;
    AngleMode angle_ = Degrees;
    int decimals_ = 0, accuracy_ = 0;
    DecimalNumber value_;
};

VariableValue xValue, yValue, zValue;

}  // namespace

Calculation calculate(const CalculationTexts& texts, ArgumentErrorReporter& errors) {
    // Whether the logarithm's trace is built is decided once, and only the
    // last trace, the one a file would keep, is written, at the end.
    LogTraceRound traces;
    Evaluator evaluator(errors);
    const AngleMode angle = settings.angleSetting;
    DecimalNumber x = xValue.of(texts.xText, angle, errors);
    DecimalNumber y = yValue.of(texts.yText, angle, errors);
    DecimalNumber z = zValue.of(texts.zText, angle, errors);
    DecimalNumber result = evaluator.evaluate(texts.fullExpression.c_str(), angle, x, y, z);
    Calculation calculation;
    calculation.expressionUsed = evaluator.usedLength();
    if (result.decimals >= 0) {
        result = result.roundToDecimals(settings.displayDecimals);
        result = result.trimTrailingZeros(settings.displayDecimals);
    }
    char text[TextCapacity];
    result.toText(text, settings.groupingSetting);
    calculation.resultText = text;
    return calculation;
}

}  // namespace quillet
