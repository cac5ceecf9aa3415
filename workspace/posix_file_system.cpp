// The calculation files on a POSIX system: stat before open, a new file
// made by mkstemp beside the old one, fsync, rename.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "file_system.h"

namespace quillet {

namespace {

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A link to a regular file is saved through: the file it leads to is
// replaced and the link stays.
std::string targetOf(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

mode_t newFileMode(const std::string& target) {
    struct stat st;
    if (stat(target.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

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
        } else if (read.size = static_cast<std::uintmax_t>(opened.st_size); read.size > limit) {
            read.status = FileReadStatus::TooLarge;
        } else {
            read.text.resize(static_cast<std::size_t>(read.size) + 1);
            std::size_t got = 0;
            ssize_t n = 0;
            // One byte more than the size: a file that grew is seen to be larger.
            while (got < read.text.size() &&
                   ((n = ::read(fd, read.text.data() + got, read.text.size() - got)) > 0 ||
                    (n < 0 && errno == EINTR)))
                if (n > 0) got += static_cast<std::size_t>(n);
            if (n < 0) {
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
        close(fd);
        return read;
    }

    void createFolder(const std::string& path) override { mkdir(path.c_str(), 0777); }

    std::optional<NewFile> createNewFileBeside(const std::string& path) override {
        const std::string target = targetOf(path);
        // A file that may not be written is not replaced either.
        if (access(target.c_str(), F_OK) == 0 && access(target.c_str(), W_OK) != 0) return {};
        std::string name = target + ".new-XXXXXX";
        const int fd = mkstemp(name.data());
        if (fd < 0) return {};
        if (fchmod(fd, newFileMode(target)) != 0) {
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
        const int folder = open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            fsync(folder);
            close(folder);
        }
        return true;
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
