// The calculation files on a POSIX system: stat before open, a new file
// made by mkstemps beside the old one with the old one's mode and owner,
// fsync, rename; a file with other names written in place.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "file_system.h"
#include "path_text.h"

namespace quillet {

namespace {

// A link to a regular file is saved through: the file it leads to is
// replaced and the link stays.
std::string targetOf(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved) return path;
    std::string target = resolved;
    std::free(resolved);
    return target;
}

mode_t newFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// The old file's owner and group where this process may give them, and its
// permissions. When the group cannot be kept, the new group gets no more
// than everyone else, so a private file stays private.
mode_t keptMode(int fd, const struct stat& old) {
    mode_t mode = old.st_mode & 07777;
    if (fchown(fd, old.st_uid, old.st_gid) != 0 &&
        fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0)
        mode = (mode & ~mode_t{070}) | ((mode & 07) << 3);
    return mode;
}

// The new files of a save: ".NAME.XXXXXX.tmp" beside NAME, NAME cut so the
// whole stays within a name's 255 bytes.
constexpr const char* NewFileEnd = ".tmp";
constexpr std::size_t NameLimit = 255;

std::string newFilePrefix(const std::string& target) {
    std::string base = target.substr(target.find_last_of('/') + 1);
    const std::size_t room = NameLimit - 1 - 1 - 6 - std::strlen(NewFileEnd);
    if (base.size() > room) base.resize(room);
    return "." + base + ".";
}

// A name a save of this program makes: ".NAME.XXXXXX.tmp", or an older
// version's "NAME.new-XXXXXX".
bool isNewFileName(const std::string& name) {
    auto isTemplateLetter = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    };
    auto endsInTemplate = [&](std::size_t end) {
        return end >= 6 &&
               std::all_of(name.begin() + static_cast<std::ptrdiff_t>(end - 6),
                           name.begin() + static_cast<std::ptrdiff_t>(end), isTemplateLetter);
    };
    const std::size_t endLength = std::strlen(NewFileEnd);
    if (name.size() > 1 + 1 + 1 + 6 + endLength && name[0] == '.' && name.ends_with(NewFileEnd) &&
        endsInTemplate(name.size() - endLength) && name[name.size() - endLength - 7] == '.')
        return true;
    const std::size_t old = name.rfind(".new-");
    return old != std::string::npos && old > 0 && old + 5 + 6 == name.size() &&
           endsInTemplate(name.size());
}

// A new file left behind holds nothing or the start of a calculation file.
bool holdsNothingOrACalculationFile(int fd) {
    static constexpr std::string_view Header = "Quillet Calculator";
    char start[Header.size()];
    std::size_t got = 0;
    ssize_t n = 0;
    while (got < sizeof start && (n = ::read(fd, start + got, sizeof start - got)) > 0)
        got += static_cast<std::size_t>(n);
    if (n < 0) return false;
    return std::string_view(start, got) == Header.substr(0, got);
}

// No save holds a new file this long: one older was left by a program that ended.
constexpr time_t StaleAfterSeconds = 60;

class PosixFileSystem : public FileSystem {
  public:
    FileKind kindOf(const std::string& path) override {
        struct stat st;
        if (stat(path.c_str(), &st) == 0)
            return S_ISREG(st.st_mode) ? FileKind::Regular : FileKind::Other;
        if (errno != ENOENT && errno != ENOTDIR) return FileKind::Other;
        // A link that leads nowhere is still there.
        return lstat(path.c_str(), &st) == 0 ? FileKind::Other : FileKind::Missing;
    }

