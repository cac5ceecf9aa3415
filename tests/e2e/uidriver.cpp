// uidriver.exe: plays end-to-end scripts against FastQuillet.exe.
//
//   uidriver.exe --exe PROGRAM --probe uiprobe.dll [--printouts FOLDER] SCRIPT...
//
// Each script starts a fresh program, plays its steps (one a line, '#' for
// comments) and ends the program. Every expectation waits a few seconds for
// its condition; a message box that no expect-message step awaits fails the
// script at the next step. Prints "PASS NAME" or "FAIL NAME: why" for each
// script; the exit status is 0 when all passed. FOLDER, the PDF printer's
// output, is emptied before each script.
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../../workspace/commands.h"
#include "png_writer.h"
#include "target_program.h"

namespace {

using namespace quillet;

constexpr DWORD ExpectTimeoutMs = 5000;
constexpr DWORD PollMs = 20;
// A printout goes through the print queue and Ghostscript first.
constexpr DWORD PrintTimeoutMs = 30000;

struct Step {
    int line = 0;
    std::string verb;
    std::string rest;                // everything after the verb and one blank
    std::vector<std::string> block;  // the lines up to "end", for the file steps
};

std::string unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[i + 1];
            if (next == 'n' || next == 'r' || next == 't' || next == '\\') {
                out += next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : '\\';
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// Shows control characters, so that a failure message says what was there.
std::string visible(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\f')
            out += "\\f";
        else
            out += c;
    }
    return '"' + out + '"';
}

bool readScript(const std::string& path, std::vector<Step>& steps, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the script";
        return false;
    }
    std::string line;
    int number = 0;
    Step* open = nullptr;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (open) {
            if (line == "end")
                open = nullptr;
            else
                open->block.push_back(line);
            continue;
        }
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        Step step;
        step.line = number;
        const std::size_t blank = line.find(' ', first);
        step.verb =
            line.substr(first, blank == std::string::npos ? std::string::npos : blank - first);
        if (blank != std::string::npos) step.rest = line.substr(blank + 1);
        steps.push_back(step);
        if (step.verb == "expect-file" || step.verb == "write-file" ||
            step.verb == "expect-printout" || step.verb == "expect-clipboard-lines")
            open = &steps.back();
    }
    if (open) {
        error = "line " + std::to_string(open->line) + ": no 'end' after the file lines";
        return false;
    }
    return true;
}

// Matches one time stamp of the program: 8/25/2009 3:05 PM.
bool matchTimestamp(const std::string& text, std::size_t& at) {
    auto digits = [&](int least, int most) {
        int count = 0;
        while (at < text.size() && count < most && isdigit(static_cast<unsigned char>(text[at]))) {
            ++at;
            ++count;
        }
        return count >= least;
    };
    auto literal = [&](const char* s) {
        const std::size_t length = strlen(s);
        if (text.compare(at, length, s) != 0) return false;
        at += length;
        return true;
    };
    return digits(1, 2) && literal("/") && digits(1, 2) && literal("/") && digits(4, 4) &&
           literal(" ") && digits(1, 2) && literal(":") && digits(2, 2) && literal(" ") &&
           (literal("AM") || literal("PM"));
}

// The time stamp of Windows' local time as the program writes it, the given
// minutes ago.
std::string localStamp(int minutesAgo) {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    FILETIME file{};
    SystemTimeToFileTime(&now, &file);
    ULARGE_INTEGER ticks{};
    ticks.LowPart = file.dwLowDateTime;
    ticks.HighPart = file.dwHighDateTime;
    ticks.QuadPart -= static_cast<ULONGLONG>(minutesAgo) * 60 * 10000000;
    file.dwLowDateTime = ticks.LowPart;
    file.dwHighDateTime = ticks.HighPart;
    SYSTEMTIME then{};
    FileTimeToSystemTime(&file, &then);
    char stamp[64];
    snprintf(stamp, sizeof stamp, "%d/%d/%d %d:%02d %s", then.wMonth, then.wDay, then.wYear,
             then.wHour > 12 ? then.wHour - 12 : then.wHour, then.wMinute,
             then.wHour >= 12 ? "PM" : "AM");
    return stamp;
}

// The expected text, where "{time}" stands for a time stamp and "{now}" for
// the time stamp of Windows' local time now (or a minute ago, when the
// minute turned meanwhile).
bool matchesWithTimes(const std::string& text, const std::string& pattern) {
    if (const std::size_t now = pattern.find("{now}"); now != std::string::npos) {
        for (int minutesAgo : {0, 1})
            if (matchesWithTimes(text, pattern.substr(0, now) + localStamp(minutesAgo) +
                                           pattern.substr(now + 5)))
                return true;
        return false;
    }
    std::size_t at = 0, from = 0;
    for (;;) {
        const std::size_t marker = pattern.find("{time}", from);
        const std::string literal =
            pattern.substr(from, marker == std::string::npos ? std::string::npos : marker - from);
        if (text.compare(at, literal.size(), literal) != 0) return false;
        at += literal.size();
        if (marker == std::string::npos) return at == text.size();
        if (!matchTimestamp(text, at)) return false;
        from = marker + 6;
    }
}

// A beginning of a text that matchesWithTimes would take: the literal parts
// as far as the text goes, "{time}" any run of a time stamp's characters.
bool beginsLikeWithTimes(const std::string& text, const std::string& pattern) {
    std::size_t at = 0, from = 0;
    for (;;) {
        const std::size_t marker = pattern.find("{time}", from);
        const std::string literal =
            pattern.substr(from, marker == std::string::npos ? std::string::npos : marker - from);
        const std::size_t shared = std::min(literal.size(), text.size() - at);
        if (text.compare(at, shared, literal, 0, shared) != 0) return false;
        at += shared;
        if (at == text.size()) return true;
        if (marker == std::string::npos) return false;
        while (at < text.size() && strchr("0123456789/: AMP", text[at])) ++at;
        if (at == text.size()) return true;
        from = marker + 6;
    }
}

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<std::string> clipboardText() {
    if (!OpenClipboard(nullptr)) return std::nullopt;
    std::optional<std::string> text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const char* bytes = static_cast<const char*>(GlobalLock(data))) {
            text = bytes;
            GlobalUnlock(data);
        }
    } else {
        text = "";
    }
    CloseClipboard();
    return text;
}

bool setClipboardText(const std::string& text) {
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    const bool set = SetClipboardData(CF_TEXT, memory) != nullptr;
    CloseClipboard();
    return set;
}

