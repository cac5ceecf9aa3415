#include "main_window.h"

#include "about.h"
#include "box_input.h"
#include "box_subclass.h"
#include "calculation_file.h"
#include "command_line.h"
#include "commands.h"
#include "help_windows.h"
#include "layout.h"
#include "memory.h"
#include "menu_bar.h"
#include "printouts.h"
#include "recalculate.h"
#include "saved_calculations.h"
#include "screen_scale.h"

namespace quillet::shell {

namespace {

constexpr COLORREF WindowColour = RGB(255, 255, 198);
constexpr COLORREF PanelColour = RGB(203, 232, 255);
constexpr RECT PanelRect = {487, 20, 600, 375};
constexpr int CreatedHeight = 235;

constexpr DWORD LabelStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | SS_CENTER;
constexpr DWORD ButtonStyle = WS_CHILD | WS_VISIBLE | WS_BORDER;

HMENU idOf(int id) {
    return reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
}

// The clipboard's plain text; empty when it holds none.
std::string clipboardText(HWND owner) {
    std::string text;
    if (!OpenClipboard(owner)) return text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const auto* bytes = static_cast<const char*>(GlobalLock(data))) {
            const SIZE_T size = GlobalSize(data);
            SIZE_T length = 0;
            while (length < size && bytes[length] != '\0') ++length;
            text.assign(bytes, length);
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

}  // namespace

void MainWindow::registerClass(HINSTANCE instance) {
    LOGBRUSH background{BS_SOLID, WindowColour, 0};
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IconResource));
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = CreateBrushIndirect(&background);
    windowClass.lpszClassName = MainWindowClass;
    RegisterClassA(&windowClass);
}

HWND MainWindow::create(HINSTANCE instance, int screenWidth) {
    instance_ = instance;
    screenWidth_ = screenWidth;
    const int width = scaled(MainWindowWidth);
    return CreateWindowExA(0, MainWindowClass, MainWindowTitle, MainWindowStyle,
                           screenWidth / 2 - width / 2, scaled(20), width, scaled(CreatedHeight),
                           nullptr, nullptr, instance, this);
}

void MainWindow::openFromCommandLine(const char* commandLine) {
    runOperation([&] { openFileFromCommandLine(workspace_, windows_, commandLine); });
}

LRESULT CALLBACK MainWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<MainWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<MainWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (!self) return DefWindowProcA(window, message, wParam, lParam);
    return self->handleMessage(message, wParam, lParam);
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
            if (windows_.inModalLoop()) {
                if (code == EN_CHANGE && !workspace_.updatingBoxes)
                    holdBack(HeldInput::Change);
                else if (code == 0)
                    holdBack(HeldInput::Command, LOWORD(wParam));
                return 0;
            }
            runOperation([&] { onCommand(LOWORD(wParam), code); });
            return 0;
        }
        case BoxRequestMessage:
            onBoxRequest(wParam, reinterpret_cast<HWND>(lParam));
            return 0;
        case WM_CLOSE:
            if (windows_.inModalLoop()) {
                holdBack(HeldInput::Close);
                return 0;
            }
            runOperation([&] { onClose(); });
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcA(window_, message, wParam, lParam);
    }
}

// The workspace runs one operation at a time. Message boxes of the
// workspace have no owner, so while one is open the window still takes
// typing and clicks; a change then would start a recalculation inside the
// running one, which shares the program-wide evaluation state. What arrives
// meanwhile is therefore held back and taken in, in its order, once the
// operation has ended; changes in a row are taken in once, with the newest
// texts.
template <typename Operation>
void MainWindow::runOperation(Operation operation) {
    ++operationDepth_;
    operation();
    --operationDepth_;
    if (operationDepth_ == 0) takeInHeldBack();
}

void MainWindow::holdBack(HeldInput input, int command, HWND box) {
    if (input == HeldInput::Change) {
        workspace_.calculationSaved = false;
        if (!heldBack_.empty() && heldBack_.back().input == HeldInput::Change) return;
    }
    heldBack_.push_back({input, command, box});
}

