// The power level. Its operators come with the mathematical functions; until
// then a factor passes straight through.
#include "evaluator.h"

namespace quillet {

void Evaluator::evalPower(DecimalNumber& target) { evalFactor(target); }

}  // namespace quillet
