// The workspace: the state behind the window and the logic on its texts,
// kept apart from the window system.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "recalculate.h"
#include "window_system.h"

namespace quillet {

inline constexpr int MaxPopupBoxes = 9;
// Box texts are read with this limit, terminator included: at most 999
// characters reach the workspace.
inline constexpr int BoxTextLimit = 1000;
// The most characters a box takes from typing or pasting: what it holds is
// all computed.
inline constexpr int BoxCharacterLimit = BoxTextLimit - 1;
inline constexpr int MemorySlotCount = 3;
inline constexpr int SavedCalculationLimit = 30;
// The calculation file's name the first dialog offers, and the extension
// of calculation files.
inline constexpr const char* DefaultCalculationFile = "C:\\Tarnwick\\Qlet.twk";
inline constexpr const char* DefaultCalculationName = "Qlet.twk";
inline constexpr const char* CalculationFileExtension = "twk";

// The main window's typing, commands, pastes and its close box that arrive
// while a message box of the workspace is open wait in the workspace's
// queue (see runCommand).
struct HeldInput {
    enum class Kind { Change, Command, Close, Paste };
    Kind kind = Kind::Change;
    Command command = Command::None;
    BoxRef box;  // of a paste
};

struct Workspace : CalculationTexts {
    std::string resultText;
    // How many characters of fullExpression the last recalculation used.
    std::size_t expressionUsed = 0;
    // Raised while the program itself writes box texts, so that no change
    // handling runs for them.
    bool updatingBoxes = false;
    std::string inputText;
    std::vector<std::string> entries;  // entry 1 first: the first text that popped up
    int popupCount = 0;
    bool calculationSaved = true;
    bool variablesShown = false;

    std::array<std::string, MemorySlotCount> memorySlots;
    std::vector<std::string> savedCalculations;  // calculation 1, the oldest, first
    std::string fileName;                        // empty until a file is opened or saved
    // What the file fileName was when it was opened or last saved: Save asks
    // before it replaces a file that was changed on disk since.
    std::optional<FileStamp> fileStamp;
    std::string dialogPath;  // the path the last file dialog closed with; empty before

    // The input the window hands over runs one operation at a time; what
    // arrives while one has a message box open waits here.
    int operationDepth = 0;
    std::deque<HeldInput> heldBack;
    bool quitting = false;  // the close was confirmed: nothing held is taken in
};

class BoxDisplay;
class BoxReader;
class MessageWindow;

// Reads a box's text as an expression: deletes the characters no
// expression can use (blanks, control characters, the lowercase letters
// d f j k m u v, the uppercase letters other than T X Y Z, the dollar sign
// and every character outside ASCII, the other currency signs among them),
// reads a minus sign or dash written in UTF-8 as '-', and takes out the
// commas that group digits in threes. A comma is such a separator when
// exactly three digits follow it and the digits before it are the first
// group of a number (one to three digits, not beginning with 0, not after a
// point) or a group of three after another separator; the first comma inside
// the parentheses of hyp or atwo (h, hy, aT) always divides their arguments.
// With sources, each kept character's position in text is given.
std::string cleanInput(const std::string& text);
std::string cleanInput(const std::string& text, std::vector<std::size_t>* sources);

// The Unicode characters read as a minus: the minus sign and the dashes.
bool meansMinus(char32_t codePoint);

// The text without its control characters (bytes 0 to 31 and 127).
std::string withoutControlCharacters(const std::string& text);
bool isControlCharacter(char c);

// The entries (each read as cleanInput reads it) and the cleaned input
// joined; an entry or input after the first text that begins with an operand
// rather than an operator joins as if a + stood before it. One trailing
// character is dropped unless it
// can end an operand (a digit, '.', i, x, y, z, X, Y, Z, '!' or ')'). Then,
// while a function name is being typed (the text ends in letters that begin
// a function name, standing as a name of their own), those letters are
// dropped as well, and then the last character as before: the text before
// the name is computed as if the name were not typed yet.
std::string buildFullExpression(const std::vector<std::string>& entries,
                                const std::string& inputText);

// True when the input pops at this popupCount: two characters or more, the
// last + or -, the parentheses balanced and fewer than nine popup boxes.
bool popsEntry(const std::string& inputText, int popupCount);

// Takes in the boxes after a change: reads them, cleans the input, pops an
// entry on a trailing + or - with balanced parentheses, reads the popup boxes
// back (without control characters) and rebuilds fullExpression. True when
// the parentheses are balanced.
bool handleEdit(Workspace& workspace, BoxReader& boxes, BoxDisplay& display,
                MessageWindow& messages);

// Moves inputText without its last character into a new popup box when the
// text ends in + or - at depth 0 and fewer than nine boxes exist.
void popEntry(Workspace& workspace, BoxDisplay& display, MessageWindow& messages);

inline constexpr const char* PleaseWaitText = "Please Wait!";

// The calculation of the workspace's texts: x, y and z read as cleanInput
// reads a box, and fullExpression.
Calculation calculateWorkspace(const Workspace& workspace, ArgumentErrorReporter& errors);

// Computes the result anew: "Please Wait!" in the result box while a
// calculation that may take a tenth of a second or more runs, or while an
// argument error's message box waits (the errors shown as they come), then
// the result text, kept in resultText and written with updatingBoxes
// raised.
void recalculate(Workspace& workspace, BoxDisplay& display, MessageWindow& messages);

// A box's change reported by the window: unless the program itself is
// writing, the calculation is unsaved, taken in and, when balanced, computed.
void handleUserEdit(Workspace& workspace, BoxReader& boxes, BoxDisplay& display,
                    MessageWindow& messages);

// Raises updatingBoxes for a scope, so that no change handling runs for
// the box texts the program writes meanwhile; puts back the earlier state.
class UpdatingBoxes {
  public:
    explicit UpdatingBoxes(Workspace& workspace)
        : workspace_(workspace), saved_(workspace.updatingBoxes) {
        workspace.updatingBoxes = true;
    }
    ~UpdatingBoxes() { workspace_.updatingBoxes = saved_; }
    UpdatingBoxes(const UpdatingBoxes&) = delete;
    UpdatingBoxes& operator=(const UpdatingBoxes&) = delete;

  private:
    Workspace& workspace_;
    bool saved_;
};

}  // namespace quillet
