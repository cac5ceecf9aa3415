// The main window "Fast Quillet Calculator-1.0": its controls, the routing
// of commands and box changes to the workspace, and the close reminder.
#pragma once

#include <windows.h>

#include <deque>
#include <vector>

#include "commands.h"
#include "settings.h"
#include "win32_window_system.h"
#include "workspace.h"

namespace quillet::shell {

class MainWindow {
  public:
    static void registerClass(HINSTANCE instance);
    // Creates the window (its controls and menus come with WM_CREATE).
    HWND create(HINSTANCE instance, int screenWidth);
    // Opens the calculation file the command line names, if any.
    void openFromCommandLine(const char* commandLine);

  private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void onCreate();
    void onPaint();
    void onCommand(int id, int code);
    void onClose();
    void onBoxRequest(WPARAM request, HWND box);

    // Runs one operation on the workspace. Input that arrives while a
    // message box of it is open is held back and taken in once it is over.
    template <typename Operation>
    void runOperation(Operation operation);
    enum class HeldInput { Change, Command, Close, Paste };
    struct HeldBack {
        HeldInput input;
        int command;
        HWND box;  // of a paste
    };
    void holdBack(HeldInput input, int command = 0, HWND box = nullptr);
    void pasteInto(HWND box);
    void takeInHeldBack();

    void carryOut(int command);
    HWND createControl(const char* className, const char* text, DWORD style, const Rect& rect,
                       int id);
    void setAngle(AngleMode angle, const char* label);
    void setDecimals(const DisplayChoice& choice);
    void setGrouping(GroupingMode grouping);
    void refresh();
    void showVariables();
    void hideVariables();
    void clearVariables();
    void sendToFocusedBox(UINT message, bool thenRecalculate);
    void askExit();
    void showAbout();

    HINSTANCE instance_ = nullptr;
    HWND window_ = nullptr;
    int screenWidth_ = 0;
    Workspace workspace_;
    Win32WindowSystem windows_;
    std::vector<HWND> variableRows_;  // the boxes, labels and Save to buttons

    int operationDepth_ = 0;
    std::deque<HeldBack> heldBack_;
    bool quitting_ = false;
};

}  // namespace quillet::shell
