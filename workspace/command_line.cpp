/*
 * Takes the file name out of the command line, makes it absolute and hands it to the same routine
 * that File > Open uses. Without a name, control returns before the workspace is touched.
 */
#include "command_line.h"

#include <filesystem>

#include "calculation_file.h"

namespace quillet {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The result is a view into the caller's text, so that text must outlive it.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::optional<std::string> fileNamedOnCommandLine(std::string_view commandLine) {
    std::string_view name = trimmed(commandLine);
    if (!name.empty() && name.front() == '"') {
        name.remove_prefix(1);
        // Without a closing quote, find gives npos and substr keeps the rest. A pair of quotes
        // with only blanks inside leaves an empty name, which counts as none.
        name = trimmed(name.substr(0, name.find('"')));
    }
    if (name.empty()) return std::nullopt;
    return std::string(name);
}

void openFileFromCommandLine(Workspace& workspace, FileWindow& files, FileNameDisplay& fileName,
                             BoxReader& boxes, BoxDisplay& display, MemoryMenuDisplay& menu,
                             MessageWindow& messages, std::string_view commandLine) {
    const auto name = fileNamedOnCommandLine(commandLine);
    if (!name) return;
    // The name is UTF-8 on every system; the path is built from it and read
    // back as such, never through the system's code page.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(
        std::filesystem::path(std::u8string(name->begin(), name->end())), error);
    // If no absolute path can be made, the name goes on as it was given, and openChosenFile deals
    // with it.
    if (error)
        return openChosenFile(workspace, files, fileName, boxes, display, menu, messages, *name);
    const std::u8string text = absolute.u8string();
    openChosenFile(workspace, files, fileName, boxes, display, menu, messages,
                   std::string(text.begin(), text.end()));
}

}  // namespace quillet
