// One script played against a fresh program. ScriptRun's steps are defined
// by job: script_run.cpp plays the script and dispatches its steps, the
// *_steps.cpp files hold the steps, finding_windows.cpp finds the windows
// and boxes they work on.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "script_reading.h"
#include "target_program.h"

constexpr DWORD ExpectTimeoutMs = 5000;
constexpr DWORD PollMs = 20;
// A printout goes through the print queue and Ghostscript first.
constexpr DWORD PrintTimeoutMs = 30000;
// A command of the unix step may run programs of its own under Wine (two
// writers saving 300 times each), which a loaded machine makes slow.
constexpr DWORD UnixCommandTimeoutMs = 60000;

class ScriptRun {
  public:
    ScriptRun(std::string exe, std::string probe, std::string folder)
        : exe_(std::move(exe)), probe_(std::move(probe)), folder_(std::move(folder)) {}

    // Empty when every step passed, else the failure.
    std::string play(const std::vector<Step>& steps);

  private:
    // script_run.cpp: One script played against a fresh program
    // A message box or dialog that is open although no step awaits it.
    std::string strayDialog(const Step& step);
    std::string describe(HWND box);
    // A path of the file steps as the driver opens it: relative ones from
    // the script's folder, and a Linux path through drive Z.
    std::string resolvePath(std::string path) const;
    std::string perform(const Step& step);
    std::string post(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    // finding_windows.cpp: Finding the program's windows
    HWND boxNamed(const std::string& name, std::string& error);
    // Splits "popup 3 TEXT" or "input TEXT" into the box name and the text.
    static void splitBox(const std::string& rest, std::string& name, std::string& text);
    HWND openMessageBox();
    HWND waitForFileDialog();
    // The program's top-level windows in the order they were first seen, so
    // that windows of the same title can be told apart by their number.
    void noteWindows();
    // "TITLE", or "TITLE #N" for the N-th open window of that title (from 1,
    // in the order they opened).
    HWND windowNamed(const std::string& selector);
    static HWND childOfClass(HWND window, const char* wantedClass, const std::string* text,
                             const TargetProgram& program);

    // input_steps.cpp: The steps that give the program input
    std::string type(const std::string& text);
    std::string key(const std::string& name);
    std::string keyTo(HWND target, const std::string& name);
    // Shares the input state with the program's thread and sets Shift in it.
    static bool holdShift(HWND target, bool down);
    // Clicks into the box near its right end, where a user would to type on.
    std::string focus(const std::string& name);
    // Drags the mouse across the whole box, from its right end to its left.
    std::string select(const std::string& name);
    // Another program's window takes the foreground, then the program's
    // main window gets it back.
    std::string activate();
    std::string click(const std::string& text);

    // expect_steps.cpp: The steps that expect what the main window shows
    // A top-level window of the program with this title.
    std::string expectWindow(const std::string& title);
    // "BOX N": the box holds N characters.
    std::string expectLength(const std::string& rest);

    // timing_steps.cpp: The keystroke's time, for the benchmarks
    std::string measureKeys(const std::string& rest);
    std::string expect(const std::string& rest);
    // "NAME LEFT TOP WIDTH HEIGHT": where a box or a button (NAME "button
    // TEXT") stands in the main window's client area.
    std::string expectPlace(const std::string& rest);
    std::string expectMenu(const std::string& rest);
    // Every label and button of the main window shows its whole text with
    // the font it draws with.
    std::string expectLabelsFit();

    // dialog_steps.cpp: The steps on message boxes and on the Open and Save As dialogs
    std::string expectMessage(const std::string& rest);
    std::string answer(const std::string& name);
    std::string dialogFile(const std::string& path);
    std::string dialogCancel();
    std::string expectDialogName(const std::string& name);

    // file_steps.cpp: The steps on files, and the Linux commands of the unix step
    std::string expectFile(const Step& step);
    std::string writeFile(const Step& step);
    // Runs a command of the Linux side with /bin/sh and waits for it. Wine
    // starts Linux programs but cannot wait for them, so the command is put
    // in a script that leaves its exit status in a file when it ends.
    std::string runUnix(const std::string& written);
    // The lines of a block, where a line "{lines FILE}" stands for the lines
    // of that file (from the script's folder), and "{lines FILE FROM-TO}"
    // for its lines FROM to TO, counted from 1.
    std::optional<std::vector<std::string>> blockLines(const Step& step, std::string& error);

    // clipboard_steps.cpp: The steps on the clipboard
    // "N | TEXT": the clipboard holds TEXT N times over.
    static std::string setClipboardRepeated(const std::string& rest);
    std::string expectClipboard(const std::string& wanted);
    // The clipboard holds the lines, joined by CR LF, with no line end after
    // the last.
    std::string expectClipboardLines(const Step& step);

    // column_steps.cpp: the clipboard's Unicode text (the script's UTF-8), a
    // message box answered with the keyboard and where it stands, a box's
    // text as the screen shows it
    static std::string setClipboardUnicode(const std::string& text);
    std::string answerKey(const std::string& name);
    std::string expectMessageOverWindow();
    std::string expectShown(const std::string& rest);
    std::string dialogOk();

    // screen_steps.cpp: The steps that look at the screen
    // "FILE.png", or "FILE.png | WINDOW" for another window of the program.
    std::string screenshot(const std::string& rest);
    // The screen's pixels in the rectangle, four bytes each (blue, green,
    // red, unused), row by row from the top.
    static bool grabScreen(const RECT& rect, std::vector<std::uint8_t>& pixels);
    // "NAME" as for expect place: the control on the screen looks as it
    // does when it paints itself afresh, so no stale picture is left on it.
    std::string expectPainted(const std::string& name);
    // "BOX | OTHER": the vertical scroll bar of BOX shows on the screen
    // pixel for pixel as OTHER's (two boxes of one size, each on one line).
    std::string expectScrollBarAs(const std::string& rest);

    // accessibility_steps.cpp: The window as a screen reader hears it
    // Starts and ends hearing the result box's announcements of new values.
    void listen();
    void stopListening();
    // "BOX NAME", or "button TEXT | NAME": the control's name through the
    // accessibility interface.
    std::string expectName(const std::string& rest);
    // "TEXT": an announcement of the result box that reads TEXT when it is
    // heard has come (all heard so far are taken); with no TEXT, no more
    // announcements come.
    std::string expectAnnounced(const std::string& rest);

    // window_steps.cpp
    // The steps "VERB WINDOW | ARGUMENT" on a window other than the main one.
    std::string inWindow(const std::string& verb, const std::string& rest);
    // command NAME, command-in WINDOW | NAME (command_steps.cpp).
    std::string command(HWND window, const std::string& name);
    std::string helpCommand(HWND window, const std::string& name);

    // printout_steps.cpp: The print dialog and the printouts read back from the PDF printer
    // "OK | OWNER" or "Cancel | OWNER": answers the print dialog, which must
    // belong to the window OWNER.
    std::string printDialog(const std::string& rest);
    // The oldest printout in FOLDER holds these pages, after a line
    // "{document NAME}" with the print job's name: lines compared as
    // printed (blanks in their columns, tabs to stops of five characters),
    // "{time}" a time stamp, a line
    // "{page}" where a new sheet starts; of a line that runs off the
    // sheet's right edge, what is on the sheet. The printout is then removed.
    std::string expectPrintout(const Step& step);

    // Polls the condition until it holds or the time is up.
    template <typename Condition>
    bool waitFor(Condition condition, DWORD timeoutMs = ExpectTimeoutMs) {
        const DWORD start = GetTickCount();
        for (;;) {
            if (condition()) return true;
            if (GetTickCount() - start >= timeoutMs) return false;
            Sleep(PollMs);
        }
    }

    std::string exe_, probe_, folder_;
    TargetProgram program_;
    HWND awaited_ = nullptr;
    HWINEVENTHOOK hook_ = nullptr;
    std::vector<HWND> seen_;
};
