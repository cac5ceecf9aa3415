// The calculation files on Windows: a regular file is one on a disk that is
// no folder; the new file of a save comes from GetTempFileNameA in the
// folder of the old one, is flushed with FlushFileBuffers and replaces the
// old one with MoveFileExA.
#include <windows.h>

#include "file_system.h"

namespace quillet {

namespace {

// Any sharing, so that looking at a file disturbs no one who has it open.
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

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

std::string folderOf(const std::string& path) {
    const std::size_t separator = path.find_last_of("\\/");
    if (separator == std::string::npos) return ".";
    return path.substr(0, separator + 1);
}

class Win32FileSystem : public FileSystem {
  public:
    FileKind kindOf(const std::string& path) override {
        const DWORD attributes = GetFileAttributesA(path.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            return FileKind::Other;
        // Opened without access, to see what the path leads to (a FIFO or a
        // device may show no attributes at all).
        HANDLE handle = CreateFileA(path.c_str(), 0, ShareAll, nullptr, OPEN_EXISTING,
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

    FileRead readRegularFile(const std::string& path, std::uintmax_t limit) override {
        FileRead read;
        if (kindOf(path) == FileKind::Other) {
            read.status = FileReadStatus::NotRegular;
            return read;
        }
        HANDLE handle = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) return read;
        LARGE_INTEGER size;
        if (!isRegular(handle)) {
            read.status = FileReadStatus::NotRegular;
        } else if (GetFileSizeEx(handle, &size)) {
            read.size = static_cast<std::uintmax_t>(size.QuadPart);
            if (read.size > limit) {
                read.status = FileReadStatus::TooLarge;
            } else {
                // One byte more than the size: a file that grew is seen to be larger.
                read.text.resize(static_cast<std::size_t>(read.size) + 1);
                std::size_t got = 0;
                DWORD n = 0;
                bool failed = false;
                while (got < read.text.size()) {
                    if (!ReadFile(handle, read.text.data() + got,
                                  static_cast<DWORD>(read.text.size() - got), &n, nullptr)) {
                        failed = true;
                        break;
                    }
                    if (n == 0) break;
                    got += n;
                }
                if (failed) {
                    read.text.clear();
                } else if (got > limit) {
                    read.status = FileReadStatus::TooLarge;
                    read.text.clear();
                } else {
                    read.text.resize(got);
                    read.size = got;
                    read.status = FileReadStatus::Read;
                }
            }
        }
        CloseHandle(handle);
        return read;
    }

    void createFolder(const std::string& path) override { CreateDirectoryA(path.c_str(), nullptr); }

    std::optional<NewFile> createNewFileBeside(const std::string& path) override {
        char name[MAX_PATH];
        if (!GetTempFileNameA(folderOf(path).c_str(), "qlt", 0, name)) return {};
        HANDLE handle = CreateFileA(name, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE) {
            DeleteFileA(name);
            return {};
        }
        return NewFile{name, reinterpret_cast<std::intptr_t>(handle)};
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
        if (!MoveFileExA(file.name.c_str(), path.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return false;
        file.name.clear();
        return true;
    }

    void abandonNewFile(NewFile& file) override {
        if (file.handle != -1) CloseHandle(handleOf(file));
        file.handle = -1;
        if (!file.name.empty()) DeleteFileA(file.name.c_str());
        file.name.clear();
    }
};

}  // namespace

FileSystem& platformFileSystem() {
    static Win32FileSystem files;
    return files;
}

}  // namespace quillet
