// The steps on what a user of a column sees: the clipboard's Unicode text,
// a message box answered with the keyboard and where it stands, a box's
// text as it is shown.
#include <cstdlib>

#include "script_run.h"
#include "system_access.h"

std::string ScriptRun::setClipboardUnicode(const std::string& text) {
    return setClipboardUtf8(text) ? "" : "cannot set the clipboard";
}

// Presses the key in the awaited message box, on the button that has the
// focus, as the keyboard does.
std::string ScriptRun::answerKey(const std::string& name) {
    if (lstrcmpiA(name.c_str(), "RETURN") != 0) return "answer-key takes RETURN";
    HWND box = awaited_ && IsWindow(awaited_) ? awaited_ : nullptr;
    if (!box) return "no message box awaited by expect-message";
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    const DWORD thread = GetWindowThreadProcessId(box, nullptr);
    HWND target = GetGUIThreadInfo(thread, &info) && info.hwndFocus ? info.hwndFocus : box;
    PostMessageA(target, WM_KEYDOWN, VK_RETURN, 1);
    PostMessageA(target, WM_KEYUP, VK_RETURN, 0xC0000001);
    if (!waitFor([&] { return !IsWindow(box); })) return "the message box stays open";
    awaited_ = nullptr;
    program_.sync();
    return {};
}

// The awaited message box belongs to the main window and stands centred
// over it (within a few pixels).
std::string ScriptRun::expectMessageOverWindow() {
    HWND box = awaited_ && IsWindow(awaited_) ? awaited_ : nullptr;
    if (!box) return "no message box awaited by expect-message";
    HWND main = program_.mainWindow();
    if (GetWindow(box, GW_OWNER) != main) return "the message box does not belong to the window";
    RECT boxRect{}, mainRect{};
    GetWindowRect(box, &boxRect);
    GetWindowRect(main, &mainRect);
    const long dx = (boxRect.left + boxRect.right) / 2 - (mainRect.left + mainRect.right) / 2;
    const long dy = (boxRect.top + boxRect.bottom) / 2 - (mainRect.top + mainRect.bottom) / 2;
    if (std::labs(dx) > 8 || std::labs(dy) > 8)
        return "the message box's centre is " + std::to_string(dx) + ", " + std::to_string(dy) +
               " pixels from the window's";
    return {};
}

namespace {

// Whether text matches the pattern, where '*' stands for any run.
bool matches(const std::string& pattern, const std::string& text) {
    std::size_t p = 0, t = 0, star = std::string::npos, from = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            from = t;
        } else if (p < pattern.size() && pattern[p] == text[t]) {
            ++p;
            ++t;
        } else if (star != std::string::npos) {
            p = star + 1;
            t = ++from;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace

// Confirms the Open or Save As dialog with the name it offers, as Enter does.
std::string ScriptRun::dialogOk() {
    HWND dialog = waitForFileDialog();
    if (!dialog) return "no Open or Save As dialog";
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    if (!waitFor([&] { return !IsWindow(dialog) || openMessageBox(); }))
        return "the dialog stays open";
    program_.sync();
    return {};
}

// "BOX TEXT": the box shows TEXT ('*' stands for any run), as it stands on the screen: the result
// box (or another edit box) its whole text on its one line, or what is
// cut away; the file label its text with the middle of a long path elided.
std::string ScriptRun::expectShown(const std::string& rest) {
    const std::size_t blank = rest.find(' ');
    const std::string name = rest.substr(0, blank);
    const std::string wanted = unescape(blank == std::string::npos ? "" : rest.substr(blank + 1));
    std::string error;
    std::optional<std::string> seen;
    if (waitFor([&] {
            HWND control = name == "file" ? TargetProgram::descendantWithId(program_.mainWindow(),
                                                                            16, "Static")
                                          : boxNamed(name, error);
            if (!control) return false;
            program_.sync();
            seen = program_.shownText(control);
            return seen && matches(wanted, *seen);
        }))
        return {};
    if (!error.empty()) return error;
    return name + " shows " + (seen ? visible(*seen) : "nothing readable") + ", expected " +
           visible(wanted);
}
