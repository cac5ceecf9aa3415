/*
 * Turns the workspace or a help text into a Page of lines, reading the clock through
 * formatTimestamp on each call. Texts holding several lines go through linesOf; calculation
 * entries and table lines are added whole, one line each.
 */
#include "printouts.h"

#include "timestamp.h"

namespace quillet {

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    // Starting with one line makes an empty text one empty line, and "a\n" gives "a" and an empty
    // line.
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

}  // namespace

Page printCalculations(const Workspace& workspace) {
    Page page;
    page.lines = {"Quillet", ""};
    for (const auto& saved : workspace.savedCalculations) {
        // linesOf returns copies, so moving from them leaves the workspace untouched.
        for (auto& line : linesOf(saved)) page.lines.push_back(std::move(line));
        page.lines.emplace_back();
    }
    for (const auto& entry : workspace.entries) page.lines.push_back(entry);
    page.lines.push_back(workspace.inputText + '=' + workspace.resultText);
    page.lines.push_back("Printed: " + formatTimestamp());
    return page;
}

Page printHelpText(const std::string& text) {
    Page page;
    page.expandTabs = true;
    page.lines = {"Quillet Calculator  Printed: " + formatTimestamp(), ""};
    std::string withoutReturns;
    for (char c : text)
        if (c != '\r') withoutReturns += c;
    auto lines = linesOf(withoutReturns);
    // Cut before the heading is joined, so a page holds up to 101 lines with its two heading
    // lines.
    if (lines.size() > HelpTextPrintLines) lines.resize(HelpTextPrintLines);
    for (auto& line : lines) page.lines.push_back(std::move(line));
    return page;
}

Page printHelpTable(const std::vector<std::string>& lines) {
    Page page;
    page.expandTabs = true;
    page.lines = {"Quillet  Printed: " + formatTimestamp()};
    page.lines.insert(page.lines.end(), lines.begin(), lines.end());
    return page;
}

}  // namespace quillet
