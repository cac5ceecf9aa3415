// The steps that hear the window as a screen reader does: the names of its
// controls through the accessibility interface, and the result box's
// announcements of a new value.
#include <windows.h>
// after windows.h, which they build on
#include <oleacc.h>

#include <deque>

#include "commands.h"
#include "script_run.h"

using namespace quillet;

namespace {

// The announcements heard since the listening began: the text of the
// result box when each reached the driver.
std::deque<std::string> heard;
HWND resultBox = nullptr;

void CALLBACK hear(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
    if (window != resultBox || object != OBJID_CLIENT || child != CHILDID_SELF) return;
    char text[1024] = {};
    DWORD_PTR result = 0;
    SendMessageTimeoutA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text),
                        SMTO_NORMAL, 2000, &result);
    heard.push_back(text);
}

// Takes the events that wait in the driver's queue.
void takeEvents() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

std::string narrow(const wchar_t* text) {
    if (!text) return {};
    const int size = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string narrowed(size > 0 ? size - 1 : 0, '\0');
    if (size > 1) WideCharToMultiByte(CP_ACP, 0, text, -1, narrowed.data(), size, nullptr, nullptr);
    return narrowed;
}

}  // namespace

void ScriptRun::listen() {
    heard.clear();
    resultBox = program_.control("Edit", numberOf(ControlId::ResultBox));
    hook_ = SetWinEventHook(EVENT_OBJECT_VALUECHANGE, EVENT_OBJECT_VALUECHANGE, nullptr, hear,
                            program_.processId(), 0, WINEVENT_OUTOFCONTEXT);
}

void ScriptRun::stopListening() {
    if (hook_) UnhookWinEvent(hook_);
    hook_ = nullptr;
}

std::string ScriptRun::expectName(const std::string& rest) {
    std::string name, wanted, error;
    splitBox(rest, name, wanted);
    if (name == "button") {
        name = rest;
        wanted.clear();
        const std::size_t bar = rest.find(" | ");
        if (bar != std::string::npos) {
            name = rest.substr(0, bar);
            wanted = rest.substr(bar + 3);
        }
    }
    wanted = unescape(wanted);
    std::string seen = "(none)";
    if (waitFor([&] {
            HWND control = boxNamed(name, error);
            if (!control) return false;
            IAccessible* accessible = nullptr;
            if (FAILED(AccessibleObjectFromWindow(control, OBJID_CLIENT, __uuidof(IAccessible),
                                                  reinterpret_cast<void**>(&accessible))) ||
                !accessible) {
                seen = "(no accessible object)";
                return false;
            }
            VARIANT self{};
            self.vt = VT_I4;
            self.lVal = CHILDID_SELF;
            BSTR accessibleName = nullptr;
            const HRESULT answer = accessible->get_accName(self, &accessibleName);
            seen = SUCCEEDED(answer) ? narrow(accessibleName) : "(no name)";
            SysFreeString(accessibleName);
            accessible->Release();
            return seen == wanted;
        }))
        return {};
    if (!error.empty()) return error;
    return "the " + name + " is named " + visible(seen) + ", expected " + visible(wanted);
}

std::string ScriptRun::expectAnnounced(const std::string& rest) {
    const std::string wanted = unescape(rest);
    if (rest.empty()) {
        // Nothing more is announced: a while for late events, then none.
        Sleep(300);
        takeEvents();
        if (heard.empty()) return {};
        return "the result box announced " + visible(heard.front());
    }
    std::string seen = "nothing";
    if (waitFor([&] {
            takeEvents();
            bool found = false;
            for (const std::string& text : heard) {
                seen = text;
                found |= text == wanted;
            }
            // Whatever came is taken: each was read when it reached the
            // driver, so several in a row read alike.
            heard.clear();
            return found;
        }))
        return {};
    return "the result box announced " + visible(seen) + ", expected " + visible(wanted);
}
