// The recalculation pipeline: from the texts of the boxes to the result
// text. It computes and returns; what is shown, and where, is the caller's.
#pragma once

#include <string>

#include "evaluator.h"

namespace quillet {

// The texts a recalculation reads; the workspace holds them.
struct CalculationTexts {
    std::string xText = "0.0";
    std::string yText = "0.0";
    std::string zText = "0.0";
    std::string fullExpression;
};

// What a calculation gives: the text it shows, whether that is a number
// (not an error text, "OVERFLOW" or "Infinity") and how much of the full
// expression it used.
struct Calculation {
    std::string resultText;
    bool isNumber = false;
    // How many characters of fullExpression the calculation used: all of
    // them, or those before the first token it could not use.
    std::size_t expressionUsed = 0;
};

// Evaluates x, y and z (each with the variables at zero), then the full
// expression with those values; rounds and trims to displayDecimals and
// gives the text in the grouping setting. Argument errors go to errors as
// they are met, while the evaluation runs.
Calculation calculate(const CalculationTexts& texts, ArgumentErrorReporter& errors);

}  // namespace quillet
