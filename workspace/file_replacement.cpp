#include <algorithm>

#include "file_system.h"

namespace quillet {

namespace {

// Written in pieces, so that a write the disk cannot take stops early.
constexpr std::size_t WritePiece = 64 * 1024;

}  // namespace

bool replaceFile(FileSystem& files, const std::string& path, std::string_view text) {
    std::optional<NewFile> file = files.createNewFileBeside(path);
    if (!file) return false;
    bool written = true;
    for (std::size_t at = 0; written && at < text.size(); at += WritePiece)
        written =
            files.writeNewFile(*file, text.substr(at, std::min(WritePiece, text.size() - at)));
    if (written && files.finishNewFile(*file) && files.moveOver(*file, path)) return true;
    files.abandonNewFile(*file);
    return false;
}

}  // namespace quillet
