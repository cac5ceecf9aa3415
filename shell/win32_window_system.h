// The workspace's window system made of Win32 windows, every role of it:
// the boxes and labels of the main window, the popup boxes, the Memory
// menu, message boxes, the clipboard, the file dialogs and the printer.
#pragma once

#include <windows.h>
// after windows.h, which it builds on
#include <commdlg.h>

#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "recovery_copy.h"
#include "window_system.h"

namespace quillet::shell {

class Win32WindowSystem : public WindowSystem {
  public:
    // The handles of the main window and its fixed controls.
    struct Controls {
        HWND main = nullptr;
        HWND clearSave = nullptr, clear = nullptr;
        HWND angleLabel = nullptr, decimalsLabel = nullptr, fileLabel = nullptr;
        HWND input = nullptr, result = nullptr;
        // The variable rows, present while they are shown.
        HWND x = nullptr, y = nullptr, z = nullptr;
        HWND saveToX = nullptr, saveToY = nullptr, saveToZ = nullptr;
    };

    // Ties the window system to the created controls, fills the record both
    // file dialogs share and sets the time stamps' clock to Windows' local
    // time.
    void attach(HINSTANCE instance, const Controls& controls);
    Controls& controls() { return controls_; }

    // The height that the title bar, the menu bar and the borders add to the
    // client area, from the window system's own metrics.
    int frameHeight() const { return frameHeight_; }
    // Gives the main window the client height (given at 96 DPI, placed at
    // the screen's), keeping left, top and width.
    void fitClientHeight(int designHeight);

    // True while a message box or dialog runs its own message loop: the
    // main window goes on receiving input meanwhile.
    bool inModalLoop() const { return modalDepth_ > 0; }

    // The box a window handle stands for, if it is one of the boxes.
    std::optional<BoxRef> boxOf(HWND window) const;
    // The button a window handle stands for, if it is one the keyboard reaches.
    std::optional<Button> buttonOf(HWND window) const;

    // --- what the window shows ---
    void writeBox(Box box, const std::string& text) override;
    void writePopupBox(int k, const std::string& text) override;
    void createPopupBox(int k, const Rect& rect) override;
    void destroyPopupBoxes() override;
    void applyLayout(const Layout& layout) override;
    void createVariableRows(const std::string& x, const std::string& y,
                            const std::string& z) override;
    void destroyVariableRows() override;
    void showLabel(Label label, const std::string& text) override;
    void moveCaretRight(Box box, int steps) override;
    void dropSelection(Box box) override;
    void focusBox(Box box) override;
    void focusPopupBox(int k) override;
    void focusButton(Button button) override;
    void selectInBox(const BoxRef& box, Selection selection) override;
    void selectAllOfFocusedBox() override;
    void replaceSelection(const BoxRef& box, const std::string& text) override;
    void appendMemoryMenuItem(const std::string& text, Command command) override;
    void appendMemoryMenuSeparator() override;
    void removeMemoryMenuItemAt(int position) override;
    void removeMemoryMenuCommand(Command command) override;
    void redrawMenuBar() override;
    void showFileName(const std::string& fileName) override;
    void printPage(const Page& page) override;
    void openHelpWindow(HelpTopic topic) override;
    void closeWindow() override { DestroyWindow(controls_.main); }
    void endProgram() override { PostQuitMessage(0); }

    // --- what only the window can answer ---
    std::string readBox(Box box) override;
    std::string readPopupBox(int k) override;
    Selection selectionOf(const BoxRef& box) override;
    Answer showMessage(const Message& message) override;
    bool messageOpen() override { return inModalLoop(); }
    bool isOpen() override { return IsWindow(controls_.main); }
    void putTextOnClipboard(const std::string& text) override;
    std::string clipboardText() override;
    void pasteIntoFocusedBox() override;
    void copyFromFocusedBox() override;
    void cutFromFocusedBox() override;
    std::optional<std::string> chooseOpenFile(const std::string& startPath) override;
    std::optional<std::string> chooseSaveFile(const std::string& startPath) override;
    std::string documentsFolder() override;
    void keepRecoveryCopy(const std::string& text) override { recovery_.keep(text); }
    void dropRecoveryCopy() override { recovery_.drop(); }
    std::optional<std::string> takeRecoveryCopy() override { return recovery_.take(); }
    FileSystem& files() override { return platformFileSystem(); }

  private:
    HWND boxWindow(Box box) const;
    HWND boxWindow(const BoxRef& box) const;
    HWND buttonWindow(Button button) const;
    std::optional<std::string> runFileDialog(const std::string& startPath, bool save);

    // Counts the modal loops open around a call.
    class ModalLoop {
      public:
        explicit ModalLoop(int& depth) : depth_(depth) { ++depth_; }
        ~ModalLoop() { --depth_; }
        ModalLoop(const ModalLoop&) = delete;
        ModalLoop& operator=(const ModalLoop&) = delete;

      private:
        int& depth_;
    };

    HINSTANCE instance_ = nullptr;
    Controls controls_;
    std::vector<HWND> popupBoxes_;    // popup box k at index k - 1
    std::vector<HWND> popupNames_;    // the hidden label that names each popup box
    std::vector<HWND> variableRows_;  // the boxes, labels and Save to buttons
    int frameHeight_ = 0;
    int modalDepth_ = 0;
    std::string announcedResult_;  // the result last announced to screen readers
    // The wide dialogs, so that a name in any script comes back whole; the
    // buffer takes the longest path the system has.
    static constexpr std::size_t DialogPathLimit = 32768;
    static constexpr const wchar_t* DialogExtension = L"twk";
    OPENFILENAMEW fileDialog_{};
    std::wstring dialogPath_;
    RecoveryCopy recovery_;
};

// A child control of parent at rect, given at 96 DPI and placed at the
// screen's, in the controls' font.
HWND createControl(HWND parent, HINSTANCE instance, const char* className, const char* text,
                   DWORD style, const Rect& rect, ControlId id);

// A label that is never shown, created just before a box that has no label
// on the screen: screen readers name a box after the label before it.
HWND createNameLabel(HWND parent, HINSTANCE instance, const char* name);

// The style of every box of the column and of the variable rows.
inline constexpr DWORD BoxStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP |
                                  ES_NOHIDESEL | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_MULTILINE |
                                  ES_RIGHT;
// The main window: it can be moved and minimised, not resized.
inline constexpr DWORD MainWindowStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
inline constexpr DWORD LabelStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | SS_CENTER;
inline constexpr int MainWindowWidth = 600;

}  // namespace quillet::shell
