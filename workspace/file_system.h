// The files of the calculation file commands, as the platform gives them:
// what a path names, a bounded read of a regular file, and the steps of
// replacing a file without ever leaving it cut short. The POSIX form is in
// posix_file_system.cpp, the Win32 form in the shell; tests put faults in
// between.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillet {

// What a path names, links followed. Other is a folder, a FIFO, a device, a
// link that leads to one of them or to nothing, or a path that cannot be
// examined: nothing the calculation file commands read or write.
enum class FileKind { Missing, Regular, Other };

enum class FileReadStatus { Read, NotRegular, TooLarge, Failed };

struct FileRead {
    FileReadStatus status = FileReadStatus::Failed;
    std::uintmax_t size = 0;  // the file's size, when it was seen
    std::string text;         // the whole file when Read
};

// A file being written beside the one it is to replace.
struct NewFile {
    std::string name;
    std::intptr_t handle = -1;  // the platform's handle while it is open
};

class FileSystem {
  public:
    virtual ~FileSystem() = default;

    virtual FileKind kindOf(const std::string& path) = 0;

    // The whole of the regular file at path, when it holds at most limit
    // bytes. Its kind and its size are checked before anything is read, so a
    // FIFO is never waited on and a large file never fills the memory.
    virtual FileRead readRegularFile(const std::string& path, std::uintmax_t limit) = 0;

    // Creates the folder (one level); an existing folder or a failure is
    // not reported, as the write that follows fails where it matters.
    virtual void createFolder(const std::string& path) = 0;

    // The steps of replaceFile. The new file gets a name of its own in the
    // folder of path, where no other file is; finishing flushes it to the
    // disk and closes it (closed also when it fails); moving it over path
    // replaces the old file in one step; abandoning closes and removes it.
    virtual std::optional<NewFile> createNewFileBeside(const std::string& path) = 0;
    virtual bool writeNewFile(NewFile& file, std::string_view bytes) = 0;
    virtual bool finishNewFile(NewFile& file) = 0;
    virtual bool moveOver(NewFile& file, const std::string& path) = 0;
    virtual void abandonNewFile(NewFile& file) = 0;
};

// Makes path hold text: the whole text goes into a new file beside it,
// which is flushed to the disk and then moved over path. True when done;
// on any failure the new file is removed and path is as it was.
bool replaceFile(FileSystem& files, const std::string& path, std::string_view text);

// The file system of the platform the program is built for.
FileSystem& platformFileSystem();

}  // namespace quillet
