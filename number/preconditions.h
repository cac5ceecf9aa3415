// Internal: QUILLET_EXPECTS(condition) states what a primitive needs of its
// arguments. Builds with QUILLET_CHECKS (the sanitizer and fuzz builds) stop
// with a message when it does not hold; in the release build it is nothing.
#pragma once

#ifdef QUILLET_CHECKS
#include <cstdio>
#include <cstdlib>

#define QUILLET_EXPECTS(condition)                                                       \
    do {                                                                                 \
        if (!(condition)) {                                                              \
            std::fprintf(stderr, "%s:%d: precondition failed: %s\n", __FILE__, __LINE__, \
                         #condition);                                                    \
            std::abort();                                                                \
        }                                                                                \
    } while (false)
#else
#define QUILLET_EXPECTS(condition) \
    do {                           \
    } while (false)
#endif
