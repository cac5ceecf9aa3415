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

// Whether a trace would be written now: every folder below the drive
// (C:\Tarnwick and C:\Tarnwick\Trace) is there and plain, and test.txt is
// missing or no folder or reparse point. Asked once a calculation, so that
// the logarithm builds no trace that would not be written.
bool traceWouldBeWritten() {
    const std::string path = WindowsTracePath;
    for (std::size_t separator = path.find('\\', 3); separator != std::string::npos;
         separator = path.find('\\', separator + 1))
        if (!isPlainFolder(path.substr(0, separator))) return false;
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes == INVALID_FILE_ATTRIBUTES
               ? GetLastError() == ERROR_FILE_NOT_FOUND
               : (attributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) == 0;
}

// Whether the opened handle is the file of the path itself: a file on a
// disk with one name, no reparse point, and reached through no link at any
// step, which its final path shows: the system resolves every link and
// junction on the way to it (Wine, which reports a Linux link to a file as
// a plain file, resolves it there too), so it names another place.
bool isThePlainFile(HANDLE file, const std::string& path) {
    constexpr DWORD Unwanted = FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY;
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
        (info.dwFileAttributes & Unwanted) || info.nNumberOfLinks != 1)
        return false;
    FILE_ATTRIBUTE_TAG_INFO tag{};
    if (!GetFileInformationByHandleEx(file, FileAttributeTagInfo, &tag, sizeof tag) ||
        (tag.FileAttributes & Unwanted) || tag.ReparseTag != 0)
        return false;
    char finalPath[MAX_PATH + 8];
    const DWORD length = GetFinalPathNameByHandleA(file, finalPath, sizeof finalPath,
                                                   FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0 || length >= sizeof finalPath) return false;
    const std::string expected = "\\\\?\\" + path;
    return lstrcmpiA(finalPath, expected.c_str()) == 0;
}

void writeTrace(const char* text, int length) {
    const std::string path = WindowsTracePath;
    if (!traceWouldBeWritten()) return;
    // The file is opened as it is, never truncated before it is known to be
    // the plain file itself; a link is opened as the link where the system
    // can. A missing file is made anew, which refuses a dangling link.
    constexpr DWORD Flags = FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT;
    bool made = false;
    HANDLE file =
        CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, Flags, nullptr);
    if (file == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_NOT_FOUND) {
        file = CreateFileA(path.c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW, Flags,
                           nullptr);
        made = true;
    }
    if (file == INVALID_HANDLE_VALUE) return;
    if (isThePlainFile(file, path)) {
        if (SetEndOfFile(file)) {
            DWORD written = 0;
            WriteFile(file, text, static_cast<DWORD>(length), &written, nullptr);
        }
    } else if (made) {
        // Made in a place that a link put in the way meanwhile: taken back.
        FILE_DISPOSITION_INFO disposition{};
        disposition.DeleteFile = TRUE;
        SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
    }
    CloseHandle(file);
}

}  // namespace

void traceToFixedFile() {
    setLogTraceSink(writeTrace, traceWouldBeWritten);
}

}  // namespace quillet::shell