void MainWindow::takeInHeldBack() {
    ++operationDepth_;
    while (!heldBack_.empty() && !quitting_ && IsWindow(window_)) {
        const HeldBack held = heldBack_.front();
        heldBack_.pop_front();
        switch (held.input) {
            case HeldInput::Change:
                if (handleEdit(workspace_, windows_)) recalculate(workspace_, windows_);
                break;
            case HeldInput::Command:
                carryOut(held.command);
                break;
            case HeldInput::Close:
                onClose();
                break;
            case HeldInput::Paste:
                pasteInto(held.box);
                break;
        }
    }
    heldBack_.clear();
    --operationDepth_;
}

// Every rectangle is given at 96 DPI and placed at the screen's.
HWND MainWindow::createControl(const char* className, const char* text, DWORD style,
                               const Rect& rect, int id) {
    const Rect place = scaled(rect);
    HWND control = CreateWindowExA(0, className, text, style, place.left, place.top, place.width,
                                   place.height, window_, idOf(id), instance_, nullptr);
    useControlFont(control);
    return control;
}

void MainWindow::onCreate() {
    const Layout layout = layoutFor(false, 0);
    Win32WindowSystem::Controls controls;
    controls.main = window_;
    controls.clearSave = createControl("BUTTON", "Clear/Save", ButtonStyle, layout.clearSaveButton,
                                       ControlClearSave);
    controls.clear =
        createControl("BUTTON", "Clear", ButtonStyle, layout.clearButton, ControlClear);
    controls.angleLabel =
        createControl("STATIC", "Degrees", LabelStyle, {495, 30, 90, 20}, ControlAngleLabel);
    controls.decimalsLabel =
        createControl("STATIC", "Floating", LabelStyle, {495, 55, 90, 20}, ControlDecimalsLabel);
    controls.fileLabel =
        createControl("STATIC", workspace_.fileName.c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER,
                      {0, 0, 600, 20}, ControlFileLabel);
    controls.input = createControl("EDIT", "", BoxStyle, layout.inputBox, ControlInputBox);
    controls.result =
        createControl("EDIT", "", BoxStyle | ES_READONLY, layout.resultBox, ControlResultBox);
    windows_.attach(instance_, controls);
    subclassBox(controls.input);
    subclassBox(controls.result);

    buildMenuBar(window_);

    SendMessageA(controls.angleLabel, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Degrees"));
    settings.angleSetting = Degrees;
    SendMessageA(controls.decimalsLabel, WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(StartingDisplayChoice.label));
    settings.displayDecimals = StartingDisplayChoice.decimals;

    recalculate(workspace_, windows_);
    SetFocus(controls.input);

    windows_.fitClientHeight(layout.clientHeight);
}

void MainWindow::onPaint() {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window_, &paint);
    HBRUSH panel = CreateSolidBrush(PanelColour);
    const RECT panelRect = scaled(PanelRect);
    FillRect(dc, &panelRect, panel);
    DeleteObject(panel);
    EndPaint(window_, &paint);
}

void MainWindow::onCommand(int id, int code) {
    if (code == 0) carryOut(id);
    if (code == EN_CHANGE) handleUserEdit(workspace_, windows_);
}

// Enter, Tab and pastes that a box hands over. A paste waits while a
// message box is open, as other input does: its pops need the change
// handling at once.
void MainWindow::onBoxRequest(WPARAM request, HWND box) {
    const auto which = windows_.boxOf(box);
    if (!which) return;
    if (request == BoxRequestPaste) {
        if (windows_.inModalLoop()) return holdBack(HeldInput::Paste, 0, box);
        return runOperation([&] { pasteInto(box); });
    }
    const BoxKey key = request == BoxRequestTab        ? BoxKey::Tab
                       : request == BoxRequestShiftTab ? BoxKey::ShiftTab
                                                       : BoxKey::Enter;
    pressKey(workspace_, windows_, *which, key);
    // As in every dialog, the box that Tab reaches has its text selected.
    if (key != BoxKey::Enter)
        if (HWND focused = GetFocus(); windows_.boxOf(focused))
            SendMessageA(focused, EM_SETSEL, 0, -1);
}

