// The steps that give the program input: characters, keys (posted, or pressed on the real
// keyboard), clicks and drags.
#include "script_run.h"

// Each byte goes out as one WM_CHAR to whichever window of the program has the focus, so the text
// must already be in the character set that window expects. Reading the bytes as unsigned keeps
// those above 0x7F from being sign-extended into a wrong character code. An empty text posts
// nothing and only syncs.
std::string ScriptRun::type(const std::string& text) {
    HWND target = program_.focusedWindow();
    if (!target) return "no window of the program has the focus";
    for (unsigned char c : text) PostMessageA(target, WM_CHAR, c, 1);
    program_.sync();
    return {};
}

std::string ScriptRun::key(const std::string& name) {
    HWND target = program_.focusedWindow();
    if (!target) return "no window of the program has the focus";
    return keyTo(target, name);
}

// Looks the name up without regard to case, first among the chords and then among the plain keys.
// A plain key is posted to target; a chord ignores target and goes to the main window brought to
// the front. An empty result means success.
std::string ScriptRun::keyTo(HWND target, const std::string& name) {
    struct Key {
        const char* name;
        UINT virtualKey;
        char character;  // sent as WM_CHAR instead, as a box takes Ctrl keys
    };
    // The Ctrl characters are the letters' places in the alphabet: C is 3, X is 24 and V is 22.
    // Entries with a character have no virtual key, and the other way round, which is how the loop
    // below tells them apart.
    static const Key keys[] = {
        {"BACK", VK_BACK, 0},     {"DELETE", VK_DELETE, 0}, {"LEFT", VK_LEFT, 0},
        {"RIGHT", VK_RIGHT, 0},   {"HOME", VK_HOME, 0},     {"END", VK_END, 0},
        {"RETURN", VK_RETURN, 0}, {"CTRL+C", 0, 3},         {"CTRL+X", 0, 24},
        {"CTRL+V", 0, 22},        {"UP", VK_UP, 0},         {"DOWN", VK_DOWN, 0},
        {"PRIOR", VK_PRIOR, 0},   {"NEXT", VK_NEXT, 0},     {"PAGEUP", VK_PRIOR, 0},
        {"PAGEDOWN", VK_NEXT, 0}, {"TAB", VK_TAB, 0},       {"SHIFT+TAB", VK_TAB, 0},
        {"ESC", VK_ESCAPE, 0},    {"SPACE", VK_SPACE, 0},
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
        {"ALT+F4", VK_MENU, VK_F4},  {"CTRL+RETURN", VK_CONTROL, VK_RETURN},
    };
    for (const Chord& chord : chords) {
        if (lstrcmpiA(name.c_str(), chord.name) != 0) continue;
        // SendInput names no window, so the main window has to be in front, and the program has to
        // have handled that change, before the keys go out.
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
        // The modifier goes down first and comes up last, so it is held around the whole key
        // press. CTRL+S makes four events, F1 only two.
        if (chord.modifier) press(chord.modifier, false);
        press(chord.virtualKey, false);
        press(chord.virtualKey, true);
        if (chord.modifier) press(chord.modifier, true);
        SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
        // Real input does not pass through the queue of posted messages, so a sync alone might
        // overtake it; the pause gives the keys time to arrive.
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
            // The low 16 bits hold the repeat count and the next eight the scan code; bits 30 and
            // 31 mark a key that was down and is now released. Scan code 0x0F gives 0x000F0001 for
            // down and 0xC00F0001 for up.
            const UINT scan = MapVirtualKeyA(k.virtualKey, 0);
            PostMessageA(target, WM_KEYDOWN, k.virtualKey, 1 | (scan << 16));
            PostMessageA(target, WM_KEYUP, k.virtualKey, 1 | (scan << 16) | 0xC0000000u);
        }
        // The sync has to come before Shift is let go, or the program could look at its keyboard
        // state after the release and take a plain Tab.
        program_.sync();
        if (shift) holdShift(target, false);
        return {};
    }
    return "unknown key '" + name + "'";
}

// Attaching the two threads' input makes them share one keyboard state, so setting it here changes
// what the program reads. The calls come in pairs: true attaches and presses, false releases and
// detaches.
bool ScriptRun::holdShift(HWND target, bool down) {
    const DWORD programThread = GetWindowThreadProcessId(target, nullptr);
    const DWORD ownThread = GetCurrentThreadId();
    if (down && !AttachThreadInput(ownThread, programThread, TRUE)) return false;
    BYTE state[256] = {};
    // The whole table is written back, so it is read first and only the Shift entries change. The
    // high bit, 0x80, marks a key as down.
    GetKeyboardState(state);
    state[VK_SHIFT] = state[VK_LSHIFT] = down ? 0x80 : 0;
    const bool set = SetKeyboardState(state);
    if (!down) AttachThreadInput(ownThread, programThread, FALSE);
    return set;
}

// Gives the box the focus by a click, as a user would, three pixels in from the right edge at half
// height. A client area of 200 by 20 is clicked at 197, 10; one three pixels wide or less at x 0.
std::string ScriptRun::focus(const std::string& name) {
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

// Drags from the last column to column 0 at half height. The move must carry MK_LBUTTON, or the
// box would see a mouse passing with no button held.
std::string ScriptRun::select(const std::string& name) {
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

// Takes the activation away from the program and gives it back, by way of a small window of the
// driver's own. That window is destroyed only after the main window is in front again; otherwise
// the system would choose the next active window itself.
std::string ScriptRun::activate() {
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

// The click is posted, not sent, so the driver is not held up inside the handler when the click
// opens a modal dialog.
std::string ScriptRun::click(const std::string& text) {
    HWND button = program_.buttonWithText(text);
    if (!button) return "no button " + visible(text);
    return post(button, BM_CLICK, 0, 0);
}
