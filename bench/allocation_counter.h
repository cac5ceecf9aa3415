// Counts the heap allocations of the whole program, so that a benchmark can
// show that a call allocates nothing.
#pragma once

#include <cstddef>

namespace quillet::bench {

std::size_t allocationCount();

}  // namespace quillet::bench
