#include <algorithm>

#include "calculation_file.h"

namespace quillet {

namespace {

// Problems are counted in full but named only this often.
constexpr std::size_t ProblemsNamed = 8;

void addProblem(CalculationFileContents& contents, std::size_t& unnamed, std::string problem) {
    if (contents.problems.size() < ProblemsNamed)
        contents.problems.push_back(std::move(problem));
    else
        ++unnamed;
}

// The file's text with every line ended by one line feed: a text editor
// may have written carriage return and line feed (Windows) or a carriage
// return alone (old Macintosh), and each of them ends a line as a line
// feed does. Boxes hold no line breaks, so no carriage return is text.
std::string withLineFeeds(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            plain += text[i];
        } else {
            plain += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        }
    }
    return plain;
}

// A UTF-8 byte order mark, which some editors put before the text.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// The N of "Quillet Calculator N": one blank and one to nine digits; -1 if
// the header line holds anything else.
long headerCount(std::string_view line) {
    line.remove_prefix(std::string_view(CalculationFileHeader).size());
    if (line.size() < 2 || line.size() > 10 || line[0] != ' ') return -1;
    line.remove_prefix(1);
    if (!std::all_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    return std::stol(std::string(line));
}

bool isText(std::string_view record) {
    return std::none_of(record.begin(), record.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 32 && c != '\t' && c != '\n' && c != '\r';
    });
}

}  // namespace

CalculationFileContents parseCalculationFile(std::string_view fileText) {
    CalculationFileContents contents;
    if (fileText.starts_with(ByteOrderMark)) fileText.remove_prefix(ByteOrderMark.size());
    if (!fileText.starts_with(CalculationFileHeader)) return contents;
    contents.hasHeader = true;
    const std::string text = withLineFeeds(fileText);
    std::size_t unnamed = 0;

    const std::size_t headerEnd = text.find("\n\n");
    const long count = headerCount(std::string_view(text).substr(0, headerEnd));
    if (count < 0)
        addProblem(contents, unnamed, "The first line does not say how many calculations follow.");
    if (headerEnd == std::string::npos) {
        addProblem(contents, unnamed, "The file ends within its first line.");
        return contents;
    }

    // Records are the texts between two line feeds in a row; line feeds
    // beyond two in a row begin or end no record. The last one read is the
    // present calculation; only the first 30 before it are kept.
    std::vector<std::string> kept;
    long records = 0, readable = 0;
    std::size_t position = headerEnd + 2;
    while (position < text.size()) {
        std::size_t end = text.find("\n\n", position);
        const bool closed = end != std::string::npos;
        if (!closed) end = text.size();
        std::string_view record = std::string_view(text).substr(position, end - position);
        position = closed ? end + 2 : end;
        while (!record.empty() && record.front() == '\n') record.remove_prefix(1);
        while (!record.empty() && record.back() == '\n') record.remove_suffix(1);
        if (record.empty()) continue;
        ++records;
        const std::string number = std::to_string(records);
        if (!closed)
            addProblem(contents, unnamed,
                       "Calculation " + number +
                           " is not closed by two line feeds; the file may "
                           "have been cut short.");
        if (record.size() > MaxRecordLength) {
            addProblem(contents, unnamed, "Calculation " + number + " is too long to be one.");
            continue;
        }
        if (!isText(record)) {
            addProblem(contents, unnamed,
                       "Calculation " + number + " holds bytes that are not text.");
            continue;
        }
        if (record.find('=') == std::string_view::npos) {
            addProblem(contents, unnamed, "Calculation " + number + " has no '=' and no result.");
            continue;
        }
        ++readable;
        if (kept.size() <= static_cast<std::size_t>(SavedCalculationLimit))
            kept.emplace_back(record);
        else
            kept.back() = std::string(record);
    }

    if (count >= 0 && count != records)
        addProblem(contents, unnamed,
                   "The first line counts " + std::to_string(count) +
                       " calculations; the file holds " + std::to_string(records) + ".");
    if (readable > SavedCalculationLimit + 1)
        addProblem(contents, unnamed,
                   std::to_string(readable - SavedCalculationLimit - 1) +
                       " calculations beyond the 30 that can be saved were left out.");
    if (!kept.empty()) {
        contents.presentCalculation = std::move(kept.back());
        kept.pop_back();
        contents.savedCalculations = std::move(kept);
    }
    if (unnamed > 0) contents.problems.push_back("... and " + std::to_string(unnamed) + " more.");
    return contents;
}

}  // namespace quillet
