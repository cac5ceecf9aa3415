// Standard output as quillet writes it: a failed write (a full disk, a
// closed pipe end, a closed descriptor) is said on standard error and ends
// the program with status 1, as bc does, so that no result is lost unseen.
// Both streams take UTF-8 text; a Windows console gets its letters (see
// console_text.h).
#pragma once

#include <string>

namespace quillet::cli {

// False when the program was started with standard output closed; it is
// then said, and the caller ends with status 1 before calculating.
bool standardOutputIsOpen();

// Writes text to standard output (buffered).
void writeOutput(const std::string& text);

// Sends what is buffered; a failed write ends the program as above.
void flushOutput();

// Writes text to standard error at once (nothing more can be said of a
// failure there).
void writeError(const std::string& text);

// Says a failure on standard error as "quillet: " and the text.
void sayFailure(const std::string& text);

}  // namespace quillet::cli
