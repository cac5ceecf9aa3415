/*
 * Carries out the program's window work through Win32 calls: it creates, fills, moves and destroys
 * controls, shows messages and file dialogs, and reads and writes the clipboard. attach stores the
 * control handles and prepares the frame height and dialog data that other methods use, so it has
 * to come first. Boxes and buttons are turned into handles by boxWindow and buttonWindow, while
 * boxOf and buttonOf go the other way. A control that is absent has a null handle, and reading,
 * writing or focusing it does nothing or gives an empty result. Layout sizes come in at 96 DPI and
 * are scaled here.
 */
#include "win32_window_system.h"

#include <shlobj.h>

#include <algorithm>
#include <cstring>

#include "box_subclass.h"
#include "commands.h"
#include "help_windows.h"
#include "menu_bar.h"
#include "printing.h"
#include "quiet_scroll_bar.h"
#include "result_font.h"
#include "screen_scale.h"
#include "timestamp.h"
#include "wide_text.h"
#include "window_names.h"
#include "workspace.h"

namespace quillet::shell {

namespace {

// Pairs of shown text and pattern, each ended by a null; the literal's own terminator after the
// last one makes the double null that ends the list.
constexpr const wchar_t* FileDialogFilter =
    L"Tarnwick Files (*.twk)\0*.twk\0All Files (*.*)\0*.*\0";

// Moves and repaints the control from scratch, the rectangle given at 96
// DPI: the controls of the column overlap on their way, and bits copied
// along would carry a neighbour's picture (a "Clear/Save" left on the Clear
// button).
void moveTo(HWND window, const Rect& rect) {
    const Rect place = scaled(rect);
    if (window)
        SetWindowPos(window, nullptr, place.left, place.top, place.width, place.height,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
}

// The text of a control, cut after BoxTextLimit - 1 characters, since GetWindowTextA keeps the
// last place for the terminator.
std::string textOf(HWND window) {
    if (!window) return {};
    char buffer[BoxTextLimit] = {};
    GetWindowTextA(window, buffer, BoxTextLimit);
    return buffer;
}

// A message box that belongs to the main window stands centred over it
// (Windows centres it on the screen), within the screen's work area: the
// box is moved as it is activated, before it is first painted.
HWND centringOwner = nullptr;
// Set by showMessage together with centringOwner; both are cleared by the hook at the first
// activation, or by showMessage once the box has closed.
HHOOK centringHook = nullptr;

// Serves one box: the first window activated on the thread after the hook is set is taken to be
// the message box, is moved, and the hook removes itself.
LRESULT CALLBACK centreOverOwner(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && centringOwner) {
        const auto box = reinterpret_cast<HWND>(wParam);
        RECT boxRect{}, ownerRect{};
        GetWindowRect(box, &boxRect);
        GetWindowRect(centringOwner, &ownerRect);
        const long width = boxRect.right - boxRect.left, height = boxRect.bottom - boxRect.top;
        // An owner from 100 to 900 and a box 300 wide give (100 + 900 - 300) / 2 = 350, which
        // leaves 250 on either side.
        long left = (ownerRect.left + ownerRect.right - width) / 2;
        long top = (ownerRect.top + ownerRect.bottom - height) / 2;
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        if (GetMonitorInfoA(MonitorFromWindow(centringOwner, MONITOR_DEFAULTTONEAREST), &monitor)) {
            const RECT& work = monitor.rcWork;
            // The upper bound is applied first and the lower one last, so a box larger than the
            // work area keeps its left and top edges in view. With a work area from 0 to 1024 and
            // a width of 300, a left of 900 becomes 724.
            left = std::max(work.left, std::min(left, work.right - width));
            top = std::max(work.top, std::min(top, work.bottom - height));
        }
        SetWindowPos(box, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        // Cleared so that windows activated later stay where they are.
        centringOwner = nullptr;
        UnhookWindowsHookEx(centringHook);
        centringHook = nullptr;
        // Zero lets the activation go on; any other value would prevent it.
        return 0;
    }
    return CallNextHookEx(centringHook, code, wParam, lParam);
}

// The local time of Windows' own time zone, whatever the C runtime's TZ says.
LocalTime windowsLocalTime() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute};
}

}  // namespace

