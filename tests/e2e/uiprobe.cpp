// uiprobe.dll: loaded by uidriver.exe into the program under test. It
// installs a message hook on the program's window thread to acknowledge
// sync messages, and answers menu requests from a thread of its own.
#include <windows.h>

#include <cstdio>
#include <string>

#include "probe_protocol.h"

namespace {

// Set in DllMain before the serving thread starts, because SetWindowsHookExA needs the module that
// holds the hook procedure.
HMODULE probeModule = nullptr;
// The block shared with the driver. It, syncEvent and syncMessage are filled in before the hook is
// installed, as messageHook uses them unchecked on the program's window thread.
uiprobe::SharedBlock* shared = nullptr;
HANDLE syncEvent = nullptr;
UINT syncMessage = 0;

struct MainWindowSearch {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK findMainWindow(HWND window, LPARAM lParam) {
    auto* search = reinterpret_cast<MainWindowSearch*>(lParam);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    char className[64] = {};
    GetClassNameA(window, className, sizeof className);
    if (processId == search->processId && lstrcmpA(className, "WinProg") == 0) {
        search->found = window;
        // Returning FALSE ends EnumWindows, so the first matching window is the one kept.
        return FALSE;
    }
    return TRUE;
}

HWND mainWindow() {
    MainWindowSearch search{GetCurrentProcessId(), nullptr};
    EnumWindows(findMainWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Runs on the program's window thread whenever it fetches a message, so an acknowledgement shows
// that the thread has come back to its message loop.
LRESULT CALLBACK messageHook(int code, WPARAM wParam, LPARAM lParam) {
    auto* message = reinterpret_cast<MSG*>(lParam);
    if (code == HC_ACTION && message->message == syncMessage) {
        // A message peeked at without being removed will be seen again; acknowledging at removal
        // alone answers each sync message once.
        if (wParam == PM_REMOVE) {
            // The number is stored before the event is set, so whoever wakes on the event finds it
            // there.
            InterlockedExchange(&shared->syncSeen, static_cast<LONG>(message->wParam));
            SetEvent(syncEvent);
        }
        // Turned into WM_NULL, the message has no effect when the program dispatches it.
        message->message = WM_NULL;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Joins the entries of one top-level menu, counted from 0, with '|' and shows a separator as "-",
// as in "Open|-|Exit". A reply starting with '!' reports a failure.
std::string menuItems(int position) {
    HWND window = mainWindow();
    HMENU menu = window ? GetSubMenu(GetMenu(window), position) : nullptr;
    if (!menu) return "!no menu at position " + std::to_string(position);
    std::string items;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        if (i > 0) items += '|';
        char text[256] = {};
        MENUITEMINFOA item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_FTYPE | MIIM_STRING;
        item.dwTypeData = text;
        item.cch = sizeof text;
        GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &item);
        items += (item.fType & MFT_SEPARATOR) ? std::string("-") : std::string(text);
    }
    return items;
}

// The position and range of a window's vertical scroll bar; its scroll
// state is kept inside the program, out of the driver's reach. A bar that
// was never given a range has none: 0 0 0.
std::string scrollState(LONG window) {
    // Window handles have 32 significant bits, so one fits the block's LONG argument; going
    // through LONG_PTR widens it again in a 64-bit process.
    HWND handle = reinterpret_cast<HWND>(static_cast<LONG_PTR>(window));
    if (!IsWindow(handle)) return "!no such window";
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS | SIF_RANGE;
    if (!GetScrollInfo(handle, SB_VERT, &info)) return "0 0 0";
    return std::to_string(info.nPos) + " " + std::to_string(info.nMin) + " " +
           std::to_string(info.nMax);
}

// The main window's labels and buttons whose text is wider or taller than
// the room their control gives it, measured with the font the control
// draws with (the system font when it was given none).
std::string labelsThatDoNotFit() {
    HWND window = mainWindow();
    if (!window) return "!no main window";
    std::string reply;
    // Walks the direct children only; controls nested inside another child are not measured.
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char className[32] = {}, text[512] = {};
        GetClassNameA(child, className, sizeof className);
        const bool button = lstrcmpiA(className, "Button") == 0;
        if (!button && lstrcmpiA(className, "Static") != 0) continue;
        GetWindowTextA(child, text, sizeof text);
        if (text[0] == '\0' || !IsWindowVisible(child)) continue;
        HDC dc = GetDC(child);
        const auto font = reinterpret_cast<HFONT>(SendMessageA(child, WM_GETFONT, 0, 0));
        HGDIOBJ old = SelectObject(dc, font ? font : GetStockObject(SYSTEM_FONT));
        SIZE size{};
        GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);
        // The device context gets its former font back before it is released.
        SelectObject(dc, old);
        ReleaseDC(child, dc);
        RECT client{};
        GetClientRect(child, &client);
        // A button draws its text inside its raised edge.
        const int margin = button ? 4 : 0;
        // The margin counts on both sides: a button with a client width of 80 leaves 72 for its
        // text. The height is compared without a margin.
        const int room = client.right - 2 * margin;
        if (size.cx > room || size.cy > client.bottom)
            reply += std::string(text) + "|" + std::to_string(size.cx) + "x" +
                     std::to_string(size.cy) + "|" + std::to_string(room) + "x" +
                     std::to_string(client.bottom) + "\n";
    }
    return reply;
}

// The text a control shows on the screen: a label that elides a path, its
// text as drawn; an edit box, its text when every character stands inside
// its formatting rectangle on the first line, else where it is cut.
std::string shownText(HWND control) {
    if (!IsWindow(control)) return "!no such window";
    char text[1024] = {};
    // The 8 bytes held back leave room for DrawTextA, which may lengthen the string when
    // DT_MODIFYSTRING is set.
    GetWindowTextA(control, text, sizeof text - 8);
    const int length = lstrlenA(text);
    char className[32] = {};
    GetClassNameA(control, className, sizeof className);
    HDC dc = GetDC(control);
    const auto font = reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0));
    HGDIOBJ old = SelectObject(dc, font ? font : GetStockObject(SYSTEM_FONT));
    std::string reply;
    if (lstrcmpiA(className, "Static") == 0) {
        RECT client{};
        GetClientRect(control, &client);
        UINT format = DT_SINGLELINE | DT_NOPREFIX;
        // The ellipsis styles share a field of several bits, so the masked value is compared as a
        // whole instead of testing one bit.
        if ((GetWindowLongA(control, GWL_STYLE) & SS_ELLIPSISMASK) == SS_PATHELLIPSIS)
            format |= DT_PATH_ELLIPSIS | DT_MODIFYSTRING;
        // DT_CALCRECT keeps anything from being painted; DT_MODIFYSTRING writes the shortened path
        // back into text, which then becomes the reply.
        DrawTextA(dc, text, -1, &client, format | DT_CALCRECT);
        reply = text;
    } else if (length == 0) {
        reply = "";
    } else {
        RECT room{};
        SendMessageA(control, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&room));
        const LRESULT first = SendMessageA(control, EM_POSFROMCHAR, 0, 0);
        // Asks for the last character itself, since a position past the end has no coordinates. An
        // empty box has no such character and is answered earlier.
        const LRESULT last = SendMessageA(control, EM_POSFROMCHAR, length - 1, 0);
        SIZE lastSize{};
        GetTextExtentPoint32A(dc, text + length - 1, 1, &lastSize);
        // Coordinates come packed as two 16-bit halves and are negative for text scrolled out to
        // the left or top, hence the signed casts.
        const int firstX = static_cast<short>(LOWORD(first)),
                  firstY = static_cast<short>(HIWORD(first));
        const int lastX = static_cast<short>(LOWORD(last)),
                  lastY = static_cast<short>(HIWORD(last));
        // EM_POSFROMCHAR gives a character's left edge, so the last one's width is added: at 95
        // and 8 wide it ends at 103 and is cut in a room ending at 100.
        if (firstX >= room.left && lastX + lastSize.cx <= room.right && firstY == lastY &&
            firstY >= room.top && firstY < room.bottom)
            reply = text;
        else
            reply = "cut: from " + std::to_string(firstX) + "," + std::to_string(firstY) + " to " +
                    std::to_string(lastX + lastSize.cx) + "," + std::to_string(lastY) + " in " +
                    std::to_string(room.left) + ".." + std::to_string(room.right);
    }
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return reply;
}

