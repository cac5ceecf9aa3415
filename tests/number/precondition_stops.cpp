// Run by CTest in the builds that check preconditions (QUILLET_CHECKS): a
// division by a zero limb integer must stop the program with the message of
// the broken precondition, not return a quotient.
#include <cstdio>

#include "limbs.h"

int main() {
    using namespace quillet::detail;
    Limbs one, zero, quotient;
    one.limb[0] = 1;
    one.size = 1;
    divide(one, zero, quotient);
    std::printf("divide returned %d limbs\n", quotient.size);
    return 0;
}
