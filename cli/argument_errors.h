// How quillet shows the message box of an argument error: one line on
// standard error, "Caption: text", the line break shown as a blank.
#pragma once

namespace quillet::cli {

void printArgumentError(const char* caption, const char* text);

}  // namespace quillet::cli
