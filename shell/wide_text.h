// The edge between the program's UTF-8 texts and Windows' wide calls: names
// of files in any script, shown and passed on as they are.
#pragma once

#include <string>
#include <string_view>

namespace quillet::shell {

std::wstring widened(std::string_view utf8);
std::string narrowed(std::wstring_view wide);

// The path for the wide file calls: backslashes, and in the "\\?\" form
// when it is too long for the calls' ordinary limit (a relative path is
// made absolute first, as that form requires).
std::wstring systemPath(const std::string& utf8Path);

}  // namespace quillet::shell
