// quillet.exe only: the edge between the program's UTF-8 texts and the wide
// (UTF-16) calls of Windows, through which names in any script pass whole.
#pragma once

#include <string>
#include <string_view>

namespace quillet::cli {

// The UTF-8 text in UTF-16; false, with wide emptied, when text is not
// UTF-8 (it is then no name the program took from the system).
bool widened(std::string_view text, std::wstring& wide);

// The UTF-16 text (NUL-ended) in UTF-8.
std::string narrowed(const wchar_t* wide);

}  // namespace quillet::cli
