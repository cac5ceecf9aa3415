#include <cstring>

#include "workspace.h"

namespace quillet {

std::string cleanInput(const std::string& text) {
    std::string cleaned;
    cleaned.reserve(text.size());
    for (char c : text) {
        bool unusable = c == ' ' || (c != '\0' && std::strchr("dfjkmuv", c)) ||
                        (c >= 'A' && c <= 'Z' && c != 'T' && c != 'X' && c != 'Y' && c != 'Z');
        if (!unusable) cleaned += c;
    }
    return cleaned;
}

}  // namespace quillet
