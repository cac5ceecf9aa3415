#include "console_text.h"

#include <cerrno>

#ifdef _WIN32
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <string>

#include "windows_text.h"
#endif

namespace quillet::cli {

namespace {

bool writeBytes(std::FILE* stream, std::string_view text) {
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stream) == text.size()) return true;
    if (errno == 0) errno = EIO;
    return false;
}

#ifdef _WIN32

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The console behind stream, or null when it goes to a file or a pipe.
HANDLE consoleOf(std::FILE* stream) {
    const intptr_t handle = _get_osfhandle(_fileno(stream));
    DWORD mode = 0;
    if (handle == -1 || !GetConsoleMode(reinterpret_cast<HANDLE>(handle), &mode)) return nullptr;
    return reinterpret_cast<HANDLE>(handle);
}

// Each line ends in CR LF, as the C library's text mode writes it, in
// pieces the console takes whole; a piece never ends between the two
// halves of a surrogate pair.
bool writeConsole(HANDLE console, const std::wstring& text) {
    std::wstring lines;
    lines.reserve(text.size() + text.size() / 16);
    for (wchar_t c : text) {
        if (c == L'\n') lines += L'\r';
        lines += c;
    }
    constexpr std::size_t Piece = 8192;
    for (std::size_t at = 0; at < lines.size();) {
        std::size_t size = std::min(Piece, lines.size() - at);
        if (size > 1 && at + size < lines.size() && IS_HIGH_SURROGATE(lines[at + size - 1])) --size;
        DWORD written = 0;
        if (!WriteConsoleW(console, lines.data() + at, static_cast<DWORD>(size), &written,
                           nullptr) ||
            written == 0) {
            errno = EIO;
            return false;
        }
        at += written;
    }
    return true;
}

#endif

}  // namespace

bool writeText(std::FILE* stream, std::string_view text) {
#ifdef _WIN32
    if (!isAscii(text)) {
        std::wstring wide;
        HANDLE console = consoleOf(stream);
        // A text that is not UTF-8 (a file's own bytes) goes as it is.
        if (console && widened(text, wide)) {
            // What the C library holds for the stream goes first.
            errno = 0;
            if (std::fflush(stream) != 0) {
                if (errno == 0) errno = EIO;
                return false;
            }
            return writeConsole(console, wide);
        }
    }
#endif
    return writeBytes(stream, text);
}

}  // namespace quillet::cli