void MainWindow::pasteInto(HWND box) {
    if (const auto which = windows_.boxOf(box))
        pasteIntoBox(workspace_, windows_, *which, clipboardText(window_));
}

void MainWindow::onClose() {
    if (!mayClose(workspace_, windows_)) return;
    quitting_ = true;
    PostQuitMessage(0);
}

void MainWindow::carryOut(int command) {
    switch (command) {
        case CommandInstructions:
            return openHelpWindow(HelpWindow::Instructions, instance_, window_);
        case CommandFunctions:
            return openHelpWindow(HelpWindow::Functions, instance_, window_);
        case CommandMenus:
            return openHelpWindow(HelpWindow::Menus, instance_, window_);
        case CommandExit:
            return askExit();
        case CommandAbout:
            return showAbout();
        case CommandClear:
            return clearCalculation(workspace_, windows_);
        case CommandClearSave:
            return clearSaveCalculation(workspace_, windows_);
        case CommandRadians:
            return setAngle(Radians, "Radians");
        case CommandDegrees:
            return setAngle(Degrees, "Degrees");
        case CommandNewCalculation:
        case CommandClearCalculations:
            return clearCalculations(workspace_, windows_);
        case CommandOpen:
            return openCalculationFile(workspace_, windows_);
        case CommandSave:
            saveCalculationFile(workspace_, windows_);
            return;
        case CommandSaveAs:
            saveCalculationFileAs(workspace_, windows_);
            return;
        case CommandPrint:
            return windows_.printPage(printCalculations(workspace_));
        case CommandShowVariables:
            return showVariables();
        case CommandHideVariables:
            return hideVariables();
        case CommandClearVariables:
            return clearVariables();
        case CommandSaveToX:
            return saveResultToVariable(workspace_, windows_, Box::X);
        case CommandSaveToY:
            return saveResultToVariable(workspace_, windows_, Box::Y);
        case CommandSaveToZ:
            return saveResultToVariable(workspace_, windows_, Box::Z);
        case CommandCopy:
            return sendToFocusedBox(WM_COPY, false);
        case CommandCut:
            return sendToFocusedBox(WM_CUT, true);
        case CommandPaste:
            return sendToFocusedBox(WM_PASTE, true);
        case CommandMemorySave1:
        case CommandMemorySave2:
        case CommandMemorySave3:
            return saveToMemory(workspace_, (command - CommandMemorySave1) / 2 + 1);
        case CommandMemoryRecall1:
        case CommandMemoryRecall2:
        case CommandMemoryRecall3:
            return recallFromMemory(workspace_, windows_, (command - CommandMemoryRecall1) / 2 + 1);
        case CommandNoGroup:
            return setGrouping(GroupNone);
        case CommandCommas:
            return setGrouping(GroupCommas);
        case CommandGroupFive:
            return setGrouping(GroupFive);
        default:
            if (const DisplayChoice* choice = displayChoiceOf(static_cast<Command>(command)))
                return setDecimals(*choice);
            if (command > CommandClearCalculations)
                recallCalculation(workspace_, windows_, command - CommandClearCalculations);
            return;
    }
}

void MainWindow::setAngle(AngleMode angle, const char* label) {
    SendMessageA(windows_.controls().angleLabel, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(label));
    settings.angleSetting = angle;
    refresh();
}

void MainWindow::setDecimals(const DisplayChoice& choice) {
    SendMessageA(windows_.controls().decimalsLabel, WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(choice.label));
    settings.displayDecimals = choice.decimals;
    if (!choice.keepsAccuracy()) settings.accuracy = choice.accuracy;
    refresh();
}

void MainWindow::setGrouping(GroupingMode grouping) {
    settings.groupingSetting = grouping;
    refresh();
}

