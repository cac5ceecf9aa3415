/*
 * Starts the program or lets the shell open a document with it, finds its main window and loads
 * the probe library into its process. start() comes first, because it fills in the process,
 * window, shared memory and events that the other methods use; end() releases them and the
 * destructor calls it. Window lookups enumerate the live windows on every call instead of keeping
 * a list. Questions for the probe go through ask(), one request and one reply at a time, while
 * sync() uses a numbered message and an event of its own.
 */
#include "target_program.h"

#include <shellapi.h>

#include <algorithm>

#include "system_access.h"

namespace {

std::string className(HWND window) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

struct WindowList {
    DWORD processId;
    std::vector<HWND> windows;
};

BOOL CALLBACK collectTopLevel(HWND window, LPARAM lParam) {
    auto* list = reinterpret_cast<WindowList*>(lParam);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == list->processId) list->windows.push_back(window);
    return TRUE;
}

BOOL CALLBACK collectChild(HWND window, LPARAM lParam) {
    reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(window);
    return TRUE;
}

// The enumeration also reaches children of children, so callers that want only direct children
// compare GetParent themselves.
std::vector<HWND> descendants(HWND window) {
    std::vector<HWND> children;
    EnumChildWindows(window, collectChild, reinterpret_cast<LPARAM>(&children));
    return children;
}

std::vector<HWND> windowsOfProcess(DWORD processId) {
    WindowList list{processId, {}};
    EnumWindows(collectTopLevel, reinterpret_cast<LPARAM>(&list));
    return list.windows;
}

// Window class names ignore case, so "EDIT" matches "Edit".
bool sameClass(const std::string& name, const char* wanted) {
    return lstrcmpiA(name.c_str(), wanted) == 0;
}

}  // namespace

TargetProgram::~TargetProgram() {
    end();
}

std::string TargetProgram::start(const std::string& exePath, const std::string& probePath,
                                 const std::string& arguments, const std::string& document) {
    if (!document.empty()) {
        SHELLEXECUTEINFOA open{};
        open.cbSize = sizeof open;
        // The first flag makes the shell return the process handle, without which the program
        // could not be waited for or ended; the second keeps the shell from showing error boxes
        // that would block the run.
        open.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
        open.lpVerb = "open";
        open.lpFile = document.c_str();
        open.nShow = SW_SHOWNORMAL;
        if (!ShellExecuteExA(&open) || !open.hProcess)
            return "the shell cannot open " + document + " (error " +
                   std::to_string(GetLastError()) + ")";
        // The shell gives no thread handle, so hThread stays null and end() checks it before
        // closing.
        process_.hProcess = open.hProcess;
        process_.dwProcessId = GetProcessId(open.hProcess);
    } else {
        // Wide, so that the arguments may name files in any script.
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        // The quotes keep a path with blanks together as the first argument.
        std::wstring commandLine = widened("\"" + exePath + "\"");
        if (!arguments.empty()) commandLine += L" " + widened(arguments);
        const std::wstring program = widened(exePath);
        bool started = false;
        // Up to three attempts, with a pause of 300 ms before the second and the third.
        for (int attempt = 0; attempt < 3 && !started; ++attempt) {
            if (attempt > 0) Sleep(300);
            // CreateProcessW may write into the command line, so it gets the string's own writable
            // buffer.
            started = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                                     0, nullptr, nullptr, &startup, &process_);
        }
        if (!started)
            return "cannot start " + exePath + " (error " + std::to_string(GetLastError()) + ")";
    }
    WaitForInputIdle(process_.hProcess, 10000);
    // An idle program need not have its window yet, so this polls up to 1000 times, 10 ms apart,
    // for a top-level window of the expected class.
    for (int i = 0; i < 1000 && !main_; ++i) {
        for (HWND window : windowsOfProcess(process_.dwProcessId))
            if (className(window) == "WinProg") main_ = window;
        if (!main_) Sleep(10);
    }
    if (!main_) return "the main window did not appear";
    threadId_ = GetWindowThreadProcessId(main_, nullptr);

    // The process id goes into the object names, tying them to this one run. The objects are
    // created before the probe is loaded, because its first signal arrives on replyEvent_.
    const DWORD id = process_.dwProcessId;
    mapping_ =
        CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                           sizeof(uiprobe::SharedBlock), uiprobe::objectName("Block", id).c_str());
    shared_ = static_cast<uiprobe::SharedBlock*>(
        MapViewOfFile(mapping_, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(uiprobe::SharedBlock)));
    // Auto-reset events, unsignalled at first: each successful wait uses up the signal, so the
    // next wait needs a new one.
    requestEvent_ = CreateEventA(nullptr, FALSE, FALSE, uiprobe::objectName("Request", id).c_str());
    replyEvent_ = CreateEventA(nullptr, FALSE, FALSE, uiprobe::objectName("Reply", id).c_str());
    syncEvent_ = CreateEventA(nullptr, FALSE, FALSE, uiprobe::objectName("Sync", id).c_str());
    // Registering the same name gives the same message number in every process of the session.
    syncMessage_ = RegisterWindowMessageA(uiprobe::SyncMessageName);
    if (!shared_ || !requestEvent_ || !replyEvent_ || !syncEvent_) return "no shared memory";

    // LoadLibraryA will run inside the program, so the path it reads must lie in the program's
    // memory, with its terminating null.
    void* remotePath = VirtualAllocEx(process_.hProcess, nullptr, probePath.size() + 1,
                                      MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    WriteProcessMemory(process_.hProcess, remotePath, probePath.c_str(), probePath.size() + 1,
                       nullptr);
    // kernel32.dll sits at the same address in processes of the same bitness, so the address found
    // here is valid there too. LoadLibraryA takes one pointer, as a thread routine does, and can
    // serve as one.
    auto loadLibrary = reinterpret_cast<LPTHREAD_START_ROUTINE>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "LoadLibraryA")));
    HANDLE thread =
        CreateRemoteThread(process_.hProcess, nullptr, 0, loadLibrary, remotePath, 0, nullptr);
    if (!thread) return "cannot load the probe";
    WaitForSingleObject(thread, 10000);
    CloseHandle(thread);
    // (The thread's exit code holds only the low half of the module's
    // address, so the probe's own signal says whether it loaded.)
    if (WaitForSingleObject(replyEvent_, 10000) != WAIT_OBJECT_0)
        return "the probe did not start: " + probePath;
    // The signal alone does not mean success: with ready other than 1, the reply holds the reason.
    if (shared_->ready != 1) return std::string("the probe failed: ") + shared_->reply;
    return {};
}

