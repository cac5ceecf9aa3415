// The lines quillet reads: from a terminal with line editing and history
// (libedit, where the build found it), otherwise from standard input as
// they come, each read whole. A line ends with a line feed, a carriage
// return and line feed, or a carriage return alone; a UTF-8 byte order
// mark before the first line is skipped, and UTF-16 text is refused.
#pragma once

#include <string>

namespace quillet::cli {

class LineReader {
  public:
    // Interactive: a terminal, where a prompt stands before each line.
    explicit LineReader(bool interactive);
    // The next line without its line end; false at the end of the input or
    // when it cannot be read (failure() then says why).
    bool next(std::string& line);
    // Why the input stopped before its end; empty at a plain end.
    const std::string& failure() const { return failure_; }
    // Whether a line or part of one was read and is waiting in the buffer.
    bool hasWaitingInput() const { return position_ < buffer_.size(); }

  private:
    bool fill();  // reads more of standard input into the buffer; false at the end
    bool interactive_;
    std::string buffer_;
    std::size_t position_ = 0;
    bool started_ = false;       // the first bytes were looked at (byte order mark)
    bool skipLineFeed_ = false;  // the last line ended with a carriage return
    bool ended_ = false;
    std::string failure_;
};

}  // namespace quillet::cli
