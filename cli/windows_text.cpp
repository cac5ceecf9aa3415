/*
 * Converts between UTF-8 and UTF-16, calling Windows once for the length and once for the text.
 */
#include "windows_text.h"

#include <windows.h>

#include <climits>

namespace quillet::cli {

bool widened(std::string_view text, std::wstring& wide) {
    wide.clear();
    // MultiByteToWideChar fails on a length of 0, which would make an empty text look invalid.
    if (text.empty()) return true;
    if (text.size() > INT_MAX) return false;
    const int size = static_cast<int>(text.size());
    const int length =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (length <= 0) return false;
    wide.resize(static_cast<std::size_t>(length));
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), length);
    return true;
}

std::string narrowed(const wchar_t* wide) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (length <= 1) return {};
    // The length counts the ending NUL: "abc" gives 4, so the string holds 3.
    std::string text(static_cast<std::size_t>(length - 1), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, -1, text.data(), length, nullptr, nullptr);
    return text;
}

}  // namespace quillet::cli