// Can be called more than once, since every handle and pointer it releases is cleared afterwards.
void TargetProgram::end() {
    if (process_.hProcess) {
        if (!hasExited()) {
            TerminateProcess(process_.hProcess, 1);
            // TerminateProcess returns before the process is gone, so its end is awaited for up to
            // 5 seconds.
            WaitForSingleObject(process_.hProcess, 5000);
        }
        CloseHandle(process_.hProcess);
        if (process_.hThread) CloseHandle(process_.hThread);
        process_ = {};
    }
    if (shared_) UnmapViewOfFile(shared_);
    for (HANDLE handle : {mapping_, requestEvent_, replyEvent_, syncEvent_})
        if (handle) CloseHandle(handle);
    shared_ = nullptr;
    mapping_ = requestEvent_ = replyEvent_ = syncEvent_ = nullptr;
    main_ = nullptr;
}

bool TargetProgram::hasExited(DWORD waitMs) {
    // Without a process handle, before start() or after end(), the program counts as exited.
    return !process_.hProcess || WaitForSingleObject(process_.hProcess, waitMs) == WAIT_OBJECT_0;
}

// Posted messages are taken in order, so once the program has seen this number it has taken what
// was posted earlier. If the last number was 4, this posts 5 and waits until syncSeen is at least
// 5. A program that has ended or lost its main window has nothing left to take, which counts as
// success.
bool TargetProgram::sync(DWORD timeoutMs) {
    if (hasExited() || !IsWindow(main_)) return true;
    const LONG number = ++syncNumber_;
    if (!PostMessageA(main_, syncMessage_, static_cast<WPARAM>(number), 0)) return true;
    const DWORD until = GetTickCount() + timeoutMs;
    HANDLE handles[] = {syncEvent_, process_.hProcess};
    // The counter decides, not the event: a signal left over from an earlier call only causes
    // another turn of the loop.
    while (shared_->syncSeen < number) {
        const DWORD now = GetTickCount();
        if (now >= until) return false;
        const DWORD result = WaitForMultipleObjects(2, handles, FALSE, until - now);
        // The second handle is the process, so this result means the program ended while being
        // waited for.
        if (result == WAIT_OBJECT_0 + 1) return true;
        if (result == WAIT_TIMEOUT) return false;
    }
    return true;
}

std::optional<std::string> TargetProgram::textOf(HWND window) const {
    if (!window || !IsWindow(window)) return std::nullopt;
    // Wide, and given back as UTF-8: a file name in any script reads as it is.
    std::vector<wchar_t> buffer(70000, L'\0');
    DWORD_PTR length = 0;
    // The time limit of 2 seconds keeps a program that no longer handles messages from blocking
    // the driver.
    if (!SendMessageTimeoutW(window, WM_GETTEXT, buffer.size(),
                             reinterpret_cast<LPARAM>(buffer.data()), SMTO_NORMAL, 2000, &length))
        return std::nullopt;
    return narrowed(buffer.data());
}

