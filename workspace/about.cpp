/*
 * Puts together the About text from fixed paragraphs and one closing line on the build tool, which
 * the preprocessor picks by the compiler's own macros; GCC on Linux defines neither and gets the
 * general line.
 */
#include "about.h"

namespace quillet {

namespace {

#if defined(_MSC_VER)
constexpr const char* BuildTool = "Built with Microsoft Visual C++.";
#elif defined(__MINGW32__)
constexpr const char* BuildTool = "Built with MinGW-w64 GCC.";
#else
constexpr const char* BuildTool = "Built with a standard C++20 compiler.";
#endif

}  // namespace

std::string aboutText() {
    std::string text = "Fast Quillet Calculator 1.0 \n\n";
    text +=
        "Written by the Fast Quillet Calculator developers: exact decimal arithmetic on "
        "numbers of up to 65 digits, with no floating point anywhere.\n\n";
    text += "Released December 2026.\n\n";
    text += BuildTool;
    return text;
}

}  // namespace quillet
