// The benchmarked operations, each callable on the fast arithmetic and on the
// literal one with the same arguments.
#pragma once

#include <string>
#include <vector>

#include "decimal_number.h"
#include "literal_values.h"

namespace quillet::bench {

struct Operation {
    std::string name;
    int decimals;  // displayDecimals; accuracy follows the Display menu
    DecimalNumber x, y;
    DecimalNumber (*fast)(const DecimalNumber&, const DecimalNumber&);
    literal::Value (*slow)(const literal::Value&, const literal::Value&);
};

// Every arithmetic operation and every function, at 10 decimals and at All
// Decimals (50 shown, accuracy 54).
std::vector<Operation> operations();

int accuracyFor(int decimals);
using literal::toLiteral;

}  // namespace quillet::bench
