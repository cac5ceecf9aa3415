// What the workspace asks of the window system. The Win32 shell implements
// it; the tests use a recording fake and quillet a headless one. Argument
// errors met while a calculation runs are shown through it, as message
// boxes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "file_system.h"
#include "layout.h"
#include "recalculate.h"

namespace quillet {

// The boxes that are always there (input, result) or there while the
// variable rows are shown (x, y, z). Popup boxes are addressed by number.
enum class Box { Input, Result, X, Y, Z };

// The buttons of the main window that the keyboard reaches: Save to X, Y
// and Z while the variable rows are shown, Clear/Save and Clear.
enum class Button { SaveToX, SaveToY, SaveToZ, ClearSave, Clear };

// A box the user types into: one of the boxes above, or popup box k.
struct BoxRef {
    Box box = Box::Input;
    int popup = 0;  // k = 1 .. popupCount for popup box k; then box is not used

    static BoxRef popupBox(int k) { return {Box::Input, k}; }
    bool isPopup() const { return popup > 0; }
    friend bool operator==(const BoxRef&, const BoxRef&) = default;
};

// The selection of a box in characters, from <= to; equal at a caret.
struct Selection {
    std::size_t from = 0;
    std::size_t to = 0;
};

enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

// A message box, without owner window unless ownedByWindow: then it
// belongs to the main window, stands centred over it and keeps it waiting.
// With an error icon and the second button as default it is a question the
// user must think about.
struct Message {
    std::string caption;
    std::string text;  // '\n' breaks a line
    Buttons buttons = Buttons::Ok;
    bool errorIcon = false;
    bool secondButtonDefault = false;
    bool ownedByWindow = false;
};

// One printout: lines drawn top down under each other, line 0 first, going
// on to a new sheet where the next line would reach the bottom margin.
// With expandTabs, tabs stop every five average character widths.
struct Page {
    std::vector<std::string> lines;
    bool expandTabs = false;
};

// The labels of the main window's panel: the angle unit and the decimals.
enum class Label { Angle, Decimals };

// The help windows of the Help menu.
enum class HelpTopic { Instructions, Functions, Menus };

// The window seam in roles, so that each workspace function takes the
// roles it uses and a user of the workspace without a screen implements
// only those; WindowSystem is all of them. The output roles tell the window
// what to show and return nothing; the question roles ask what only the
// window knows: what the user answered or typed, the clipboard, the files.

// --- output: what the window shows ---

// The boxes, the controls beside them and the labels of the panel, and
// where the caret, the selection and the focus stand.
class BoxDisplay {
  public:
    virtual ~BoxDisplay() = default;

    // Box texts. Writes by the workspace are made with updatingBoxes raised.
    virtual void writeBox(Box box, const std::string& text) = 0;
    virtual void writePopupBox(int k, const std::string& text) = 0;  // k = 1 .. popupCount

    // Popup box k is created empty at rect; destroying takes all of them.
    virtual void createPopupBox(int k, const Rect& rect) = 0;
    virtual void destroyPopupBoxes() = 0;
    // Moves the column's controls to the layout's rectangles and gives the
    // main window the layout's client height, keeping its left, top and width.
    virtual void applyLayout(const Layout& layout) = 0;

    // The x, y and z rows (labels, boxes and the Save to buttons), created
    // with the boxes holding the texts; destroying takes all of them.
    virtual void createVariableRows(const std::string& x, const std::string& y,
                                    const std::string& z) = 0;
    virtual void destroyVariableRows() = 0;
    virtual void showLabel(Label label, const std::string& text) = 0;

