// What the result box may show, as the fuzz targets check it.
#pragma once

#include <string>

#include "decimal_number.h"

namespace quillet::fuzz {

// The number text with no grouping, grouped as the result box writes it: in
// the integer part a separator before each digit (the first excepted) that
// starts a group of `size` digits up to the point; in the decimal part a
// space after each complete group, the last one included.
inline std::string groupedText(const std::string& plain, GroupingMode g) {
    const int size = g == GroupCommas ? 3 : (g >= 2 ? g : 0);
    if (size == 0) return plain;
    const char separator = g == GroupCommas ? ',' : ' ';
    std::string out;
    std::size_t i = 0;
    if (i < plain.size() && plain[i] == '-') out += plain[i++];
    const std::size_t point = plain.find('.');
    const std::size_t integerEnd = point == std::string::npos ? plain.size() : point;
    for (std::size_t k = i; k < integerEnd; ++k) {
        if (k > i && (integerEnd - k) % size == 0) out += separator;
        out += plain[k];
    }
    if (point == std::string::npos) return out;
    out += '.';
    for (std::size_t k = point + 1; k < plain.size(); ++k) {
        out += plain[k];
        if ((k - point) % size == 0) out += ' ';
    }
    return out;
}

// One of the texts of the error states.
inline bool isErrorText(const std::string& text) {
    for (const char* e :
         {"ERROR Divide by Zero", "Infinity", "ERROR Product too Large", "ERROR Inverse Trig",
          "ERROR Logarithim", "ERROR Square Root", "ERROR 0/0 Indeterminate", "ERROR"})
        if (text == e) return true;
    return false;
}

// A shown number with no grouping: "0", or an optional '-', integer digits
// without a leading zero, and at most `decimals` decimals after a point with
// no trailing zero; 65 digits at most, and not zero.
inline bool isPlainNumberText(const std::string& text, int decimals) {
    if (text == "0") return true;
    std::size_t i = text.starts_with('-') ? 1 : 0;
    const std::size_t point = text.find('.');
    const std::size_t integerEnd = point == std::string::npos ? text.size() : point;
    if (integerEnd > i && text[i] == '0') return false;
    int digits = 0;
    bool nonZero = false;
    for (std::size_t k = i; k < text.size(); ++k) {
        if (k == point) continue;
        if (text[k] < '0' || text[k] > '9') return false;
        ++digits;
        nonZero = nonZero || text[k] != '0';
    }
    if (!nonZero || digits > CellCount) return false;
    if (point == std::string::npos) return true;
    const std::size_t shown = text.size() - point - 1;
    return shown >= 1 && static_cast<int>(shown) <= decimals && text.back() != '0';
}

// The number text of a result text in grouping g: the text with its
// separators taken out, when putting them back gives the same text.
inline bool numberOfResultText(const std::string& text, GroupingMode g, int decimals,
                               std::string& plain) {
    plain.clear();
    for (char c : text)
        if (c != ',' && c != ' ') plain += c;
    return isPlainNumberText(plain, decimals) && groupedText(plain, g) == text;
}

// What the result box may show after a recalculation.
inline bool isResultText(const std::string& text, GroupingMode g, int decimals) {
    std::string plain;
    return isErrorText(text) || text == "OVERFLOW" || numberOfResultText(text, g, decimals, plain);
}

}  // namespace quillet::fuzz
