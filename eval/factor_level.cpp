// The factor level: an optional sign, an optional function name, then a group.
#include <cstring>

#include "evaluator.h"

namespace quillet {

namespace {
constexpr int NameSlotLength = 5;
}

// A lone minus negates the operand; a plus has no effect. A name token takes
// the name slot (its first five characters); until the functions exist no
// name applies an operation.
void Evaluator::evalFactor(DecimalNumber& target) {
    char nameSlot[NameSlotLength + 1] = {};
    if (kind == TokenKind::Operator && (token[0] == '+' || token[0] == '-')) {
        nameSlot[0] = token[0];
        scanToken();
    }
    if (kind == TokenKind::Name) {
        std::memcpy(nameSlot, token, NameSlotLength);
        nameSlot[std::strlen(token) < NameSlotLength ? std::strlen(token) : NameSlotLength] = '\0';
        scanToken();
    }
    evalGroup(target);
    if (std::strcmp(nameSlot, "-") == 0) target.negate();
}

}  // namespace quillet
