// The files of the calculation file commands, as the platform gives them:
// what a path names, a bounded read of a regular file, and the steps of
// replacing a file without ever leaving it cut short. The POSIX form is in
// posix_file_system.cpp, the Win32 form in the shell; tests put faults in
// between. Paths are UTF-8 text; the Win32 form converts them at its calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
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

// What a file was at one moment, links followed: another program (or
// another window of this one) that writes it changes its size, its time of
// last writing or, replacing it, the file itself.
struct FileStamp {
    bool present = false;
    std::uintmax_t size = 0;
    std::int64_t modified = 0;  // the platform's time of the last write
    std::uint64_t device = 0;   // the disk, and the file's number on it
    std::uint64_t identity = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// A file being written beside the one it is to replace.
struct NewFile {
    std::string name;
    std::intptr_t handle = -1;  // the platform's handle while it is open
};

// How writing a file in place over its old text went.
enum class InPlaceWrite {
    Written,    // the file holds the new text, flushed to the disk
    Untouched,  // nothing was changed (it could not be opened, or the disk has no room)
    Damaged     // a write failed part way: the file may hold parts of both texts
};

class FileSystem {
  public:
    virtual ~FileSystem() = default;

    virtual FileKind kindOf(const std::string& path) = 0;
    virtual FileStamp stampOf(const std::string& path) = 0;

    // The whole of the regular file at path, when it holds at most limit
    // bytes. Its kind and its size are checked before anything is read, so a
    // FIFO is never waited on and a large file never fills the memory.
    virtual FileRead readRegularFile(const std::string& path, std::uintmax_t limit) = 0;

    // Creates the folder (one level); an existing folder or a failure is
    // not reported, as the write that follows fails where it matters.
    virtual void createFolder(const std::string& path) = 0;

    // The steps of replaceFile. The new file gets a name of its own in the
    // folder of the file path leads to, one the program knows as its own
    // (".NAME.XXXXXX.tmp"); it is refused when that file is read-only.
    // Finishing flushes it to the disk and closes it (closed also when it
    // fails); moving it over path replaces the old file in one step, keeping
    // what the system keeps of the old one (its permissions, owner where
    // allowed, attributes); abandoning closes and removes it.
    virtual std::optional<NewFile> createNewFileBeside(const std::string& path) = 0;
    virtual bool writeNewFile(NewFile& file, std::string_view bytes) = 0;
    virtual bool finishNewFile(NewFile& file) = 0;
    virtual bool moveOver(NewFile& file, const std::string& path) = 0;
    virtual void abandonNewFile(NewFile& file) = 0;

    // The names the file at path has (its hard links); 1 when unknown.
    virtual unsigned linkCount(const std::string& path) = 0;
    // Writes text over the file at path itself, so that its every name
    // shows it: room for the text is reserved before the first byte is
    // written, the rest cut off and the file flushed.
    virtual InPlaceWrite writeInPlace(const std::string& path, std::string_view text) = 0;

    // Removes the new files of earlier saves in the folder of the file path
    // leads to that were never moved (the program ended in the middle): only
    // names of the program's own, holding nothing or the start of a
    // calculation file, that no save has had open for a while.
    virtual void removeStaleNewFiles(const std::string& path) = 0;
};

enum class Replacement {
    Replaced,
    // The file had other names, and writing in place failed part way: path
    // holds the new text as a file of its own, the other names what is left.
    ReplacedOtherNamesDamaged,
    Failed  // path is as it was; nothing is left beside it
};

// Makes path hold text: the whole text goes into a new file beside it,
// which is flushed to the disk and then moved over path. A file with other
// names (hard links) is written in place instead, once the new file holds
// the whole text, so that every name shows the new text. The new files
// earlier saves left behind in that folder are removed first.
Replacement replaceFile(FileSystem& files, const std::string& path, std::string_view text);

// The reading part of readRegularFile, the same for every system: for a
// regular file that is open and was seen to hold size bytes, a FileRead of
// TooLarge with nothing read when size is over limit; else the whole file,
// size + 1 bytes asked for so that a file that grew is seen to be larger.
// readSome reads at most count bytes into its buffer and gives how many it
// read, 0 at the end of the file, or a negative number when the read failed
// (the FileRead is then Failed).
using ReadSome = std::function<std::ptrdiff_t(char* buffer, std::size_t count)>;
FileRead readBounded(std::uintmax_t size, std::uintmax_t limit, const ReadSome& readSome);

// The file system of the platform the program is built for.
FileSystem& platformFileSystem();

}  // namespace quillet
