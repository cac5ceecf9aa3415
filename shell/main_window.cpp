/*
 * Builds the main window and passes its messages on: menu items, shortcuts and button clicks
 * become commands, while edits and special keys in the boxes go to the workspace's other input
 * functions. Creating the window brings WM_CREATE, in which onCreate makes the controls, hands
 * their handles to windows_ and starts the workspace. The later handlers share that pair,
 * workspace_ and windows_, so create has to come before openFromCommandLine.
 */
#include "main_window.h"

#include "box_input.h"
#include "box_subclass.h"
#include "commands.h"
#include "layout.h"
#include "menu_bar.h"
#include "quiet_scroll_bar.h"
#include "run_command.h"
#include "screen_scale.h"
#include "window_names.h"

namespace quillet::shell {

namespace {

constexpr COLORREF WindowColour = RGB(255, 255, 198);
constexpr COLORREF PanelColour = RGB(203, 232, 255);
// Left, top, right and bottom before scaling: a panel 113 wide and 355 high, behind the two labels
// that onCreate places at x 495.
constexpr RECT PanelRect = {487, 20, 600, 375};
// Holds just until onCreate fits the client height to the layout.
constexpr int CreatedHeight = 235;

constexpr DWORD ButtonStyle = WS_CHILD | WS_VISIBLE | WS_BORDER;

}  // namespace

void MainWindow::registerClass(HINSTANCE instance) {
    LOGBRUSH background{BS_SOLID, WindowColour, 0};
    WNDCLASSA windowClass{};
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IconResource));
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    // The registered class keeps this brush and the system frees it with the class, so it must not
    // be deleted here.
    windowClass.hbrBackground = CreateBrushIndirect(&background);
    windowClass.lpszClassName = MainWindowClass;
    WindowObject::registerClass(windowClass);
}

HWND MainWindow::create(HINSTANCE instance, int screenWidth) {
    // Stored before createWindow, because WM_CREATE arrives during that call and onCreate already
    // needs the instance for the controls.
    instance_ = instance;
    screenWidth_ = screenWidth;
    const int width = scaled(MainWindowWidth);
    // Centred across the screen: a width of 600 on a 1920-pixel screen puts the left edge at 960 -
    // 300 = 660.
    return createWindow({MainWindowClass, MainWindowTitle, MainWindowStyle,
                         screenWidth / 2 - width / 2, scaled(20), width, scaled(CreatedHeight),
                         nullptr, instance});
}

void MainWindow::openFromCommandLine(const std::string& commandLine) {
    openStartingFile(workspace_, windows_, commandLine);
}

LRESULT MainWindow::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            onCreate();
            return 0;
        case WM_PAINT:
            onPaint();
            return 0;
        case WM_ACTIVATE:
            // On activation and deactivation alike the caret goes home.
            SetFocus(windows_.controls().input);
            return 0;
        case WM_SETFOCUS:
            // The focus given to the window itself, as a closing help window
            // gives it back, goes on to the input box.
            SetFocus(windows_.controls().input);
            return 0;
        case WM_COMMAND: {
            // A keyboard shortcut comes as code 1 with no control; it is
            // carried out as the menu item of the same command.
            const int code = HIWORD(wParam) == 1 && lParam == 0 ? 0 : HIWORD(wParam);
            // A button click also has code 0 (BN_CLICKED), so a button's control id is read as a
            // Command number just like a menu item's id.
            if (code == 0) runCommand(workspace_, windows_, static_cast<Command>(LOWORD(wParam)));
            if (code == EN_CHANGE) {
                // The change is handled with the box whole again: it may
                // take long, or open a message box over it.
                restoreScrollBar(reinterpret_cast<HWND>(lParam));
                takeBoxChange(workspace_, windows_);
            }
            return 0;
        }
        case BoxRequestMessage:
            onBoxRequest(wParam, reinterpret_cast<HWND>(lParam));
            return 0;
        case WM_CLOSE:
            // Returning 0 without DefWindowProcA keeps the system from destroying the window by
            // itself; whether it closes is left to takeClose.
            takeClose(workspace_, windows_);
            return 0;
        case WM_DESTROY:
            // Makes GetMessageA in the message loop return 0, which ends the program with exit
            // code 0.
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcA(window_, message, wParam, lParam);
    }
}

