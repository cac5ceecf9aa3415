// quillet --column: lines kept as the window's adding-machine column. A
// line that starts with + or - goes on from the lines before it (the lines
// so far become the column's entries, as a typed + or - moves the input up
// into the column); any other line clears the column and starts anew.
#pragma once

#include <string>

#include "workspace.h"

namespace quillet::cli {

// Readies the workspace's entries for line, before calculateLine takes it.
void continueColumn(Workspace& workspace, const std::string& line);

}  // namespace quillet::cli
