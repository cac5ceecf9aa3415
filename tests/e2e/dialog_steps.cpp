// The steps on message boxes and on the Open and Save As dialogs.
#include "script_run.h"

// Waits for message boxes and file dialogs of the program under test and answers them.
// expectMessage has to come before answer: it leaves the box it matched in awaited_, and answer
// presses a button in that very box and clears the handle once the box is gone. The file dialog
// steps keep no handle and look for the dialog anew through waitForFileDialog. An empty return
// means success; other text says what failed.
std::string ScriptRun::expectMessage(const std::string& rest) {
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
                // Keeps the last box that did not match, so that a failure tells what was open
                // instead of "no message box".
                seen = describe(dialog);
            }
            return false;
        }))
        return {};
    return seen + ", expected " + visible(caption) + " | " + visible(text);
}

std::string ScriptRun::answer(const std::string& name) {
    int id = 0;
    if (lstrcmpiA(name.c_str(), "OK") == 0) id = IDOK;
    if (lstrcmpiA(name.c_str(), "Yes") == 0) id = IDYES;
    if (lstrcmpiA(name.c_str(), "No") == 0) id = IDNO;
    if (lstrcmpiA(name.c_str(), "Cancel") == 0) id = IDCANCEL;
    if (!id) return "answer OK, Yes, No or Cancel";
    // A box that has closed since expectMessage counts as none awaited.
    HWND box = awaited_ && IsWindow(awaited_) ? awaited_ : nullptr;
    if (!box) return "no message box awaited by expect-message";
    // A missing button is reported at once, rather than after a vain wait for the box to close.
    if (!TargetProgram::descendantWithId(box, id, "Button"))
        return "the message box has no " + name + " button";
    // Posted, not sent: the call returns at once, even if handling the press opens another modal
    // window.
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    if (!waitFor([&] { return !IsWindow(box); })) return "the message box stays open";
    awaited_ = nullptr;
    program_.sync();
    return {};
}

std::string ScriptRun::dialogFile(const std::string& path) {
    HWND dialog = waitForFileDialog();
    if (!dialog) return "no Open or Save As dialog";
    HWND name = TargetProgram::descendantWithId(dialog, 0x47c, "Edit");
    // Where no Edit carries the id, a descendant of another class with that id is taken.
    if (!name) name = TargetProgram::descendantWithId(dialog, 0x47c);
    program_.setText(name, withWorkFolder(path));
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    // The dialog closes, or asks a question of its own first.
    if (!waitFor([&] { return !IsWindow(dialog) || openMessageBox(); }))
        return "the dialog stays open";
    program_.sync();
    return {};
}

std::string ScriptRun::dialogCancel() {
    HWND dialog = waitForFileDialog();
    if (!dialog) return "no Open or Save As dialog";
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    // Here the dialog has to vanish; a message box does not end the wait as it does in dialogFile.
    if (!waitFor([&] { return !IsWindow(dialog); })) return "the dialog stays open";
    program_.sync();
    return {};
}

// The name the open dialog offers in its file-name field.
std::string ScriptRun::expectDialogName(const std::string& name) {
    HWND dialog = waitForFileDialog();
    if (!dialog) return "no Open or Save As dialog";
    HWND field = TargetProgram::descendantWithId(dialog, 0x47c, "Edit");
    if (!field) field = TargetProgram::descendantWithId(dialog, 0x47c);
    std::string seen;
    if (waitFor([&] {
            seen = program_.textOf(field).value_or("");
            return seen == name;
        }))
        return {};
    return "the dialog offers " + visible(seen) + ", expected " + visible(name);
}