// The rectangle is given at 96 DPI. The id goes in the menu argument, which for a child window is
// its identifier.
HWND createControl(HWND parent, HINSTANCE instance, const char* className, const char* text,
                   DWORD style, const Rect& rect, ControlId id) {
    const Rect place = scaled(rect);
    HWND control = CreateWindowExA(
        0, className, text, style, place.left, place.top, place.width, place.height, parent,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    // At 96 DPI this sends nothing, and the control keeps the system font it starts with.
    useControlFont(control);
    return control;
}

// Has neither WS_VISIBLE nor a size, so nothing of it is seen. It has to be created directly
// before its box, because the order of the sibling windows is what ties a static text to the
// control after it.
HWND createNameLabel(HWND parent, HINSTANCE instance, const char* name) {
    return CreateWindowExA(0, "STATIC", name, WS_CHILD, 0, 0, 0, 0, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId::NameLabel)),
                           instance, nullptr);
}

// Each label is made before its box, so that screen readers name the box
// after it.
void Win32WindowSystem::createVariableRows(const std::string& x, const std::string& y,
                                           const std::string& z) {
    auto create = [&](const char* className, const char* text, DWORD style, const Rect& rect,
                      ControlId id) {
        return createControl(controls_.main, instance_, className, text, style, rect, id);
    };
    // The rows stand 25 units apart (30, 55, 80), and each label ends where its box begins: 15 +
    // 15 = 30.
    const HWND xLabel = create("STATIC", "x", LabelStyle, {15, 30, 15, 20}, ControlId::XLabel);
    controls_.x = create("EDIT", x.c_str(), BoxStyle, {30, 30, 450, 20}, ControlId::XBox);
    const HWND yLabel = create("STATIC", "y", LabelStyle, {15, 55, 15, 20}, ControlId::YLabel);
    controls_.y = create("EDIT", y.c_str(), BoxStyle, {30, 55, 450, 20}, ControlId::YBox);
    const HWND zLabel = create("STATIC", "z", LabelStyle, {15, 80, 15, 20}, ControlId::ZLabel);
    controls_.z = create("EDIT", z.c_str(), BoxStyle, {30, 80, 450, 20}, ControlId::ZBox);
    for (HWND box : {controls_.x, controls_.y, controls_.z}) subclassBox(box);
    constexpr DWORD SaveToStyle = WS_CHILD | WS_VISIBLE;
    controls_.saveToX =
        create("Button", "Save to X", SaveToStyle, {495, 110, 90, 20}, ControlId::SaveToX);
    controls_.saveToY =
        create("Button", "Save to Y", SaveToStyle, {495, 135, 90, 20}, ControlId::SaveToY);
    controls_.saveToZ =
        create("Button", "Save to Z", SaveToStyle, {495, 160, 90, 20}, ControlId::SaveToZ);
    for (HWND button : {controls_.saveToX, controls_.saveToY, controls_.saveToZ})
        subclassButton(button);
    // Lists every window made above, labels included, because destroyVariableRows destroys just
    // what is listed: a control added to the rows but not here would outlive them.
    variableRows_ = {
        xLabel,
        controls_.x,
        yLabel,
        controls_.y,
        zLabel,
        controls_.z,
        controls_.saveToX,
        controls_.saveToY,
        controls_.saveToZ,
    };
}

void Win32WindowSystem::destroyVariableRows() {
    // Cleared before the windows go: DestroyWindow sends messages while it runs, and a lookup made
    // during them then finds null, not a handle that is being destroyed. variableRows_ still holds
    // the handles for the loop.
    controls_.x = controls_.y = controls_.z = nullptr;
    controls_.saveToX = controls_.saveToY = controls_.saveToZ = nullptr;
    for (HWND control : variableRows_) DestroyWindow(control);
    variableRows_.clear();
}

