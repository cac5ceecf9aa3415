// What the boxes do with the keys and pastes they do not take as plain
// typing: Enter, Tab and Shift+Tab (which reach the buttons too), Esc,
// Ctrl+C, and text pasted from the clipboard.
#pragma once

#include <string>
#include <variant>

#include "commands.h"
#include "window_system.h"
#include "workspace.h"

namespace quillet {

enum class BoxKey { Enter, Tab, ShiftTab };

// Where Tab and Shift+Tab take the focus: a box or a button.
using TabStop = std::variant<BoxRef, Button>;

// The place that Tab (or, backwards, Shift+Tab) moves the focus to: the
// boxes in the order they stand on the screen, top to bottom (x, y and z
// while shown, the popup boxes from the top of the column, the input box),
// then the buttons of the panel beside them, top to bottom (Save to X, Y
// and Z while shown, Clear/Save, Clear), wrapping around. From the result
// box, Tab goes to the first of them and Shift+Tab to the input box.
TabStop stopAfter(const Workspace& workspace, const TabStop& from, bool backwards);

// Gives the focus to the box or button.
void focusStop(BoxDisplay& display, const TabStop& stop);

// The command a button carries out when it is pressed.
Command commandOf(Button button);

// A key pressed in a box; the box itself takes none of these keys. Enter in
// the input box makes its text an entry, as a + typed at its end (nothing on
// an empty input); in a popup box it moves to the end of the input box;
// elsewhere it does nothing. Tab and Shift+Tab move the focus and select the
// text of the box reached: in a popup box the text after its leading sign.
void pressKey(Workspace& workspace, BoxReader& boxes, BoxDisplay& display, BoxEditing& edits,
              const BoxRef& box, BoxKey key);

// The part of a pasted line that is its amount: a line of fields divided by
// tabs (a label, a tab, an amount, as a spreadsheet gives its rows) gives
// its last field that holds a digit; any other line is its amount whole.
struct Span {
    std::size_t from = 0, to = 0;
};
Span amountOf(const std::string& line);

// Esc, in any box or on a button: the input box is emptied as a user's
// edit (so it can be undone) and has the focus. An empty input box stays
// as it is.
void emptyInputBox(BoxReader& boxes, BoxDisplay& display, BoxEditing& edits);

// Ctrl+C (and Edit > Copy) in a box: its selected text goes to the
// clipboard; with nothing selected, the result as the result box shows it,
// grouping included.
void copyFromBox(Workspace& workspace, BoxReader& boxes, ClipboardWindow& clipboard,
                 const BoxRef& box);

// Text pasted into a box, replacing its selection. Each line is its amount,
// control characters are left out and a text of several lines is a column:
// into the input box each non-empty line goes in as its own entry, as if it
// were typed followed by a + (a line that begins with + or - keeps its own
// sign), so the popping and its nine-box limit work as for typing; a line
// break after the last line makes it an entry too, as Enter does. Into any
// other box the lines join in the same way into one text. A paste that
// would leave a box with more than BoxCharacterLimit characters is refused
// whole with a message. Nothing goes into the result box.
void pasteIntoBox(Workspace& workspace, BoxReader& boxes, BoxEditing& edits,
                  MessageWindow& messages, const BoxRef& box, const std::string& text);

}  // namespace quillet
