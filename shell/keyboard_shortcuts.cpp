/*
 * Turns key presses in the main window into its menu commands through one accelerator table, which
 * is built on the first call and reused for every later message.
 */
#include "keyboard_shortcuts.h"

#include "commands.h"

namespace quillet::shell {

namespace {

constexpr BYTE Ctrl = FVIRTKEY | FCONTROL;

ACCEL Shortcuts[] = {
    {Ctrl, 'O', numberOf(Command::Open)},
    {Ctrl, 'S', numberOf(Command::Save)},
    {Ctrl, 'P', numberOf(Command::Print)},
    {FVIRTKEY, VK_F1, numberOf(Command::Instructions)},
    {Ctrl, VK_RETURN, numberOf(Command::ClearSave)},
};

}  // namespace

HACCEL keyboardShortcuts() {
    // The count comes from the array itself, so a row added to Shortcuts is picked up with no
    // other change.
    static const HACCEL table =
        CreateAcceleratorTableA(Shortcuts, static_cast<int>(sizeof Shortcuts / sizeof *Shortcuts));
    return table;
}

bool translateKeyboardShortcut(HWND mainWindow, MSG& message) {
    // Keys meant for a help window or a dialog stay theirs.
    if (message.hwnd != mainWindow && !IsChild(mainWindow, message.hwnd)) return false;
    return TranslateAcceleratorA(mainWindow, keyboardShortcuts(), &message) != 0;
}

}  // namespace quillet::shell
