#include "line_reader.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

#ifdef QUILLET_LINE_EDITING
#include <editline/readline.h>
#endif

namespace quillet::cli {

namespace {

constexpr const char* Prompt = "> ";
constexpr std::size_t ReadSize = 65536;

// One read of standard input: what is there, without waiting for more, so
// that a program feeding lines one by one gets each answer.
long readSome(char* into, std::size_t size) {
#ifdef _WIN32
    return _read(0, into, static_cast<unsigned>(size));
#else
    return static_cast<long>(read(0, into, size));
#endif
}

bool startsWith(const std::string& text, const char* prefix, std::size_t length) {
    return text.size() >= length && std::memcmp(text.data(), prefix, length) == 0;
}

}  // namespace

LineReader::LineReader(bool interactive) : interactive_(interactive) {
#ifdef _WIN32
    // The bytes as they are: line ends are this reader's to find.
    _setmode(0, _O_BINARY);
#endif
}

bool LineReader::fill() {
    if (ended_) return false;
    if (position_ > 0) {
        buffer_.erase(0, position_);
        position_ = 0;
    }
    char block[ReadSize];
    long got;
    do {
        errno = 0;
        got = readSome(block, sizeof block);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
        failure_ = std::string("cannot read standard input: ") + std::strerror(errno ? errno : EIO);
        ended_ = true;
        return false;
    }
    if (got == 0) {
        ended_ = true;
        return false;
    }
    buffer_.append(block, static_cast<std::size_t>(got));
    return true;
}

bool LineReader::next(std::string& line) {
    if (!failure_.empty()) return false;
#ifdef QUILLET_LINE_EDITING
    if (interactive_) {
        char* read = readline(Prompt);
        if (!read) return false;
        line = read;
        if (!line.empty()) add_history(read);
        std::free(read);
        return true;
    }
#else
    if (interactive_) {
        std::fputs(Prompt, stdout);
        std::fflush(stdout);
    }
#endif
    if (!started_) {
        // Enough bytes to know the encoding (a byte order mark is three),
        // or a whole first line that is shorter.
        while (buffer_.size() < 3 && buffer_.find_first_of("\r\n") == std::string::npos && fill()) {
        }
        if (!failure_.empty()) return false;
        started_ = true;
        if (startsWith(buffer_, "\xEF\xBB\xBF", 3)) position_ = 3;
        if (startsWith(buffer_, "\xFF\xFE", 2) || startsWith(buffer_, "\xFE\xFF", 2) ||
            buffer_.find('\0') != std::string::npos) {
            failure_ =
                "line 1: the input is UTF-16 text (or holds NUL bytes); quillet reads "
                "UTF-8 or single-byte text";
            return false;
        }
    }
    for (;;) {
        if (skipLineFeed_ && position_ < buffer_.size()) {
            if (buffer_[position_] == '\n') ++position_;
            skipLineFeed_ = false;
        }
        const std::size_t end = buffer_.find_first_of("\r\n", position_);
        if (end != std::string::npos) {
            line.assign(buffer_, position_, end - position_);
            position_ = end + 1;
            skipLineFeed_ = buffer_[end] == '\r';
            return true;
        }
        if (!fill()) {
            if (!failure_.empty() || position_ >= buffer_.size()) return false;
            // The last line, without a line end.
            line.assign(buffer_, position_);
            position_ = buffer_.size();
            return true;
        }
    }
}

}  // namespace quillet::cli
