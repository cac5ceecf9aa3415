// The steps "VERB WINDOW | ARGUMENT" on a window other than the main one.
#include "script_run.h"

// Splits the step at the first " | ", waits for the window, then carries out the verb. An empty
// string means success, any other is the reason for failure. A verb that matches none of the tests
// below is treated as expect-scroll.
std::string ScriptRun::inWindow(const std::string& verb, const std::string& rest) {
    const std::size_t bar = rest.find(" | ");
    if (bar == std::string::npos) return "write the step as " + verb + " WINDOW | ...";
    const std::string selector = unescape(rest.substr(0, bar));
    const std::string argument = rest.substr(bar + 3);
    HWND window = nullptr;
    // The lambda stores each attempt in window, so the handle found is still there after the wait.
    waitFor([&] { return (window = windowNamed(selector)) != nullptr; });
    if (!window) return "no window " + visible(selector);
    if (verb == "key-in") return keyTo(window, argument);
    if (verb == "close-window") return post(window, WM_CLOSE, 0, 0);
    if (verb == "command-in") return helpCommand(window, argument);
    if (verb == "click-in") {
        const std::string text = unescape(argument);
        HWND button = childOfClass(window, "Button", &text, program_);
        if (!button) return "no button " + visible(text) + " in the window";
        return post(button, BM_CLICK, 0, 0);
    }
    if (verb == "select-all") {
        HWND box = childOfClass(window, "Edit", nullptr, program_);
        if (!box) return "no text box in the window";
        DWORD_PTR result = 0;
        // From 0 to -1 selects the whole text. The limit of 2000 ms keeps a hanging program from
        // blocking the driver for good.
        SendMessageTimeoutA(box, EM_SETSEL, 0, -1, SMTO_NORMAL, 2000, &result);
        program_.sync();
        return {};
    }
    if (verb == "expect-rect") {
        // The window's outer rectangle on the screen, frame included.
        int left = 0, top = 0, width = 0, height = 0;
        sscanf(argument.c_str(), "%d %d %d %d", &left, &top, &width, &height);
        RECT rect{};
        // Each attempt refreshes rect, so the failure text below gives the last place seen.
        if (waitFor([&] {
                GetWindowRect(window, &rect);
                return rect.left == left && rect.top == top && rect.right - rect.left == width &&
                       rect.bottom - rect.top == height;
            }))
            return {};
        return "the window stands at " + std::to_string(rect.left) + " " +
               std::to_string(rect.top) + " " + std::to_string(rect.right - rect.left) + " " +
               std::to_string(rect.bottom - rect.top) + ", expected " + argument;
    }
    if (verb == "resize") {
        int width = 0, height = 0;
        sscanf(argument.c_str(), "%d %d", &width, &height);
        // SWP_NOMOVE makes the call ignore the 0, 0 position; only the size changes.
        SetWindowPos(window, nullptr, 0, 0, width, height,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        program_.sync();
        return {};
    }
    // expect-scroll WINDOW | POSITION LARGEST
    int position = -1, largest = -1;
    sscanf(argument.c_str(), "%d %d", &position, &largest);
    // Written in the order of the probe's reply, position, minimum, maximum, with the minimum
    // expected to be 0: "3 10" becomes "3 0 10".
    const std::string wanted = std::to_string(position) + " 0 " + std::to_string(largest);
    std::optional<std::string> seen;
    // An empty optional never equals the wanted text, so an unreadable state keeps the wait going
    // and is reported apart from a wrong position.
    if (waitFor([&] { return (seen = program_.scrollState(window)) == wanted; })) return {};
    return "the scroll bar stands at " + (seen ? visible(*seen) : "nothing readable") +
           " (position, range from, to), expected " + visible(wanted);
}
