// The change handling driven by a random sequence of the user's edits:
// characters typed into the input box (or a popup box, or the x box while
// the variables are shown), Backspace and Delete, selections and caret
// moves, pieces inserted as one edit, pastes as the boxes hand them to the
// workspace, and popup boxes replaced as a whole.
//
// Asserts after every edit: the input is the input box's text without the
// characters no expression can use (control characters among them); the
// entries are the popup boxes' texts without control characters; the full
// expression is the entries from the top down and the input joined, one
// last character dropped unless it can end an operand, then a function name
// being typed and once more such a character; a paste is refused whole with
// its message or leaves no box past 999 characters; nine popup boxes at most, box k
// showing entry popupCount + 1 - k; an input that ends in + or - with
// balanced parentheses has popped unless the column is full, and a pop
// leaves one new entry with balanced parentheses and the operator alone in
// the input; the result
// box shows a result text the recalculation may write, and keeps the last
// one while the parentheses are open; the settings are back after every
// evaluation; no box was written out of turn.
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "full_expression_model.h"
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
    "sincotaqrlgexyzpiETXYZdfjkmuvAQ \t\n\r#\xe9";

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

bool isControl(char c) {
    return static_cast<unsigned char>(c) < 32 || c == 127;
}

std::string withoutUnusable(const std::string& text) {
    return readAsABox(limited(text));
}

std::string withoutControls(const std::string& text) {
    std::string kept;
    for (char c : text)
        if (!isControl(c)) kept += c;
    return kept;
}

int depthOf(const std::string& text) {
    int depth = 0;
    for (char c : text) depth += (c == '(') - (c == ')');
    return depth;
}

void checkWorkspace(const Workspace& ws, const FuzzWindow& window, const Settings& chosen,
                    const std::string& resultBefore, int countBefore, bool column) {
    FUZZ_CHECK(window.faults.empty(), "%s", window.faults.front().c_str());
    FUZZ_CHECK(sameSettings(settings, chosen), "the settings changed");
    const int count = ws.popupCount;
    FUZZ_CHECK(count <= MaxPopupBoxes && count == static_cast<int>(ws.entries.size()) &&
                   count == window.popupBoxCount(),
               "%d popup boxes, %zu entries, %d boxes", count, ws.entries.size(),
               window.popupBoxCount());
    FUZZ_CHECK(ws.inputText == withoutUnusable(window.text(Box::Input)), "input \"%s\"",
               ws.inputText.c_str());

    std::vector<std::string> entries;
    for (int k = count; k >= 1; --k) {
        const std::string entry = withoutControls(limited(window.popup(k).text));
        FUZZ_CHECK(ws.entries[count - k] == entry, "popup box %d", k);
        entries.push_back(entry);
    }
    const std::string full = joinedColumn(entries, ws.inputText);
    FUZZ_CHECK(ws.fullExpression == full, "full expression \"%s\", joined \"%s\"",
               ws.fullExpression.c_str(), full.c_str());

    const std::string& input = ws.inputText;
    if (count != countBefore && !column) {
        // A pop: one entry with balanced parentheses, the operator left alone.
        FUZZ_CHECK(count == countBefore + 1 && depthOf(ws.entries.back()) == 0 &&
                       (input == "+" || input == "-"),
                   "popped \"%s\" leaving \"%s\"", ws.entries.back().c_str(), input.c_str());
    }
    // A pasted column pops once a line, each entry balanced.
    for (int i = countBefore; column && i < count; ++i)
        FUZZ_CHECK(depthOf(ws.entries[i]) == 0, "popped \"%s\"", ws.entries[i].c_str());
    const bool balanced = depthOf(input) == 0;
    FUZZ_CHECK(!(input.size() >= 2 && (input.back() == '+' || input.back() == '-') && balanced &&
                 count < MaxPopupBoxes),
               "\"%s\" did not pop", input.c_str());
    if (balanced) {
        FUZZ_CHECK(window.text(Box::Result) == ws.resultText, "the result box differs");
        FUZZ_CHECK(isResultText(ws.resultText, chosen.groupingSetting, chosen.displayDecimals),
                   "result \"%s\" of \"%s\"", ws.resultText.c_str(), ws.fullExpression.c_str());
    } else {
        FUZZ_CHECK(column || ws.resultText == resultBefore, "computed with open parentheses");
    }
}

// A paste is refused whole, with its message, or leaves no box past the box
// limit; either way no control character reaches an entry or the input.
void checkPaste(const Workspace& ws, FuzzWindow& window, const BoxRef& target,
                const std::string& text) {
    const std::size_t messagesBefore = window.messages.size();
    std::vector<std::string> before;
    for (int k = 1; k <= window.popupBoxCount(); ++k) before.push_back(window.popup(k).text);
    before.push_back(window.text(Box::Input));
    const bool fitBefore = window.text(Box::Input).size() <= 999 &&
                           (!target.isPopup() || window.popup(target.popup).text.size() <= 999);
    window.paste(target, text);
    bool refused = false;
    for (std::size_t i = messagesBefore; i < window.messages.size(); ++i)
        refused = refused || window.messages[i].caption == "Text Too Long";
    if (refused) {
        std::vector<std::string> after;
        for (int k = 1; k <= window.popupBoxCount(); ++k) after.push_back(window.popup(k).text);
        after.push_back(window.text(Box::Input));
        FUZZ_CHECK(after == before, "a refused paste changed the boxes");
    } else if (fitBefore) {
        const std::size_t length = target.isPopup() ? window.popup(target.popup).text.size()
                                                    : window.text(Box::Input).size();
        FUZZ_CHECK(length <= 999, "a paste left %zu characters in the box", length);
    }
    for (const auto& entry : ws.entries)
        FUZZ_CHECK(withoutControls(entry) == entry, "an entry holds a control character");
    FUZZ_CHECK(withoutControls(ws.inputText) == ws.inputText,
               "the input holds a control character");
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
    recalculate(ws, window, window);
    EditBox& input = *window.editBox(Box::Input);

    while (!bytes.done()) {
        const std::string resultBefore = ws.resultText;
        const int countBefore = ws.popupCount;
        const std::uint8_t op = bytes.next() % 18;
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
            case 16:
            case 17: {
                // A paste of several pieces (lines among them), into the
                // input box or a popup box, sometimes past the box limit.
                const BoxRef target = op == 16 || ws.popupCount == 0
                                          ? BoxRef{Box::Input}
                                          : BoxRef::popupBox(1 + bytes.next() % ws.popupCount);
                std::string text;
                for (int n = bytes.next() % 5; n > 0; --n) text += bytes.piece();
                if (bytes.next() % 8 == 0) text += std::string(990, '1');
                checkPaste(ws, window, target, text);
                break;
            }
            default:
                window.typeText(input, std::string(1, bytes.character()));
        }
        checkWorkspace(ws, window, chosen, resultBefore, countBefore, op >= 16);
    }
    return 0;
}