    FileRead readRegularFile(const std::string& path, std::uintmax_t limit) override {
        FileRead read;
        struct stat before, opened;
        if (stat(path.c_str(), &before) != 0) return read;
        if (!S_ISREG(before.st_mode)) {
            read.status = FileReadStatus::NotRegular;
            return read;
        }
        const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0) return read;
        // The path may have been changed between the two looks.
        if (fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != before.st_dev ||
            opened.st_ino != before.st_ino) {
            read.status = FileReadStatus::NotRegular;
        } else {
            read = readBounded(static_cast<std::uintmax_t>(opened.st_size), limit,
                               [fd](char* buffer, std::size_t count) -> std::ptrdiff_t {
                                   ssize_t n;
                                   do n = ::read(fd, buffer, count);
                                   while (n < 0 && errno == EINTR);
                                   return n;
                               });
        }
        close(fd);
        return read;
    }

    void createFolder(const std::string& path) override { mkdir(path.c_str(), 0777); }

    std::optional<NewFile> createNewFileBeside(const std::string& path) override {
        const std::string target = targetOf(path);
        struct stat old;
        const bool exists = stat(target.c_str(), &old) == 0;
        // A file that may not be written is not replaced either; one with no
        // write permission for anyone counts so even for the superuser.
        if (exists && (access(target.c_str(), W_OK) != 0 || (old.st_mode & 0222) == 0)) return {};
        std::string name =
            folderOf(target, "/") + "/" + newFilePrefix(target) + "XXXXXX" + NewFileEnd;
        const int fd = mkstemps(name.data(), static_cast<int>(std::strlen(NewFileEnd)));
        if (fd < 0) return {};
        if (fchmod(fd, exists ? keptMode(fd, old) : newFileMode()) != 0) {
            close(fd);
            unlink(name.c_str());
            return {};
        }
        return NewFile{name, fd};
    }

    bool writeNewFile(NewFile& file, std::string_view bytes) override {
        while (!bytes.empty()) {
            const ssize_t n = write(static_cast<int>(file.handle), bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

    bool finishNewFile(NewFile& file) override {
        const bool flushed = fsync(static_cast<int>(file.handle)) == 0;
        const bool closed = close(static_cast<int>(file.handle)) == 0;
        file.handle = -1;
        return flushed && closed;
    }

    bool moveOver(NewFile& file, const std::string& path) override {
        const std::string target = targetOf(path);
        if (rename(file.name.c_str(), target.c_str()) != 0) return false;
        file.name.clear();
        // The folder's entry reaches the disk too; the file is in place either way.
        const int folder = open(folderOf(target, "/").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            fsync(folder);
            close(folder);
        }
        return true;
    }

    FileStamp stampOf(const std::string& path) override {
        struct stat st;
        FileStamp stamp;
        if (stat(path.c_str(), &st) != 0) return stamp;
        stamp.present = true;
        stamp.size = static_cast<std::uintmax_t>(st.st_size);
        stamp.modified =
            static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
        stamp.device = static_cast<std::uint64_t>(st.st_dev);
        stamp.identity = static_cast<std::uint64_t>(st.st_ino);
        return stamp;
    }

    unsigned linkCount(const std::string& path) override {
        struct stat st;
        if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 1;
        return static_cast<unsigned>(st.st_nlink);
    }

    InPlaceWrite writeInPlace(const std::string& path, std::string_view text) override {
        const int fd = open(targetOf(path).c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return InPlaceWrite::Untouched;
        struct stat st;
        const auto size = static_cast<off_t>(text.size());
        if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            close(fd);
            return InPlaceWrite::Untouched;
        }
        if (size > st.st_size && posix_fallocate(fd, 0, size) != 0) {
            // No room for the text: what was reserved of it is given back.
            const bool restored = ftruncate(fd, st.st_size) == 0;
            close(fd);
            return restored ? InPlaceWrite::Untouched : InPlaceWrite::Damaged;
        }
        off_t at = 0;
        while (!text.empty()) {
            const ssize_t n = pwrite(fd, text.data(), text.size(), at);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            text.remove_prefix(static_cast<std::size_t>(n));
            at += n;
        }
        const bool written = text.empty() && ftruncate(fd, size) == 0 && fsync(fd) == 0;
        const bool closed = close(fd) == 0;
        return written && closed ? InPlaceWrite::Written : InPlaceWrite::Damaged;
    }

    void removeStaleNewFiles(const std::string& path) override {
        const std::string folder = folderOf(targetOf(path), "/");
        DIR* entries = opendir(folder.c_str());
        if (!entries) return;
        const int folderFd = dirfd(entries);
        const time_t now = std::time(nullptr);
        while (const dirent* entry = readdir(entries)) {
            const std::string name = entry->d_name;
            if (!isNewFileName(name)) continue;
            struct stat seen, opened;
            if (fstatat(folderFd, name.c_str(), &seen, AT_SYMLINK_NOFOLLOW) != 0 ||
                !S_ISREG(seen.st_mode) || now - seen.st_mtime < StaleAfterSeconds)
                continue;
            const int fd = openat(folderFd, name.c_str(),
                                  O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (fd < 0) continue;
            if (fstat(fd, &opened) == 0 && opened.st_ino == seen.st_ino &&
                opened.st_dev == seen.st_dev && holdsNothingOrACalculationFile(fd))
                unlinkat(folderFd, name.c_str(), 0);
            close(fd);
        }
        closedir(entries);
    }

    void abandonNewFile(NewFile& file) override {
        if (file.handle >= 0) close(static_cast<int>(file.handle));
        file.handle = -1;
        if (!file.name.empty()) unlink(file.name.c_str());
        file.name.clear();
    }
};

}  // namespace

FileSystem& platformFileSystem() {
    static PosixFileSystem files;
    return files;
}

}  // namespace quillet