void Win32WindowSystem::showLabel(Label label, const std::string& text) {
    HWND control = label == Label::Angle ? controls_.angleLabel : controls_.decimalsLabel;
    SendMessageA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void Win32WindowSystem::copyFromFocusedBox() {
    // GetFocus gives null when no window of this thread has the focus, as when another program is
    // in front; then nothing is sent.
    if (HWND focused = GetFocus()) SendMessageA(focused, WM_COPY, 0, 0);
}

void Win32WindowSystem::cutFromFocusedBox() {
    if (HWND focused = GetFocus()) SendMessageA(focused, WM_CUT, 0, 0);
}

void Win32WindowSystem::selectAllOfFocusedBox() {
    // EM_SETSEL has its meaning for edit controls only, so the focused window must first be known
    // as a box. The range 0 to -1 is the whole text.
    if (HWND focused = GetFocus(); boxOf(focused)) SendMessageA(focused, EM_SETSEL, 0, -1);
}

void Win32WindowSystem::openHelpWindow(HelpTopic topic) {
    const HelpWindow kind = topic == HelpTopic::Instructions ? HelpWindow::Instructions
                            : topic == HelpTopic::Functions  ? HelpWindow::Functions
                                                             : HelpWindow::Menus;
    // The qualification is needed: within the class the plain name would find this method itself.
    shell::openHelpWindow(kind, instance_, controls_.main);
}

namespace {

// The clipboard's Unicode text in the system code page: a minus sign or a
// dash (which the code page may lack) as '-', and characters the code page
// has no byte for left out (no expression could use them).
std::string fromUnicode(const wchar_t* text, SIZE_T length) {
    std::string bytes;
    for (SIZE_T i = 0; i < length; ++i) {
        const wchar_t c = text[i];
        if (meansMinus(static_cast<char32_t>(c))) {
            bytes += '-';
            continue;
        }
        if (c >= 0xD800 && c <= 0xDFFF) continue;  // a half of a pair: outside every code page
        char converted[8];
        BOOL lacking = FALSE;
        const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, &c, 1, converted,
                                             sizeof converted, nullptr, &lacking);
        // With WC_NO_BEST_FIT_CHARS no look-alike takes a missing character's place; the call
        // reports it in lacking instead, and the character is dropped here rather than added as
        // the default '?'.
        if (size > 0 && !lacking) bytes.append(converted, static_cast<std::size_t>(size));
    }
    return bytes;
}

}  // namespace

// The clipboard's plain text; empty when it holds none. Its Unicode form is
// read when there is one, so that a minus sign the code page lacks is kept.
std::string Win32WindowSystem::clipboardText() {
    std::string text;
    if (!OpenClipboard(controls_.main)) return text;
    if (HANDLE wide = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* units = static_cast<const wchar_t*>(GlobalLock(wide))) {
            // The block may be larger than the text in it, and its terminator is not relied on:
            // the scan stops at the first null or at the block's end, whichever comes first.
            const SIZE_T size = GlobalSize(wide) / sizeof(wchar_t);
            SIZE_T length = 0;
            while (length < size && units[length] != L'\0') ++length;
            text = fromUnicode(units, length);
            // The handle still belongs to the clipboard, so it is unlocked but not freed, and the
            // text is copied before the clipboard is closed.
            GlobalUnlock(wide);
            CloseClipboard();
            return text;
        }
    }
    // Reached when there is no Unicode form or its block could not be locked. These bytes are
    // taken as they are, without the replacement of minus signs.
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

