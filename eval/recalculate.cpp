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
    // The value, and in step() the step that gave it; both stay until the
    // next call.
    const DecimalNumber& of(const std::string& text, AngleMode angle,
                            ArgumentErrorReporter& errors) {
        if (known_ && text == text_ && angle == angle_ && settings.displayDecimals == decimals_ &&
            settings.accuracy == accuracy_ && !logTraceWanted())
            return value_;
        CountingReporter reporter(errors);
        Evaluator evaluator(reporter);
        const DecimalNumber zero = DecimalNumber::fromInt(0);
        value_ = evaluator.evaluate(text.c_str(), angle, zero, zero, zero);
        // The step that gave the value, when it did: the value's own rounding.
        step_ = evaluationState.lastStepValue == value_ ? evaluationState.lastStep : Step{};
        known_ = reporter.count == 0;
        if (known_) {
            text_ = text;
            angle_ = angle;
            decimals_ = settings.displayDecimals;
            accuracy_ = settings.accuracy;
        }
        return value_;
    }
    const Step& step() const { return step_; }

  private:
    bool known_ = false;
    std::string text_;
    AngleMode angle_ = Degrees;
    int decimals_ = 0, accuracy_ = 0;
    DecimalNumber value_;
    Step step_;
};

VariableValue xValue, yValue, zValue;

// Whether a product's held value was cut after decimals + 1 decimals: its
// integer digits leave that many decimals room in the cells. Its trailing
// zero decimals dropped, the first dropped decimal of its true value is then
// 0 where the held value has no more than `decimals` of them: rounding half
// up there gives the held value. (A zero is left to the rounded step, which
// writes it without a sign.)
bool cutAfterOneMore(const DecimalNumber& held, int decimals) {
    if (held.isFailure() || held.isZero()) return false;
    int first = CellCount - held.digitCount;
    if (first < 0) first = 0;
    while (first < CellCount && held.digits[first] == 0) ++first;
    const int integerCells = CellCount - held.decimals - first;
    const int integers = integerCells > 0 ? integerCells : 0;
    return integers + decimals + 1 <= CellCount;
}

// Whether the held value of an operation already rounds to its true value:
// an exact sum, difference or product, or one cut toward zero after
// displayDecimals + 1 decimals of its true value (the first dropped decimal
// is then the true one).
bool heldIsRounded(const Step& step, const DecimalNumber& held, int decimals) {
    const int wider = step.a.decimals > step.b.decimals ? step.a.decimals : step.b.decimals;
    switch (step.kind) {
        case StepKind::Sum:
        case StepKind::Difference:
            return held.decimals >= wider;
        case StepKind::Product:
            return held.decimals == step.a.decimals + step.b.decimals || held.decimals > decimals ||
                   cutAfterOneMore(held, decimals);
        case StepKind::Quotient:
            return held.decimals > decimals;
        default:
            return false;
    }
}

// What the result box shows of a result that is a number: the true value of
// the last step rounded at the shown place when the result is that step's
// value (or its negation), otherwise the result rounded half up.
DecimalNumber shownValue(const DecimalNumber& result) {
    const int decimals = settings.displayDecimals;
    const DecimalNumber& held = evaluationState.lastStepValue;
    const bool same = result == held;
    DecimalNumber negated = held;
    negated.negate();
    const bool opposite = !same && result == negated;
    if (evaluationState.lastStepRounded && (same || opposite)) return result;
    if ((same || opposite) && heldIsRounded(evaluationState.lastStep, held, decimals))
        return result.roundToDecimals(decimals).trimTrailingZeros(decimals);
    DecimalNumber rounded;
    if (!result.isOverflow() && !held.isFailure() && (same || opposite) &&
        roundedStep(evaluationState.lastStep, decimals, rounded)) {
        if (opposite && !rounded.isZero()) rounded.negate();
        return rounded;
    }
    return result.roundToDecimals(decimals).trimTrailingZeros(decimals);
}

}  // namespace

Calculation calculate(const CalculationTexts& texts, ArgumentErrorReporter& errors) {
    // Whether the logarithm's trace is built is decided once, and only the
    // last trace, the one a file would keep, is written, at the end.
    LogTraceRound traces;
    Evaluator evaluator(errors);
    const AngleMode angle = settings.angleSetting;
    // Kept in place: the variables' values and steps are not copied.
    const DecimalNumber& x = xValue.of(texts.xText, angle, errors);
    const DecimalNumber& y = yValue.of(texts.yText, angle, errors);
    const DecimalNumber& z = zValue.of(texts.zText, angle, errors);
    evaluationState.xStep = xValue.step();
    evaluationState.yStep = yValue.step();
    evaluationState.zStep = zValue.step();
    evaluator.roundLastStep();
    DecimalNumber result = evaluator.evaluate(texts.fullExpression.c_str(), angle, x, y, z);
    Calculation calculation;
    calculation.expressionUsed = evaluator.usedLength();
    if (result.decimals >= 0) result = shownValue(result);
    calculation.isNumber = !result.isFailure();
    char text[TextCapacity];
    result.toText(text, settings.groupingSetting);
    calculation.resultText = text;
    return calculation;
}

}  // namespace quillet
