#include <string_view>
#include <vector>

#include "language_characters.h"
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

bool meansMinus(char32_t codePoint) {
    switch (codePoint) {
        case 0x2010:  // hyphen
        case 0x2011:  // non-breaking hyphen
        case 0x2012:  // figure dash
        case 0x2013:  // en dash
        case 0x2014:  // em dash
        case 0x2212:  // minus sign
        case 0xFE63:  // small hyphen-minus
        case 0xFF0D:  // fullwidth hyphen-minus
            return true;
        default:
            return false;
    }
}

namespace {

// The length of the UTF-8 form of a minus or dash starting at text[i], or 0.
// (Text that is not UTF-8 never holds these sequences in a way that means
// anything else: they are letters of no expression.)
std::size_t minusSequenceAt(const std::string& text, std::size_t i) {
    const auto byte = [&](std::size_t k) {
        return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u;
    };
    const unsigned lead = byte(i);
    if ((lead & 0xF0) != 0xE0) return 0;
    const unsigned second = byte(i + 1), third = byte(i + 2);
    if ((second & 0xC0) != 0x80 || (third & 0xC0) != 0x80) return 0;
    const char32_t codePoint = ((lead & 0x0F) << 12) | ((second & 0x3F) << 6) | (third & 0x3F);
    return meansMinus(codePoint) ? 3 : 0;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether the '(' at text[open] opens the arguments of hyp or atwo (and
// their short names h, hy and aT): the letters before it are a name token
// of their own, as the evaluator's scanner reads them.
bool opensPairArguments(const std::string& text, std::size_t open) {
    std::size_t start = open;
    while (start > 0 && language::is(text[start - 1], language::LetterClass)) --start;
    if (start == open) return false;
    // Letters after a digit or a point are the tail of a number token.
    if (start > 0 && (isDigit(text[start - 1]) || text[start - 1] == '.')) return false;
    const std::string_view letters(text.data() + start, open - start);
    return language::takesPair(language::functionOf(letters.substr(0, language::NameSlotLength)));
}

// The digits of text that end right before position end.
std::size_t digitsBefore(const std::string& text, std::size_t end) {
    std::size_t count = 0;
    while (count < end && isDigit(text[end - count - 1])) ++count;
    return count;
}

// Takes out the commas that group digits in threes, as the calculator writes
// them: a comma is a separator when exactly three digits follow it, and the
// digits before it are either the first group of a number (one to three
// digits, the first not a 0, where a number begins: not after another digit
// or a point) or a group of three after a separator. A comma is never a
// separator where it divides the two arguments of hyp or atwo: the first
// comma inside their parentheses.
void readDigitGroups(std::string& text, std::vector<std::size_t>* sources) {
    struct Parenthesis {
        bool pairArguments;
        bool commaSeen;
    };
    std::vector<Parenthesis> open;
    std::string kept;
    std::vector<std::size_t> keptSources;
    kept.reserve(text.size());
    bool lastWasSeparator = false;  // the comma before the current digits was taken out
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '(') open.push_back({opensPairArguments(text, i), false});
        if (c == ')' && !open.empty()) open.pop_back();
        bool separator = false;
        if (c == ',') {
            const bool argument =
                !open.empty() && open.back().pairArguments && !open.back().commaSeen;
            if (!open.empty()) open.back().commaSeen = true;
            const std::size_t before = digitsBefore(text, i);
            const std::size_t first = i - before;
            const bool threeFollow = i + 3 < text.size() && isDigit(text[i + 1]) &&
                                     isDigit(text[i + 2]) && isDigit(text[i + 3]) &&
                                     (i + 4 >= text.size() || !isDigit(text[i + 4]));
            bool groupBefore = false;
            if (lastWasSeparator && first > 0 && text[first - 1] == ',')
                groupBefore = before == 3;
            else
                groupBefore = before >= 1 && before <= 3 && text[first] != '0' &&
                              (first == 0 || text[first - 1] != '.');
            separator = !argument && threeFollow && groupBefore;
            lastWasSeparator = separator;
        } else if (!isDigit(c)) {
            lastWasSeparator = false;
        }
        if (separator) continue;
        kept += c;
        if (sources) keptSources.push_back((*sources)[i]);
    }
    text = std::move(kept);
    if (sources) *sources = std::move(keptSources);
}

}  // namespace

std::string cleanInput(const std::string& text, std::vector<std::size_t>* sources) {
    // Written straight into a buffer of the text's length, which the cleaned
    // text never exceeds: a line is cleaned once more for every keystroke and
    // every recalculation, and appending one character at a time cost more
    // than the evaluation of a short line.
    std::string cleaned(text.size(), '\0');
    char* out = cleaned.data();
    const char* in = text.data();
    const std::size_t size = text.size();
    if (sources) sources->clear();
    bool comma = false;
    for (std::size_t i = 0; i < size; ++i) {
        const char c = in[i];
        if (!language::is(c, language::UnusableClass)) {
            // Every byte of a minus in UTF-8 is outside ASCII, so unusable:
            // a usable character is kept as it is.
            *out++ = c;
            comma = comma || c == ',';
            if (sources) sources->push_back(i);
            continue;
        }
        if (const std::size_t minus = minusSequenceAt(text, i)) {
            *out++ = '-';
            if (sources) sources->push_back(i);
            i += minus - 1;
        }
    }
    cleaned.resize(static_cast<std::size_t>(out - cleaned.data()));
    if (comma) readDigitGroups(cleaned, sources);
    return cleaned;
}

std::string cleanInput(const std::string& text) {
    return cleanInput(text, nullptr);
}

}  // namespace quillet