// Has to run before the other methods. It also makes windowsLocalTime the program's clock.
void Win32WindowSystem::attach(HINSTANCE instance, const Controls& controls) {
    instance_ = instance;
    controls_ = controls;
    setClock(windowsLocalTime);

    // A client area of no height is grown by the window's frame, so what comes out is the height
    // of the frame alone: a top of -51 and a bottom of 8 give 59. TRUE counts a menu bar of one
    // line, and fitClientHeight corrects the value when the bar takes more.
    RECT frame{0, 0, scaled(MainWindowWidth), 0};
    AdjustWindowRectEx(&frame, MainWindowStyle, TRUE, 0);
    frameHeight_ = frame.bottom - frame.top;

    // fileDialog_ keeps a pointer into this buffer from here on, so its size must not change
    // afterwards; runFileDialog only overwrites its characters.
    dialogPath_.assign(DialogPathLimit, L'\0');
    fileDialog_.lStructSize = sizeof fileDialog_;
    fileDialog_.hwndOwner = controls.main;
    fileDialog_.lpstrFilter = FileDialogFilter;
    fileDialog_.lpstrFile = dialogPath_.data();
    fileDialog_.nMaxFile = static_cast<DWORD>(dialogPath_.size());
    fileDialog_.nMaxFileTitle = 256;
    fileDialog_.lpstrDefExt = DialogExtension;
}

// Sets the window's height so that the client area has the given 96-DPI height once scaled. The
// width is fixed, and the top left corner stays.
void Win32WindowSystem::fitClientHeight(int designHeight) {
    HWND main = controls_.main;
    const int clientHeight = scaled(designHeight);
    const int width = scaled(MainWindowWidth);
    WINDOWPLACEMENT placement{};
    placement.length = sizeof placement;
    // The normal position is that of the restored window, also while the window is minimized.
    GetWindowPlacement(main, &placement);
    const int left = placement.rcNormalPosition.left;
    const int top = placement.rcNormalPosition.top;
    MoveWindow(main, left, top, width, clientHeight + frameHeight_, TRUE);
    // A menu bar that wraps takes more than the metrics say: measure and
    // correct once, so the client area has the height asked for.
    RECT client{};
    GetClientRect(main, &client);
    // A minimized window has no client area to measure, and its zero height would spoil
    // frameHeight_.
    if (!IsIconic(main) && client.bottom != clientHeight) {
        // If 400 was asked for and a second menu line leaves 381, frameHeight_ grows by 19 and the
        // second move gives 400. The corrected value is kept, so the next call starts from it.
        frameHeight_ += clientHeight - client.bottom;
        MoveWindow(main, left, top, width, clientHeight + frameHeight_, TRUE);
    }
}

// Null for X, Y and Z while the variable rows are not there, so callers test the result.
HWND Win32WindowSystem::boxWindow(Box box) const {
    switch (box) {
        case Box::Input:
            return controls_.input;
        case Box::Result:
            return controls_.result;
        case Box::X:
            return controls_.x;
        case Box::Y:
            return controls_.y;
        case Box::Z:
            return controls_.z;
    }
    return nullptr;
}

HWND Win32WindowSystem::boxWindow(const BoxRef& box) const {
    if (!box.isPopup()) return boxWindow(box.box);
    // Popup boxes are numbered from 1: number 3 is popupBoxes_[2]. A number past the end gives
    // null, and so does a slot not filled yet.
    if (box.popup > static_cast<int>(popupBoxes_.size())) return nullptr;
    return popupBoxes_[box.popup - 1];
}

HWND Win32WindowSystem::buttonWindow(Button button) const {
    switch (button) {
        case Button::SaveToX:
            return controls_.saveToX;
        case Button::SaveToY:
            return controls_.saveToY;
        case Button::SaveToZ:
            return controls_.saveToZ;
        case Button::ClearSave:
            return controls_.clearSave;
        case Button::Clear:
            return controls_.clear;
    }
    return nullptr;
}

std::optional<Button> Win32WindowSystem::buttonOf(HWND window) const {
    // Tested first because absent buttons have null handles too: a null window would otherwise
    // match the first button that is missing.
    if (!window) return std::nullopt;
    for (Button button :
         {Button::SaveToX, Button::SaveToY, Button::SaveToZ, Button::ClearSave, Button::Clear})
        if (buttonWindow(button) == window) return button;
    return std::nullopt;
}

