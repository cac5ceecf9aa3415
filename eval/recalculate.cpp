#include "recalculate.h"

namespace quillet {

void recalculate(CalculationTexts& texts, ResultDisplay& display) {
    Evaluator evaluator(display);
    display.showResultText(PleaseWaitText);
    const AngleMode angle = settings.angleSetting;
    const DecimalNumber zero = DecimalNumber::fromInt(0);
    DecimalNumber x = evaluator.evaluate(texts.xText.c_str(), angle, zero, zero, zero);
    DecimalNumber y = evaluator.evaluate(texts.yText.c_str(), angle, zero, zero, zero);
    DecimalNumber z = evaluator.evaluate(texts.zText.c_str(), angle, zero, zero, zero);
    DecimalNumber result = evaluator.evaluate(texts.fullExpression.c_str(), angle, x, y, z);
    texts.expressionUsed = evaluator.usedLength();
    if (result.decimals >= 0) {
        result = result.roundToDecimals(settings.displayDecimals);
        result = result.trimTrailingZeros(settings.displayDecimals);
    }
    char text[TextCapacity];
    result.toText(text, settings.groupingSetting);
    texts.resultText = text;
    texts.updatingBoxes = true;
    display.showResultText(texts.resultText.c_str());
    texts.updatingBoxes = false;
}

}  // namespace quillet
