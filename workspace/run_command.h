// Every input the main window hands to the workspace: the commands of the
// menus, the buttons and the keyboard shortcuts, a box's change, the keys
// and pastes the boxes hand over, the close box, and the start. The window
// only maps its messages to these.
//
// The workspace runs one operation at a time. Its message boxes have no
// owner, so while one is open the window still takes typing and clicks; a
// change then would start a recalculation inside the running one, which
// shares the program-wide evaluation state. What arrives meanwhile is
// therefore held back and taken in, in its order, once the operation has
// ended; changes in a row are taken in once, with the newest texts.
#pragma once

#include <string_view>

#include "box_input.h"
#include "commands.h"
#include "window_system.h"
#include "workspace.h"

namespace quillet {

// A menu item, a button or a keyboard shortcut. Command numbers that are
// none of the workspace's do nothing.
void runCommand(Workspace& workspace, WindowSystem& window, Command command);

// A box's text changed (typing, a cut, a paste the box took itself). The
// program's own writes, made with updatingBoxes raised, are not changes.
void takeBoxChange(Workspace& workspace, WindowSystem& window);

// Enter, Tab or Shift+Tab handed over by a box (see pressKey).
void takeBoxKey(Workspace& workspace, WindowSystem& window, const BoxRef& box, BoxKey key);

// Enter, Tab or Shift+Tab on a focused button: Enter presses it (Space is
// the button's own); Tab and Shift+Tab move on as from a box.
void takeButtonKey(Workspace& workspace, WindowSystem& window, Button button, BoxKey key);

// Esc in a box or on a button: the input box is emptied.
void takeEscape(Workspace& workspace, WindowSystem& window);

// Ctrl+C or Edit > Copy handed over by a box: its selection, else the shown
// result, goes to the clipboard.
void takeCopy(Workspace& workspace, WindowSystem& window, const BoxRef& box);

// A paste the box hands over: the clipboard's text, taken in as a paste.
void takePaste(Workspace& workspace, WindowSystem& window, const BoxRef& box);

// The close box: after the close reminder, the program ends.
void takeClose(Workspace& workspace, WindowSystem& window);

// The window has just been made: the starting settings and their labels,
// the first recalculation, the focus in the input box.
void startWorkspace(Workspace& workspace, BoxDisplay& display, MessageWindow& messages);

// At the start, as one operation: a calculation an earlier run kept before a
// file dialog and never dropped is offered; unless it is taken, the
// calculation file the command line names is opened.
void openStartingFile(Workspace& workspace, WindowSystem& window, std::string_view commandLine);

}  // namespace quillet
