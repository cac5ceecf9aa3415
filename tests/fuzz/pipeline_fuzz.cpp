// The whole pipeline from a typed text: the text is pasted into the input
// box (and, when the input holds NUL bytes, the pieces after the first go
// into the x, y and z boxes, shown), the change handling cleans it, pops an
// entry and joins the full expression, and the recalculation evaluates and
// writes the result, under the settings the first byte picks.
//
// Asserts: the result box shows an error text, "OVERFLOW", "Infinity" or a
// number text whose digits, point and separators are those of the grouping
// setting, with at most the display decimals; the settings and pi are the
// same after the evaluation; the input is the typed text without the
// characters no expression can use (control characters among them); the
// full expression is the entries and the input joined, a function name
// being typed left out; nothing was written to a box out of turn.
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "evaluator.h"
#include "full_expression_model.h"
#include "fuzz_check.h"
#include "fuzz_settings.h"
#include "fuzz_window.h"
#include "result_text.h"
#include "workspace.h"

using namespace quillet;
using namespace quillet::fuzz;

namespace {

// The typed text as the workspace keeps it: at most 999 characters, read as
// a box is read; the signs at its end made one (an odd number of minus
// signs is -, else +).
std::string withoutUnusable(std::string text) {
    if (text.size() > 999) text.resize(999);
    std::string kept = readAsABox(text);
    std::size_t signs = 0;
    int minuses = 0;
    while (signs < kept.size() &&
           (kept[kept.size() - 1 - signs] == '+' || kept[kept.size() - 1 - signs] == '-'))
        minuses += kept[kept.size() - 1 - signs++] == '-';
    if (signs >= 2) kept.replace(kept.size() - signs, signs, 1, minuses % 2 ? '-' : '+');
    return kept;
}

// Entries and input joined as the full expression.
std::string joined(const std::vector<std::string>& entries, const std::string& input) {
    return joinedColumn(entries, input);
}

int depthOf(const std::string& text) {
    int depth = 0;
    for (char c : text) depth += (c == '(') - (c == ')');
    return depth;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const Settings chosen = settingsFromByte(data[0]);
    std::vector<std::string> texts(1);
    for (std::size_t i = 1; i < size; ++i) {
        if (data[i] == 0 && texts.size() < 4)
            texts.emplace_back();
        else if (data[i] != 0)
            texts.back() += static_cast<char>(data[i]);
    }

    settings = chosen;
    const DecimalNumber pi = evaluationState.piValue;
    Workspace ws;
    ws.variablesShown = texts.size() > 1;
    FuzzWindow window(ws);
    const Box variableBoxes[] = {Box::X, Box::Y, Box::Z};
    for (std::size_t v = 1; v < texts.size(); ++v)
        window.editBox(variableBoxes[v - 1])->text = texts[v];
    recalculate(ws, window, window);  // as the window does when it opens
    const std::string first = ws.resultText;

    window.typeText(*window.editBox(Box::Input), texts[0]);

    FUZZ_CHECK(sameSettings(settings, chosen), "the settings changed");
    FUZZ_CHECK(evaluationState.piValue == pi, "pi changed");
    FUZZ_CHECK(window.faults.empty(), "%s", window.faults.front().c_str());

    const std::string kept = withoutUnusable(texts[0]);
    const bool popped = ws.popupCount == 1;
    FUZZ_CHECK(popped ? ws.entries[0] + ws.inputText == kept : ws.inputText == kept,
               "input \"%s\" from \"%s\"", ws.inputText.c_str(), kept.c_str());
    FUZZ_CHECK(ws.fullExpression == joined(ws.entries, ws.inputText), "full expression \"%s\"",
               ws.fullExpression.c_str());

    if (depthOf(kept) != 0) {
        FUZZ_CHECK(ws.resultText == first, "computed with open parentheses");
        return 0;
    }
    FUZZ_CHECK(window.text(Box::Result) == ws.resultText, "the result box differs");
    FUZZ_CHECK(!kept.empty() || ws.resultText == first, "an empty input changed the result");
    FUZZ_CHECK(isResultText(ws.resultText, chosen.groupingSetting, chosen.displayDecimals),
               "result \"%s\" of \"%s\" (decimals %d, grouping %d)", ws.resultText.c_str(),
               ws.fullExpression.c_str(), chosen.displayDecimals, chosen.groupingSetting);
    return 0;
}