// After a new setting only the result is computed anew; the boxes keep
// their texts.
void MainWindow::refresh() {
    windows_.moveCaretRight(Box::Input, static_cast<int>(workspace_.resultText.size()));
    recalculate(workspace_, windows_);
    windows_.focusBox(Box::Input);
}

void MainWindow::showVariables() {
    if (workspace_.variablesShown) return;
    workspace_.variablesShown = true;
    windows_.applyLayout(layoutFor(true, workspace_.popupCount));

    auto& controls = windows_.controls();
    controls.x =
        createControl("EDIT", workspace_.xText.c_str(), BoxStyle, {30, 30, 450, 20}, ControlXBox);
    const HWND xLabel = createControl("STATIC", "x", LabelStyle, {15, 30, 15, 20}, ControlXLabel);
    controls.y =
        createControl("EDIT", workspace_.yText.c_str(), BoxStyle, {30, 55, 450, 20}, ControlYBox);
    const HWND yLabel = createControl("STATIC", "y", LabelStyle, {15, 55, 15, 20}, ControlYLabel);
    controls.z =
        createControl("EDIT", workspace_.zText.c_str(), BoxStyle, {30, 80, 450, 20}, ControlZBox);
    const HWND zLabel = createControl("STATIC", "z", LabelStyle, {15, 80, 15, 20}, ControlZLabel);
    for (HWND box : {controls.x, controls.y, controls.z}) subclassBox(box);
    constexpr DWORD SaveToStyle = WS_CHILD | WS_VISIBLE;
    variableRows_ = {
        controls.x,
        xLabel,
        controls.y,
        yLabel,
        controls.z,
        zLabel,
        createControl("Button", "Save to X", SaveToStyle, {495, 110, 90, 20}, ControlSaveToX),
        createControl("Button", "Save to Y", SaveToStyle, {495, 135, 90, 20}, ControlSaveToY),
        createControl("Button", "Save to Z", SaveToStyle, {495, 160, 90, 20}, ControlSaveToZ),
    };
}

void MainWindow::hideVariables() {
    if (!workspace_.variablesShown) return;
    workspace_.xText = windows_.readBox(Box::X);
    workspace_.yText = windows_.readBox(Box::Y);
    workspace_.zText = windows_.readBox(Box::Z);
    auto& controls = windows_.controls();
    controls.x = controls.y = controls.z = nullptr;
    for (HWND control : variableRows_) DestroyWindow(control);
    variableRows_.clear();
    workspace_.variablesShown = false;
    windows_.applyLayout(layoutFor(false, workspace_.popupCount));
}

// With the rows hidden there are no boxes to set, so the stored texts are
// set: the variables are cleared either way.
void MainWindow::clearVariables() {
    if (workspace_.variablesShown) {
        for (Box box : {Box::X, Box::Y, Box::Z}) windows_.writeBox(box, "0.0");
    } else {
        workspace_.xText = workspace_.yText = workspace_.zText = "0.0";
    }
    workspace_.calculationSaved = false;
    if (handleEdit(workspace_, windows_)) {
        recalculate(workspace_, windows_);
        windows_.focusBox(Box::Input);
    }
}

// Copy, Cut and Paste act on the box that has the focus; Cut and Paste
// change it as typing does, and then the result is computed once more.
void MainWindow::sendToFocusedBox(UINT message, bool thenRecalculate) {
    if (HWND focused = GetFocus()) SendMessageA(focused, message, 0, 0);
    if (thenRecalculate) recalculate(workspace_, windows_);
}

void MainWindow::askExit() {
    const Message question{"Reminder",
                           "Do you want to save present calculation?\r\nIf so manually save "
                           "after clicking yes.",
                           Buttons::YesNo, true, true};
    if (windows_.showMessage(question) == Answer::No) DestroyWindow(window_);
}

void MainWindow::showAbout() {
    windows_.showMessage({AboutCaption, aboutText()});
}

}  // namespace quillet::shell
