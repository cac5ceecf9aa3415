#include <cstring>

#include "workspace.h"

namespace quillet {

std::string buildFullExpression(const std::vector<std::string>& entries,
                                const std::string& inputText) {
    std::string full;
    for (const auto& entry : entries) full += entry;
    full += inputText;
    if (!full.empty() && (full.back() == '\0' || !std::strchr("0123456789.ixyzXYZ!)", full.back())))
        full.pop_back();
    return full;
}

}  // namespace quillet
