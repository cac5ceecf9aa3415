// The recalculation pipeline: from the texts of the boxes to the result text.
#pragma once

#include <string>

#include "evaluator.h"

namespace quillet {

// The texts a recalculation reads and writes; the workspace holds them.
struct CalculationTexts {
    std::string xText = "0.0";
    std::string yText = "0.0";
    std::string zText = "0.0";
    std::string fullExpression;
    std::string resultText;
    // How many characters of fullExpression the last recalculation used:
    // all of them, or those before the first token it could not use.
    std::size_t expressionUsed = 0;
    // Raised while the program itself writes box texts, so that no change
    // handling runs for them.
    bool updatingBoxes = false;
};

// The result box as the pipeline sees it, and the message boxes of the
// evaluation. The window implements it; so does the command line.
class ResultDisplay : public ArgumentErrorReporter {
  public:
    // Writes the text into the result box and repaints it at once.
    virtual void showResultText(const char* text) = 0;
};

inline constexpr const char* PleaseWaitText = "Please Wait!";

// Evaluates x, y and z (each with the variables at zero), then the full
// expression with those values; rounds and trims to displayDecimals, writes
// the text in the grouping setting into resultText and the result box.
void recalculate(CalculationTexts& texts, ResultDisplay& display);

}  // namespace quillet
