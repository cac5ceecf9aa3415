#include "help_windows.h"

#include "commands.h"

namespace quillet::shell {

namespace {

struct HelpWindowKind {
    const char* className;
    const char* title;
    DWORD style;
    int left, top, width, height;
};

constexpr HelpWindowKind Kinds[] = {
    {InstructionsWindowClass, "Instructions-Fast Quillet Calculator 1.0",
     WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 260, 620, 150},
    {FunctionsWindowClass, "Function Instructions-Fast Quillet Calculator 1.0 ",
     WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_VSCROLL, 100, 280, 660, 150},
    {MenusWindowClass, "Menu Instructions-Fast Quillet Calculator 1.0  ",
     WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_VSCROLL, 120, 300, 660, 150},
};

// For now each help window says only that its text is still to be written.
LRESULT CALLBACK helpWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        const char* text = "This help text is not written yet.";
        SetBkMode(dc, TRANSPARENT);
        TextOutA(dc, 10, 10, text, lstrlenA(text));
        EndPaint(window, &paint);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

void registerHelpClasses(HINSTANCE instance) {
    for (const HelpWindowKind& kind : Kinds) {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = helpWindowProc;
        windowClass.hInstance = instance;
        windowClass.hIcon = LoadIconA(nullptr, IDI_INFORMATION);
        windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        windowClass.lpszClassName = kind.className;
        RegisterClassA(&windowClass);
    }
}

void openHelpWindow(HelpWindow which, HINSTANCE instance, HWND owner) {
    const HelpWindowKind& kind = Kinds[static_cast<int>(which)];
    CreateWindowExA(0, kind.className, kind.title, kind.style, kind.left, kind.top, kind.width,
                    kind.height, owner, nullptr, instance, nullptr);
}

}  // namespace quillet::shell
