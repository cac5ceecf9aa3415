/*
 * Reads a file through the caller's read function, gathering short reads until the end or a full
 * buffer, and refuses it when it is larger than the limit, both before and after reading.
 */
#include "file_system.h"

namespace quillet {

FileRead readBounded(std::uintmax_t size, std::uintmax_t limit, const ReadSome& readSome) {
    FileRead read;
    read.size = size;
    if (size > limit) {
        read.status = FileReadStatus::TooLarge;
        return read;
    }
    // One byte more than the size: a file that grew is seen to be larger.
    read.text.resize(static_cast<std::size_t>(size) + 1);
    std::size_t got = 0;
    while (got < read.text.size()) {
        const std::ptrdiff_t n = readSome(read.text.data() + got, read.text.size() - got);
        if (n < 0) {
            read.text.clear();
            return read;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    // With size and limit both 10, a file that grew fills the 11-byte buffer and is refused here.
    if (got > limit) {
        read.status = FileReadStatus::TooLarge;
        read.text.clear();
        return read;
    }
    read.text.resize(got);
    read.size = got;
    read.status = FileReadStatus::Read;
    return read;
}

}  // namespace quillet
