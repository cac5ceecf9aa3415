#include <algorithm>

#include "file_system.h"

namespace quillet {

namespace {

// Written in pieces, so that a write the disk cannot take stops early.
constexpr std::size_t WritePiece = 64 * 1024;

}  // namespace

Replacement replaceFile(FileSystem& files, const std::string& path, std::string_view text) {
    files.removeStaleNewFiles(path);
    std::optional<NewFile> file = files.createNewFileBeside(path);
    if (!file) return Replacement::Failed;
    bool written = true;
    for (std::size_t at = 0; written && at < text.size(); at += WritePiece)
        written =
            files.writeNewFile(*file, text.substr(at, std::min(WritePiece, text.size() - at)));
    if (!written || !files.finishNewFile(*file)) {
        files.abandonNewFile(*file);
        return Replacement::Failed;
    }
    // A file with other names keeps them: it is written in place, now that
    // the whole text is safe on the disk beside it. Should that fail part
    // way, the new file takes this name after all.
    if (files.linkCount(path) > 1) {
        switch (files.writeInPlace(path, text)) {
            case InPlaceWrite::Written:
                files.abandonNewFile(*file);
                return Replacement::Replaced;
            case InPlaceWrite::Untouched:
                files.abandonNewFile(*file);
                return Replacement::Failed;
            case InPlaceWrite::Damaged:
                if (files.moveOver(*file, path)) return Replacement::ReplacedOtherNamesDamaged;
                // The new file stays: it is the only whole copy of the text.
                return Replacement::Failed;
        }
    }
    if (files.moveOver(*file, path)) return Replacement::Replaced;
    files.abandonNewFile(*file);
    return Replacement::Failed;
}

}  // namespace quillet