HWND MainWindow::createControl(const char* className, const char* text, DWORD style,
                               const Rect& rect, ControlId id) {
    return shell::createControl(window_, instance_, className, text, style, rect, id);
}

// Runs inside create. The order matters: the controls exist before attach hands them to windows_,
// and attach comes before startWorkspace, which works through windows_.
void MainWindow::onCreate() {
    const Layout layout = layoutFor(false, 0);
    Win32WindowSystem::Controls controls;
    controls.main = window_;
    controls.clearSave = createControl("BUTTON", "Clear/Save", ButtonStyle, layout.clearSaveButton,
                                       ControlId::ClearSave);
    controls.clear =
        createControl("BUTTON", "Clear", ButtonStyle, layout.clearButton, ControlId::Clear);
    controls.angleLabel =
        createControl("STATIC", "Degrees", LabelStyle, {495, 30, 90, 20}, ControlId::AngleLabel);
    controls.decimalsLabel = createControl("STATIC", "Floating", LabelStyle, {495, 55, 90, 20},
                                           ControlId::DecimalsLabel);
    // SS_NOPREFIX shows an ampersand in a file name as it is instead of underlining the next
    // letter, and SS_PATHELLIPSIS shortens a path too long for the label.
    controls.fileLabel =
        createControl("STATIC", workspace_.fileName.c_str(),
                      WS_CHILD | WS_VISIBLE | WS_BORDER | SS_PATHELLIPSIS | SS_NOPREFIX,
                      {0, 0, 600, 20}, ControlId::FileLabel);
    // Each name label is made just before its box, since screen readers take an edit control's
    // name from the static text that precedes it.
    createNameLabel(window_, instance_, InputBoxName);
    controls.input = createControl("EDIT", "", BoxStyle, layout.inputBox, ControlId::InputBox);
    createNameLabel(window_, instance_, ResultBoxName);
    controls.result =
        createControl("EDIT", "", BoxStyle | ES_READONLY, layout.resultBox, ControlId::ResultBox);
    windows_.attach(instance_, controls);
    subclassBox(controls.input);
    subclassBox(controls.result);
    subclassButton(controls.clearSave);
    subclassButton(controls.clear);

    buildMenuBar(window_);
    startWorkspace(workspace_, windows_, windows_);
    // Fitted after the menu bar is attached, as the bar takes its height out of the client area.
    windows_.fitClientHeight(layout.clientHeight);
}

// The BeginPaint and EndPaint pair marks the window as painted; without it WM_PAINT would keep
// coming. The brush is made for each paint and deleted again, so that no GDI handles pile up.
void MainWindow::onPaint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    HBRUSH panel = CreateSolidBrush(PanelColour);
    const RECT panelRect = scaled(PanelRect);
    FillRect(dc, &panelRect, panel);
    DeleteObject(panel);
    EndPaint(window_, &paint);
}

// Enter, Tab, Esc, copies and pastes that a box or a button hands over.
void MainWindow::onBoxRequest(WPARAM request, HWND control) {
    // Esc is taken first because it acts the same whichever control it came from.
    if (request == BoxRequestEscape) return takeEscape(workspace_, windows_);
    // Any request other than the two Tab ones maps to Enter here, copy and paste included; for a
    // box those two return below before the key is used.
    const BoxKey key = request == BoxRequestTab        ? BoxKey::Tab
                       : request == BoxRequestShiftTab ? BoxKey::ShiftTab
                                                       : BoxKey::Enter;
    if (const auto button = windows_.buttonOf(control))
        return takeButtonKey(workspace_, windows_, *button, key);
    const auto which = windows_.boxOf(control);
    // A control that is neither a known button nor a known box is ignored.
    if (!which) return;
    if (request == BoxRequestPaste) return takePaste(workspace_, windows_, *which);
    if (request == BoxRequestCopy) return takeCopy(workspace_, windows_, *which);
    takeBoxKey(workspace_, windows_, *which, key);
}

}  // namespace quillet::shell
