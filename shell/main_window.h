// The main window "Fast Quillet Calculator-1.0": its controls, and its
// messages handed to the workspace's runCommand and the other inputs.
#pragma once

#include <windows.h>

#include <string>

#include "commands.h"
#include "settings.h"
#include "win32_window_system.h"
#include "window_object.h"
#include "workspace.h"

namespace quillet::shell {

class MainWindow : public WindowObject {
  public:
    static void registerClass(HINSTANCE instance);
    // Creates the window (its controls and menus come with WM_CREATE).
    HWND create(HINSTANCE instance, int screenWidth);
    // Offers a calculation an ended run kept, or else opens the calculation
    // file the command line (UTF-8) names, if any.
    void openFromCommandLine(const std::string& commandLine);

  private:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    void onCreate();
    void onPaint();
    void onBoxRequest(WPARAM request, HWND control);
    HWND createControl(const char* className, const char* text, DWORD style, const Rect& rect,
                       ControlId id);

    HINSTANCE instance_ = nullptr;
    int screenWidth_ = 0;
    Workspace workspace_;
    Win32WindowSystem windows_;
};

}  // namespace quillet::shell
