// quillet.exe's arguments as UTF-8: Windows hands a program its command line
// in UTF-16 (CommandLineToArgvW), where the ANSI argv would have turned every
// letter outside the code page into '?'.
#pragma once

#include <string>
#include <vector>

namespace quillet::cli {

class Utf8Arguments {
  public:
    // The arguments of this process, read from its wide command line; argv
    // as given when that cannot be read.
    Utf8Arguments(int argc, char** argv);
    int argc() const { return static_cast<int>(pointers_.size()) - 1; }
    char** argv() { return pointers_.data(); }

  private:
    std::vector<std::string> texts_;
    std::vector<char*> pointers_;  // into texts_, ended by a null pointer
};

}  // namespace quillet::cli