std::optional<BoxRef> Win32WindowSystem::boxOf(HWND window) const {
    // As in buttonOf, a null window must not match a box that is absent just now.
    if (!window) return std::nullopt;
    for (Box box : {Box::Input, Box::Result, Box::X, Box::Y, Box::Z})
        if (boxWindow(box) == window) return BoxRef{box};
    for (std::size_t i = 0; i < popupBoxes_.size(); ++i)
        if (popupBoxes_[i] == window) return BoxRef::popupBox(static_cast<int>(i) + 1);
    return std::nullopt;
}

std::string Win32WindowSystem::readBox(Box box) {
    return textOf(boxWindow(box));
}

// Boxes other than the result just take the text. The result box also gets its font fitted, is
// painted at once, and is announced to screen readers when the result is new.
void Win32WindowSystem::writeBox(Box box, const std::string& text) {
    HWND window = boxWindow(box);
    if (!window) return;
    // The result box already showing the text is left as it is: a write
    // costs about as much as a light calculation, and would change nothing.
    if (box == Box::Result && textOf(window) == text) return;
    if (box != Box::Result) {
        SetWindowTextA(window, text.c_str());
        return;
    }
    {
        // Written at every recalculation: its scroll bar, which a text
        // on one line leaves as it is, is not repainted each time.
        QuietScrollBar quiet(window);
        SetWindowTextA(window, text.c_str());
        // The font is chosen from the text the box holds, so the text has to be set first.
        fitResultFont(window);
    }
    // The result box shows "Please Wait!" through a long recalculation, so
    // it is painted now rather than when the message loop next runs.
    UpdateWindow(window);
    // Screen readers are told of each new result (the box tells of none by
    // itself); the wait between two results is no news.
    if (text != PleaseWaitText && text != announcedResult_) {
        // Remembered so that a wait does not make an old result new: "5", the wait text and "5"
        // again are announced once, while "5", the wait text and "7" are announced as two results.
        announcedResult_ = text;
        NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, window, OBJID_CLIENT, CHILDID_SELF);
    }
}

std::string Win32WindowSystem::readPopupBox(int k) {
    // A number outside 1 to the count reads as empty text, and writePopupBox ignores it.
    if (k < 1 || k > static_cast<int>(popupBoxes_.size())) return {};
    return textOf(popupBoxes_[k - 1]);
}

void Win32WindowSystem::writePopupBox(int k, const std::string& text) {
    if (k < 1 || k > static_cast<int>(popupBoxes_.size())) return;
    SetWindowTextA(popupBoxes_[k - 1], text.c_str());
}

void Win32WindowSystem::createPopupBox(int k, const Rect& rect) {
    const Rect place = scaled(rect);
    // The hidden name comes before the box, as screen readers need it; it is kept in a list of its
    // own for destroyPopupBoxes.
    popupNames_.push_back(createNameLabel(controls_.main, instance_, PopupBoxName));
    // All popup boxes share one control id, so they are told apart by their handles, which boxOf
    // looks up.
    HWND box = CreateWindowExA(
        0, "EDIT", "", BoxStyle, place.left, place.top, place.width, place.height, controls_.main,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId::PopupBox)), instance_, nullptr);
    subclassBox(box);
    useControlFont(box);
    // The list only grows here, so the boxes may be made in any order: making number 3 first
    // leaves slots 1 and 2 null until their turn.
    if (static_cast<int>(popupBoxes_.size()) < k) popupBoxes_.resize(k);
    popupBoxes_[k - 1] = box;
}

void Win32WindowSystem::destroyPopupBoxes() {
    // Slots that were never filled are null and passed over.
    for (HWND box : popupBoxes_)
        if (box) DestroyWindow(box);
    popupBoxes_.clear();
    for (HWND label : popupNames_) DestroyWindow(label);
    popupNames_.clear();
}

