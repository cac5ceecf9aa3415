/*
 * Carries out the driver's conversions between UTF-8 and UTF-16, its file reads, its clipboard
 * access and its environment changes. Conversions ask Windows for the needed length first and then
 * fill a buffer of that size. The clipboard functions open the clipboard, do their work and close
 * it again, and the writers hand it a block of movable global memory. ProgramEnvironment::set
 * records the old value before it changes a variable, and the destructor relies on that record.
 */
#include "system_access.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

std::wstring widened(const std::string& utf8) {
    // The converter treats a source length of zero as an error, so empty text returns before it.
    if (utf8.empty()) return {};
    const int length =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                        length);
    return wide;
}

std::string narrowed(const std::wstring& wide) {
    if (wide.empty()) return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), length,
                        nullptr, nullptr);
    return utf8;
}

std::optional<std::string> readWholeFile(const std::string& path) {
    // Binary mode keeps CR LF pairs as they stand in the file.
    std::ifstream in(std::filesystem::path(widened(path)), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::optional<std::string> clipboardText() {
    if (!OpenClipboard(nullptr)) return std::nullopt;
    // Stays without a value when there is text that cannot be locked, which callers can tell from
    // the empty string for a clipboard without text.
    std::optional<std::string> text;
    if (HANDLE data = GetClipboardData(CF_TEXT)) {
        if (const char* bytes = static_cast<const char*>(GlobalLock(data))) {
            text = bytes;
            GlobalUnlock(data);
        }
    } else {
        text = "";
    }
    CloseClipboard();
    return text;
}

bool setClipboardText(const std::string& text) {
    if (!OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    memcpy(GlobalLock(memory), text.c_str(), text.size() + 1);
    GlobalUnlock(memory);
    // Once this succeeds the system owns the memory, so it is not freed here.
    const bool set = SetClipboardData(CF_TEXT, memory) != nullptr;
    CloseClipboard();
    return set;
}

bool setClipboardUtf8(const std::string& text) {
    // The length -1 makes the count include the terminating null: "ab" gives 3, and empty text
    // gives 1. Measuring before the clipboard is opened leaves its contents alone when the
    // conversion fails.
    const int units = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    if (units <= 0 || !OpenClipboard(nullptr)) return false;
    EmptyClipboard();
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, static_cast<SIZE_T>(units) * sizeof(wchar_t));
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, static_cast<wchar_t*>(GlobalLock(memory)),
                        units);
    GlobalUnlock(memory);
    const bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    return set;
}

bool ProgramEnvironment::set(const std::string& assignment) {
    // The first equals sign splits: "A=b=c" sets A to "b=c", "A=" passes with an empty value, and
    // "=b" is refused.
    const std::size_t equals = assignment.find('=');
    if (equals == 0 || equals == std::string::npos) return false;
    const std::string name = assignment.substr(0, equals);
    char old[4096];
    const DWORD length = GetEnvironmentVariableA(name.c_str(), old, sizeof old);
    // A variable that did not exist is saved without a value, which makes the destructor remove
    // it. As the destructor goes backwards, a name set twice ends with the value it had before the
    // first call.
    saved_.emplace_back(
        name, length > 0 && length < sizeof old ? std::optional<std::string>(old) : std::nullopt);
    return SetEnvironmentVariableA(name.c_str(), assignment.c_str() + equals + 1);
}