// Changes the caption and menu heights of the window system for a while.
class FrameMetrics {
  public:
    bool set(int captionHeight, int menuHeight) {
        saved_.cbSize = sizeof saved_;
        if (!SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof saved_, &saved_, 0))
            return false;
        NONCLIENTMETRICSA changed = saved_;
        changed.iCaptionHeight = captionHeight;
        changed.iMenuHeight = menuHeight;
        changed_ = SystemParametersInfoA(SPI_SETNONCLIENTMETRICS, sizeof changed, &changed, 0);
        return changed_;
    }
    ~FrameMetrics() {
        if (changed_) SystemParametersInfoA(SPI_SETNONCLIENTMETRICS, sizeof saved_, &saved_, 0);
    }

  private:
    NONCLIENTMETRICSA saved_{};
    bool changed_ = false;
};

// Removes the PDFs and their texts from the printer's output folder.
void removePrintouts(const std::string& folder) {
    for (const char* pattern : {"\\*.pdf", "\\*.pdf.txt"}) {
        WIN32_FIND_DATAA entry;
        HANDLE search = FindFirstFileA((folder + pattern).c_str(), &entry);
        if (search == INVALID_HANDLE_VALUE) continue;
        do DeleteFileA((folder + "\\" + entry.cFileName).c_str());
        while (FindNextFileA(search, &entry));
        FindClose(search);
    }
}