// Hands on the 96-DPI values unchanged, since moveTo and fitClientHeight do the scaling: done here
// as well, 100 would become 225 at 144 DPI instead of 150.
void Win32WindowSystem::applyLayout(const Layout& layout) {
    // Stops at the shorter of the two lists; a box for which the layout has no place stays where
    // it is.
    for (std::size_t i = 0; i < popupBoxes_.size() && i < layout.popupBoxes.size(); ++i)
        moveTo(popupBoxes_[i], layout.popupBoxes[i]);
    moveTo(controls_.input, layout.inputBox);
    moveTo(controls_.result, layout.resultBox);
    moveTo(controls_.clearSave, layout.clearSaveButton);
    moveTo(controls_.clear, layout.clearButton);
    fitClientHeight(layout.clientHeight);
}

void Win32WindowSystem::moveCaretRight(Box box, int steps) {
    HWND window = boxWindow(box);
    if (!window) return;
    // Each step is a press of the right arrow key sent straight to the box, so the box need not
    // have the focus. The last argument is the key's repeat count, and at the end of the text a
    // further press moves nothing.
    for (int i = 0; i < steps; ++i) SendMessageA(window, WM_KEYDOWN, VK_RIGHT, 1);
}

void Win32WindowSystem::dropSelection(Box box) {
    // A start of -1 makes the edit control drop its selection, whatever the end is.
    if (HWND window = boxWindow(box)) SendMessageA(window, EM_SETSEL, static_cast<WPARAM>(-1), 1);
}

void Win32WindowSystem::focusBox(Box box) {
    if (HWND window = boxWindow(box)) SetFocus(window);
}

void Win32WindowSystem::focusPopupBox(int k) {
    if (HWND window = boxWindow(BoxRef::popupBox(k))) SetFocus(window);
}

void Win32WindowSystem::focusButton(Button button) {
    if (HWND window = buttonWindow(button)) SetFocus(window);
}

Selection Win32WindowSystem::selectionOf(const BoxRef& box) {
    // Asked for through pointers, since the message's return value has only 16 bits for each
    // position. Without a window both stay 0, an empty selection at the start.
    DWORD from = 0, to = 0;
    if (HWND window = boxWindow(box))
        SendMessageA(window, EM_GETSEL, reinterpret_cast<WPARAM>(&from),
                     reinterpret_cast<LPARAM>(&to));
    return {from, to};
}

void Win32WindowSystem::selectInBox(const BoxRef& box, Selection selection) {
    if (HWND window = boxWindow(box))
        SendMessageA(window, EM_SETSEL, selection.from, static_cast<LPARAM>(selection.to));
}

