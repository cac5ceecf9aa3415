// The fuzz targets' own model of the full expression, written apart from
// the workspace's code: the joined text with a last character dropped unless
// it can end an operand, then a function name being typed (trailing letters
// after an operator, a blank or nothing, beginning a name) and once more a
// last character.
#pragma once

#include <cctype>
#include <cstring>
#include <string>

namespace quillet::fuzz {

// Drops the last character unless it can end an operand.
inline void dropUnfinishedEnd(std::string& text) {
    if (!text.empty() && std::strchr("0123456789.ixyzXYZ!)", text.back()) == nullptr)
        text.pop_back();
}

// Whether the letters begin one of the function names (every short form
// begins a full name).
inline bool beginsAName(const std::string& letters) {
    static const char* const names[] = {"sin", "cos",  "tan", "asin", "acos", "atan", "ln",
                                        "log", "sqrt", "exp", "abs",  "hyp",  "atwo", "aT"};
    for (const char* name : names)
        if (std::strncmp(name, letters.c_str(), letters.size()) == 0) return true;
    return false;
}

inline std::string asFullExpression(std::string full) {
    dropUnfinishedEnd(full);
    std::size_t start = full.size();
    while (start > 0 && std::isalpha(static_cast<unsigned char>(full[start - 1]))) --start;
    const bool ownToken =
        start == 0 || std::strchr("+-*/%^=()'\\>,! \t\r\n\v\f", full[start - 1]) != nullptr;
    if (start < full.size() && ownToken && beginsAName(full.substr(start))) {
        full.resize(start);
        dropUnfinishedEnd(full);
    }
    return full;
}

}  // namespace quillet::fuzz