// Variables set for a program's run and put back as they were afterwards.
class ProgramEnvironment {
  public:
    ProgramEnvironment() = default;
    ProgramEnvironment(const ProgramEnvironment&) = delete;
    ProgramEnvironment& operator=(const ProgramEnvironment&) = delete;
    ~ProgramEnvironment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            SetEnvironmentVariableA(it->first.c_str(), it->second ? it->second->c_str() : nullptr);
    }
    bool set(const std::string& assignment) {
        const std::size_t equals = assignment.find('=');
        if (equals == 0 || equals == std::string::npos) return false;
        const std::string name = assignment.substr(0, equals);
        char old[4096];
        const DWORD length = GetEnvironmentVariableA(name.c_str(), old, sizeof old);
        saved_.emplace_back(name, length > 0 && length < sizeof old
                                      ? std::optional<std::string>(old)
                                      : std::nullopt);
        return SetEnvironmentVariableA(name.c_str(), assignment.c_str() + equals + 1);
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

class ScriptRun {
  public:
    ScriptRun(std::string exe, std::string probe, std::string folder)
        : exe_(std::move(exe)), probe_(std::move(probe)), folder_(std::move(folder)) {}

    // Empty when every step passed, else the failure.
    std::string play(const std::vector<Step>& steps) {
        // "frame-metrics CAPTION MENU" as the first step sets the heights of
        // title bars and menu bars for the program's whole run.
        // "start-with ARGUMENTS" among the first steps gives the program that
        // command line after its own name, with {folder} standing for the
        // script's folder; "open-document PATH" has the shell open the file
        // instead, with the program its association names.
        FrameMetrics metrics;
        std::string arguments, document;
        // "environment NAME=VALUE" among the first steps: the program starts
        // with these variables; the driver's own come back after it.
        ProgramEnvironment environment;
        std::size_t first = 0;
        for (; first < steps.size(); ++first) {
            const Step& step = steps[first];
            if (step.verb == "frame-metrics") {
                int caption = 0, menu = 0;
                sscanf(step.rest.c_str(), "%d %d", &caption, &menu);
                if (!metrics.set(caption, menu)) return "cannot set the frame metrics";
            } else if (step.verb == "environment") {
                if (!environment.set(step.rest))
                    return "line " + std::to_string(step.line) +
                           ": write the step as environment NAME=VALUE";
            } else if (step.verb == "open-document") {
                document = resolvePath(step.rest);
            } else if (step.verb == "start-with") {
                arguments = step.rest;
                for (std::size_t at; (at = arguments.find("{folder}")) != std::string::npos;)
                    arguments.replace(at, 8, folder_);
            } else {
                break;
            }
        }
        if (std::string problem = program_.start(exe_, probe_, arguments, document);
            !problem.empty())
            return problem;
        for (std::size_t i = first; i < steps.size(); ++i) {
            const Step& step = steps[i];
            std::string failure = strayDialog(step);
            if (failure.empty()) failure = perform(step);
            noteWindows();
            if (!failure.empty()) {
                program_.end();
                return "line " + std::to_string(step.line) + " (" + step.verb + "): " + failure;
            }
        }
        std::string failure = strayDialog(Step{});
        program_.end();
        return failure.empty() ? failure : "at the end: " + failure;
    }

  private:
    // A message box or dialog that is open although no step awaits it.
    std::string strayDialog(const Step& step) {
        if (step.verb == "expect-message" || step.verb == "answer" || step.verb == "expect-exit")
            return {};
        program_.sync();
        if (awaited_ && !IsWindow(awaited_)) awaited_ = nullptr;
        const bool fileStep = step.verb == "dialog-file" || step.verb == "dialog-cancel";
        const bool patient = step.verb == "wait" || step.verb == "screenshot";
        for (HWND dialog : program_.dialogs()) {
            if (dialog == awaited_) continue;
            if (TargetProgram::isMessageBox(dialog))
                return "unexpected message box " + describe(dialog);
            if (TargetProgram::isFileDialog(dialog) && !fileStep && !patient)
                return "a file dialog is open: " + visible(program_.textOf(dialog).value_or(""));
            if (TargetProgram::isPrintDialog(dialog) && step.verb != "print-dialog" && !patient)
                return "a print dialog is open";
        }
        return {};
    }

    std::string describe(HWND box) {
        const HWND text = TargetProgram::descendantWithId(box, 0xFFFF, "Static");
        return visible(program_.textOf(box).value_or("")) + " | " +
               visible(program_.textOf(text).value_or(""));
    }

    // A path of the file steps as the driver opens it: relative ones from
    // the script's folder, and a Linux path through drive Z.
    std::string resolvePath(std::string path) const {
        if (!path.empty() && path[0] == '/') {
            for (char& c : path)
                if (c == '/') c = '\\';
            return "Z:" + path;
        }
        const bool absolute = (path.size() > 1 && path[1] == ':') ||
                              (!path.empty() && (path[0] == '\\' || path[0] == '/'));
        return absolute ? path : folder_ + "\\" + path;
    }

    // Polls the condition until it holds or the time is up.
    template <typename Condition>
    bool waitFor(Condition condition, DWORD timeoutMs = ExpectTimeoutMs) {
        const DWORD start = GetTickCount();
        for (;;) {
            if (condition()) return true;
            if (GetTickCount() - start >= timeoutMs) return false;
            Sleep(PollMs);
        }
    }

    HWND boxNamed(const std::string& name, std::string& error) {
        if (name == "input") return program_.control("Edit", ControlInputBox);
        if (name == "result") return program_.control("Edit", ControlResultBox);
        if (name == "x") return program_.control("Edit", ControlXBox);
        if (name == "y") return program_.control("Edit", ControlYBox);
        if (name == "z") return program_.control("Edit", ControlZBox);
        if (name == "angle") return program_.control("Static", ControlAngleLabel);
        if (name == "decimals") return program_.control("Static", ControlDecimalsLabel);
        if (name == "file") return program_.control("Static", ControlFileLabel);
        if (name.rfind("popup ", 0) == 0) {
            const int k = atoi(name.c_str() + 6);
            const auto boxes = program_.popupBoxes();
            if (k >= 1 && k <= static_cast<int>(boxes.size())) return boxes[k - 1];
            return nullptr;
        }
        error = "unknown box '" + name + "'";
        return nullptr;
    }

    // Splits "popup 3 TEXT" or "input TEXT" into the box name and the text.
    static void splitBox(const std::string& rest, std::string& name, std::string& text) {
        std::size_t blank = rest.find(' ');
        if (rest.rfind("popup ", 0) == 0) blank = rest.find(' ', 6);
        name = rest.substr(0, blank);
        text = blank == std::string::npos ? "" : rest.substr(blank + 1);
    }

    std::string perform(const Step& step) {
        const std::string& verb = step.verb;
        if (verb == "type") return type(unescape(step.rest));
        if (verb == "key") return key(step.rest);
        if (verb == "focus") return focus(step.rest);
        if (verb == "select") return select(step.rest);
        if (verb == "click") return click(unescape(step.rest));
        if (verb == "command")
            return post(program_.mainWindow(), WM_COMMAND, MAKEWPARAM(atoi(step.rest.c_str()), 0),
                        0);
        if (verb == "close") return post(program_.mainWindow(), WM_CLOSE, 0, 0);
        if (verb == "activate") return activate();
        if (verb == "expect-window") return expectWindow(unescape(step.rest));
        if (verb == "expect") return expect(step.rest);
        if (verb == "expect-message") return expectMessage(step.rest);
        if (verb == "answer") return answer(step.rest);
        if (verb == "dialog-file") return dialogFile(step.rest);
        if (verb == "dialog-cancel") return dialogCancel();
        if (verb == "expect-file") return expectFile(step);
        if (verb == "write-file") return writeFile(step);
        if (verb == "unix") return runUnix(step.rest);
        if (verb == "expect-clipboard") return expectClipboard(unescape(step.rest));
        if (verb == "set-clipboard")
            return setClipboardText(unescape(step.rest)) ? "" : "cannot set the clipboard";
        if (verb == "set-clipboard-repeat") return setClipboardRepeated(step.rest);
        if (verb == "expect-menu") return expectMenu(step.rest);
        if (verb == "screenshot") return screenshot(step.rest);
        if (verb == "expect-painted") return expectPainted(step.rest);
        if (verb == "expect-labels-fit") return expectLabelsFit();
        if (verb == "key-in" || verb == "expect-scroll" || verb == "resize" ||
            verb == "command-in" || verb == "click-in" || verb == "expect-rect")
            return inWindow(verb, step.rest);
        if (verb == "close-window" || verb == "select-all")
            return inWindow(verb, step.rest + " | ");
        if (verb == "print-dialog") return printDialog(step.rest);
        if (verb == "expect-printout") return expectPrintout(step);
        if (verb == "expect-clipboard-lines") return expectClipboardLines(step);
        if (verb == "wait") {
            Sleep(static_cast<DWORD>(atoi(step.rest.c_str())));
            program_.sync();
            return {};
        }
        if (verb == "expect-exit")
            return program_.hasExited(ExpectTimeoutMs) ? "" : "the program is still running";
        return "unknown step '" + verb + "'";
    }

    std::string post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (!window || !PostMessageA(window, message, wParam, lParam))
            return "cannot post to the window";
        program_.sync();
        return {};
    }

    std::string type(const std::string& text) {
        HWND target = program_.focusedWindow();
        if (!target) return "no window of the program has the focus";
        for (unsigned char c : text) PostMessageA(target, WM_CHAR, c, 1);
        program_.sync();
        return {};
    }

    std::string key(const std::string& name) {
        HWND target = program_.focusedWindow();
        if (!target) return "no window of the program has the focus";
        return keyTo(target, name);
    }

    std::string keyTo(HWND target, const std::string& name) {
        struct Key {
            const char* name;
            UINT virtualKey;
            char character;  // sent as WM_CHAR instead, as a box takes Ctrl keys
        };
        static const Key keys[] = {
            {"BACK", VK_BACK, 0},     {"DELETE", VK_DELETE, 0}, {"LEFT", VK_LEFT, 0},
            {"RIGHT", VK_RIGHT, 0},   {"HOME", VK_HOME, 0},     {"END", VK_END, 0},
            {"RETURN", VK_RETURN, 0}, {"CTRL+C", 0, 3},         {"CTRL+X", 0, 24},
            {"CTRL+V", 0, 22},        {"UP", VK_UP, 0},         {"DOWN", VK_DOWN, 0},
            {"PRIOR", VK_PRIOR, 0},   {"NEXT", VK_NEXT, 0},     {"PAGEUP", VK_PRIOR, 0},
            {"PAGEDOWN", VK_NEXT, 0}, {"TAB", VK_TAB, 0},       {"SHIFT+TAB", VK_TAB, 0},
        };
        // The keyboard shortcuts go through the real keyboard (SendInput to
        // the foreground window), as the program's accelerators read the
        // state of Ctrl and Alt.
        struct Chord {
            const char* name;
            WORD modifier;  // 0 for none
            WORD virtualKey;
        };
        static const Chord chords[] = {
            {"CTRL+O", VK_CONTROL, 'O'}, {"CTRL+S", VK_CONTROL, 'S'},
            {"CTRL+P", VK_CONTROL, 'P'}, {"F1", 0, VK_F1},
            {"ALT+F4", VK_MENU, VK_F4},
        };
        for (const Chord& chord : chords) {
            if (lstrcmpiA(name.c_str(), chord.name) != 0) continue;
            SetForegroundWindow(program_.mainWindow());
            program_.sync();
            std::vector<INPUT> inputs;
            auto press = [&](WORD key, bool up) {
                INPUT input{};
                input.type = INPUT_KEYBOARD;
                input.ki.wVk = key;
                input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, 0));
                input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
                inputs.push_back(input);
            };
            if (chord.modifier) press(chord.modifier, false);
            press(chord.virtualKey, false);
            press(chord.virtualKey, true);
            if (chord.modifier) press(chord.modifier, true);
            SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
            Sleep(50);
            program_.sync();
            return {};
        }
        // Shift is held in the program's keyboard state while its Tab is
        // taken: a posted key carries no state of the other keys.
        const bool shift = lstrcmpiA(name.c_str(), "SHIFT+TAB") == 0;
        if (shift && !holdShift(target, true)) return "cannot hold Shift down in the program";
        for (const Key& k : keys) {
            if (lstrcmpiA(name.c_str(), k.name) != 0) continue;
            if (k.character) {
                PostMessageA(target, WM_CHAR, static_cast<WPARAM>(k.character), 1);
            } else {
                const UINT scan = MapVirtualKeyA(k.virtualKey, 0);
                PostMessageA(target, WM_KEYDOWN, k.virtualKey, 1 | (scan << 16));
                PostMessageA(target, WM_KEYUP, k.virtualKey, 1 | (scan << 16) | 0xC0000000u);
            }
            program_.sync();
            if (shift) holdShift(target, false);
            return {};
        }
        return "unknown key '" + name + "'";
    }

    // Shares the input state with the program's thread and sets Shift in it.
    static bool holdShift(HWND target, bool down) {
        const DWORD programThread = GetWindowThreadProcessId(target, nullptr);
        const DWORD ownThread = GetCurrentThreadId();
        if (down && !AttachThreadInput(ownThread, programThread, TRUE)) return false;
        BYTE state[256] = {};
        GetKeyboardState(state);
        state[VK_SHIFT] = state[VK_LSHIFT] = down ? 0x80 : 0;
        const bool set = SetKeyboardState(state);
        if (!down) AttachThreadInput(ownThread, programThread, FALSE);
        return set;
    }

    // Clicks into the box near its right end, where a user would to type on.
    std::string focus(const std::string& name) {
        std::string error;
        HWND box = boxNamed(name, error);
        if (!box) return error.empty() ? "no box " + name : error;
        RECT client{};
        GetClientRect(box, &client);
        const LPARAM point = MAKELPARAM(client.right > 3 ? client.right - 3 : 0, client.bottom / 2);
        PostMessageA(box, WM_LBUTTONDOWN, MK_LBUTTON, point);
        PostMessageA(box, WM_LBUTTONUP, 0, point);
        program_.sync();
        return {};
    }

    // Drags the mouse across the whole box, from its right end to its left.
    std::string select(const std::string& name) {
        std::string error;
        HWND box = boxNamed(name, error);
        if (!box) return error.empty() ? "no box " + name : error;
        RECT client{};
        GetClientRect(box, &client);
        const int y = client.bottom / 2;
        PostMessageA(box, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.right - 1, y));
        PostMessageA(box, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(0, y));
        PostMessageA(box, WM_LBUTTONUP, 0, MAKELPARAM(0, y));
        program_.sync();
        return {};
    }

    // Another program's window takes the foreground, then the program's
    // main window gets it back.
    std::string activate() {
        HWND other = CreateWindowExA(0, "STATIC", "uidriver", WS_POPUP | WS_VISIBLE, 0, 0, 50, 20,
                                     nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        SetForegroundWindow(other);
        program_.sync();
        SetForegroundWindow(program_.mainWindow());
        program_.sync();
        DestroyWindow(other);
        program_.sync();
        return {};
    }

    // A top-level window of the program with this title.
    std::string expectWindow(const std::string& title) {
        if (waitFor([&] {
                for (HWND window : program_.topLevelWindows())
                    if (IsWindowVisible(window) && program_.textOf(window) == title) return true;
                return false;
            }))
            return {};
        return "no window titled " + visible(title);
    }

    std::string click(const std::string& text) {
        HWND button = program_.buttonWithText(text);
        if (!button) return "no button " + visible(text);
        return post(button, BM_CLICK, 0, 0);
    }

    // "N | TEXT": the clipboard holds TEXT N times over.
    static std::string setClipboardRepeated(const std::string& rest) {
        const std::size_t bar = rest.find(" | ");
        if (bar == std::string::npos) return "write the step as set-clipboard-repeat N | TEXT";
        const std::string piece = unescape(rest.substr(bar + 3));
        std::string text;
        for (int n = atoi(rest.c_str()); n > 0; --n) text += piece;
        return setClipboardText(text) ? "" : "cannot set the clipboard";
    }

    // "BOX N": the box holds N characters.
    std::string expectLength(const std::string& rest) {
        const std::size_t blank = rest.rfind(' ');
        if (blank == std::string::npos) return "write the step as expect length BOX N";
        const std::string name = rest.substr(0, blank);
        const std::size_t wanted = static_cast<std::size_t>(atoi(rest.c_str() + blank + 1));
        std::size_t seen = 0;
        std::string error;
        if (waitFor([&] {
                HWND box = boxNamed(name, error);
                if (!box) return false;
                seen = program_.textOf(box).value_or("").size();
                return seen == wanted;
            }))
            return {};
        if (!error.empty()) return error;
        return name + " holds " + std::to_string(seen) + " characters, expected " +
               std::to_string(wanted);
    }

    std::string expect(const std::string& rest) {
        if (rest.rfind("length ", 0) == 0) return expectLength(rest.substr(7));
        if (rest.rfind("popups ", 0) == 0) {
            const int wanted = atoi(rest.c_str() + 7);
            int count = 0;
            if (waitFor([&] {
                    return (count = static_cast<int>(program_.popupBoxes().size())) == wanted;
                }))
                return {};
            return "popup boxes: " + std::to_string(count) + ", expected " + std::to_string(wanted);
        }
        if (rest.rfind("client ", 0) == 0) {
            int width = 0, height = 0;
            sscanf(rest.c_str() + 7, "%d %d", &width, &height);
            RECT client{};
            if (waitFor([&] {
                    GetClientRect(program_.mainWindow(), &client);
                    return client.right == width && client.bottom == height;
                }))
                return {};
            return "client area " + std::to_string(client.right) + " x " +
                   std::to_string(client.bottom) + ", expected " + std::to_string(width) + " x " +
                   std::to_string(height);
        }
        if (rest.rfind("title ", 0) == 0 || rest == "title") {
            const std::string wanted = unescape(rest.size() > 6 ? rest.substr(6) : "");
            std::string seen;
            if (waitFor([&] {
                    return (seen = program_.textOf(program_.mainWindow()).value_or("")) == wanted;
                }))
                return {};
            return "title " + visible(seen) + ", expected " + visible(wanted);
        }
        if (rest.rfind("focus ", 0) == 0) {
            std::string error;
            const std::string name = rest.substr(6);
            HWND seen = nullptr;
            if (waitFor([&] {
                    HWND box = boxNamed(name, error);
                    return box && (seen = program_.focusedWindow()) == box;
                }))
                return {};
            return error.empty() ? "the focus is not in the " + name + " box" : error;
        }
        if (rest.rfind("place ", 0) == 0) return expectPlace(rest.substr(6));
        std::string name, text;
        splitBox(rest, name, text);
        const std::string wanted = unescape(text);
        std::string seen = "(no such box)", error;
        if (waitFor([&] {
                HWND box = boxNamed(name, error);
                if (!box) return false;
                seen = program_.textOf(box).value_or("(unreadable)");
                return seen == wanted;
            }))
            return {};
        if (!error.empty()) return error;
        return name + " shows " + visible(seen) + ", expected " + visible(wanted);
    }

    // "NAME LEFT TOP WIDTH HEIGHT": where a box or a button (NAME "button
    // TEXT") stands in the main window's client area.
    std::string expectPlace(const std::string& rest) {
        std::istringstream words(rest);
        std::vector<std::string> parts;
        for (std::string word; words >> word;) parts.push_back(word);
        if (parts.size() < 5) return "write the step as expect place NAME LEFT TOP WIDTH HEIGHT";
        std::string name;
        for (std::size_t i = 0; i + 4 < parts.size(); ++i) name += (i ? " " : "") + parts[i];
        const int wanted[4] = {
            atoi(parts[parts.size() - 4].c_str()), atoi(parts[parts.size() - 3].c_str()),
            atoi(parts[parts.size() - 2].c_str()), atoi(parts[parts.size() - 1].c_str())};
        int seen[4] = {};
        std::string error;
        if (waitFor([&] {
                HWND control = name.rfind("button ", 0) == 0
                                   ? program_.buttonWithText(name.substr(7))
                                   : boxNamed(name, error);
                if (!control) return false;
                RECT rect{};
                GetWindowRect(control, &rect);
                POINT corner{rect.left, rect.top};
                ScreenToClient(program_.mainWindow(), &corner);
                seen[0] = corner.x;
                seen[1] = corner.y;
                seen[2] = rect.right - rect.left;
                seen[3] = rect.bottom - rect.top;
                return std::equal(seen, seen + 4, wanted);
            }))
            return {};
        if (!error.empty()) return error;
        char text[160];
        snprintf(text, sizeof text, "%s stands at %d %d, %d x %d; expected %d %d, %d x %d",
                 name.c_str(), seen[0], seen[1], seen[2], seen[3], wanted[0], wanted[1], wanted[2],
                 wanted[3]);
        return text;
    }

    HWND openMessageBox() {
        for (HWND dialog : program_.dialogs())
            if (TargetProgram::isMessageBox(dialog)) return dialog;
        return nullptr;
    }

    std::string expectMessage(const std::string& rest) {
        const std::size_t bar = rest.find(" | ");
        if (bar == std::string::npos) return "write the step as expect-message CAPTION | TEXT";
        const std::string caption = unescape(rest.substr(0, bar));
        const std::string text = unescape(rest.substr(bar + 3));
        std::string seen = "no message box";
        if (waitFor([&] {
                for (HWND dialog : program_.dialogs()) {
                    if (!TargetProgram::isMessageBox(dialog)) continue;
                    HWND textBox = TargetProgram::descendantWithId(dialog, 0xFFFF, "Static");
                    if (program_.textOf(dialog) == caption && program_.textOf(textBox) == text) {
                        awaited_ = dialog;
                        return true;
                    }
                    seen = describe(dialog);
                }
                return false;
            }))
            return {};
        return seen + ", expected " + visible(caption) + " | " + visible(text);
    }

    std::string answer(const std::string& name) {
        int id = 0;
        if (lstrcmpiA(name.c_str(), "OK") == 0) id = IDOK;
        if (lstrcmpiA(name.c_str(), "Yes") == 0) id = IDYES;
        if (lstrcmpiA(name.c_str(), "No") == 0) id = IDNO;
        if (lstrcmpiA(name.c_str(), "Cancel") == 0) id = IDCANCEL;
        if (!id) return "answer OK, Yes, No or Cancel";
        HWND box = awaited_ && IsWindow(awaited_) ? awaited_ : nullptr;
        if (!box) return "no message box awaited by expect-message";
        if (!TargetProgram::descendantWithId(box, id, "Button"))
            return "the message box has no " + name + " button";
        PostMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
        if (!waitFor([&] { return !IsWindow(box); })) return "the message box stays open";
        awaited_ = nullptr;
        program_.sync();
        return {};
    }

    HWND waitForFileDialog() {
        HWND found = nullptr;
        waitFor([&] {
            for (HWND dialog : program_.dialogs())
                if (TargetProgram::isFileDialog(dialog)) found = dialog;
            return found != nullptr;
        });
        return found;
    }

    std::string dialogFile(const std::string& path) {
        HWND dialog = waitForFileDialog();
        if (!dialog) return "no Open or Save As dialog";
        HWND name = TargetProgram::descendantWithId(dialog, 0x47c, "Edit");
        if (!name) name = TargetProgram::descendantWithId(dialog, 0x47c);
        program_.setText(name, path);
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        // The dialog closes, or asks a question of its own first.
        if (!waitFor([&] { return !IsWindow(dialog) || openMessageBox(); }))
            return "the dialog stays open";
        program_.sync();
        return {};
    }

    std::string dialogCancel() {
        HWND dialog = waitForFileDialog();
        if (!dialog) return "no Open or Save As dialog";
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        if (!waitFor([&] { return !IsWindow(dialog); })) return "the dialog stays open";
        program_.sync();
        return {};
    }

    std::string expectFile(const Step& step) {
        std::string wanted;
        for (const std::string& line : step.block) wanted += line + '\n';
        const std::string path = resolvePath(step.rest);
        std::optional<std::string> seen;
        if (waitFor([&] {
                seen = readWholeFile(path);
                return seen && matchesWithTimes(*seen, wanted);
            }))
            return {};
        if (!seen) return "cannot read " + path;
        return "the file holds " + visible(*seen) + ", expected " + visible(wanted);
    }

    std::string writeFile(const Step& step) {
        std::string text;
        for (const std::string& line : step.block) text += line + '\n';
        const std::string path = resolvePath(step.rest);
        const std::size_t slash = path.find_last_of('\\');
        if (slash != std::string::npos) CreateDirectoryA(path.substr(0, slash).c_str(), nullptr);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        return out ? "" : "cannot write " + path;
    }

    // Runs a command of the Linux side with /bin/sh and waits for it. Wine
    // starts Linux programs but cannot wait for them, so the command is put
    // in a script that leaves its exit status in a file when it ends.
    std::string runUnix(const std::string& command) {
        static int count = 0;
        const std::string base = "/tmp/quillet-e2e/unix-step-" +
                                 std::to_string(GetCurrentProcessId()) + "-" +
                                 std::to_string(++count);
        auto windows = [](std::string path) {
            for (char& c : path)
                if (c == '/') c = '\\';
            return "Z:" + path;
        };
        {
            std::ofstream script(windows(base + ".sh"), std::ios::binary | std::ios::trunc);
            script << "(" << command << ") >" << base << ".out 2>&1\necho $? >" << base
                   << ".tmp\nmv " << base << ".tmp " << base << ".status\n";
            if (!script) return "cannot write the script of the command";
        }
        std::string line = "Z:\\bin\\sh " + base + ".sh";
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                            &startup, &process))
            return "cannot start /bin/sh";
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        std::string status;
        const bool ended = waitFor([&] {
            std::ifstream in(windows(base + ".status"));
            return static_cast<bool>(std::getline(in, status));
        });
        std::ifstream outputFile(windows(base + ".out"));
        std::string output((std::istreambuf_iterator<char>(outputFile)), {});
        for (const char* end : {".sh", ".out", ".status"}) DeleteFileA(windows(base + end).c_str());
        if (!ended) return "the command '" + command + "' did not end";
        if (status != "0")
            return "the command '" + command + "' failed with status " + status + ": " +
                   visible(output);
        program_.sync();
        return {};
    }

    std::string expectClipboard(const std::string& wanted) {
        std::optional<std::string> seen;
        if (waitFor([&] { return (seen = clipboardText()) == wanted; })) return {};
        return "the clipboard holds " + (seen ? visible(*seen) : "nothing readable") +
               ", expected " + visible(wanted);
    }

    std::string expectMenu(const std::string& rest) {
        const std::size_t blank = rest.find(' ');
        const int position = atoi(rest.c_str());
        const std::string wanted =
            unescape(blank == std::string::npos ? "" : rest.substr(blank + 1));
        std::optional<std::string> seen;
        if (waitFor([&] { return (seen = program_.menuItems(position)) == wanted; })) return {};
        return "menu " + std::to_string(position) + " holds " +
               (seen ? visible(*seen) : "nothing readable") + ", expected " + visible(wanted);
    }

    // "FILE.png", or "FILE.png | WINDOW" for another window of the program.
    std::string screenshot(const std::string& rest) {
        program_.sync();
        HWND window = program_.mainWindow();
        std::string file = rest;
        const std::size_t bar = rest.find(" | ");
        if (bar != std::string::npos) {
            file = rest.substr(0, bar);
            window = windowNamed(unescape(rest.substr(bar + 3)));
            if (!window) return "no window " + visible(unescape(rest.substr(bar + 3)));
        }
        const std::string path = resolvePath(file);
        RECT rect{};
        GetWindowRect(window, &rect);
        const int width = rect.right - rect.left, height = rect.bottom - rect.top;
        std::vector<std::uint8_t> bgra;
        if (!grabScreen(rect, bgra)) return "the window has no size";
        std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
        for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) {
            rgb[i * 3] = bgra[i * 4 + 2];
            rgb[i * 3 + 1] = bgra[i * 4 + 1];
            rgb[i * 3 + 2] = bgra[i * 4];
        }
        return writePng(path, width, height, rgb) ? "" : "cannot write " + path;
    }

    // The screen's pixels in the rectangle, four bytes each (blue, green,
    // red, unused), row by row from the top.
    static bool grabScreen(const RECT& rect, std::vector<std::uint8_t>& pixels) {
        const int width = rect.right - rect.left, height = rect.bottom - rect.top;
        if (width <= 0 || height <= 0) return false;
        HDC screen = GetDC(nullptr);
        HDC memory = CreateCompatibleDC(screen);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
        GdiFlush();
        const auto* bytes = static_cast<const std::uint8_t*>(bits);
        pixels.assign(bytes, bytes + static_cast<std::size_t>(width) * height * 4);
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(nullptr, screen);
        return true;
    }

    // Every label and button of the main window shows its whole text with
    // the font it draws with.
    std::string expectLabelsFit() {
        program_.sync();
        const auto reply = program_.labelsThatDoNotFit();
        if (!reply) return "the probe does not answer";
        if (reply->empty()) return {};
        if ((*reply)[0] == '!') return reply->substr(1);
        return "texts too large for their controls (text|needed|has): " + visible(*reply);
    }

    // "NAME" as for expect place: the control on the screen looks as it
    // does when it paints itself afresh, so no stale picture is left on it.
    std::string expectPainted(const std::string& name) {
        program_.sync();
        std::string error;
        HWND control = name.rfind("button ", 0) == 0 ? program_.buttonWithText(name.substr(7))
                                                     : boxNamed(name, error);
        if (!control) return error.empty() ? "no control " + visible(name) : error;
        RECT rect{};
        GetWindowRect(control, &rect);
        std::vector<std::uint8_t> before, after;
        if (!grabScreen(rect, before)) return "the control has no size";
        RedrawWindow(control, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
        program_.sync();
        Sleep(200);
        grabScreen(rect, after);
        std::size_t differing = 0;
        for (std::size_t i = 0; i < before.size(); i += 4)
            if (!std::equal(&before[i], &before[i] + 3, &after[i])) ++differing;
        if (differing == 0) return {};
        return name + ": " + std::to_string(differing) +
               " pixels changed when it painted itself afresh";
    }

    // The program's top-level windows in the order they were first seen, so
    // that windows of the same title can be told apart by their number.
    void noteWindows() {
        seen_.erase(std::remove_if(seen_.begin(), seen_.end(), [](HWND w) { return !IsWindow(w); }),
                    seen_.end());
        for (HWND window : program_.topLevelWindows())
            if (std::find(seen_.begin(), seen_.end(), window) == seen_.end())
                seen_.push_back(window);
    }

    // "TITLE", or "TITLE #N" for the N-th open window of that title (from 1,
    // in the order they opened).
    HWND windowNamed(const std::string& selector) {
        noteWindows();
        std::string title = selector;
        int index = 1;
        const std::size_t hash = selector.rfind(" #");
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

    static HWND childOfClass(HWND window, const char* wantedClass, const std::string* text,
                             const TargetProgram& program) {
        for (HWND child = GetWindow(window, GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT)) {
            char name[64] = {};
            GetClassNameA(child, name, sizeof name);
            if (lstrcmpiA(name, wantedClass) == 0 && (!text || program.textOf(child) == *text))
                return child;
        }
        return nullptr;
    }

    // The steps "VERB WINDOW | ARGUMENT" on a window other than the main one.
    std::string inWindow(const std::string& verb, const std::string& rest) {
        const std::size_t bar = rest.find(" | ");
        if (bar == std::string::npos) return "write the step as " + verb + " WINDOW | ...";
        const std::string selector = unescape(rest.substr(0, bar));
        const std::string argument = rest.substr(bar + 3);
        HWND window = nullptr;
        waitFor([&] { return (window = windowNamed(selector)) != nullptr; });
        if (!window) return "no window " + visible(selector);
        if (verb == "key-in") return keyTo(window, argument);
        if (verb == "close-window") return post(window, WM_CLOSE, 0, 0);
        if (verb == "command-in")
            return post(window, WM_COMMAND, MAKEWPARAM(atoi(argument.c_str()), 0), 0);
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
            SendMessageTimeoutA(box, EM_SETSEL, 0, -1, SMTO_NORMAL, 2000, &result);
            program_.sync();
            return {};
        }
        if (verb == "expect-rect") {
            // The window's outer rectangle on the screen, frame included.
            int left = 0, top = 0, width = 0, height = 0;
            sscanf(argument.c_str(), "%d %d %d %d", &left, &top, &width, &height);
            RECT rect{};
            if (waitFor([&] {
                    GetWindowRect(window, &rect);
                    return rect.left == left && rect.top == top &&
                           rect.right - rect.left == width && rect.bottom - rect.top == height;
                }))
                return {};
            return "the window stands at " + std::to_string(rect.left) + " " +
                   std::to_string(rect.top) + " " + std::to_string(rect.right - rect.left) + " " +
                   std::to_string(rect.bottom - rect.top) + ", expected " + argument;
        }
        if (verb == "resize") {
            int width = 0, height = 0;
            sscanf(argument.c_str(), "%d %d", &width, &height);
            SetWindowPos(window, nullptr, 0, 0, width, height,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            program_.sync();
            return {};
        }
        // expect-scroll WINDOW | POSITION LARGEST
        int position = -1, largest = -1;
        sscanf(argument.c_str(), "%d %d", &position, &largest);
        const std::string wanted = std::to_string(position) + " 0 " + std::to_string(largest);
        std::optional<std::string> seen;
        if (waitFor([&] { return (seen = program_.scrollState(window)) == wanted; })) return {};
        return "the scroll bar stands at " + (seen ? visible(*seen) : "nothing readable") +
               " (position, range from, to), expected " + visible(wanted);
    }

    // "OK | OWNER" or "Cancel | OWNER": answers the print dialog, which must
    // belong to the window OWNER.
    std::string printDialog(const std::string& rest) {
        const std::size_t bar = rest.find(" | ");
        const std::string answer = rest.substr(0, bar);
        int id = 0;
        if (lstrcmpiA(answer.c_str(), "OK") == 0) id = IDOK;
        if (lstrcmpiA(answer.c_str(), "Cancel") == 0) id = IDCANCEL;
        if (!id || bar == std::string::npos)
            return "write the step as print-dialog OK|Cancel | OWNER";
        const std::string owner = unescape(rest.substr(bar + 3));
        HWND dialog = nullptr;
        waitFor([&] {
            for (HWND found : program_.dialogs())
                if (TargetProgram::isPrintDialog(found) || TargetProgram::isMessageBox(found))
                    dialog = found;
            return dialog != nullptr;
        });
        if (!dialog) return "no print dialog";
        if (TargetProgram::isMessageBox(dialog))
            return "a message box instead: " + describe(dialog);
        HWND ownerWindow = GetWindow(dialog, GW_OWNER);
        if (!ownerWindow || ownerWindow != windowNamed(owner))
            return "the print dialog belongs to " +
                   visible(program_.textOf(ownerWindow).value_or("no window")) + ", expected " +
                   visible(owner);
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
        if (!waitFor([&] { return !IsWindow(dialog); })) return "the print dialog stays open";
        program_.sync();
        return {};
    }

    // The lines of a block, where a line "{lines FILE}" stands for the lines
    // of that file (from the script's folder), and "{lines FILE FROM-TO}"
    // for its lines FROM to TO, counted from 1.
    std::optional<std::vector<std::string>> blockLines(const Step& step, std::string& error) {
        std::vector<std::string> lines;
        for (const std::string& line : step.block) {
            if (line.rfind("{lines ", 0) != 0 || line.back() != '}') {
                lines.push_back(line);
                continue;
            }
            std::string name = line.substr(7, line.size() - 8);
            std::size_t from = 1, to = static_cast<std::size_t>(-1);
            const std::size_t blank = name.rfind(' ');
            if (blank != std::string::npos &&
                sscanf(name.c_str() + blank + 1, "%zu-%zu", &from, &to) == 2)
                name.resize(blank);
            const std::string path = resolvePath(name);
            std::optional<std::string> text = readWholeFile(path);
            if (!text) {
                error = "cannot read " + path;
                return std::nullopt;
            }
            std::vector<std::string> fileLines;
            std::string current;
            for (char c : *text) {
                if (c == '\n') {
                    fileLines.push_back(current);
                    current.clear();
                } else if (c != '\r') {
                    current += c;
                }
            }
            if (!current.empty()) fileLines.push_back(current);
            for (std::size_t n = from; n <= to && n <= fileLines.size(); ++n)
                lines.push_back(fileLines[n - 1]);
        }
        return lines;
    }

    // The clipboard holds the lines, joined by CR LF, with no line end after
    // the last.
    std::string expectClipboardLines(const Step& step) {
        std::string error;
        const auto lines = blockLines(step, error);
        if (!lines) return error;
        std::string wanted;
        for (std::size_t i = 0; i < lines->size(); ++i) wanted += (i ? "\r\n" : "") + (*lines)[i];
        return expectClipboard(unescape(wanted));
    }

    // A printed line as the printer's text shows it, in columns of one
    // character width: a tab goes on to the next stop of five characters
    // (the help pages' tab distance), no blanks at the end.
    static std::string printedForm(const std::string& line) {
        constexpr std::size_t TabColumns = 5;
        std::string out;
        for (char c : line) {
            if (c == '\t')
                out.append(TabColumns - out.size() % TabColumns, ' ');
            else
                out += c;
        }
        while (!out.empty() && out.back() == ' ') out.pop_back();
        return out;
    }

    // Empty lines at the end of a sheet leave no trace on it: they are
    // dropped before each page break and at the end.
    static std::vector<std::string> withoutUnseenLines(const std::vector<std::string>& lines) {
        std::vector<std::string> kept;
        for (const std::string& line : lines) {
            if (line == "\f")
                while (!kept.empty() && kept.back().empty()) kept.pop_back();
            kept.push_back(line);
        }
        while (!kept.empty() && kept.back().empty()) kept.pop_back();
        return kept;
    }

    // The printouts waiting in a folder (the texts pdf-to-text leaves beside
    // each PDF), the oldest print job first.
    static std::vector<std::string> printoutsIn(const std::string& folder) {
        std::vector<std::pair<int, std::string>> found;
        WIN32_FIND_DATAA entry;
        HANDLE search = FindFirstFileA((folder + "\\*.pdf.txt").c_str(), &entry);
        if (search == INVALID_HANDLE_VALUE) return {};
        do {
            const std::string name = entry.cFileName;
            const std::size_t job = name.rfind("job_");
            found.push_back({job == std::string::npos ? 0 : atoi(name.c_str() + job + 4), name});
        } while (FindNextFileA(search, &entry));
        FindClose(search);
        std::sort(found.begin(), found.end());
        std::vector<std::string> names;
        for (auto& printout : found) names.push_back(folder + "\\" + printout.second);
        return names;
    }

    // The oldest printout in FOLDER holds these pages, after a line
    // "{document NAME}" with the print job's name: lines compared as
    // printed (blanks in their columns, tabs to stops of five characters),
    // "{time}" a time stamp, a line
    // "{page}" where a new sheet starts; of a line that runs off the
    // sheet's right edge, what is on the sheet. The printout is then removed.
    std::string expectPrintout(const Step& step) {
        std::string error;
        const auto lines = blockLines(step, error);
        if (!lines) return error;
        std::vector<std::string> wanted;
        for (const std::string& line : *lines)
            wanted.push_back(line == "{page}" ? "\f" : printedForm(unescape(line)));
        const std::string folder = resolvePath(step.rest);
        std::vector<std::string> printouts;
        if (!waitFor([&] { return !(printouts = printoutsIn(folder)).empty(); }, PrintTimeoutMs))
            return "no printout in " + folder;
        const std::string path = printouts.front();
        const std::string text = readWholeFile(path).value_or("");
        DeleteFileA(path.c_str());
        DeleteFileA(path.substr(0, path.size() - 4).c_str());  // the PDF
        std::vector<std::string> seen(1);
        for (char c : text) {
            if (c == '\n')
                seen.emplace_back();
            else
                seen.back() += c;
        }
        seen = withoutUnseenLines(seen);
        wanted = withoutUnseenLines(wanted);
        for (std::size_t i = 0; i < std::max(seen.size(), wanted.size()); ++i) {
            const std::string got = i < seen.size() ? seen[i] : "(nothing)";
            const std::string expected = i < wanted.size() ? wanted[i] : "(nothing)";
            // A line that ran off the sheet's right edge shows its beginning.
            const std::string cut = " {cut}";
            if (got.size() > cut.size() &&
                got.compare(got.size() - cut.size(), cut.size(), cut) == 0) {
                const std::string shown = got.substr(0, got.size() - cut.size());
                if (beginsLikeWithTimes(shown, expected)) continue;
            }
            if (!matchesWithTimes(got, expected))
                return "printout line " + std::to_string(i + 1) + " is " + visible(got) +
                       ", expected " + visible(expected);
        }
        return {};
    }

    std::string exe_, probe_, folder_;
    TargetProgram program_;
    HWND awaited_ = nullptr;
    std::vector<HWND> seen_;
};

}  // namespace

