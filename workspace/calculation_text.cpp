#include "saved_calculations.h"

namespace quillet {

std::string calculationText(const std::vector<std::string>& entries, const std::string& inputText,
                            const std::string& resultText, const std::string& timestamp) {
    std::string text;
    for (const auto& entry : entries)
        if (!entry.empty()) text += entry + '\n';
    text += inputText + '=' + resultText + "\nSaved: " + timestamp;
    return text;
}

SplitCalculation splitCalculation(const std::string& text) {
    SplitCalculation split;
    std::string piece;
    for (char c : text) {
        if (c == '=') break;
        if (c == '\n') {
            split.entries.push_back(std::move(piece));
            piece.clear();
        } else {
            piece += c;
        }
    }
    split.inputText = std::move(piece);
    return split;
}

bool fitToBoxes(SplitCalculation& calculation) {
    auto& entries = calculation.entries;
    if (entries.size() > static_cast<std::size_t>(MaxPopupBoxes)) {
        std::string joined;
        for (std::size_t i = MaxPopupBoxes - 1; i < entries.size(); ++i) joined += entries[i];
        entries.resize(MaxPopupBoxes);
        entries.back() = std::move(joined);
    }
    bool cut = false;
    auto fit = [&cut](std::string& text) {
        if (text.size() < static_cast<std::size_t>(BoxTextLimit)) return;
        text.resize(BoxTextLimit - 1);
        cut = true;
    };
    for (auto& entry : entries) fit(entry);
    fit(calculation.inputText);
    return cut;
}

}  // namespace quillet
