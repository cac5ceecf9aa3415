// The program's entry: the four window classes, the main window, the file
// named on the command line and the message loop with its keyboard shortcuts.
#include <windows.h>

#include "help_windows.h"
#include "keyboard_shortcuts.h"
#include "main_window.h"
#include "trace_file.h"
#include "wide_text.h"

// The wide entry: the command line comes in UTF-16, so a file name in any
// script reaches the workspace whole, as UTF-8.
int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int showCommand) {
    using namespace quillet::shell;
    // Each run of the logarithm's series leaves its trace in its fixed file.
    traceToFixedFile();
    MainWindow::registerClass(instance);
    registerHelpClasses(instance);

    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    static MainWindow mainWindow;
    HWND window = mainWindow.create(instance, screenWidth);
    ShowWindow(window, showCommand);
    UpdateWindow(window);
    // A calculation file named on the command line (a double click on a
    // .twk file) is opened as File > Open opens it.
    mainWindow.openFromCommandLine(commandLine ? narrowed(commandLine) : std::string());

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0)) {
        if (translateKeyboardShortcut(window, message)) continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}
