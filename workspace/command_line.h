// The program's command line: the calculation file it names, opened as
// File > Open opens a chosen one. Explorer starts the program with the
// file's path in quotes ("C:\path\a.twk"); a name typed at a prompt may
// come without them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "window_system.h"
#include "workspace.h"

namespace quillet {

// The file named by the command line (without the program's own name):
// the text inside the first pair of quotes when it starts with one (what
// follows the closing quote is ignored, a missing closing quote ends the
// name at the end), otherwise the whole line, as a path may hold blanks.
// Blanks and tabs around it are dropped. Nothing when no name is given.
std::optional<std::string> fileNamedOnCommandLine(std::string_view commandLine);

// Opens the file the command line names, exactly as File > Open opens the
// chosen file: the same messages for a missing or bad file, and the same
// rule for which name Save then writes to. A relative name is taken from
// the current folder and made absolute first, as the file dialog's answer
// is, so a later change of folder cannot redirect Save. With no name
// nothing happens.
void openFileFromCommandLine(Workspace& workspace, FileWindow& files, FileNameDisplay& fileName,
                             BoxReader& boxes, BoxDisplay& display, MemoryMenuDisplay& menu,
                             MessageWindow& messages, std::string_view commandLine);

}  // namespace quillet
