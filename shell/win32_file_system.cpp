// The calculation files on Windows, through the wide calls (paths come as
// UTF-8 and go to the system in the "\\?\" form when long): a regular file is
// one on a disk that is no folder; a save goes to the file a link leads to,
// its new file ".NAME.XXXXXX.tmp" is written beside that, flushed with
// FlushFileBuffers and put in its place with ReplaceFileW, which keeps the
// old file's attributes and access rights (under Wine with MoveFileExW,
// see underWine); a file with other names is written in place.
#include <windows.h>

#include <algorithm>
#include <vector>

#include "file_system.h"
#include "path_text.h"
#include "wide_text.h"

namespace quillet {

namespace {

using shell::narrowed;
using shell::systemPath;
using shell::widened;

// Any sharing, so that looking at a file disturbs no one who has it open.
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

constexpr std::wstring_view NewFileEnd = L".tmp";
constexpr std::size_t NameLimit = 255;  // characters of one name
constexpr std::size_t TemplateLength = 6;
// No save holds a new file this long: one older was left by a program that ended.
constexpr ULONGLONG StaleAfter = 60ull * 10'000'000;  // in the 100 ns of a FILETIME

HANDLE handleOf(const NewFile& file) {
    return reinterpret_cast<HANDLE>(file.handle);
}

// An open handle on a file on a disk, not a folder: what a link leads to
// when it was followed. A FIFO or a device is of another file type.
bool isRegular(HANDLE handle) {
    BY_HANDLE_FILE_INFORMATION info;
    return GetFileType(handle) == FILE_TYPE_DISK && GetFileInformationByHandle(handle, &info) &&
           !(info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY);
}

constexpr std::wstring_view Separators = L"\\/";

std::wstring nameOf(const std::wstring& path) {
    const std::size_t separator = path.find_last_of(Separators);
    return separator == std::wstring::npos ? path : path.substr(separator + 1);
}

// The file the path leads to, links followed, as the system names it; the
// path itself when there is none.
std::wstring targetOf(const std::string& path) {
    const std::wstring given = systemPath(path);
    HANDLE handle = CreateFileW(given.c_str(), 0, ShareAll, nullptr, OPEN_EXISTING,
                                FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return given;
    std::vector<wchar_t> final(MAX_PATH);
    DWORD length = GetFinalPathNameByHandleW(handle, final.data(), static_cast<DWORD>(final.size()),
                                             FILE_NAME_NORMALIZED);
    if (length >= final.size()) {
        final.resize(length + 1);
        length = GetFinalPathNameByHandleW(handle, final.data(), static_cast<DWORD>(final.size()),
                                           FILE_NAME_NORMALIZED);
    }
    CloseHandle(handle);
    if (length == 0 || length >= final.size()) return given;
    return systemPath(narrowed(ordinaryForm(std::wstring(final.data(), length))));
}

bool isTemplateLetter(wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9');
}

bool isHexDigit(wchar_t c) {
    return (c >= L'0' && c <= L'9') || (c >= L'A' && c <= L'F') || (c >= L'a' && c <= L'f');
}

// A name a save of this program makes: ".NAME.XXXXXX.tmp", or the
// "qltXXXX.tmp" of GetTempFileNameA that an older version used.
bool isNewFileName(std::wstring_view name) {
    if (name.size() <= NewFileEnd.size() ||
        name.substr(name.size() - NewFileEnd.size()) != NewFileEnd)
        return false;
    const std::wstring_view stem = name.substr(0, name.size() - NewFileEnd.size());
    if (stem.size() > 3 && stem.size() <= 7 && stem.substr(0, 3) == L"qlt")
        return std::all_of(stem.begin() + 3, stem.end(), isHexDigit);
    return stem.size() >= 3 + TemplateLength && stem[0] == L'.' &&
           stem[stem.size() - TemplateLength - 1] == L'.' &&
           std::all_of(stem.end() - TemplateLength, stem.end(), isTemplateLetter);
}

// A new file left behind holds nothing or the start of a calculation file.
bool holdsNothingOrACalculationFile(HANDLE handle) {
    static constexpr std::string_view Header = "Quillet Calculator";
    char start[Header.size()];
    DWORD got = 0;
    if (!ReadFile(handle, start, sizeof start, &got, nullptr)) return false;
    return std::string_view(start, got) == Header.substr(0, got);
}

ULONGLONG ticksOf(const FILETIME& time) {
    return (static_cast<ULONGLONG>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

// Six letters and digits for a new file's name, different at every call.
std::wstring templateLetters() {
    static constexpr wchar_t Letters[] =
        L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static ULONGLONG state = 0;
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    state = state * 6364136223846793005ull + 1442695040888963407ull +
            static_cast<ULONGLONG>(counter.QuadPart) + GetCurrentProcessId();
    ULONGLONG bits = state ^ (state >> 29);
    std::wstring letters;
    for (std::size_t i = 0; i < TemplateLength; ++i, bits /= 62) letters += Letters[bits % 62];
    return letters;
}

// Under Wine, ReplaceFileW is no single step: it moves the old file aside
// (to an "rfXXXX.tmp" of its own) before the new one takes its name, so a
// reader finds no file for a moment, and two saves at once fail and leave
// those copies behind. There the rename of MoveFileExW is the one step
// (and Wine keeps no access rights that ReplaceFileW would carry).
bool underWine() {
    static const bool wine =
        GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    return wine;
}

// The new file in the old one's place, in one step: ReplaceFileW on
// Windows, which keeps the old file's attributes and access rights.
bool replaceInOneStep(const std::wstring& target, const std::wstring& name) {
    if (underWine())
        return MoveFileExW(name.c_str(), target.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (ReplaceFileW(target.c_str(), name.c_str(), nullptr, 0, nullptr, nullptr)) return true;
    // No old file to replace: the new one takes the free name.
    if (GetLastError() != ERROR_FILE_NOT_FOUND) return false;
    return MoveFileExW(name.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
}

class Win32FileSystem : public FileSystem {
  public:
    FileKind kindOf(const std::string& path) override {
        const std::wstring name = systemPath(path);
        const DWORD attributes = GetFileAttributesW(name.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            return FileKind::Other;
        // Opened without access, to see what the path leads to (a FIFO or a
        // device may show no attributes at all).
        HANDLE handle = CreateFileW(name.c_str(), 0, ShareAll, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            const DWORD error = GetLastError();
            if (attributes == INVALID_FILE_ATTRIBUTES &&
                (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND))
                return FileKind::Missing;
            // A file opened by another program without sharing is still a file.
            return attributes != INVALID_FILE_ATTRIBUTES && error == ERROR_SHARING_VIOLATION &&
                           !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)
                       ? FileKind::Regular
                       : FileKind::Other;
        }
        const bool regular = isRegular(handle);
        CloseHandle(handle);
        return regular ? FileKind::Regular : FileKind::Other;
    }

    FileStamp stampOf(const std::string& path) override {
        FileStamp stamp;
        HANDLE handle = CreateFileW(systemPath(path).c_str(), 0, ShareAll, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (handle == INVALID_HANDLE_VALUE) return stamp;
        BY_HANDLE_FILE_INFORMATION info;
        if (GetFileInformationByHandle(handle, &info)) {
            stamp.present = true;
            stamp.size =
                (static_cast<std::uintmax_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
            stamp.modified = static_cast<std::int64_t>(ticksOf(info.ftLastWriteTime));
            stamp.device = info.dwVolumeSerialNumber;
            stamp.identity =
                (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
        }
        CloseHandle(handle);
        return stamp;
    }

    FileRead readRegularFile(const std::string& path, std::uintmax_t limit) override {
        FileRead read;
        if (kindOf(path) == FileKind::Other) {
            read.status = FileReadStatus::NotRegular;
            return read;
        }
        // Shared for deleting too: another window's save may replace the
        // file meanwhile, and this read goes on with the old one.
        HANDLE handle =
            CreateFileW(systemPath(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE,
                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) return read;
        LARGE_INTEGER size;
        if (!isRegular(handle)) {
            read.status = FileReadStatus::NotRegular;
        } else if (GetFileSizeEx(handle, &size)) {
            read = readBounded(
                static_cast<std::uintmax_t>(size.QuadPart), limit,
                [handle](char* buffer, std::size_t count) -> std::ptrdiff_t {
                    DWORD n = 0;
                    if (!ReadFile(handle, buffer, static_cast<DWORD>(count), &n, nullptr))
                        return -1;
                    return n;
                });
        }
        CloseHandle(handle);
        return read;
    }

    void createFolder(const std::string& path) override {
        CreateDirectoryW(systemPath(path).c_str(), nullptr);
    }

    std::optional<NewFile> createNewFileBeside(const std::string& path) override {
        const std::wstring target = targetOf(path);
        // A read-only file is not replaced (Wine would let it be).
        const DWORD attributes = GetFileAttributesW(target.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
            return {};
        std::wstring base = nameOf(target);
        const std::size_t room = NameLimit - 1 - 1 - TemplateLength - NewFileEnd.size();
        if (base.size() > room) base.resize(room);
        const std::wstring start =
            inFolder(folderOf(target, Separators), L"." + base + L".", L'\\');
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::wstring name = start;
            name += templateLetters();
            name += NewFileEnd;
            // Not shared: no other save takes it for one left behind while it is written.
            HANDLE handle = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
            if (handle != INVALID_HANDLE_VALUE)
                return NewFile{narrowed(name), reinterpret_cast<std::intptr_t>(handle)};
            if (GetLastError() != ERROR_FILE_EXISTS) return {};
        }
        return {};
    }

    bool writeNewFile(NewFile& file, std::string_view bytes) override {
        while (!bytes.empty()) {
            DWORD written = 0;
            if (!WriteFile(handleOf(file), bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                           nullptr) ||
                written == 0)
                return false;
            bytes.remove_prefix(written);
        }
        return true;
    }

    bool finishNewFile(NewFile& file) override {
        const bool flushed = FlushFileBuffers(handleOf(file));
        const bool closed = CloseHandle(handleOf(file));
        file.handle = -1;
        return flushed && closed;
    }

    bool moveOver(NewFile& file, const std::string& path) override {
        const std::wstring target = targetOf(path);
        const std::wstring name = widened(file.name);
        // Under Wine the rename carries none of the old file's attributes:
        // the new file takes them first (ReplaceFileW keeps them on Windows).
        const DWORD attributes = GetFileAttributesW(target.c_str());
        constexpr DWORD Carried = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
        if (underWine() && attributes != INVALID_FILE_ATTRIBUTES && (attributes & Carried))
            SetFileAttributesW(name.c_str(), attributes & Carried);
        // A file another program reads for a moment (an indexer, a virus
        // scanner, another window opening or saving it) is waited for a little.
        for (int attempt = 0; attempt < 20; ++attempt) {
            if (attempt > 0) Sleep(50);
            if (replaceInOneStep(target, name)) {
                file.name.clear();
                return true;
            }
            const DWORD error = GetLastError();
            // The old file is gone and the new one kept its name: it is moved now.
            if (error == ERROR_UNABLE_TO_MOVE_REPLACEMENT &&
                GetFileAttributesW(target.c_str()) == INVALID_FILE_ATTRIBUTES) {
                if (!MoveFileExW(name.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH))
                    return false;
                file.name.clear();
                return true;
            }
            if (error != ERROR_SHARING_VIOLATION && error != ERROR_LOCK_VIOLATION &&
                error != ERROR_ACCESS_DENIED && error != ERROR_UNABLE_TO_REMOVE_REPLACED)
                return false;
        }
        return false;
    }

    void abandonNewFile(NewFile& file) override {
        if (file.handle != -1) CloseHandle(handleOf(file));
        file.handle = -1;
        if (!file.name.empty()) DeleteFileW(widened(file.name).c_str());
        file.name.clear();
    }

    unsigned linkCount(const std::string& path) override {
        HANDLE handle = CreateFileW(systemPath(path).c_str(), 0, ShareAll, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (handle == INVALID_HANDLE_VALUE) return 1;
        BY_HANDLE_FILE_INFORMATION info;
        const unsigned links =
            GetFileInformationByHandle(handle, &info) ? std::max<DWORD>(info.nNumberOfLinks, 1) : 1;
        CloseHandle(handle);
        return links;
    }

    InPlaceWrite writeInPlace(const std::string& path, std::string_view text) override {
        HANDLE handle = CreateFileW(targetOf(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) return InPlaceWrite::Untouched;
        LARGE_INTEGER oldSize, newSize;
        newSize.QuadPart = static_cast<LONGLONG>(text.size());
        if (!isRegular(handle) || !GetFileSizeEx(handle, &oldSize)) {
            CloseHandle(handle);
            return InPlaceWrite::Untouched;
        }
        // Room for the whole text first: a full disk is found before anything is written.
        if (newSize.QuadPart > oldSize.QuadPart &&
            (!SetFilePointerEx(handle, newSize, nullptr, FILE_BEGIN) || !SetEndOfFile(handle))) {
            const bool restored =
                SetFilePointerEx(handle, oldSize, nullptr, FILE_BEGIN) && SetEndOfFile(handle);
            CloseHandle(handle);
            return restored ? InPlaceWrite::Untouched : InPlaceWrite::Damaged;
        }
        LARGE_INTEGER start{};
        bool written = SetFilePointerEx(handle, start, nullptr, FILE_BEGIN);
        while (written && !text.empty()) {
            DWORD n = 0;
            written =
                WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &n, nullptr) &&
                n > 0;
            text.remove_prefix(n);
        }
        written = written && SetEndOfFile(handle) && FlushFileBuffers(handle);
        const bool closed = CloseHandle(handle);
        return written && closed ? InPlaceWrite::Written : InPlaceWrite::Damaged;
    }

    void removeStaleNewFiles(const std::string& path) override {
        const std::wstring folder = folderOf(targetOf(path), Separators);
        WIN32_FIND_DATAW found;
        HANDLE search = FindFirstFileW(inFolder(folder, L"*.tmp", L'\\').c_str(), &found);
        if (search == INVALID_HANDLE_VALUE) return;
        FILETIME nowTime;
        GetSystemTimeAsFileTime(&nowTime);
        const ULONGLONG now = ticksOf(nowTime);
        do {
            if (!isNewFileName(found.cFileName) ||
                (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT |
                                           FILE_ATTRIBUTE_READONLY)) ||
                now - ticksOf(found.ftLastWriteTime) < StaleAfter)
                continue;
            // Opened alone: a file some save still has open is not touched.
            HANDLE handle =
                CreateFileW(inFolder(folder, found.cFileName, L'\\').c_str(), GENERIC_READ | DELETE,
                            0, nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
            if (handle == INVALID_HANDLE_VALUE) continue;
            if (isRegular(handle) && holdsNothingOrACalculationFile(handle)) {
                FILE_DISPOSITION_INFO disposition{TRUE};
                SetFileInformationByHandle(handle, FileDispositionInfo, &disposition,
                                           sizeof disposition);
            }
            CloseHandle(handle);
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
};

}  // namespace

FileSystem& platformFileSystem() {
    static Win32FileSystem files;
    return files;
}

}  // namespace quillet