// The probe's own thread: opens the objects named after this process, installs the hook, reports
// readiness, then answers requests one at a time. The objects are opened, not created, so they
// must exist before the library is loaded; if one is missing, the thread ends without reporting.
DWORD WINAPI serve(void*) {
    const DWORD processId = GetCurrentProcessId();
    HANDLE mapping = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE,
                                      uiprobe::objectName("Block", processId).c_str());
    if (!mapping) return 1;
    shared = static_cast<uiprobe::SharedBlock*>(
        MapViewOfFile(mapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(uiprobe::SharedBlock)));
    HANDLE requestEvent =
        OpenEventA(EVENT_ALL_ACCESS, FALSE, uiprobe::objectName("Request", processId).c_str());
    HANDLE replyEvent =
        OpenEventA(EVENT_ALL_ACCESS, FALSE, uiprobe::objectName("Reply", processId).c_str());
    syncEvent = OpenEventA(EVENT_ALL_ACCESS, FALSE, uiprobe::objectName("Sync", processId).c_str());
    if (!shared || !requestEvent || !replyEvent || !syncEvent) return 1;
    syncMessage = RegisterWindowMessageA(uiprobe::SyncMessageName);

    HWND window = nullptr;
    // The library may be loaded before the main window exists, so this looks up to 500 times, 10
    // ms apart, about five seconds in all.
    for (int i = 0; i < 500 && !(window = mainWindow()); ++i) Sleep(10);
    const DWORD threadId = window ? GetWindowThreadProcessId(window, nullptr) : 0;
    const bool hooked =
        threadId && SetWindowsHookExA(WH_GETMESSAGE, messageHook, probeModule, threadId);
    if (!hooked)
        std::snprintf(shared->reply, sizeof shared->reply, "no message hook (error %lu)",
                      GetLastError());
    // Set after any error text is in place: 1 means hooked, -1 means that reply holds the reason.
    InterlockedExchange(&shared->ready, hooked ? 1 : -1);
    SetEvent(replyEvent);
    if (!hooked) return 1;

    for (;;) {
        WaitForSingleObject(requestEvent, INFINITE);
        std::string reply;
        if (shared->request == uiprobe::RequestMenu) reply = menuItems(shared->argument);
        if (shared->request == uiprobe::RequestScroll) reply = scrollState(shared->argument);
        if (shared->request == uiprobe::RequestLabels) reply = labelsThatDoNotFit();
        if (shared->request == uiprobe::RequestShown)
            reply = shownText(reinterpret_cast<HWND>(static_cast<LONG_PTR>(shared->argument)));
        // Cuts a reply that is too long for the block and always ends it with a null character.
        lstrcpynA(shared->reply, reply.c_str(), sizeof shared->reply);
        // Cleared before the event is set; done afterwards, it could wipe out a new request from
        // the awakened driver.
        shared->request = uiprobe::RequestNone;
        SetEvent(replyEvent);
    }
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        probeModule = instance;
        DisableThreadLibraryCalls(instance);
        // The work goes to a new thread because DllMain runs under the loader lock, where waiting
        // could deadlock. Closing the handle does not end the thread.
        if (HANDLE thread = CreateThread(nullptr, 0, serve, nullptr, 0, nullptr))
            CloseHandle(thread);
    }
    return TRUE;
}
