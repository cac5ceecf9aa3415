// The window of the fuzz targets: the string-backed window, every message
// box answered with its default button, with the edits a user makes. The
// user's edits report their change as the window's edit boxes do. What a
// caller must not do (write a box without updatingBoxes, address a popup
// box that is not there) is recorded in faults.
#pragma once

#include <string>

#include "string_window.h"
#include "workspace.h"

namespace quillet::fuzz {

using quillet::EditBox;

class FuzzWindow : public StringWindow {
  public:
    explicit FuzzWindow(Workspace& workspace) : StringWindow(workspace, platformFileSystem()) {}

    // --- what the user does; each change runs the change handling ---
    // Popup boxes are k = 1 .. popupBoxCount(); other k are ignored. The
    // variable boxes are there while the rows are shown.
    EditBox* editBox(Box box);
    EditBox* popupBox(int k);
    void typeText(EditBox& box, const std::string& text);  // at the caret, over the selection
    void deleteBackward(EditBox& box);                     // Backspace
    void deleteForward(EditBox& box);                      // Delete
    void select(EditBox& box, std::size_t from, std::size_t to);
    // A paste into the box as the window's boxes take it (pasteIntoBox).
    void paste(const BoxRef& box, const std::string& text);

    const EditBox& popup(int k) const { return popups_.at(static_cast<std::size_t>(k - 1)); }
};

}  // namespace quillet::fuzz
