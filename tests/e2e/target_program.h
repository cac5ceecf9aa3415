// The program under test as the driver sees it: its process, its windows
// and controls, the message boxes and dialogs it opens, and the probe
// loaded into it.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "probe_protocol.h"

class TargetProgram {
  public:
    ~TargetProgram();

    // Starts the program, waits for its main window and loads the probe.
    // An empty result means it is running; otherwise what went wrong.
    // The arguments follow the program's quoted name on its command line.
    // With a document, the program is whatever the shell opens it with (its
    // file association, ShellExecuteEx), and exePath is not used.
    std::string start(const std::string& exePath, const std::string& probePath,
                      const std::string& arguments = "", const std::string& document = "");
    // Ends the program if it still runs.
    void end();
    bool hasExited(DWORD waitMs = 0);

    HWND mainWindow() const { return main_; }
    DWORD threadId() const { return threadId_; }
    DWORD processId() const { return process_.dwProcessId; }

    // Waits until the program has taken every message posted before now
    // (or has stopped). False when it did not within the time.
    bool sync(DWORD timeoutMs = 10000);

    // Text of any window of the program, through WM_GETTEXT.
    std::optional<std::string> textOf(HWND window) const;
    void setText(HWND window, const std::string& text) const;

    // A control of the main window by class ("Edit", "Static", "Button") and id.
    HWND control(const char* className, int id) const;
    // The popup boxes, box 1 (the lowest) first.
    std::vector<HWND> popupBoxes() const;
    HWND buttonWithText(const std::string& text) const;
    HWND focusedWindow() const;

    std::vector<HWND> topLevelWindows() const;
    // Top-level dialog windows of the program (class #32770).
    std::vector<HWND> dialogs() const;
    static bool isMessageBox(HWND dialog);
    static bool isFileDialog(HWND dialog);
    static bool isPrintDialog(HWND dialog);
    static HWND descendantWithId(HWND window, int id, const char* className = nullptr);

    // The item texts of menu `position` on the bar, from the probe.
    std::optional<std::string> menuItems(int position);
    // The vertical scroll bar of a window of the program: "POS MIN MAX".
    std::optional<std::string> scrollState(HWND window);
    // The main window's labels and buttons whose text does not fit them, one
    // a line as "TEXT|NEEDED|HAS"; empty when all fit.
    std::optional<std::string> labelsThatDoNotFit();
    // The text the control shows on the screen (see the probe's shownText).
    std::optional<std::string> shownText(HWND control);

  private:
    // One request to the probe and its reply.
    std::optional<std::string> ask(LONG request, LONG argument);

    PROCESS_INFORMATION process_{};
    HWND main_ = nullptr;
    DWORD threadId_ = 0;
    HANDLE mapping_ = nullptr, requestEvent_ = nullptr, replyEvent_ = nullptr, syncEvent_ = nullptr;
    uiprobe::SharedBlock* shared_ = nullptr;
    UINT syncMessage_ = 0;
    LONG syncNumber_ = 0;
};
