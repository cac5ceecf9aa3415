#include "workspace.h"

namespace quillet {

bool isControlCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 32 || byte == 127;
}

std::string withoutControlCharacters(const std::string& text) {
    std::string kept;
    kept.reserve(text.size());
    for (char c : text)
        if (!isControlCharacter(c)) kept += c;
    return kept;
}

namespace {

// The characters no expression can use, one entry a byte: blanks, control
// characters, the lower-case letters no name or variable holds, and the
// capitals other than T, X, Y and Z. A lookup instead of a search per
// character, as cleaning runs over every box at every keystroke.
struct UnusableCharacters {
    bool table[256] = {};
    constexpr UnusableCharacters() {
        for (int c = 0; c < 256; ++c) table[c] = c < 32 || c == 127;
        table[static_cast<unsigned char>(' ')] = true;
        for (char c : {'d', 'f', 'j', 'k', 'm', 'u', 'v'})
            table[static_cast<unsigned char>(c)] = true;
        for (char c = 'A'; c <= 'Z'; ++c)
            table[static_cast<unsigned char>(c)] = c != 'T' && c != 'X' && c != 'Y' && c != 'Z';
    }
};

constexpr UnusableCharacters Unusable;

}  // namespace

std::string cleanInput(const std::string& text) {
    std::string cleaned;
    cleaned.reserve(text.size());
    for (char c : text)
        if (!Unusable.table[static_cast<unsigned char>(c)]) cleaned += c;
    return cleaned;
}

}  // namespace quillet
