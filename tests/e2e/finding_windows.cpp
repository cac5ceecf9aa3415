// Finding the program's windows: boxes by name, windows by title and number, message boxes and file
// dialogs.
#include <algorithm>
#include <cctype>

#include "commands.h"
#include "script_run.h"

using namespace quillet;

// Turns the names used in scripts into window handles. Main window controls are looked up afresh
// on each call, while titled windows go through seen_, which noteWindows brings up to date before
// windowNamed counts in it. A null handle means not found, and boxNamed sets error only for a name
// it does not know, so callers can keep waiting for a box that has yet to appear.
HWND ScriptRun::boxNamed(const std::string& name, std::string& error) {
    if (name == "input") return program_.control("Edit", numberOf(ControlId::InputBox));
    if (name == "result") return program_.control("Edit", numberOf(ControlId::ResultBox));
    if (name == "x") return program_.control("Edit", numberOf(ControlId::XBox));
    if (name == "y") return program_.control("Edit", numberOf(ControlId::YBox));
    if (name == "z") return program_.control("Edit", numberOf(ControlId::ZBox));
    if (name == "angle") return program_.control("Static", numberOf(ControlId::AngleLabel));
    if (name == "decimals") return program_.control("Static", numberOf(ControlId::DecimalsLabel));
    if (name == "file") return program_.control("Static", numberOf(ControlId::FileLabel));
    if (name.rfind("button ", 0) == 0) return program_.buttonWithText(unescape(name.substr(7)));
    if (name.rfind("popup ", 0) == 0) {
        // Popups count from 1: "popup 1" is boxes[0].
        const int k = atoi(name.c_str() + 6);
        const auto boxes = program_.popupBoxes();
        if (k >= 1 && k <= static_cast<int>(boxes.size())) return boxes[k - 1];
        return nullptr;
    }
    error = "unknown box '" + name + "'";
    return nullptr;
}

void ScriptRun::splitBox(const std::string& rest, std::string& name, std::string& text) {
    std::size_t blank = rest.find(' ');
    // The name "popup 2" holds a blank of its own, so the search starts behind "popup ": "popup 2
    // abc" gives "popup 2" and "abc".
    if (rest.rfind("popup ", 0) == 0) blank = rest.find(' ', 6);
    name = rest.substr(0, blank);
    text = blank == std::string::npos ? "" : rest.substr(blank + 1);
}

HWND ScriptRun::openMessageBox() {
    for (HWND dialog : program_.dialogs())
        if (TargetProgram::isMessageBox(dialog)) return dialog;
    return nullptr;
}

HWND ScriptRun::waitForFileDialog() {
    HWND found = nullptr;
    // The outcome of the wait is not needed: found stays null if no dialog came.
    waitFor([&] {
        for (HWND dialog : program_.dialogs())
            if (TargetProgram::isFileDialog(dialog)) found = dialog;
        return found != nullptr;
    });
    return found;
}

// Drops closed windows and appends new ones, so the rest keep the order in which they were first
// seen, whatever their order on the screen. The numbers in windowNamed rest on this.
void ScriptRun::noteWindows() {
    seen_.erase(std::remove_if(seen_.begin(), seen_.end(), [](HWND w) { return !IsWindow(w); }),
                seen_.end());
    for (HWND window : program_.topLevelWindows())
        if (std::find(seen_.begin(), seen_.end(), window) == seen_.end()) seen_.push_back(window);
}

HWND ScriptRun::windowNamed(const std::string& selector) {
    noteWindows();
    std::string title = selector;
    int index = 1;
    const std::size_t hash = selector.rfind(" #");
    // Only digits after the last " #" make a number: "Help #2" is the second window titled "Help",
    // while "Help #" and "Help #a" are whole titles.
    if (hash != std::string::npos && hash + 2 < selector.size() &&
        std::all_of(selector.begin() + hash + 2, selector.end(),
                    [](char c) { return isdigit(static_cast<unsigned char>(c)); })) {
        title = selector.substr(0, hash);
        index = atoi(selector.c_str() + hash + 2);
    }
    int found = 0;
    for (HWND window : seen_)
        if (IsWindowVisible(window) && program_.textOf(window) == title && ++found == index)
            return window;
    return nullptr;
}

HWND ScriptRun::childOfClass(HWND window, const char* wantedClass, const std::string* text,
                             const TargetProgram& program) {
    // Walks direct children only, not their descendants; a null text accepts the first child of
    // the class.
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[64] = {};
        GetClassNameA(child, name, sizeof name);
        if (lstrcmpiA(name, wantedClass) == 0 && (!text || program.textOf(child) == *text))
            return child;
    }
    return nullptr;
}
