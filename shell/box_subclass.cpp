/*
 * Puts a procedure of its own in front of the one an edit box or button was created with. Chosen
 * keys and clipboard messages become a BoxRequestMessage to the parent and stop there; other
 * messages go on to the former procedure. That procedure is kept on the control itself as a window
 * property, so one function serves many controls without a table. The property is read at the
 * start of each message and removed with the control.
 */
#include "box_subclass.h"

#include "quiet_scroll_bar.h"
#include "workspace.h"

namespace quillet::shell {

namespace {

constexpr const char* OriginalProcedure = "QuilletBoxProcedure";

// GetKeyState sets the top bit of its short while the key is down, which makes the value negative.
bool held(int key) {
    return GetKeyState(key) < 0;
}

LRESULT request(HWND box, BoxRequest what) {
    SendMessageA(GetParent(box), BoxRequestMessage, what, reinterpret_cast<LPARAM>(box));
    return 0;
}

LRESULT CALLBACK boxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto original = reinterpret_cast<WNDPROC>(GetPropA(box, OriginalProcedure));
    switch (message) {
        case WM_KEYDOWN:
            if (wParam == VK_TAB)
                return request(box, held(VK_SHIFT) ? BoxRequestShiftTab : BoxRequestTab);
            if (wParam == VK_RETURN) return request(box, BoxRequestEnter);
            if (wParam == VK_ESCAPE) return request(box, BoxRequestEscape);
            if (wParam == VK_INSERT && held(VK_SHIFT) && !held(VK_CONTROL))
                return request(box, BoxRequestPaste);
            break;
        case WM_CHAR:
            // The characters of the keys above: a box holds one line of text.
            if (wParam == '\t' || wParam == '\r' || wParam == '\n' || wParam == 0x1B) return 0;
            // Ctrl with a letter arrives as the letter's place in the alphabet: V is the 22nd,
            // 0x16, and C the 3rd, 0x03.
            if (wParam == 0x16) return request(box, BoxRequestPaste);  // Ctrl+V
            if (wParam == 0x03) return request(box, BoxRequestCopy);   // Ctrl+C
            break;
        case WM_PASTE:
            return request(box, BoxRequestPaste);
        case WM_NCPAINT:
            if (frameLeftAsItWas(box)) return 0;
            break;
        case WM_COPY:
            return request(box, BoxRequestCopy);
        // The last message a window gets. `original` was read before the property goes, so the
        // call below still reaches it.
        case WM_NCDESTROY:
            RemovePropA(box, OriginalProcedure);
            SetWindowLongPtrA(box, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
            break;
        default:
            break;
    }
    if (message == WM_CHAR || message == WM_KEYDOWN) {
        // A key typed or taken back changes the text on its line, and
        // seldom the scroll bar.
        QuietScrollBar quiet(box);
        return CallWindowProcA(original, box, message, wParam, lParam);
    }
    return CallWindowProcA(original, box, message, wParam, lParam);
}

LRESULT CALLBACK buttonProcedure(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto original = reinterpret_cast<WNDPROC>(GetPropA(button, OriginalProcedure));
    switch (message) {
        case WM_KEYDOWN:
            if (wParam == VK_TAB)
                return request(button, held(VK_SHIFT) ? BoxRequestShiftTab : BoxRequestTab);
            if (wParam == VK_RETURN) return request(button, BoxRequestEnter);
            if (wParam == VK_ESCAPE) return request(button, BoxRequestEscape);
            break;
        case WM_NCDESTROY:
            RemovePropA(button, OriginalProcedure);
            SetWindowLongPtrA(button, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
            break;
        default:
            break;
    }
    return CallWindowProcA(original, button, message, wParam, lParam);
}

// To be called once per control: a second call would store the new procedure as its own original,
// and it would call itself without end.
void replaceProcedure(HWND control, WNDPROC procedure) {
    const LONG_PTR original =
        SetWindowLongPtrA(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
    SetPropA(control, OriginalProcedure, reinterpret_cast<HANDLE>(original));
}

}  // namespace

void subclassBox(HWND box) {
    if (!box) return;
    // The limit holds for what the user enters; text set by the program is not cut by it.
    SendMessageA(box, EM_SETLIMITTEXT, BoxCharacterLimit, 0);
    replaceProcedure(box, boxProcedure);
}

void subclassButton(HWND button) {
    if (button) replaceProcedure(button, buttonProcedure);
}

}  // namespace quillet::shell
