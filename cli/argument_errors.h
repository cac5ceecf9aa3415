// How quillet shows the message box of an argument error: one line on
// standard error, "quillet: ", where it happened ("line 3: " or nothing),
// then "Caption: text", the line break shown as a blank.
#pragma once

#include <string>

namespace quillet::cli {

void printArgumentError(const std::string& where, const char* caption, const char* text);

}  // namespace quillet::cli