// With an empty selection the text is inserted at the caret. TRUE lets the user undo the change.
void Win32WindowSystem::replaceSelection(const BoxRef& box, const std::string& text) {
    if (HWND window = boxWindow(box))
        SendMessageA(window, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

// Shows the message and waits for its answer. The centring hook is set just before the box opens
// and is gone again when this returns, whether or not it was used.
Answer Win32WindowSystem::showMessage(const Message& message) {
    UINT style = MB_OK;
    if (message.buttons == Buttons::YesNo) style = MB_YESNO;
    if (message.buttons == Buttons::YesNoCancel) style = MB_YESNOCANCEL;
    if (message.errorIcon) style |= MB_ICONERROR;
    // With Yes and No this makes No the button that Enter presses.
    if (message.secondButtonDefault) style |= MB_DEFBUTTON2;
    int answer;
    {
        // MessageBoxW runs a message loop of its own, in which the program's windows go on
        // receiving messages; modalDepth_ is given to the ModalLoop for just this block.
        ModalLoop modal(modalDepth_);
        HWND owner = message.ownedByWindow ? controls_.main : nullptr;
        // Without an owner there is nothing to centre over. A hook still waiting for its box is
        // left alone, since overwriting its handle would leave no way to remove it.
        if (owner && !centringHook) {
            // Set before the hook, which ignores activations while there is no owner. A hook for
            // the current thread alone needs no module handle.
            centringOwner = owner;
            centringHook =
                SetWindowsHookExA(WH_CBT, centreOverOwner, nullptr, GetCurrentThreadId());
        }
        // Wide, so that a file name in any script shows as it is.
        answer = MessageBoxW(owner, widened(message.text).c_str(), widened(message.caption).c_str(),
                             style);
        // Still set when no box was activated, as when MessageBoxW fails; left in place, it would
        // move the next window to be activated.
        if (centringHook) {
            UnhookWindowsHookEx(centringHook);
            centringHook = nullptr;
            centringOwner = nullptr;
        }
    }
    switch (answer) {
        case IDYES:
            return Answer::Yes;
        case IDNO:
            return Answer::No;
        case IDCANCEL:
            return Answer::Cancel;
        default:
            return Answer::Ok;
    }
}

void Win32WindowSystem::appendMemoryMenuItem(const std::string& text, Command command) {
    HMENU menu = memoryMenu(controls_.main);
    // dwTypeData is not const, so the text is passed from a copy; the menu keeps its own, and this
    // one may go at the end of the method.
    std::string buffer = text;
    MENUITEMINFOA item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_ID | MIIM_TYPE;
    item.fType = MFT_STRING;
    item.wID = static_cast<UINT>(numberOf(command));
    item.dwTypeData = buffer.data();
    item.cch = static_cast<UINT>(buffer.size());
    // TRUE makes the second argument a position, and the count of items is the position after the
    // last one.
    InsertMenuItemA(menu, static_cast<UINT>(GetMenuItemCount(menu)), TRUE, &item);
}

void Win32WindowSystem::appendMemoryMenuSeparator() {
    HMENU menu = memoryMenu(controls_.main);
    MENUITEMINFOA item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_TYPE;
    item.fType = MFT_SEPARATOR;
    InsertMenuItemA(menu, static_cast<UINT>(GetMenuItemCount(menu)), TRUE, &item);
}

void Win32WindowSystem::removeMemoryMenuItemAt(int position) {
    // By position, which also reaches a separator: it has no command to be found by. The items
    // below move up by one, so positions taken before the call no longer hold for them.
    RemoveMenu(memoryMenu(controls_.main), static_cast<UINT>(position), MF_BYPOSITION);
}

void Win32WindowSystem::removeMemoryMenuCommand(Command command) {
    // Finds the item by the number that appendMemoryMenuItem gave it through numberOf, wherever it
    // stands by now.
    RemoveMenu(memoryMenu(controls_.main), static_cast<UINT>(numberOf(command)), MF_BYCOMMAND);
}

void Win32WindowSystem::redrawMenuBar() {
    // Windows does not repaint the bar by itself when its menu changes while the window is shown.
    DrawMenuBar(controls_.main);
}

void Win32WindowSystem::putTextOnClipboard(const std::string& text) {
    if (!OpenClipboard(controls_.main)) return;
    // Has to come before SetClipboardData: it drops the old contents and makes the main window the
    // clipboard's owner. If the allocation below fails, the clipboard is left empty.
    EmptyClipboard();
    // The clipboard takes only movable memory, and CF_TEXT must end in a null, hence the one byte
    // more.
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1)) {
        if (void* bytes = GlobalLock(memory)) {
            std::memcpy(bytes, text.c_str(), text.size() + 1);
            GlobalUnlock(memory);
            // Once the call succeeds the memory belongs to the system and must not be freed here;
            // only a refused block is still ours.
            if (!SetClipboardData(CF_TEXT, memory)) GlobalFree(memory);
        } else {
            GlobalFree(memory);
        }
    }
    CloseClipboard();
}

void Win32WindowSystem::pasteIntoFocusedBox() {
    if (HWND focused = GetFocus()) SendMessageA(focused, WM_PASTE, 0, 0);
}

