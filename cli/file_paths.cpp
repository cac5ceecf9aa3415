#include "file_paths.h"

#include <cerrno>

#ifdef _WIN32
#include <io.h>
#include <wchar.h>
#include <windows.h>

#include "path_text.h"
#include "windows_text.h"
#else
#include <unistd.h>
#endif

namespace quillet::cli {

#ifdef _WIN32

namespace {

// The path for the wide calls, from OrdinaryPathLimit characters in the
// "\\?\" form, which they take at any length (absolute, with backslashes);
// false, with errno set, for a text that is not UTF-8 (no path the command
// line gave).
bool widePath(const std::string& path, std::wstring& wide) {
    if (!widened(path, wide) || wide.find(L'\0') != std::wstring::npos) {
        errno = EINVAL;
        return false;
    }
    if (!needsLongForm(wide)) return true;
    for (wchar_t& c : wide)
        if (c == L'/') c = L'\\';
    const DWORD needed = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (needed == 0) return true;
    std::wstring full(needed, L'\0');
    const DWORD length = GetFullPathNameW(wide.c_str(), needed, full.data(), nullptr);
    if (length == 0 || length >= needed) return true;
    full.resize(length);
    wide = longForm(full);
    return true;
}

}  // namespace

std::FILE* openFile(const std::string& path, const char* mode) {
    std::wstring widePathText, wideMode;
    if (!widePath(path, widePathText) || !widened(mode, wideMode)) return nullptr;
    return _wfopen(widePathText.c_str(), wideMode.c_str());
}

bool fileExists(const std::string& path) {
    std::wstring wide;
    return widePath(path, wide) && _waccess(wide.c_str(), 0) == 0;
}

bool removeFile(const std::string& path) {
    std::wstring wide;
    return widePath(path, wide) && _wremove(wide.c_str()) == 0;
}

#else

std::FILE* openFile(const std::string& path, const char* mode) {
    return std::fopen(path.c_str(), mode);
}

bool fileExists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

bool removeFile(const std::string& path) {
    return std::remove(path.c_str()) == 0;
}

#endif

}  // namespace quillet::cli
