// quillet --trace FILE: the logarithm's trace written to FILE, the path kept
// whole. A file that cannot be opened for writing is said before anything is
// calculated; a write that fails later is said once and fails the run.
#pragma once

#include <string>

namespace quillet::cli {

// Makes the logarithm write its trace to path. False, with the reason in
// error, when the file cannot be opened for writing; an existing file is
// left as it is until the first trace replaces it.
bool traceTo(const std::string& path, std::string& error);

// Where the next messages come from ("line 3: ", or empty), for a failed write.
void setTraceContext(const std::string& where);

// Whether a trace could not be written.
bool traceFailed();

}  // namespace quillet::cli
