// The change handling driven by a random sequence of the user's edits:
// characters typed into the input box (or a popup box, or the x box while
// the variables are shown), Backspace and Delete, selections and caret
// moves, pasted pieces and popup boxes replaced as a whole.
//
// Asserts after every edit: the input is the input box's text without the
// characters no expression can use; the full expression is the popup
// boxes' texts from the top down and the input joined, one last character
// dropped unless it can end an operand; nine popup boxes at most, box k
// showing entry popupCount + 1 - k; an input that ends in + or - with
// balanced parentheses has popped unless the column is full, and a pop
// leaves one new entry with balanced parentheses and the operator alone in
// the input; the result
// box shows a result text the recalculation may write, and keeps the last
// one while the parentheses are open; the settings are back after every
// evaluation; no box was written out of turn.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz_check.h"
#include "fuzz_settings.h"
#include "fuzz_window.h"
#include "result_text.h"
#include "workspace.h"

using namespace quillet;
using namespace quillet::fuzz;

namespace {

// Digits and operators the most, the letters of names and variables, the
// letters cleaning deletes, white space, and characters no token starts with.
constexpr char Alphabet[] =
    "0123456789012345678901234567890123456789+-+-+-*/()()+-.%^!'\\>,="
    "sincotaqrlgexyzpiETXYZdfjkmuvAQ \t\n#\xe9";

class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool done() const { return at_ >= size_; }
    std::uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
    char character() { return Alphabet[next() % (sizeof Alphabet - 1)]; }
    std::string piece() {
        std::string text;
        for (int n = next() % 9; n > 0; --n) text += character();
        return text;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

std::string limited(const std::string& text) {
    return text.size() > 999 ? text.substr(0, 999) : text;
}

std::string withoutUnusable(const std::string& text) {
    std::string kept;
    for (char c : limited(text)) {
        const bool lower = c != '\0' && std::strchr("dfjkmuv", c) != nullptr;
        const bool upper = c >= 'A' && c <= 'Z' && c != 'T' && c != 'X' && c != 'Y' && c != 'Z';
        if (c != ' ' && !lower && !upper) kept += c;
    }
    return kept;
}

int depthOf(const std::string& text) {
    int depth = 0;
    for (char c : text) depth += (c == '(') - (c == ')');
    return depth;
}

void checkWorkspace(const Workspace& ws, const FuzzWindow& window, const Settings& chosen,
                    const std::string& resultBefore, int countBefore) {
    FUZZ_CHECK(window.faults.empty(), "%s", window.faults.front().c_str());
    FUZZ_CHECK(sameSettings(settings, chosen), "the settings changed");
    const int count = ws.popupCount;
    FUZZ_CHECK(count <= MaxPopupBoxes && count == static_cast<int>(ws.entries.size()) &&
                   count == window.popupBoxCount(),
               "%d popup boxes, %zu entries, %d boxes", count, ws.entries.size(),
               window.popupBoxCount());
    FUZZ_CHECK(ws.inputText == withoutUnusable(window.text(Box::Input)), "input \"%s\"",
               ws.inputText.c_str());

    std::string full;
    for (int k = count; k >= 1; --k) {
        FUZZ_CHECK(ws.entries[count - k] == limited(window.popup(k).text), "popup box %d", k);
        full += limited(window.popup(k).text);
    }
    full += ws.inputText;
    if (!full.empty() && std::strchr("0123456789.ixyzXYZ!)", full.back()) == nullptr)
        full.pop_back();
    FUZZ_CHECK(ws.fullExpression == full, "full expression \"%s\", joined \"%s\"",
               ws.fullExpression.c_str(), full.c_str());

    const std::string& input = ws.inputText;
    if (count != countBefore) {
        // A pop: one entry with balanced parentheses, the operator left alone.
        FUZZ_CHECK(count == countBefore + 1 && depthOf(ws.entries.back()) == 0 &&
                       (input == "+" || input == "-"),
                   "popped \"%s\" leaving \"%s\"", ws.entries.back().c_str(), input.c_str());
    }
    const bool balanced = depthOf(input) == 0;
    FUZZ_CHECK(!(input.size() >= 2 && (input.back() == '+' || input.back() == '-') && balanced &&
                 count < MaxPopupBoxes),
               "\"%s\" did not pop", input.c_str());
    if (balanced) {
        FUZZ_CHECK(window.text(Box::Result) == ws.resultText, "the result box differs");
        FUZZ_CHECK(isResultText(ws.resultText, chosen.groupingSetting, chosen.displayDecimals),
                   "result \"%s\" of \"%s\"", ws.resultText.c_str(), ws.fullExpression.c_str());
    } else {
        FUZZ_CHECK(ws.resultText == resultBefore, "computed with open parentheses");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    Bytes bytes(data, size);
    const std::uint8_t first = bytes.next();
    const Settings chosen = settingsFromByte(first);
    settings = chosen;
    Workspace ws;
    ws.variablesShown = first >= 128;
    FuzzWindow window(ws);
    recalculate(ws, window);
    EditBox& input = *window.editBox(Box::Input);

    while (!bytes.done()) {
        const std::string resultBefore = ws.resultText;
        const int countBefore = ws.popupCount;
        const std::uint8_t op = bytes.next() % 16;
        EditBox* popup = op >= 11 && op <= 13 ? window.popupBox(1 + bytes.next() % 9) : nullptr;
        EditBox* x = window.editBox(Box::X);
        switch (op) {
            case 7:
                window.deleteBackward(input);
                break;
            case 8:
                window.deleteForward(input);
                break;
            case 9: {
                const std::size_t from = bytes.next();
                window.select(input, from, bytes.next());
                break;
            }
            case 10: {
                const std::size_t at = bytes.next();
                window.select(input, at, at);
                break;
            }
            case 11:
                if (popup) window.typeText(*popup, std::string(1, bytes.character()));
                break;
            case 12:
                if (popup) {
                    const std::size_t at = bytes.next();
                    window.select(*popup, at, at);
                    window.deleteBackward(*popup);
                }
                break;
            case 13:
                if (popup) {
                    window.select(*popup, 0, popup->text.size());
                    window.typeText(*popup, bytes.piece());
                }
                break;
            case 14:
                window.typeText(input, bytes.piece());
                break;
            case 15:
                window.typeText(x ? *x : input, std::string(1, bytes.character()));
                break;
            default:
                window.typeText(input, std::string(1, bytes.character()));
        }
        checkWorkspace(ws, window, chosen, resultBefore, countBefore);
    }
    return 0;
}
