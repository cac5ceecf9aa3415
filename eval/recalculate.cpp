#include "recalculate.h"

namespace quillet {

Calculation calculate(const CalculationTexts& texts, ArgumentErrorReporter& errors) {
    Evaluator evaluator(errors);
    const AngleMode angle = settings.angleSetting;
    const DecimalNumber zero = DecimalNumber::fromInt(0);
    DecimalNumber x = evaluator.evaluate(texts.xText.c_str(), angle, zero, zero, zero);
    DecimalNumber y = evaluator.evaluate(texts.yText.c_str(), angle, zero, zero, zero);
    DecimalNumber z = evaluator.evaluate(texts.zText.c_str(), angle, zero, zero, zero);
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
