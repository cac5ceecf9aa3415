#include "trace_file.h"

#include <windows.h>

#include <string>

#include "log_trace.h"

namespace quillet::shell {

namespace {

// A folder that is there and is no link, junction or other reparse point.
bool isPlainFolder(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
           !(attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

void writeTrace(const char* text, int length) {
    const std::string path = WindowsTracePath;
    // Every folder below the drive: C:\Tarnwick and C:\Tarnwick\Trace.
    for (std::size_t separator = path.find('\\', 3); separator != std::string::npos;
         separator = path.find('\\', separator + 1))
        if (!isPlainFolder(path.substr(0, separator))) return;
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES
            ? GetLastError() != ERROR_FILE_NOT_FOUND
            : (attributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) != 0)
        return;
    // The link itself is opened, never followed, should one appear meanwhile.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) return;
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &info) &&
        !(info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) &&
        info.nNumberOfLinks == 1 && SetEndOfFile(file)) {
        DWORD written = 0;
        WriteFile(file, text, static_cast<DWORD>(length), &written, nullptr);
    }
    CloseHandle(file);
}

}  // namespace

void traceToFixedFile() {
    setLogTraceSink(writeTrace);
}

}  // namespace quillet::shell
