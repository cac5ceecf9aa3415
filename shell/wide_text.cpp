/*
 * Converts text between UTF-8 and UTF-16 for the wide Windows calls, and gives a path in the form
 * those calls accept at its length.
 */
#include "wide_text.h"

#include <windows.h>

#include <vector>

#include "path_text.h"

namespace quillet::shell {

// Ties the limit to Windows' own: 260 - 12 = 248, the longest ordinary path for a folder.
static_assert(OrdinaryPathLimit == MAX_PATH - 12);

std::wstring widened(std::string_view utf8) {
    if (utf8.empty()) return {};
    // The first call only counts the units, the second fills a string of exactly that size.
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                        length);
    return wide;
}

std::string narrowed(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), length,
                        nullptr, nullptr);
    return utf8;
}

std::wstring systemPath(const std::string& utf8Path) {
    std::wstring path = widened(utf8Path);
    for (wchar_t& c : path)
        if (c == L'/') c = L'\\';
    if (!needsLongForm(path)) return path;
    // With no buffer, the length returned includes the terminator.
    const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return path;
    std::vector<wchar_t> full(needed + 1);
    const DWORD length = GetFullPathNameW(path.c_str(), needed + 1, full.data(), nullptr);
    // On success the length leaves the terminator out; a larger one means that the buffer was too
    // small.
    if (length == 0 || length > needed) return path;
    return longForm(std::wstring_view(full.data(), length));
}

}  // namespace quillet::shell