int main(int argc, char** argv) {
    std::string exe, probe, printouts;
    std::vector<std::string> scripts;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--exe" && i + 1 < argc)
            exe = argv[++i];
        else if (argument == "--printouts" && i + 1 < argc)
            printouts = argv[++i];
        else if (argument == "--probe" && i + 1 < argc)
            probe = argv[++i];
        else
            scripts.push_back(argument);
    }
    if (exe.empty() || probe.empty() || scripts.empty()) {
        std::fprintf(stderr,
                     "usage: uidriver.exe --exe PROGRAM --probe uiprobe.dll [--printouts FOLDER] "
                     "SCRIPT...\n");
        return 2;
    }
    int passed = 0, failed = 0;
    for (const std::string& path : scripts) {
        const std::size_t slash = path.find_last_of("\\/");
        const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        std::vector<Step> steps;
        std::string failure;
        // Each script starts with no printouts left from an earlier one.
        if (!printouts.empty()) removePrintouts(printouts);
        if (readScript(path, steps, failure)) failure = ScriptRun(exe, probe, folder).play(steps);
        if (failure.empty()) {
            ++passed;
            std::printf("PASS %s\n", name.c_str());
        } else {
            ++failed;
            std::printf("FAIL %s: %s\n", name.c_str(), failure.c_str());
        }
        std::fflush(stdout);
    }
    return failed == 0 ? 0 : 1;
}
