#include "keyboard_shortcuts.h"

#include "commands.h"

namespace quillet::shell {

namespace {

constexpr BYTE Ctrl = FVIRTKEY | FCONTROL;

ACCEL Shortcuts[] = {
    {Ctrl, 'O', CommandOpen},
    {Ctrl, 'S', CommandSave},
    {Ctrl, 'P', CommandPrint},
    {FVIRTKEY, VK_F1, CommandInstructions},
    {Ctrl, VK_RETURN, CommandClearSave},
};

}  // namespace

HACCEL keyboardShortcuts() {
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