    // Caret and focus. Moving the caret right stops at the end of the text.
    virtual void moveCaretRight(Box box, int steps) = 0;
    virtual void dropSelection(Box box) = 0;
    virtual void focusBox(Box box) = 0;
    virtual void focusPopupBox(int k) = 0;
    virtual void focusButton(Button button) = 0;
    // Selects the characters from .. to of the box (the caret at to).
    virtual void selectInBox(const BoxRef& box, Selection selection) = 0;
    // After Tab: the text of the box that has the focus is selected.
    virtual void selectAllOfFocusedBox() = 0;
};

// The user's own edit of a box made by the program: the text replaces the
// box's selection (or goes in at the caret) and the change is reported as
// typing reports it, so the change handling follows.
class BoxEditing {
  public:
    virtual ~BoxEditing() = default;
    virtual void replaceSelection(const BoxRef& box, const std::string& text) = 0;
};

// The Memory menu, past its eight fixed items: items are appended at its
// end and removed by position or by their command; redraw shows them.
class MemoryMenuDisplay {
  public:
    virtual ~MemoryMenuDisplay() = default;
    virtual void appendMemoryMenuItem(const std::string& text, Command command) = 0;
    virtual void appendMemoryMenuSeparator() = 0;
    virtual void removeMemoryMenuItemAt(int position) = 0;
    virtual void removeMemoryMenuCommand(Command command) = 0;
    virtual void redrawMenuBar() = 0;
};

// The label at the top of the window and the window's title name the file.
class FileNameDisplay {
  public:
    virtual ~FileNameDisplay() = default;
    virtual void showFileName(const std::string& fileName) = 0;
};

class PrinterWindow {
  public:
    virtual ~PrinterWindow() = default;
    // Prints the page after the print dialog, owned by the main window;
    // cancelled, nothing is printed.
    virtual void printPage(const Page& page) = 0;
};

// The main window itself: a help window opened over it; the window closed
// (File > Exit), or the program ended (the close box).
class ProgramWindow {
  public:
    virtual ~ProgramWindow() = default;
    virtual void openHelpWindow(HelpTopic topic) = 0;
    virtual void closeWindow() = 0;
    virtual void endProgram() = 0;
};

// --- questions: what only the window can answer ---

// What the boxes hold now: the user types into them. A read gives at most
// the first BoxTextLimit - 1 characters.
class BoxReader {
  public:
    virtual ~BoxReader() = default;
    virtual std::string readBox(Box box) = 0;
    virtual std::string readPopupBox(int k) = 0;  // k = 1 .. popupCount, 1 the lowest
    virtual Selection selectionOf(const BoxRef& box) = 0;
};

// Message boxes, answered by the user. Argument errors of a calculation are
// shown with one OK button.
class MessageWindow : public ArgumentErrorReporter {
  public:
    virtual Answer showMessage(const Message& message) = 0;

    void showArgumentError(const char* caption, const char* text) override {
        showMessage({caption, text});
    }
};

// Whether a message box or dialog is open (input that the window takes
// meanwhile is held back, see runCommand), and whether the main window is
// still there.
class WindowState {
  public:
    virtual ~WindowState() = default;
    virtual bool messageOpen() = 0;
    virtual bool isOpen() = 0;
};

// The clipboard holds plain text; pasting hands it to pasteIntoBox for the
// box that has the focus, as the boxes' own paste does. Edit > Copy and Cut
// on the box that has the focus: its selection goes to the clipboard; a cut
// is a change of the box, reported as typing is.
class ClipboardWindow {
  public:
    virtual ~ClipboardWindow() = default;
    virtual void putTextOnClipboard(const std::string& text) = 0;
    virtual std::string clipboardText() = 0;  // empty when it holds no text
    virtual void pasteIntoFocusedBox() = 0;
    virtual void copyFromFocusedBox() = 0;
    virtual void cutFromFocusedBox() = 0;
};

// The file dialogs and the files.
class FileWindow {
  public:
    virtual ~FileWindow() = default;
    // File dialogs start at startPath; nothing comes back when cancelled.
    virtual std::optional<std::string> chooseOpenFile(const std::string& startPath) = 0;
    virtual std::optional<std::string> chooseSaveFile(const std::string& startPath) = 0;
    // The user's Documents folder, where the first file dialog starts.
    virtual std::string documentsFolder() = 0;

    // Before a file dialog, an unsaved calculation's file text is kept where
    // the next start finds it, should the program end inside the dialog;
    // it is dropped once the dialog returns. Taking the copy an earlier run
    // left (and no other running window holds) removes it.
    virtual void keepRecoveryCopy(const std::string& text) = 0;
    virtual void dropRecoveryCopy() = 0;
    virtual std::optional<std::string> takeRecoveryCopy() = 0;
    // The files that Open and Save read and write.
    virtual FileSystem& files() = 0;
};

// The whole window: what the input the window hands over (run_command.h)
// takes, as it may carry out any command.
class WindowSystem : public BoxDisplay,
                     public BoxEditing,
                     public MemoryMenuDisplay,
                     public FileNameDisplay,
                     public PrinterWindow,
                     public ProgramWindow,
                     public BoxReader,
                     public MessageWindow,
                     public WindowState,
                     public ClipboardWindow,
                     public FileWindow {};

}  // namespace quillet
