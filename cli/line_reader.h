// The lines quillet reads: from a terminal with line editing and history
// (libedit, where the build found it), otherwise from standard input as
// they come, each read whole.
#pragma once

#include <string>

namespace quillet::cli {

class LineReader {
  public:
    // Interactive: a terminal, where a prompt stands before each line.
    explicit LineReader(bool interactive) : interactive_(interactive) {}
    // The next line without its line end (a CR LF one included); false at the end.
    bool next(std::string& line);

  private:
    bool interactive_;
};

}  // namespace quillet::cli
