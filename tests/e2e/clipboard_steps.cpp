// The steps on the clipboard.
#include "script_run.h"
#include "system_access.h"

// Puts text on the clipboard and waits for the clipboard to hold an expected text. Lines from
// blockLines are joined and handed to expectClipboard, so both forms share one comparison.
std::string ScriptRun::setClipboardRepeated(const std::string& rest) {
    const std::size_t bar = rest.find(" | ");
    if (bar == std::string::npos) return "write the step as set-clipboard-repeat N | TEXT";
    const std::string piece = unescape(rest.substr(bar + 3));
    std::string text;
    // The count is what stands before the bar: "3 | ab" gives "ababab".
    for (int n = atoi(rest.c_str()); n > 0; --n) text += piece;
    return setClipboardText(text) ? "" : "cannot set the clipboard";
}

std::string ScriptRun::expectClipboard(const std::string& wanted) {
    std::optional<std::string> seen;
    if (waitFor([&] { return (seen = clipboardText()) == wanted; })) return {};
    return "the clipboard holds " + (seen ? visible(*seen) : "nothing readable") + ", expected " +
           visible(wanted);
}

std::string ScriptRun::expectClipboardLines(const Step& step) {
    std::string error;
    const auto lines = blockLines(step, error);
    if (!lines) return error;
    std::string wanted;
    // The break goes between lines, not after the last.
    for (std::size_t i = 0; i < lines->size(); ++i) wanted += (i ? "\r\n" : "") + (*lines)[i];
    return expectClipboard(unescape(wanted));
}
