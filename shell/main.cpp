// The program's entry: the four window classes, the main window and the
// message loop.
#include <windows.h>

#include "help_windows.h"
#include "main_window.h"
#include "trace_file.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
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

    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}
