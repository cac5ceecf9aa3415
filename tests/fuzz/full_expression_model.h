// The fuzz targets' own model of the full expression, written apart from
// the workspace's code: the joined text with a last character dropped unless
// it can end an operand, then a function name being typed (trailing letters
// after an operator, a blank or nothing, beginning a name) and once more a
// last character.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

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

// A box's text read as an expression, written apart from the workspace's
// code: each minus sign or dash in UTF-8 (U+2010 to U+2014, U+2212, U+FE63,
// U+FF0D) is a '-'; blanks, control characters, '$', bytes outside ASCII, the
// lowercase d f j k m u v and the capitals other than T X Y Z go; then every
// comma that groups digits in threes goes (see groupsDigits).
inline bool isDigitAt(const std::string& text, std::size_t i) {
    return i < text.size() && text[i] >= '0' && text[i] <= '9';
}

// Whether the comma at i divides the two arguments of hyp or atwo: the
// innermost parenthesis open at i follows one of their names, standing as
// a name token, and no other comma stands inside it before i.
inline bool dividesArguments(const std::string& text, std::size_t i) {
    int depth = 0;
    std::size_t open = std::string::npos;
    for (std::size_t k = i; k-- > 0;) {
        const char c = text[k];
        if (c == ')') ++depth;
        if (c == '(') {
            if (depth == 0) {
                open = k;
                break;
            }
            --depth;
        }
        if (c == ',' && depth == 0) return false;  // an earlier comma divides them
    }
    if (open == std::string::npos) return false;
    std::size_t start = open;
    while (start > 0 && std::isalpha(static_cast<unsigned char>(text[start - 1]))) --start;
    if (start > 0 && (isDigitAt(text, start - 1) || text[start - 1] == '.')) return false;
    const std::string name = text.substr(start, std::min<std::size_t>(open - start, 5));
    for (const char* pair : {"h", "hy", "hyp", "atwo", "aT"})
        if (name == pair) return true;
    return false;
}

// Whether the comma at i groups digits: three digits follow and no fourth,
// and before it stand the first group of a number (one to three digits, not
// beginning with 0, after no point) or three digits after another such comma.
inline bool groupsDigits(const std::string& text, std::size_t i) {
    if (dividesArguments(text, i)) return false;
    if (!isDigitAt(text, i + 1) || !isDigitAt(text, i + 2) || !isDigitAt(text, i + 3) ||
        isDigitAt(text, i + 4))
        return false;
    std::size_t start = i;
    while (start > 0 && isDigitAt(text, start - 1)) --start;
    const std::size_t before = i - start;
    if (start > 0 && text[start - 1] == ',' && groupsDigits(text, start - 1)) return before == 3;
    return before >= 1 && before <= 3 && text[start] != '0' &&
           (start == 0 || text[start - 1] != '.');
}

inline std::string readAsABox(const std::string& text) {
    static const char* const minuses[] = {"\xE2\x80\x90", "\xE2\x80\x91", "\xE2\x80\x92",
                                          "\xE2\x80\x93", "\xE2\x80\x94", "\xE2\x88\x92",
                                          "\xEF\xB9\xA3", "\xEF\xBC\x8D"};
    std::string kept;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool minus = false;
        for (const char* m : minuses)
            if (text.compare(i, 3, m) == 0) minus = true;
        if (minus) {
            kept += '-';
            i += 2;
            continue;
        }
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        const bool lower = c != '\0' && std::strchr("dfjkmuv", c) != nullptr;
        const bool upper = c >= 'A' && c <= 'Z' && c != 'T' && c != 'X' && c != 'Y' && c != 'Z';
        if (c != ' ' && c != '$' && byte >= 32 && byte < 127 && !lower && !upper) kept += c;
    }
    std::string read;
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (kept[i] != ',' || !groupsDigits(kept, i)) read += kept[i];
    return read;
}

// The column joined: each entry read as a box, one that begins with an
// operand after some text with a + before it, then the input.
inline std::string joinedColumn(const std::vector<std::string>& entries, const std::string& input) {
    std::string full;
    auto add = [&full](const std::string& text) {
        const bool operand = !text.empty() && (std::isalnum(static_cast<unsigned char>(text[0])) ||
                                               text[0] == '.' || text[0] == '(');
        if (!full.empty() && operand) full += '+';
        full += text;
    };
    for (const auto& entry : entries) add(readAsABox(entry));
    add(input);
    return asFullExpression(full);
}

}  // namespace quillet::fuzz
