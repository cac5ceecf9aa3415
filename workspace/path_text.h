// Paths as text, the same on every system: the folder a file is in, and
// the "\\?\" form Windows' wide calls take a long path in. Pure string work:
// the calls themselves stay with the file systems, the shell and quillet.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillet {

// The folder of the file at path, as a path the system opens: the text
// before the last of the separators; "." when there is none (the current
// folder), and the separator itself when it is the first character (the
// root).
std::string folderOf(std::string_view path, std::string_view separators);
std::wstring folderOf(std::wstring_view path, std::wstring_view separators);

// A name in a folder folderOf gave: a separator between them, none after the
// root's own.
std::wstring inFolder(std::wstring_view folder, std::wstring_view name, wchar_t separator);

// Below this length every wide call takes a path as it is: MAX_PATH (260)
// less the 12 characters CreateDirectoryW keeps for the names inside.
inline constexpr std::size_t OrdinaryPathLimit = 260 - 12;

// Whether the wide calls need path in the "\\?\" form: a path of
// OrdinaryPathLimit characters or more that has not that form yet.
bool needsLongForm(std::wstring_view path);

// The "\\?\" form of an absolute path with backslashes ("\\server\share\a"
// is "\\?\UNC\server\share\a").
std::wstring longForm(std::wstring_view absolute);

// A path in the "\\?\" form in its ordinary form again where it has one
// ("\\?\C:\a" is "C:\a", "\\?\UNC\server\a" is "\\server\a").
std::wstring ordinaryForm(std::wstring path);

}  // namespace quillet
