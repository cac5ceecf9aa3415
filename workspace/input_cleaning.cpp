#include <cstring>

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

std::string cleanInput(const std::string& text) {
    std::string cleaned;
    cleaned.reserve(text.size());
    for (char c : text) {
        bool unusable = c == ' ' || isControlCharacter(c) || std::strchr("dfjkmuv", c) ||
                        (c >= 'A' && c <= 'Z' && c != 'T' && c != 'X' && c != 'Y' && c != 'Z');
        if (!unusable) cleaned += c;
    }
    return cleaned;
}

}  // namespace quillet