void TargetProgram::setText(HWND window, const std::string& text) const {
    DWORD_PTR result = 0;
    const std::wstring wide = widened(text);
    SendMessageTimeoutW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()), SMTO_NORMAL,
                        2000, &result);
}

HWND TargetProgram::control(const char* wantedClass, int id) const {
    for (HWND child : descendants(main_))
        if (GetParent(child) == main_ && GetDlgCtrlID(child) == id &&
            sameClass(className(child), wantedClass))
            return child;
    return nullptr;
}

std::vector<HWND> TargetProgram::popupBoxes() const {
    // The boxes share one id, so their place on the screen tells them apart. Sorted by descending
    // top edge, boxes at 100, 140 and 180 come out as 180, 140, 100, which puts the lowest first.
    std::vector<std::pair<LONG, HWND>> boxes;
    for (HWND child : descendants(main_)) {
        if (GetParent(child) != main_ || GetDlgCtrlID(child) != 12 ||
            !sameClass(className(child), "Edit"))
            continue;
        RECT rect{};
        GetWindowRect(child, &rect);
        boxes.push_back({rect.top, child});
    }
    std::sort(boxes.begin(), boxes.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::vector<HWND> result;
    for (auto& box : boxes) result.push_back(box.second);
    return result;
}

HWND TargetProgram::buttonWithText(const std::string& text) const {
    for (HWND child : descendants(main_))
        if (sameClass(className(child), "Button") && textOf(child) == text) return child;
    return nullptr;
}

HWND TargetProgram::focusedWindow() const {
    // GetFocus would see only the calling thread's own focus, hence the query by the program's
    // thread id.
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(threadId_, &info)) return nullptr;
    return info.hwndFocus;
}

std::vector<HWND> TargetProgram::topLevelWindows() const {
    return windowsOfProcess(process_.dwProcessId);
}

std::vector<HWND> TargetProgram::dialogs() const {
    std::vector<HWND> found;
    for (HWND window : windowsOfProcess(process_.dwProcessId))
        if (className(window) == "#32770" && IsWindowVisible(window)) found.push_back(window);
    return found;
}

HWND TargetProgram::descendantWithId(HWND window, int id, const char* wantedClass) {
    for (HWND child : descendants(window))
        if ((GetDlgCtrlID(child) & 0xFFFF) == (id & 0xFFFF) &&
            (!wantedClass || sameClass(className(child), wantedClass)))
            return child;
    return nullptr;
}

bool TargetProgram::isMessageBox(HWND dialog) {
    // A static control with this id is not enough by itself, so dialogs recognised as file or
    // print dialogs are ruled out.
    return descendantWithId(dialog, 0xFFFF, "Static") != nullptr &&
           !descendantWithId(dialog, 0x47c) && !isPrintDialog(dialog);
}

// The print dialog has the printer's name in a combo box, id 0x473.
bool TargetProgram::isPrintDialog(HWND dialog) {
    return descendantWithId(dialog, 0x473, "ComboBox") != nullptr;
}

bool TargetProgram::isFileDialog(HWND dialog) {
    return descendantWithId(dialog, 0x47c) != nullptr;
}

std::optional<std::string> TargetProgram::menuItems(int position) {
    return ask(uiprobe::RequestMenu, position);
}

std::optional<std::string> TargetProgram::scrollState(HWND window) {
    // Window handles have only 32 significant bits, even in 64-bit programs, so the handle fits
    // the LONG argument.
    return ask(uiprobe::RequestScroll, static_cast<LONG>(reinterpret_cast<LONG_PTR>(window)));
}

std::optional<std::string> TargetProgram::labelsThatDoNotFit() {
    return ask(uiprobe::RequestLabels, 0);
}

std::optional<std::string> TargetProgram::shownText(HWND control) {
    return ask(uiprobe::RequestShown, static_cast<LONG>(reinterpret_cast<LONG_PTR>(control)));
}

std::optional<std::string> TargetProgram::ask(LONG request, LONG argument) {
    if (!shared_ || hasExited()) return std::nullopt;
    // Both fields must be in place before the event is set, as the probe may read them at once.
    shared_->argument = argument;
    shared_->request = request;
    SetEvent(requestEvent_);
    if (WaitForSingleObject(replyEvent_, 5000) != WAIT_OBJECT_0) return std::nullopt;
    // Copied out, because the next request reuses the same reply buffer.
    return std::string(shared_->reply);
}
