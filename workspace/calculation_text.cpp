/*
 * Turns a calculation into the plain text of one record and splits such text back into entries and
 * input. Reading first tries the exact line layout that writing makes, then a looser split at the
 * first equals sign, and strips control characters either way. The result and time are dropped on
 * the way back, and fitToBoxes then shortens the split to what the boxes hold.
 */
#include <optional>
#include <string_view>

#include "saved_calculations.h"

namespace quillet {

std::string calculationText(const std::vector<std::string>& entries, const std::string& inputText,
                            const std::string& resultText, const std::string& timestamp) {
    std::string text;
    for (const auto& entry : entries) {
        const std::string line = withoutControlCharacters(entry);
        // An empty entry gets no line: two line feeds in a row would end the record when the file
        // is read.
        if (!line.empty()) text += line + '\n';
    }
    text += withoutControlCharacters(inputText) + '=' + withoutControlCharacters(resultText) +
            "\nSaved: " + withoutControlCharacters(timestamp);
    return text;
}

namespace {

constexpr std::string_view SavedLinePrefix = "Saved: ";

// The split of a text as calculationText makes it, when it is one.
std::optional<SplitCalculation> splitByLines(const std::string& text) {
    const std::size_t savedLine = text.rfind('\n');
    if (savedLine == std::string::npos ||
        std::string_view(text).substr(savedLine + 1).rfind(SavedLinePrefix, 0) != 0)
        return std::nullopt;
    // With savedLine at 0, savedLine - 1 would wrap round and search the whole text.
    const std::size_t inputLine =
        savedLine == 0 ? std::string::npos : text.rfind('\n', savedLine - 1);
    const std::size_t inputStart = inputLine == std::string::npos ? 0 : inputLine + 1;
    // The last '=' before the Saved line is taken, so an earlier one stays in the input.
    // "12\n+3=15\nSaved: noon" has inputStart 3 and equals 5, giving the entry "12" and the input
    // "+3".
    const std::size_t equals = text.rfind('=', savedLine);
    if (equals == std::string::npos || equals < inputStart) return std::nullopt;
    SplitCalculation split;
    std::size_t start = 0;
    while (start < inputStart) {
        const std::size_t end = text.find('\n', start);
        split.entries.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    split.inputText = text.substr(inputStart, equals - inputStart);
    return split;
}

}  // namespace

namespace {

// The split texts go into boxes, which hold no control characters: a file
// written by an editor brings a CR at the end of every line.
SplitCalculation withoutControls(SplitCalculation split) {
    for (auto& entry : split.entries) entry = withoutControlCharacters(entry);
    split.inputText = withoutControlCharacters(split.inputText);
    return split;
}

// Without an '=', the text after the last line feed becomes the input.
SplitCalculation splitAtFirstEquals(const std::string& text) {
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

}  // namespace

SplitCalculation splitCalculation(const std::string& text) {
    if (auto split = splitByLines(text)) return withoutControls(std::move(*split));
    return withoutControls(splitAtFirstEquals(text));
}

bool fitToBoxes(SplitCalculation& calculation) {
    auto& entries = calculation.entries;
    if (entries.size() > static_cast<std::size_t>(MaxPopupBoxes)) {
        std::string joined;
        // With two entries too many, the last three share the last box. Joining comes before
        // cutting, so the joined text is held to the limit too.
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