// Both dialogs share fileDialog_ and its buffer, so the title, the flags and the starting path are
// set anew at each call.
std::optional<std::string> Win32WindowSystem::runFileDialog(const std::string& startPath,
                                                            bool save) {
    // Cut to leave the buffer's last place for the terminating null.
    const std::wstring start = widened(startPath).substr(0, dialogPath_.size() - 1);
    // Cleared first, or the tail of an earlier path would follow a shorter new one: "b.twk" over
    // "C:\old.twk" would read "b.twkd.twk".
    std::fill(dialogPath_.begin(), dialogPath_.end(), L'\0');
    std::copy(start.begin(), start.end(), dialogPath_.begin());
    fileDialog_.lpstrTitle = save ? L"Save File As" : L"Open File";
    // Saving asks before an existing file is chosen. Opening asks whether a missing file is to be
    // created and, after a yes, returns its path, so the caller may get the path of a file that
    // does not exist.
    fileDialog_.Flags = save ? OFN_OVERWRITEPROMPT : OFN_CREATEPROMPT;
    BOOL chosen;
    {
        ModalLoop modal(modalDepth_);
        chosen = save ? GetSaveFileNameW(&fileDialog_) : GetOpenFileNameW(&fileDialog_);
    }
    // A cancelled dialog and one that failed to open both end here.
    if (!chosen) return std::nullopt;
    // Read up to the first null; the buffer itself keeps its full size, and converting all of it
    // would add the nulls that follow the path.
    return narrowed(dialogPath_.c_str());
}

std::optional<std::string> Win32WindowSystem::chooseOpenFile(const std::string& startPath) {
    return runFileDialog(startPath, false);
}

std::optional<std::string> Win32WindowSystem::chooseSaveFile(const std::string& startPath) {
    return runFileDialog(startPath, true);
}

// The label elides the middle of a long path (its style), keeping the file's
// name whole; the title names the file.
void Win32WindowSystem::showFileName(const std::string& fileName) {
    const std::wstring name = widened(fileName);
    // A name with letters beyond the code page is drawn in a font that has them.
    BOOL beyondCodePage = FALSE;
    // Converts to no buffer, for the sake of the flag alone. An empty name is left out, since the
    // call refuses a length of 0.
    if (!name.empty())
        WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, name.c_str(),
                            static_cast<int>(name.size()), nullptr, 0, nullptr, &beyondCodePage);
    HFONT font = beyondCodePage ? anyScriptFont() : controlFont();
    // At 96 DPI controlFont is null, and the label may still have Tahoma from an earlier name, so
    // the system font is set expressly.
    if (!font) font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    SendMessageW(controls_.fileLabel, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SetWindowTextW(controls_.fileLabel, name.c_str());
    // A search by bytes is enough in UTF-8, where every byte of a letter beyond ASCII is 0x80 or
    // above and so never equals a separator. For "C:\work\sum.twk" the title starts with "sum.twk
    // - "; without a file it is MainWindowTitle alone.
    const std::size_t slash = fileName.find_last_of("\\/");
    const std::string shortName =
        slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    const std::string title =
        shortName.empty() ? MainWindowTitle : shortName + " - " + MainWindowTitle;
    SetWindowTextW(controls_.main, widened(title).c_str());
}

std::string Win32WindowSystem::documentsFolder() {
    wchar_t folder[MAX_PATH] = {};
    // Compared with S_OK itself, because S_FALSE, which also counts as success, means that the
    // folder does not exist. The buffer has the MAX_PATH characters the call expects.
    if (SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, folder) != S_OK)
        return {};
    return narrowed(folder);
}

void Win32WindowSystem::printPage(const Page& page) {
    // Held until the method returns, so that the printing runs within it as the message boxes and
    // file dialogs do.
    ModalLoop modal(modalDepth_);
    shell::printPage(controls_.main, page);
}

}  // namespace quillet::shell
